// The start sequence on the shipped masks, offscreen: the start screen's answers, its check box,
// the reopening of last time's client, the format check's dialog and the single instance.

#include "BeimDialog.h"
#include "Fensterplatz.h"
#include "Laendereinstellungen.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "Start.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "frmLaendereinstellungen.h"
#include "frmStartL.h"
#include "frmStartWizard.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace std::chrono_literals;

QString Einstellung(const char* key)
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key));
}
void Setzen(const char* key, const QString& text)
{
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key), text);
}

class Programmstart : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        prompt::Install(&prompts);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modMain::CreateProgramObjects();
        modDaten::ErrorLog.SetFolder(QString());
    }
    void TearDown() override
    {
        fenster.reset();
        modMandant::intern::Sperre().reset();
        prompt::Install(nullptr);
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    // A client file with a name in it, saved and then replaced by an empty client.
    QString Mandantendatei()
    {
        const QString pfad = ordner.filePath(QStringLiteral("kunde.qdr"));
        EXPECT_TRUE(modMain::StartModel());
        modMandant::Mandant_Neu(false);
        EXPECT_TRUE(modMandant::SpeichernUnter(pfad));
        modDaten::Reset();
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modMain::CreateProgramObjects();
        prompts.clear();
        return pfad;
    }
    bool Starten()
    {
        fenster = std::make_unique<frmApplication>();
        frmStartL splash;
        return modMain::StartFormLoad(splash, *fenster, 0ms);
    }
    QString GezeigterKnoten() const { return modDaten::MaskenBaum().SelectedKey(); }

    prompt::ScriptedPrompt prompts;
    QTemporaryDir ordner;
    std::unique_ptr<frmApplication> fenster;
};

// The start screen's button (or none: the close box) and what the start does then.
struct Antwortfall {
    const char* knopf;        // the toolbar key, or "" for the close box
    bool kundeOffen;          // last time's client is open afterwards
    int dateiDialoge;         // File/Open asked for a file
};

class Startbildschirm : public Programmstart, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(Startbildschirm, ActsOnTheAnswer)
{
    const Antwortfall& f = GetParam();
    const QString pfad = Mandantendatei();
    Setzen("MandantZuleztOpen", pfad);
    const QString knopf = QString::fromLatin1(f.knopf);
    BeimDialog<frmStartWizard>([knopf](frmStartWizard& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Wählen Sie eine Aktion"));
        EXPECT_TRUE(d.chkNextTime->isChecked());
        EXPECT_FALSE(d.RTF1->toPlainText().isEmpty());
        if (knopf.isEmpty()) {
            d.close();
            return;
        }
        QAction* a = d.Toolbar1->findChild<QAction*>(knopf);
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(d.Toolbar1->widgetForAction(a), Qt::LeftButton);
    });
    prompts.AnswerFile(QString());   // File/Open: the user cancels its dialog
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(modDaten::MandantDatei == pfad, f.kundeOffen);
    EXPECT_EQ(prompts.count(QStringLiteral("OpenFile")), f.dateiDialoge);
    if (!f.kundeOffen) {
        EXPECT_EQ(GezeigterKnoten(), QStringLiteral("Start"));
    }
    for (const auto& a : prompts.asked())
        if (a.kind == QLatin1String("MsgBox"))
            ADD_FAILURE() << a.text.toStdString();
    // The box was checked: no start screen next time, and the menu's mark says so.
    EXPECT_EQ(Einstellung("Startbildschirm"), QStringLiteral("0"));
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("Mnu_Startbildschirm"))->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Antworten, Startbildschirm,
                         ::testing::Values(Antwortfall{"", true, 0}, Antwortfall{"neu", false, 0},
                                           Antwortfall{"fortsetzen", true, 0}, Antwortfall{"oeffnen", false, 1}));

TEST_F(Programmstart, ClearingTheCheckBoxKeepsTheStartScreen)
{
    BeimDialog<frmStartWizard>([](frmStartWizard& d) {
        QTest::mouseClick(d.chkNextTime, Qt::LeftButton, {}, QPoint(5, d.chkNextTime->height() / 2));
        EXPECT_FALSE(d.chkNextTime->isChecked());
        QTest::mouseClick(d.Toolbar1->widgetForAction(d.Toolbar1->findChild<QAction*>(QStringLiteral("neu"))),
                          Qt::LeftButton);
    });
    ASSERT_TRUE(Starten());
    EXPECT_EQ(Einstellung("Startbildschirm"), QStringLiteral("1"));
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("Mnu_Startbildschirm"))->isChecked());
}

TEST_F(Programmstart, WithoutStartScreenLastClientOpensAndAMissingOneSaysNothing)
{
    const QString pfad = Mandantendatei();
    Setzen("Startbildschirm", QStringLiteral("0"));
    Setzen("MandantZuleztOpen", pfad);
    ASSERT_TRUE(Starten());
    EXPECT_EQ(modDaten::MandantDatei, pfad);
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("Mnu_Startbildschirm"))->isChecked());

    fenster.reset();
    modDaten::Reset();
    modMain::CreateProgramObjects();
    Setzen("MandantZuleztOpen", ordner.filePath(QStringLiteral("weg.qdr")));
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
    EXPECT_EQ(GezeigterKnoten(), QStringLiteral("Start"));
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
}

// A new client saved under a name and the program ended: the next start opens that client, not
// the one opened before it.
TEST_F(Programmstart, TheClientSavedUnderANameIsTheOneTheNextStartOpens)
{
    const QString alt = Mandantendatei();
    Setzen("Startbildschirm", QStringLiteral("0"));
    Setzen("MandantZuleztOpen", alt);
    ASSERT_TRUE(Starten());
    ASSERT_EQ(modDaten::MandantDatei, alt);

    fenster->Aktion(QStringLiteral("Mnu_Neu"))->trigger();
    const QString neu = ordner.filePath(QStringLiteral("neu.qdr"));
    prompts.AnswerFile(neu);
    prompts.AnswerMsgBox(prompt::vbOK);
    fenster->Aktion(QStringLiteral("Mnu_SpeichernUnter"))->trigger();
    ASSERT_EQ(modDaten::MandantDatei, neu);
    fenster->Aktion(QStringLiteral("Mnu_Beenden"))->trigger();
    EXPECT_FALSE(fenster->isVisible());

    fenster.reset();
    modMandant::intern::Sperre().reset();
    modDaten::Reset();
    modMain::CreateProgramObjects();
    ASSERT_TRUE(Starten());
    EXPECT_EQ(modDaten::MandantDatei, neu);
}

// "Laden" and "Speichern unter" start where the user's clients are: the folder of the client last
// opened or saved, else the user's documents; never the program folder.
TEST_F(Programmstart, TheClientChoosersStartWithTheUsersClients)
{
    Setzen("Startbildschirm", QStringLiteral("0"));
    ASSERT_TRUE(Starten());
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
    auto startordner = [this](const char* befehl) {
        prompts.AnswerFile(QString());
        fenster->Aktion(QString::fromLatin1(befehl))->trigger();
        return prompts.asked().last().folder;
    };
    EXPECT_EQ(startordner("Mnu_Laden"), dokumente);
    EXPECT_EQ(startordner("Mnu_SpeichernUnter"), dokumente);

    const QString kunden = ordner.filePath(QStringLiteral("kunden"));
    ASSERT_TRUE(QDir().mkpath(kunden));
    prompts.AnswerFile(kunden + QStringLiteral("/anna.qdr"));
    prompts.AnswerMsgBox(prompt::vbOK);
    fenster->Aktion(QStringLiteral("Mnu_SpeichernUnter"))->trigger();
    ASSERT_EQ(modDaten::MandantDatei, kunden + QStringLiteral("/anna.qdr"));
    EXPECT_EQ(startordner("Mnu_Laden"), kunden + QLatin1Char('/'));
    EXPECT_EQ(startordner("Mnu_SpeichernUnter"), kunden + QLatin1Char('/'));
    modMandant::Freigeben();
}

TEST_F(Programmstart, AFileThatIsNoClientFileIsToldAndTheStartGoesOn)
{
    const QString pfad = ordner.filePath(QStringLiteral("kaputt.qdr"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Mandant");
    f.close();
    Setzen("Startbildschirm", QStringLiteral("0"));
    Setzen("MandantZuleztOpen", pfad);
    prompts.AnswerMsgBox(prompt::vbOK);
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
    EXPECT_GE(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(GezeigterKnoten(), QStringLiteral("Start"));
}

TEST_F(Programmstart, SettingsAreLoadedIntoTheMenuBeforeTheWindowShows)
{
    Setzen("Startbildschirm", QStringLiteral("0"));
    Setzen("FWI_Typ", QStringLiteral("2"));
    Setzen("File1", QStringLiteral("/daten/a.qdr"));
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(fenster->Aktion(QStringLiteral("Mnu_Warning_Error"))->isChecked());
    EXPECT_TRUE(fenster->Mnu_File_1(1)->isVisible());
    EXPECT_FALSE(fenster->Aktion(QStringLiteral("Mnu_Mandant1"))->isVisible());
}

// A start that opens no client and asks nothing paints the window with its start page from
// the first paint on; a start that reopens a client leaves the page to the client.
TEST_F(Programmstart, TheStartPageIsChosenBeforeTheWindowShowsWhenNoClientFollows)
{
    const QString pfad = Mandantendatei();
    Setzen("Startbildschirm", QStringLiteral("0"));
    for (const QString& letzter : {ordner.filePath(QStringLiteral("weg.qdr")), pfad}) {
        Setzen("MandantZuleztOpen", letzter);
        fenster = std::make_unique<frmApplication>();
        QString knotenBeimZeigen = QStringLiteral("-");
        frmStartL splash;
        ASSERT_TRUE(modMain::StartFormLoad(splash, *fenster, 0ms, [this, &knotenBeimZeigen] {
            EXPECT_FALSE(fenster->isVisible());
            knotenBeimZeigen = GezeigterKnoten();
        }));
        if (letzter == pfad) {
            EXPECT_TRUE(knotenBeimZeigen.isEmpty()) << "the client's open decides what shows";
            EXPECT_EQ(modDaten::MandantDatei, pfad);
        } else {
            EXPECT_EQ(knotenBeimZeigen, QStringLiteral("Start"));
            EXPECT_EQ(GezeigterKnoten(), QStringLiteral("Start"));
            EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
        }
        fenster.reset();
        modDaten::Reset();
        modMain::CreateProgramObjects();
    }
}

// The splash stands its whole while before the main window replaces it, never less: a while of
// more than two seconds is where Qt's timers may end up to 5 % early.
TEST_F(Programmstart, TheSplashStandsItsWholeWhile)
{
    // The splash's clock read as the main window shows.
    struct BeimZeigen : QObject {
        const frmStartL* splash = nullptr;
        std::optional<std::chrono::nanoseconds> gestanden;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show && !gestanden)
                gestanden = splash->Gezeigt();
            return false;
        }
    };
    Setzen("Startbildschirm", QStringLiteral("0"));
    for (const std::chrono::milliseconds weile : {2100ms, 2300ms}) {
        fenster = std::make_unique<frmApplication>();
        frmStartL splash;
        BeimZeigen filter;
        filter.splash = &splash;
        fenster->installEventFilter(&filter);
        ASSERT_TRUE(modMain::StartFormLoad(splash, *fenster, weile));
        ASSERT_TRUE(filter.gestanden);
        EXPECT_GE(*filter.gestanden, weile);
        fenster->removeEventFilter(&filter);
        fenster.reset();
        modDaten::Reset();
        modMain::CreateProgramObjects();
    }
}

// The main window keeps its place and size in its own section of the settings, in twips.
TEST_F(Programmstart, TheMainWindowComesBackWhereItWasClosed)
{
    const QString sektion = QStringLiteral("frmApplication");
    Setzen("Startbildschirm", QStringLiteral("0"));
    fensterplatz::Setzen(sektion, "1500|1200", "16500|12000");
    ASSERT_TRUE(Starten());
    EXPECT_EQ(fenster->frameGeometry(), QRect(100, 80, 1100, 800));

    // Closed elsewhere: the outer frame is kept, so the next start shows the same size.
    fenster->move(200, 160);
    fenster->resize(1200, 900);
    const QSize aussen = fenster->frameGeometry().size();
    EXPECT_TRUE(fenster->close());
    EXPECT_EQ(fensterplatz::Pos(sektion), QStringLiteral("3000|2400"));
    EXPECT_EQ(fensterplatz::Groesse(sektion), fensterplatz::Twips(aussen));
    vb::DeleteSetting(modMain::kAppName, sektion);
}

// The format check with samples that are not the Austrian ones.
struct Formatfall {
    modMain::Regionalwerte werte;
    QStringList zeilen;
};

class Formatpruefung : public ::testing::TestWithParam<Formatfall> {};

TEST_P(Formatpruefung, LogsEachWrongSeparator)
{
    modDaten::Reset();
    EXPECT_FALSE(modMain::RegionalwertePruefen(GetParam().werte));
    const QStringList zeilen = modDaten::ErrorLog.Entries();
    for (const QString& z : GetParam().zeilen)
        EXPECT_TRUE(zeilen.filter(z).size() == 1) << z.toStdString();
    const QRegularExpression detail(QStringLiteral("(Dezimaltrennzeichen|Tausendertrennzeichen|Datumstrenner): '"));
    EXPECT_EQ(zeilen.filter(detail).size(), GetParam().zeilen.size());
    modDaten::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Formatpruefung,
    ::testing::Values(Formatfall{{".", "1,234.56", "."}, {"Dezimaltrennzeichen: '.'", "Tausendertrennzeichen: ','"}},
                      Formatfall{{",", "1234,56", "."}, {"Tausendertrennzeichen: '2'"}},
                      Formatfall{{",", "1.234,56", "/"}, {"Datumstrenner: '/'"}},
                      // the grouped number is wrong beyond its second character: no line, still refused
                      Formatfall{{",", "1.234.56", "."}, {}}));

TEST(Formate, TheProgramsOwnFormatsPass)
{
    modMain::QtLocaleSetzen();
    const modMain::Regionalwerte p = modMain::ProgrammRegionalwerte();
    EXPECT_EQ(p.Dezimaltrennzeichen, QStringLiteral(","));
    EXPECT_EQ(p.Gruppiert, QStringLiteral("1.234,56"));
    EXPECT_EQ(p.Datumstrenner, QStringLiteral("."));
    const modMain::Regionalwerte q = modMain::QtRegionalwerte();
    EXPECT_TRUE(modMain::RegionalwertePruefen(q))
        << q.Dezimaltrennzeichen.toStdString() << "|" << q.Gruppiert.toStdString() << "|" << q.Datumstrenner.toStdString();
    QLocale::setDefault(QLocale::c());
}

TEST(Formate, TheDialogGoesOnOrStops)
{
    for (const char* knopf : {"cmdYes", "cmdNo", ""}) {
        const QString name = QString::fromLatin1(knopf);
        BeimDialog<frmLaendereinstellungen>([name](frmLaendereinstellungen& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Ländereinstellungen inkompatibel"));
            EXPECT_TRUE(d.Label1->text().contains(QStringLiteral("mit dem Pellinor 2015 nicht kompatibel")));
            EXPECT_TRUE(d.lblFile->text().endsWith(QStringLiteral("/html/laendereinstellungen.html")));
            if (name.isEmpty())
                d.close();
            else
                QTest::mouseClick(d.findChild<QPushButton*>(name), Qt::LeftButton);
        });
        frmLaendereinstellungen dialog;
        EXPECT_EQ(dialog.Execute(), name == QLatin1String("cmdYes")) << knopf;
    }
}

// The pictures' renderer takes a font-family list as one name: a list finds no font and the
// texts came out in the fallback font instead of the one the picture was drawn for.
TEST(Bilder, EachTextNamesOneInstalledFamily)
{
    for (const char* pfad : {":/bilder/startl.svg", ":/bilder/logo.svg"}) {
        QFile bild(QString::fromLatin1(pfad));
        ASSERT_TRUE(bild.open(QIODevice::ReadOnly)) << pfad;
        const QString text = QString::fromUtf8(bild.readAll());
        const QRegularExpression familie(QStringLiteral("font-family=\"([^\"]*)\""));
        int gefunden = 0;
        for (auto it = familie.globalMatch(text); it.hasNext(); ++gefunden) {
            const QString name = it.next().captured(1);
            EXPECT_FALSE(name.contains(QLatin1Char(','))) << pfad << ": " << name.toStdString();
            EXPECT_TRUE(QFontDatabase::hasFamily(name)) << pfad << ": " << name.toStdString();
        }
        EXPECT_GT(gefunden, 0) << pfad;
    }
}

TEST(Instanz, ASecondInstanceFindsTheLockHeld)
{
    const auto erste = modMain::InstanzSperre();
    ASSERT_TRUE(erste);
    EXPECT_FALSE(modMain::InstanzSperre());
    erste->unlock();
    EXPECT_TRUE(modMain::InstanzSperre());
}

QStringList& Meldungen()
{
    static QStringList meldungen;
    return meldungen;
}

// A session without a runtime folder: the lock lies in the per-user data folder, and taking it
// writes no warning (asked for a runtime folder, Qt makes one in the temporary folder and warns).
TEST(Instanz, WithoutARuntimeFolderTheLockLiesInTheDataFolder)
{
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    Meldungen().clear();
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { Meldungen().append(text); });
    auto sperre = modMain::InstanzSperre();
    qInstallMessageHandler(vorher);
    if (!laufzeit.isNull())
        qputenv("XDG_RUNTIME_DIR", laufzeit);
    ASSERT_TRUE(sperre);
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    EXPECT_TRUE(QFile::exists(QDir(daten).filePath(QStringLiteral("Pelnor.lock")))) << daten.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
