// The employer's "Import Lohnzettel" button on the main window, offscreen: the access-data
// dialog typed into, the download from the fake portal in its progress window, and the import of
// the records into the employer instances and the benefit fields.

#include "FOnlineLohnzettel.h"
#include "FakePortal.h"
#include "ImportLohnzettel.h"
#include "MaskFensterFixture.h"
#include "Conversion.h"
#include "ImportFelder.h"
#include "modMandant.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Reads a field's stored value. The suffix picks the instance, for example "|1" for the first
// employer.
vb::Variant Get(const QString& feld, const QString& suffix = QString())
{
    return modImport::intern::Hole(feld, suffix, QStringLiteral("test"));
}

// Acts on the modal window named `name` as soon as it is the active modal one.
void Sobald(const QString& name, std::function<void(QWidget*)> tun)
{
    // The window only exists once the click under test opens it, and that click blocks in the
    // modal loop. The timer runs inside that loop and checks every 20 ms.
    auto* uhr = new QTimer;
    QObject::connect(uhr, &QTimer::timeout, [uhr, name, tun = std::move(tun)] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w->objectName() != name)
            return;
        // It stops before acting, so the action runs once. It has no parent, so it deletes itself.
        // If the window never shows, the timer keeps polling.
        uhr->stop();
        uhr->deleteLater();
        tun(w);
    });
    uhr->start(20);
}

// Types the access data as a user would and leaves the dialog with Enter.
void ZugangEingeben(const QString& tid, const QString& benid, const QString& pin)
{
    Sobald(QStringLiteral("frmFOnlineData"), [=](QWidget* d) {
        auto* teilnehmer = d->findChild<QLineEdit*>(QStringLiteral("txtTeilnID"));
        teilnehmer->setFocus();
        QTest::keyClicks(teilnehmer, tid);
        QTest::keyClick(teilnehmer, Qt::Key_Tab);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("txtBenutzerID")), benid);
        auto* pinFeld = d->findChild<QLineEdit*>(QStringLiteral("txtPIN"));
        QTest::keyClicks(pinFeld, pin);
        // Return accepts the dialog, which is the only way out that keeps the typed values.
        QTest::keyClick(pinFeld, Qt::Key_Return);
    });
}

class LohnzettelImport : public MaskFensterTest {
protected:
    void SetUp() override
    {
        MaskFensterTest::SetUp();
        // The per-user data folder of the tests, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        modMandant::Mandant_Neu(false);
        // One employer instance exists before the import. The import fills it and adds a second
        // one, and the check for a third confirms nothing more is made.
        modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {1});
        Zeigen();
        Waehle(QStringLiteral("Arbeitsgeber|1"));
        // The changed flag is cleared after setup, so the later checks see only what the import
        // changed.
        modDaten::SetzeDatenGeaendert(false);
    }
    void TearDown() override
    {
        // The program-wide download hook is cleared so it no longer points at the download object
        // that the finished test destroyed.
        modImport::SetLohnzettelAbruf(nullptr);
        MaskFensterTest::TearDown();
    }

    // The download against `fake`, installed as the program's start installs its own.
    std::unique_ptr<portalfenster::FOnlineLohnzettel> Abruf(const FakePortal& fake)
    {
        // The callback captures the fake by reference, so the fake must outlive the returned
        // download.
        auto abruf = std::make_unique<portalfenster::FOnlineLohnzettel>([&fake](QString&) {
            portal::FOnlineAbruf::Einstellung e;
            e.basis = fake.Adresse();
            e.caDatei = FakePortal::Ca();
            e.pauseMs = 0;
            return std::optional(e);
        });
        // The program keeps only the raw pointer. The caller's unique_ptr owns the object, and
        // TearDown removes the pointer again.
        modImport::SetLohnzettelAbruf(abruf.get());
        return abruf;
    }

    void ImportKlicken()
    {
        ASSERT_EQ(Bereich().cmdImport->text(), "Import Lohnzettel");
        ASSERT_TRUE(Bereich().cmdImport->isVisible());
        // The click runs the whole flow. The modal access-data dialog and progress window are
        // answered by the timers set up before it.
        QTest::mouseClick(Bereich().cmdImport, Qt::LeftButton);
    }
};

TEST_F(LohnzettelImport, TheButtonFillsTwoEmployersAndTheBenefitFieldsFromThePortalsPages)
{
    FakePortal fake({"--seiten", "import"});
    ASSERT_TRUE(fake.Laeuft());
    const auto abruf = Abruf(fake);
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    // The one scripted OK answers the success message, the only prompt expected.
    prompts.AnswerMsgBox(prompt::vbOK);
    ZugangEingeben(QStringLiteral("123456789012"), QStringLiteral("BENUTZER01"), QStringLiteral("Geheim1234"));
    ImportKlicken();

    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().last().text, "Lohnzettel-Import erfolgreich.");
    EXPECT_EQ(fake.Anfragen().size(), 5);
    const struct {
        const char* feld;
        const char* suffix;
        const char* text;    // a text field's value
        double betrag;       // else an amount
    } felder[] = {
        {"EinkNsaAg", "|1", "Muster & Söhne GmbH, Hauptstraße 1, 1010 Wien", 0},
        {"EinkNsaVon", "|1", "01.01.2014", 0},
        {"EinkNsaBis", "|1", "30.06.2014", 0},
        {"EinkNsa210", "|1", nullptr, 32150.0},
        {"EinkNsa215", "|1", nullptr, 4900.0},
        {"EinkNsa220", "|1", nullptr, 2811.4},
        {"EinkNsa225", "|1", nullptr, 1750.0},
        {"EinkNsa226", "|1", nullptr, 312.0},
        {"EinkNsa240", "|1", nullptr, 5987.22},
        {"ZZ3Lohnsteuer", "|1", nullptr, 4102.77},
        {"EinkNsaAg", "|2", "Pensionsversicherungsanstalt, Friedrich-Hillegeist-Straße 1, 1021 Wien", 0},
        {"EinkNsaVon", "|2", "01.10.2014", 0},
        {"EinkNsaBis", "|2", "31.12.2014", 0},
        {"EinkNsa210", "|2", nullptr, 6420.0},
        {"EinkNsa215", "|2", nullptr, 1070.0},
        {"EinkNsa226", "|2", nullptr, 48.1},
        {"EinkNsa240", "|2", nullptr, 512.3},
        {"ZZ3Lohnsteuer", "|2", nullptr, 498.55},
        {"ArbeitslosUntTag", "", nullptr, 92.0},
        {"ArbeitslosUntH", "", nullptr, 2944.0},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(std::string(f.feld) + f.suffix);
        const vb::Variant wert = Get(QLatin1String(f.feld), QLatin1String(f.suffix));
        if (f.text)
            EXPECT_EQ(vb::TextOf(wert), QString::fromUtf8(f.text));
        else
            EXPECT_DOUBLE_EQ(vb::CDbl(wert), f.betrag);
    }
    // The pension insurer's slip marks its employer as one that pays a pension.
    EXPECT_DOUBLE_EQ(vb::CDbl(Get("ZZ6Pension", "|2")), 1.0);
    EXPECT_TRUE(vb::IsTicked(Get("CheckSonstSEEK")));
    EXPECT_TRUE(vb::IsTicked(Get("ArbeitslosUnt")));
    // The benefit values go into fields of their own, so no third employer instance is created.
    EXPECT_FALSE(modDaten::MaskenBaum().Exists("Arbeitsgeber|3"));
    // The import marks the data as changed.
    EXPECT_TRUE(modDaten::DatenGeaendert());
    // The files went with the import.
    EXPECT_TRUE(QDir(modImport::LohnzettelOrdner()).entryList(QDir::Files).isEmpty());
}

TEST_F(LohnzettelImport, NoParticipantIdWrongAccessDataAndCancelChangeNothing)
{
    const struct {
        const char* fall;
        const char* seiten;
        const char* tid;
        const char* pin;
        bool abbrechen;          // "Abbrechen" in the progress window while the detail page hangs
        int anfragen;            // what reached the portal
        const char* meldung;     // nullptr: no message at all
    } faelle[] = {
        {"ohne Teilnehmer", "ein", "", "Geheim1234", false, 0, nullptr},
        {"falscher PIN", "ein", "123456789012", "falsch", false, 2,
         "Mit den eingegebenen Zugangsdaten ist die Anmeldung im FA-Online nicht möglich.\n\n"
         "Bitte überprüfen Sie Ihre Zugangsdaten."},
        {"abgebrochen", "endlos", "123456789012", "Geheim1234", true, 5, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        FakePortal fake({"--seiten", f.seiten});
        ASSERT_TRUE(fake.Laeuft());
        const auto abruf = Abruf(fake);
        prompt::ScriptedPrompt prompts;
        prompt::ScopedPrompt scope(prompts);
        prompts.AnswerMsgBox(prompt::vbOK);
        ZugangEingeben(QString::fromUtf8(f.tid), QStringLiteral("BENUTZER01"), QString::fromUtf8(f.pin));
        bool gesehen = false;
        // Only the cancel case watches for the progress window. `gesehen` later shows that it
        // really appeared.
        if (f.abbrechen) {
            Sobald(QStringLiteral("frmPortalWarten"), [&](QWidget* w) {
                gesehen = true;
                EXPECT_EQ(static_cast<QProgressDialog*>(w)->labelText(), "Die Lohnzettel werden vom Portal abgerufen …");
                // Waiting for the fifth request makes the cancel fall while the detail request is
                // open, not before it is sent.
                ASSERT_TRUE(QTest::qWaitFor([&] { return fake.Anfragen().size() == 5; }, 10'000));
                // findChild without a name takes the dialog's first push button, which here is its
                // cancel button.
                QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton);
            });
        }
        ImportKlicken();
        EXPECT_EQ(gesehen, f.abbrechen);
        if (f.meldung) {
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_EQ(prompts.asked().last().text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(prompts.asked().last().style, prompt::vbOKOnly | prompt::vbInformation);
        } else {
            EXPECT_TRUE(prompts.asked().isEmpty());
        }
        // The short wait lets any late request reach the log first. A download that went on after
        // the cancel would then show as an extra request.
        QTest::qWait(200);
        EXPECT_EQ(fake.Anfragen().size(), f.anfragen);
        // In every case nothing was imported, no employer was added, the data stays unchanged and
        // no record file is left behind.
        EXPECT_TRUE(vb::TextOf(Get("EinkNsaAg", "|1")).isEmpty());
        EXPECT_FALSE(modDaten::MaskenBaum().Exists("Arbeitsgeber|2"));
        EXPECT_FALSE(modDaten::DatenGeaendert());
        EXPECT_TRUE(QDir(modImport::LohnzettelOrdner()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
