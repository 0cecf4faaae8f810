// The wizard's windows on the real main window, driven with QTest clicks and keys; the summary's
// links over fixture clients; and, under a real X server, a picture of each page.

#include "AssistentFixture.h"

#include "frmAssistent.h"
#include "frmAssistentZf.h"
#include "modMandant.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

namespace {

void KnopfKlick(frmAssistent& dlg, const char* key)
{
    auto* leiste = dlg.findChild<QToolBar*>(QStringLiteral("panSymbol"));
    QWidget* knopf = leiste->widgetForAction(dlg.Knopf(QString::fromLatin1(key)));
    ASSERT_NE(knopf, nullptr) << key;
    QTest::mouseClick(knopf, Qt::LeftButton);
}

void Maus(frmAssistent& dlg, const char* name)
{
    auto* w = qobject_cast<QAbstractButton*>(dlg.Steuerelement(QString::fromLatin1(name)));
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isVisible()) << name;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

void Tasten(frmAssistent& dlg, const char* name, const QString& text)
{
    auto* t = qobject_cast<QLineEdit*>(dlg.Steuerelement(QString::fromLatin1(name)));
    ASSERT_NE(t, nullptr) << name;
    ASSERT_TRUE(t->isVisible()) << name;
    t->setFocus();
    QTest::keyClicks(t, text);
}

class Fenster : public AssistentTest {
protected:
    // Runs the menu command; schritte drive the modal wizard while it is open.
    void Assistent(std::function<void(frmAssistent&)> schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmAssistent*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            QApplication::setActiveWindow(dlg);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            schritte(*dlg);
            gelaufen = true;
            if (dlg->isVisible())
                dlg->close();
        });
        fenster->AktionAusfuehren(QStringLiteral("Mnu_Assistent"));
        EXPECT_TRUE(gelaufen);
    }
    frmAssistentZf* Zf() { return qobject_cast<frmAssistentZf*>(fenster->AssistentZusammenfassung()); }
};

TEST_F(Fenster, GanzerLaufUeberDieKnoepfeDannDieZusammenfassung)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\n"));
    Assistent([this](frmAssistent& dlg) {
        EXPECT_TRUE(dlg.findChild<QGroupBox*>(QStringLiteral("fraVorschalt"))->isVisible());
        EXPECT_FALSE(dlg.Knopf(QStringLiteral("zurueck"))->isEnabled());
        KnopfKlick(dlg, "vor");
        EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("txtStatus"))->text(), QStringLiteral("Seite 1 von 19"));
        EXPECT_FALSE(dlg.findChild<QTextBrowser*>(QStringLiteral("rtfToolTip"))->toPlainText().isEmpty());
        Maus(dlg, "optPersHeiratJa");
        EXPECT_TRUE(dlg.Steuerelement(QStringLiteral("optPersEinkNein"))->isVisible());
        Maus(dlg, "optPersEinkNein");
        QTest::keyClick(&dlg, Qt::Key_F7);
        ASSERT_EQ(dlg.Modell().Seite(), 1);
        Maus(dlg, "chkAbsetzAV");
        KnopfKlick(dlg, "vor");
        // The wage slip of the client is chosen; the commute is asked.
        Maus(dlg, "optEinkPendlerJa");
        Maus(dlg, "chkEink20KM");
        Tasten(dlg, "txtKZ916", QStringLiteral("24"));
        KnopfKlick(dlg, "vor");
        KnopfKlick(dlg, "vor");
        ASSERT_EQ(dlg.Modell().Seite(), 4);
        Maus(dlg, "chkWerbReisek");
        Tasten(dlg, "txtWerbReisek", QStringLiteral("250"));
        Tasten(dlg, "txtWerbReisekAnteil", QStringLiteral("101"));
        prompts.clear();
        KnopfKlick(dlg, "vor");
        EXPECT_EQ(dlg.Modell().Seite(), 4);
        EXPECT_EQ(Meldungen(), QStringList{QStringLiteral("Der Anteil darf maximal 100 % betragen.")});
        auto* anteil = qobject_cast<QLineEdit*>(dlg.Steuerelement(QStringLiteral("txtWerbReisekAnteil")));
        anteil->selectAll();
        QTest::keyClicks(anteil, QStringLiteral("80"));
        KnopfKlick(dlg, "schliessen");
        ASSERT_EQ(dlg.Modell().Seite(), 18);
        EXPECT_EQ(dlg.Knopf(QStringLiteral("schliessen"))->text(), QStringLiteral("Fertigstellen"));
        KnopfKlick(dlg, "schliessen");
        EXPECT_FALSE(dlg.isVisible());
    });
    auto& f = F();
    EXPECT_TRUE(f.Eheg);
    EXPECT_TRUE(f.AVAB);
    EXPECT_EQ(Wert(f.KZ916, "|1"), QStringLiteral("24"));
    EXPECT_EQ(Wert(f.WBKAufwPrz, "|1"), QStringLiteral("80"));
    // Then the personal data, and the summary with the focus.
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), QStringLiteral("PersDaten"));
    ASSERT_NE(Zf(), nullptr);
    EXPECT_TRUE(Zf()->isVisible());
    EXPECT_TRUE(Zf()->Link(QStringLiteral("lnkReisek"))->isEnabled());
    EXPECT_TRUE(Zf()->Link(QStringLiteral("lnkPendler"))->isEnabled());
    EXPECT_FALSE(Zf()->Link(QStringLiteral("lnkAussergew"))->isEnabled());
    QTest::mouseClick(Zf()->Link(QStringLiteral("lnkReisek")), Qt::LeftButton);
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), QStringLiteral("Art|1"));
    // A grey link has no effect.
    QTest::mouseClick(Zf()->Link(QStringLiteral("lnkAussergew")), Qt::LeftButton);
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), QStringLiteral("Art|1"));
}

// A client typed into the masks keeps its shares as amounts ("80,00", "33,33"). The wizard shows
// them whole in its share boxes, and "Weiter" … "Abschließen", "Fertigstellen" without a change
// pass without a message and leave the client as it was.
TEST_F(Fenster, GeladeneAnteileLassenDenLaufOhneMeldungDurch)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\nHabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\n"
                           "WBKAufwPrz|1=80\nWbkArt|2=Telefongebühren\nWBKAufwBrutto|2=480\nWBKAufwPrz|2=33,33\n"),
            calc::Eingabe::Getippt);
    ASSERT_EQ(Wert(F().WBKAufwPrz, "|1"), QStringLiteral("80,00"));
    const auto box = [](frmAssistent& dlg, const char* name) {
        return qobject_cast<QLineEdit*>(dlg.Steuerelement(QString::fromLatin1(name)));
    };
    Assistent([&](frmAssistent& dlg) {
        // A run that stops at a check leaves the window open: it then closes without taking over.
        struct Zu {
            frmAssistent& dlg;
            prompt::ScriptedPrompt& prompts;
            ~Zu()
            {
                if (!dlg.isVisible())
                    return;
                prompts.AnswerMsgBox(prompt::vbNo);
                dlg.close();
            }
        } zu{dlg, prompts};
        for (int i = 0; i < 10 && dlg.Modell().Seite() < 4; ++i)
            KnopfKlick(dlg, "vor");
        ASSERT_EQ(dlg.Modell().Seite(), 4);
        ASSERT_TRUE(box(dlg, "txtWerbReisekAnteil")->isVisible());
        EXPECT_EQ(box(dlg, "txtWerbReisekAnteil")->text().toStdString(), "80");
        KnopfKlick(dlg, "vor");
        ASSERT_EQ(dlg.Modell().Seite(), 5);
        QLineEdit* telefon = box(dlg, "txtWerbTelAnteil");
        ASSERT_TRUE(telefon->isVisible());
        EXPECT_EQ(telefon->text().toStdString(), "33,33");
        // Whole in sight, not only in the box.
        EXPECT_LE(telefon->fontMetrics().horizontalAdvance(telefon->text()), telefon->contentsRect().width() - 4);
        KnopfKlick(dlg, "schliessen");
        ASSERT_EQ(dlg.Modell().Seite(), 18) << Meldungen().join(u'|').toStdString();
        KnopfKlick(dlg, "schliessen");
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(Meldungen().join(u'|').toStdString(), "");
    EXPECT_FALSE(modMandant::DatenGeaendert());
    EXPECT_EQ(Wert(F().WBKAufwPrz, "|1"), QStringLiteral("80,00"));
    EXPECT_EQ(Wert(F().WBKAufwPrz, "|2"), QStringLiteral("33,33"));
}

TEST_F(Fenster, SchliessenMitAbbrechenBleibtNeinSchliesstOhneSchreiben)
{
    Assistent([this](frmAssistent& dlg) {
        KnopfKlick(dlg, "vor");
        Maus(dlg, "optPersHeiratJa");
        Maus(dlg, "chkAutostart");
        prompts.AnswerMsgBox(prompt::vbCancel);
        dlg.close();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.Modell().Seite(), 0);
        prompts.AnswerMsgBox(prompt::vbNo);
        dlg.close();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_FALSE(F().Eheg);
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Assistent")), QStringLiteral("1"));
    EXPECT_EQ(prompts.asked().first().text, QStringLiteral("Wollen Sie die Werte des Assistenten in den Pellinor 2015 übernehmen?"));
}

// --- the summary -----------------------------------------------------------------------------

struct ZfFall {
    const char* name;
    const char* mandant;
    QStringList an;   // the enabled links; every other is grey
};

class Zusammenfassung : public AssistentTest, public ::testing::WithParamInterface<ZfFall> {};

TEST_P(Zusammenfassung, LinksNachDenDaten)
{
    Mandant(QString::fromUtf8(GetParam().mandant));
    frmAssistentZf zf(ziel.get(), QStringLiteral("Pellinor 2015"));
    QStringList an;
    for (const assistent::ZfLink& l : zf.Modell().Links())
        if (zf.Link(l.name)->isEnabled())
            an << l.name;
    EXPECT_EQ(an, GetParam().an);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zusammenfassung,
    ::testing::Values(
        ZfFall{"OhneEingaben", "", {"lnkEink"}},
        ZfFall{"PartnerEinkommenOhneEhe", "hEinkEheg=1\n", {"lnkEinkEhe", "lnkEink"}},
        ZfFall{"LohnzettelMitPendler", "EinkNsaAg|1=A\nHabeWBK|1=1\n", {"lnkEink", "lnkLohnz", "lnkPendler"}},
        ZfFall{"VierKaeufe",
               "HabeAbsetz=1\nWirtschaftsgut|1=a\nWirtschaftsgut|2=b\nWirtschaftsgut|3=c\nWirtschaftsgut|4=d\n",
               {"lnkEink", "lnkKauf1", "lnkKauf2", "lnkKauf3"}},
        ZfFall{"KaeufeOhneFlagge", "Wirtschaftsgut|1=a\n", {"lnkEink"}},
        ZfFall{"AusgabenNurMitFlagge", "WbkArt|1=Reisekosten\n", {"lnkEink"}},
        ZfFall{"VersicherungOhneInstanz", "HabeSoVers=1\nHabeFreiPens=1\nFreiwVersArt2|1=Nachkauf Versicherungszeiten\n",
               {"lnkEink", "lnkVersNach"}},
        ZfFall{"WohnraumBeideTeile", "HabeSoWohnr=1\nWohnrFirma|1=X\nWohnrArt|1=Hausbau\nDWohnrBank|1=Bank (Fenster)\n",
               {"lnkEink", "lnkHausEigen", "lnkFensterKredit"}},
        ZfFall{"Belastung", "AgBelArtDBel|1=x\n", {"lnkEink", "lnkAussergew"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Decision: every link follows the data of the moment; a deleted topic greys its link at the
// next refresh, and a link whose node is gone leaves the shown mask alone.
TEST_F(AssistentTest, ZusammenfassungFolgtLoeschungenUndScrollt)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeSAW=1\nWbkArt|1=Reisekosten\nWbkArt|2=Reisekosten\nWbkArt|3=Telefongebühren\n"));
    frmAssistentZf zf(ziel.get(), QStringLiteral("Pellinor 2015"));
    EXPECT_TRUE(zf.Link(QStringLiteral("lnkReisek"))->isEnabled());
    // Two instances of the kind: both are shown in turn, the last stays.
    zf.Link_Click(QStringLiteral("lnkReisek"));
    EXPECT_EQ(ziel->Nur({QStringLiteral("KnotenZeigen")}),
              QStringList({QStringLiteral("KnotenZeigen Art|1"), QStringLiteral("KnotenZeigen Art|2")}));
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), QStringLiteral("Art|2"));
    Loesche(QStringLiteral("Art|1"));
    Loesche(QStringLiteral("Art|2"));
    fenster->trvTree_NodeClick(QStringLiteral("Art|3"));
    zf.ZeigeZusammenfassung();
    EXPECT_FALSE(zf.Link(QStringLiteral("lnkReisek"))->isEnabled());
    EXPECT_TRUE(zf.Link(QStringLiteral("lnkTelefon"))->isEnabled());
    // A fixed link to a mask that is not in the tree selects nothing.
    ziel->aufrufe.clear();
    zf.Link_Click(QStringLiteral("lnkEink"));
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), modDaten::MaskenBaum().Exists(QStringLiteral("Einkuenfte")) ? QStringLiteral("Einkuenfte")
                                                                                                           : QStringLiteral("Art|3"));

    // Scroll value 67 puts the first frames 6700 twips higher; 0 restores them.
    zf.VScroll1()->setValue(67);
    EXPECT_EQ(zf.Rahmen(QStringLiteral("fraPersDaten"))->y(), -5740 / 15);
    EXPECT_EQ(zf.Rahmen(QStringLiteral("fraSonder1"))->y(), -5740 / 15);
    EXPECT_EQ(zf.Rahmen(QStringLiteral("fraWerb5"))->y(), (12480 - 6700) / 15);
    zf.VScroll1()->setValue(0);
    EXPECT_EQ(zf.Rahmen(QStringLiteral("fraPersDaten"))->y(), 960 / 15);
}

// Every caption can be read whole: a link's text fits its height and the link stays inside its frame's
// border, and each frame's caption fits its width. The frames and link steps are fixed, so a face that
// runs wider wraps captions into the next frame.
// The lists take the arrow keys as a typed letter: Down and Up choose the next and the previous
// group, and the answer holds it.
TEST_F(Fenster, ListenNehmenDiePfeiltasten)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\n"));
    Assistent([](frmAssistent& dlg) {
        KnopfKlick(dlg, "vor");
        KnopfKlick(dlg, "vor");
        KnopfKlick(dlg, "vor");
        auto* gruppe = qobject_cast<QComboBox*>(dlg.Steuerelement(QStringLiteral("cboEinkBerufGr")));
        ASSERT_NE(gruppe, nullptr);
        ASSERT_TRUE(gruppe->isVisible());
        gruppe->setFocus();
        QTest::keyClick(gruppe, Qt::Key_Down);
        QTest::keyClick(gruppe, Qt::Key_Down);
        QTest::keyClick(gruppe, Qt::Key_Up);
        EXPECT_EQ(gruppe->currentText(), QStringLiteral("Artisten"));
        EXPECT_EQ(dlg.Modell().S(QStringLiteral("cboEinkBerufGr")).text, QStringLiteral("Artisten"));
        KnopfKlick(dlg, "zurueck");
        KnopfKlick(dlg, "vor");
        EXPECT_EQ(gruppe->currentText(), QStringLiteral("Artisten"));
    });
}

TEST_F(Fenster, ZusammenfassungJederLinkGanzImRahmen)
{
    frmAssistentZf zf(ziel.get(), QStringLiteral("Pellinor 2015"));
    for (const assistent::ZfLink& l : zf.Modell().Links()) {
        const QLabel* link = zf.Link(l.name);
        const QGroupBox* rahmen = zf.Rahmen(l.rahmen);
        EXPECT_LE(link->heightForWidth(link->width()), link->height()) << l.name.toStdString();
        EXPECT_LE(link->geometry().bottom(), rahmen->height() - 2) << l.name.toStdString();
    }
    for (const assistent::ZfRahmen& r : zf.Modell().Rahmen()) {
        const QGroupBox* rahmen = zf.Rahmen(r.name);
        EXPECT_LE(rahmen->fontMetrics().horizontalAdvance(r.titel) + 8, rahmen->width()) << r.name.toStdString();
    }
}

// Where a help text's lines break: only between words (a blank, a hyphen, a slash or a soft
// hyphen before the break), never inside one ("Alleinverdienerabsetzb" / "etrag"); and no line runs
// past the box's width.
QStringList Zerbrochen(QTextBrowser& hilfe)
{
    QStringList fehler;
    const QTextDocument* d = hilfe.document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int ende = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (ende <= 0 || ende >= text.size())
                continue;
            const QChar davor = text.at(ende - 1);
            if (!davor.isSpace() && davor != u'-' && davor != u'/' && davor != QChar::SoftHyphen && !text.at(ende).isSpace())
                fehler << text.mid(std::max(0, ende - 20), 20) + QStringLiteral("/") + text.mid(ende, 10);
        }
    }
    if (hilfe.horizontalScrollBar()->maximum() > 0)
        fehler << QStringLiteral("breiter als das Feld");
    return fehler;
}

TEST_F(Fenster, DieHilfeBrichtZwischenWoertern)
{
    Mandant(QStringLiteral("Eheg=1\nNameKind|1=Anna\nFBBezug|1=1\nHabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\n"));
    frmAssistent dlg(ziel.get(), QStringLiteral("Pellinor 2015"));
    dlg.Laden();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* hilfe = dlg.findChild<QTextBrowser*>(QStringLiteral("rtfToolTip"));
    ASSERT_NE(hilfe, nullptr);
    KnopfKlick(dlg, "vor");
    for (int seite = 0; seite < 19; ++seite) {
        for (int i = 0; i < 20 && dlg.Modell().Seite() < seite; ++i)
            KnopfKlick(dlg, "vor");
        if (dlg.Modell().Seite() != seite || !hilfe->isVisible())
            continue;
        QTest::qWait(10);
        const QStringList fehler = Zerbrochen(*hilfe);
        EXPECT_TRUE(fehler.isEmpty()) << "Seite " << seite << ": " << fehler.join(QStringLiteral(" | ")).toStdString();
    }
}

// The page of the employment income, commuting answered "Ja" and the public transport "Nein":
// every row of it shows without scrolling.
TEST_F(Fenster, DieSeiteDerEinkuenftePasstMitPendlerfragen)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\nHabeWBK|1=1\nMassenverkehrsmittel|1=0\n"
                           "Entfernung20|1=1\nKZ916|1=28\n"));
    frmAssistent dlg(ziel.get(), QStringLiteral("Pellinor 2015"));
    dlg.Laden();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (int i = 0; i < 20 && dlg.Modell().Seite() < 2; ++i)
        KnopfKlick(dlg, "vor");
    ASSERT_EQ(dlg.Modell().Seite(), 2);
    auto* rahmen = dlg.findChild<QGroupBox*>(QStringLiteral("fraMaske(2)"));
    ASSERT_NE(rahmen, nullptr);
    auto* flaeche = rahmen->findChild<QScrollArea*>();
    ASSERT_NE(flaeche, nullptr);
    QTest::qWait(10);
    EXPECT_LE(flaeche->widget()->minimumSizeHint().height(), flaeche->viewport()->height());
    EXPECT_EQ(flaeche->verticalScrollBar()->maximum(), 0);
}

// Pictures of the welcome page, pages 0, 2, 4, 5, 6, 9, 11 and 18 (the shares and the church
// contribution as the masks store them) and the summary in build/screenshots/ (run under a real X
// server with openbox by CTest).
TEST_F(Fenster, Bildschirmfotos)
{
    const QString ordner = qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR");
    if (ordner.isEmpty())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR not set";
    QDir().mkpath(ordner);
    Mandant(QStringLiteral("Eheg=1\nkEinkEheg=1\nNameKind|1=Anna\nFBBezug|1=1\nHabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\n"
                           "HabeWBK|1=1\nEntfernung20|1=1\nKZ916|1=24\nHabeAbsetz=1\nWirtschaftsgut|1=PC\nAnschaffungsdatum|1=01.03.2014\nAnschaffungskosten|1=1200\n"
                           "Nutzungsdauer|1=3\nVerwendeLoGePe|1=0\nLoGePeProzentLoGePe|1=60,00\n"
                           "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250,00\nWBKAufwPrz|1=80,00\n"
                           "WbkArt|2=Telefongebühren\nWBKAufwBrutto|2=480,00\nWBKAufwPrz|2=33,33\nHabeSoSonst=1\nSoAuKirch=180,50\n"
                           "HabeSoWohnr=1\nWohnrFirma|1=Wohnbau eGen\nWohnrArt|1=Genossenschaftsbeitrag\nWohnrZahl|1=3500\n"));
    frmAssistent dlg(ziel.get(), QStringLiteral("Pellinor 2015"));
    dlg.Laden();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const auto foto = [&](const QString& name) {
        QTest::qWait(50);
        EXPECT_TRUE(dlg.grab().save(ordner + QStringLiteral("/assistent-") + name + QStringLiteral(".png")));
    };
    foto(QStringLiteral("willkommen"));
    for (int seite : {0, 2, 4, 5, 6, 9, 11, 18}) {
        for (int i = 0; i < 20 && dlg.Modell().Seite() < seite; ++i)
            KnopfKlick(dlg, "vor");
        ASSERT_EQ(dlg.Modell().Seite(), seite);
        foto(QStringLiteral("seite%1").arg(seite));
    }
    KnopfKlick(dlg, "schliessen");
    frmAssistentZf zf(ziel.get(), QStringLiteral("Pellinor 2015"));
    zf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zf));
    QTest::qWait(50);
    EXPECT_TRUE(zf.grab().save(ordner + QStringLiteral("/assistent-zusammenfassung.png")));
    zf.VScroll1()->setValue(assistent::Zusammenfassung::kScrollMax);
    QTest::qWait(50);
    EXPECT_TRUE(zf.grab().save(ordner + QStringLiteral("/assistent-zusammenfassung-unten.png")));
}

}  // namespace
