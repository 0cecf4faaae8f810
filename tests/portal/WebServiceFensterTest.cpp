// The web-service upload dialog and its progress window on the offscreen platform, driven by
// keys and clicks, with a scripted portal client.

#include "BeimDialog.h"
#include "PortalClient.h"
#include "ScriptedPrompt.h"
#include "WebServiceStatus.h"
#include "frmWebService.h"
#include "modDaten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A portal client that answers from a script on the next turn of the event loop.
class Skript : public portal::PortalClient {
public:
    // Drives frmWebService::Fenster on the offscreen platform with Skript standing in for the
    // portal client. SetUp installs a client factory whose product forwards every call to the
    // fixture's Skript, so a test sets the answers and reads back the calls, the art and the mode.
    // Skript answers through a zero-delay timer, so the dialog sees an answer only once the event
    // loop runs. With haengt set, the login waits until Abbrechen. Prompts go to a scripted prompt
    // that records their title, text and style, and TearDown removes the factory again.
    portal::Ergebnis login;
    portal::Ergebnis upload;
    QStringList aufrufe;
    QString art;
    QString modus;
    bool haengt = false;   // the login never answers until "Abbrechen"
    // Holds the withheld login callback while haengt is set. Abbrechen calls it and clears it.
    Antwort offen;
    void Login(const portal::Zugang&, Antwort fertig) override
    {
        // Records the call but keeps the callback instead of scheduling it, so the dialog keeps
        // waiting.
        if (haengt) {
            aufrufe << "login";
            offen = std::move(fertig);
            return;
        }
        Spaeter("login", login, std::move(fertig));
    }
    void Upload(const portal::Zugang&, const QString&, const QString& a, const QString& m, const QString&,
                Antwort fertig) override
    {
        // Kept so the tests can compare the art and the mode the dialog passed.
        art = a;
        modus = m;
        Spaeter("upload", upload, std::move(fertig));
    }
    void Logout(const portal::Zugang&, const QString&, Antwort fertig) override
    {
        // Answers with a default result whatever login and upload are set to.
        Spaeter("logout", portal::Ergebnis(), std::move(fertig));
    }
    void Abbrechen() override
    {
        aufrufe << "abbrechen";
        // Answers only a withheld login, and only once: exchange clears offen before the call, so
        // a second Abbrechen finds nothing to answer.
        if (offen) {
            portal::Ergebnis e;
            e.fehler = "abgebrochen";
            std::exchange(offen, nullptr)(e);
        }
    }

private:
    void Spaeter(const char* was, portal::Ergebnis e, Antwort fertig)
    {
        aufrufe << was;
        // Marked on the copy, so the script's fields stay as the test set them.
        e.beantwortet = true;
        // The callback runs on a later turn of the event loop, never inside the call. e and fertig
        // are captured by value because this frame is gone by then.
        QTimer::singleShot(0, [e, fertig] { fertig(e); });
    }
};

class WebServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        datei_ = dir_.filePath("u30.xml");
        QFile f(datei_);
        f.open(QIODevice::WriteOnly);
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>");
        // The login succeeds with rc 0 and session id S unless a test changes it. The upload stays
        // a default result until a test sets it.
        skript_.login.ok = true;
        skript_.login.rc = 0;
        skript_.login.id = "S";
        // Ignores its message argument and returns a new forwarder on each call. The Skript stays
        // in the fixture, so its record survives every dialog.
        frmWebService::SetzeClientFabrik([this](QString&) {
            // Wrapper handed out in a unique_ptr. Destroying it leaves the Skript and its record
            // untouched.
            struct Weiter : portal::PortalClient {
                Skript* s;
                explicit Weiter(Skript* s) : s(s) {}
                void Login(const portal::Zugang& z, Antwort a) override { s->Login(z, std::move(a)); }
                void Upload(const portal::Zugang& z, const QString& i, const QString& a, const QString& m,
                            const QString& d, Antwort f) override { s->Upload(z, i, a, m, d, std::move(f)); }
                void Logout(const portal::Zugang& z, const QString& i, Antwort a) override { s->Logout(z, i, std::move(a)); }
                void Abbrechen() override { s->Abbrechen(); }
            };
            return std::make_unique<Weiter>(&skript_);
        });
        // Forgets any remembered participant id so that no test inherits one.
        modDaten::SetzeTeilnehmerID(QString());
    }
    // Removes the factory so that no later code reaches this fixture's Skript after it is
    // destroyed.
    void TearDown() override { frmWebService::SetzeClientFabrik(nullptr); }

    // Opens the dialog for the file as the export's done dialog opens it, shown and active.
    void Zeige(frmWebService::Fenster& d, long formular, const char* zeitraum = "")
    {
        d.Vorbereiten(datei_, formular, zeitraum);
        d.show();
        // Waits until the window is exposed so that keys and clicks reach it. Activation then
        // gives the first box its focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
    }

    // Opens the dialog, types the access data and sends.
    void Senden(frmWebService::Fenster& d, long formular, bool merken, bool test)
    {
        // The period 01-2014 is what the status record reports afterwards.
        ASSERT_NO_FATAL_FAILURE(Zeige(d, formular, "01-2014"));
        // Cleared first because the dialog may prefill a remembered id.
        d.txtTeilnID->clear();
        QTest::keyClicks(d.txtTeilnID, "123456789012");
        QTest::keyClicks(d.txtBenutzerID, "BEN");
        QTest::keyClicks(d.txtPIN, "PIN");
        // The save box is clicked only when its state differs, since it may come ticked from a
        // remembered id. The test box is clicked once for a test send. Both clicks land near the
        // box's left edge.
        if (merken != d.chkTeilnIDSpeichern->isChecked())
            QTest::mouseClick(d.chkTeilnIDSpeichern, Qt::LeftButton, {}, QPoint(5, d.chkTeilnIDSpeichern->height() / 2));
        if (test)
            QTest::mouseClick(d.chkTestuebermittlung, Qt::LeftButton, {}, QPoint(5, d.chkTestuebermittlung->height() / 2));
        QTest::mouseClick(d.cmdSenden, Qt::LeftButton);
    }

    QTemporaryDir dir_;
    QString datei_;
    Skript skript_;
    prompt::ScriptedPrompt prompts_;
    // Declared after prompts_, so it is built after it and destroyed before it. Every prompt the
    // dialog raises is recorded instead of shown.
    prompt::ScopedPrompt scope_{prompts_};
};

TEST_F(WebServiceTest, EmptyBoxesAreRefusedWithFocus)
{
    frmWebService::Fenster d;
    ASSERT_NO_FATAL_FAILURE(Zeige(d, 20));
    EXPECT_EQ(QApplication::focusWidget(), d.txtTeilnID);
    // Each row leaves one box empty. The message names that box, focus moves to it, and no client
    // call is made.
    const struct {
        const char* tippen[3];
        const char* meldung;
        int fokus;
    } faelle[] = {
        {{"", "B", "P"}, "Sie müssen eine TeilnehmerID eingeben.", 0},
        {{"1", "", "P"}, "Sie müssen eine BenutzerID eingeben.", 1},
        {{"1", "B", ""}, "Sie müssen einen PIN eingeben.", 2},
    };
    QLineEdit* kaesten[] = {d.txtTeilnID, d.txtBenutzerID, d.txtPIN};
    for (const auto& f : faelle) {
        prompts_.clear();
        for (int i = 0; i < 3; ++i) {
            kaesten[i]->clear();
            QTest::keyClicks(kaesten[i], f.tippen[i]);
        }
        QTest::mouseClick(d.cmdSenden, Qt::LeftButton);
        ASSERT_EQ(prompts_.asked().size(), 1);
        EXPECT_EQ(prompts_.asked()[0].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(QApplication::focusWidget(), kaesten[f.fokus]);
        EXPECT_TRUE(skript_.aufrufe.isEmpty());
        EXPECT_TRUE(d.isVisible());
    }
    // The participant box takes at most 12 characters, and the user and PIN boxes hide what is
    // typed.
    EXPECT_EQ(d.txtTeilnID->maxLength(), 12);
    EXPECT_EQ(d.txtBenutzerID->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.txtPIN->echoMode(), QLineEdit::Password);
}

TEST_F(WebServiceTest, AnswersStatusAndTheRememberedId)
{
    skript_.upload.ok = true;
    skript_.upload.rc = 0;
    skript_.upload.msg = "Die Datei wurde übernommen.";
    {
        frmWebService::Fenster d;
        // Form 21, id remembered, sent as a test.
        Senden(d, 21, true, true);
        ASSERT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 5'000));
    }
    EXPECT_EQ(skript_.aufrufe, (QStringList{"login", "upload", "logout"}));
    // Form 21 goes out as art SB but is recorded as U31 in the status.
    EXPECT_EQ(skript_.art, "SB");
    EXPECT_EQ(skript_.modus, "T");
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].title, "Übertragung erfolgreich");
    EXPECT_EQ(prompts_.asked()[0].text, "Die Datei wurde übernommen.");
    EXPECT_EQ(prompts_.asked()[0].style & prompt::vbInformation, prompt::vbInformation);
    EXPECT_TRUE(modDaten::WebServiceStatus().sent);
    EXPECT_TRUE(modDaten::WebServiceStatus().ok);
    EXPECT_EQ(modDaten::WebServiceStatus().formName, "U31");
    EXPECT_EQ(modDaten::WebServiceStatus().periode, "01-2014");
    EXPECT_EQ(modDaten::TeilnehmerID(), "123456789012");
    // Saving the id counts as a change to the data.
    EXPECT_TRUE(modDaten::DatenGeaendert());

    // Offered again ticked, the test box unticked; sent unticked, the id is forgotten.
    prompts_.clear();
    skript_.aufrufe.clear();
    // Reset to a default result, so ok is false and only rc and msg are set.
    skript_.upload = portal::Ergebnis();
    skript_.upload.rc = -2;
    skript_.upload.msg = "Schemafehler.";
    {
        frmWebService::Fenster d;
        d.Vorbereiten(datei_, 20, "");
        // Prefilled from the id that the first send saved.
        EXPECT_TRUE(d.chkTeilnIDSpeichern->isChecked());
        EXPECT_FALSE(d.chkTestuebermittlung->isChecked());
        EXPECT_EQ(d.txtTeilnID->text(), "123456789012");
        Senden(d, 20, false, false);
        ASSERT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 5'000));
    }
    EXPECT_EQ(skript_.modus, "P");
    EXPECT_EQ(skript_.aufrufe, (QStringList{"login", "upload", "logout"}));
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].title, "Übertragung fehlgeschlagen");
    EXPECT_EQ(prompts_.asked()[0].text, "Schemafehler.");
    EXPECT_EQ(prompts_.asked()[0].style & prompt::vbCritical, prompt::vbCritical);
    EXPECT_FALSE(modDaten::WebServiceStatus().ok);
    EXPECT_EQ(modDaten::WebServiceStatus().formName, "U30");
    EXPECT_EQ(modDaten::TeilnehmerID(), "");
}

TEST_F(WebServiceTest, NothingLeavesWithoutAddressOrKind)
{
    {
        frmWebService::Fenster d;
        // Form 26 is refused by the dialog before any client call, and the dialog stays open.
        Senden(d, 26, false, false);
        EXPECT_TRUE(d.isVisible());
    }
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].text, "Diese Datei kann nicht über den Webservice übermittelt werden.");
    EXPECT_TRUE(skript_.aufrufe.isEmpty());

    prompts_.clear();
    // A factory that makes no client and sets a message. The dialog shows that message unchanged
    // and stays open.
    frmWebService::SetzeClientFabrik([](QString& meldung) {
        meldung = QStringLiteral("Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] HerstellerID“).");
        return std::unique_ptr<portal::PortalClient>();
    });
    {
        frmWebService::Fenster d;
        Senden(d, 20, false, false);
        EXPECT_TRUE(d.isVisible());
    }
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].text, "Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] HerstellerID“).");
}

TEST_F(WebServiceTest, AbbrechenInTheProgressWindowKeepsTheDialogOpen)
{
    skript_.haengt = true;
    const modDaten::WebServiceStatusSatz vorher = modDaten::WebServiceStatus();
    QString text;
    // Runs when the progress dialog appears: it reads the label and clicks the first push button
    // found.
    BeimDialog<QProgressDialog>([&text](QProgressDialog& p) {
        text = p.labelText();
        QPushButton* abbrechen = p.findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(abbrechen->text(), "Abbrechen");
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    frmWebService::Fenster d;
    Senden(d, 20, false, false);
    // The handler has already run when Senden returns, because the hanging login kept the progress
    // window open until the click called Abbrechen.
    EXPECT_EQ(text, "Die Datei wird an FinanzOnline übermittelt …");
    EXPECT_EQ(skript_.aufrufe, (QStringList{"login", "abbrechen"}));
    EXPECT_TRUE(d.isVisible());
    // A cancel raises no prompt and leaves the stored status as it was.
    EXPECT_TRUE(prompts_.asked().isEmpty());
    EXPECT_EQ(modDaten::WebServiceStatus().sent, vorher.sent);
    EXPECT_EQ(modDaten::WebServiceStatus().formName, vorher.formName);
}

// The portal accepted the file and said nothing: the user still reads what happened.
TEST_F(WebServiceTest, AnAcceptedUploadWithoutMessageSaysTheFileWasSent)
{
    skript_.upload.ok = true;
    skript_.upload.rc = 0;
    {
        frmWebService::Fenster d;
        Senden(d, 20, false, false);
        ASSERT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 5'000));
    }
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].title, "Übertragung erfolgreich");
    // With an empty msg, the dialog supplies its own sentence.
    EXPECT_EQ(prompts_.asked()[0].text, "Die Datei wurde übermittelt.");
}

// Esc neither closes the dialog nor loses what was typed, in any box; the close box cancels.
TEST_F(WebServiceTest, EscKeepsTheDialogAndItsEntries)
{
    frmWebService::Fenster d;
    ASSERT_NO_FATAL_FAILURE(Zeige(d, 20));
    QTest::keyClicks(d.txtTeilnID, "123456789012");
    QTest::keyClicks(d.txtBenutzerID, "BEN");
    QTest::keyClicks(d.txtPIN, "PIN");
    // Esc is sent with each control focused in turn, buttons and check boxes included.
    for (QWidget* w : std::initializer_list<QWidget*>{d.txtTeilnID, d.txtBenutzerID, d.txtPIN, d.chkTeilnIDSpeichern,
                                                      d.chkTestuebermittlung, d.cmdSenden, d.cmdAbbrechen}) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << w->objectName().toStdString();
    }
    EXPECT_EQ(d.txtTeilnID->text(), "123456789012");
    EXPECT_EQ(d.txtPIN->text(), "PIN");
    EXPECT_TRUE(skript_.aufrufe.isEmpty());
    d.close();
    EXPECT_FALSE(d.isVisible());
    // Closing through the window counts as a rejection.
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(WebServiceTest, TheParticipantBoxTakesTwelveCharacters)
{
    frmWebService::Fenster d;
    ASSERT_NO_FATAL_FAILURE(Zeige(d, 1));
    // Thirteen digits typed, and the thirteenth is dropped by the limit of 12.
    QTest::keyClicks(d.txtTeilnID, "1234567890123");
    EXPECT_EQ(d.txtTeilnID->text(), "123456789012");
    // Tab moves from the participant box to the user box and then to the PIN.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.txtBenutzerID);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.txtPIN);
    QTest::keyClicks(d.txtPIN, "Geheim");
    // Six characters typed, six masked.
    EXPECT_EQ(d.txtPIN->displayText(), "******");
}

}  // namespace
