// The help pane under the mask, the context map, the links of the pane and the help window.

#include "StartUp.h"
#include "clHelp.h"
#include "clsKontextHilfe.h"
#include "ctrlMSIE.h"
#include "ControlArray.h"
#include "MaskData.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Takes the web addresses the desktop would open.
class Webbrowser : public QObject {
    Q_OBJECT
public:
    // Each address handed to oeffnen, in order; the link test expects exactly the one web link it
    // clicked.
    QList<QUrl> geoeffnet;
public Q_SLOTS:
    // setUrlHandler names this slot as the string "oeffnen", so its name and its QUrl parameter
    // must stay as they are.
    void oeffnen(const QUrl& url) { geoeffnet << url; }
};

// Creates or truncates the file and writes the text as UTF-8; a failed open ends only this helper,
// and the calling test goes on.
void Schreibe(const QString& pfad, const QString& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The title goes into both the title element and an h2 heading, and the optional content follows
// the heading; Seite("Maske B") gives a body holding only the h2 "Maske B".
QString Seite(const QString& titel, const QString& inhalt = QString())
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body><h2>%1</h2>%2</body></html>")
        .arg(titel, inhalt);
}

// Each test gets a fresh temporary html folder with five pages and a seven-entry context map, and
// the program folder points there before any window is built.
class HilfeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        // The model starts from the build's program folder; only after the pages are written does
        // the folder switch to the temporary one, so windows built in the tests read the pages and
        // map written here.
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("html")));
        html = QDir(ordner.path()).filePath(QStringLiteral("html"));
        Schreibe(html + QStringLiteral("/steuerrecht.htm"), Seite(QStringLiteral("Erläuterungen")));
        Schreibe(html + QStringLiteral("/programmhilfe.htm"), Seite(QStringLiteral("Programmhilfe")));
        // Mask A's four links cover four cases: a page that exists, a page the map names but the
        // folder lacks (topic 300), a page in neither map nor folder, and a web address.
        Schreibe(html + QStringLiteral("/maske_a.htm"),
                 Seite(QStringLiteral("Maske A"), QStringLiteral("<a href=\"maske_b.htm\">B</a> <a href=\"verloren.htm\">weg</a> "
                                                                 "<a href=\"ohnenummer.htm\">ohne</a> <a href=\"http://example.invalid/x\">web</a>")));
        Schreibe(html + QStringLiteral("/maske_b.htm"), Seite(QStringLiteral("Maske B")));
        Schreibe(html + QStringLiteral("/home.html"), Seite(QStringLiteral("Willkommen")));
        // Entry 101 names Maske_A.htm#h101 with capitals and an anchor, and the first test expects
        // it back as maske_a.htm#h101; the pages of topics 300 and 400 are never written.
        Karte(QStringLiteral("<html><script>\r\n"
                             "SetCsh(0,\"Erlaeuterungen\",8000,\"steuerrecht.htm\");\r\n"
                             "SetCsh(1,\"Programmhilfe\",99000,\"programmhilfe.htm\");\r\n"
                             "SetCsh(2,\"A\",100,\"maske_a.htm\");\r\n"
                             "SetCsh(3,\"Feld\",101,\"Maske_A.htm#h101\");\r\n"
                             "SetCsh(4,\"B\",200,\"maske_b.htm\");\r\n"
                             "SetCsh(5,\"Verloren\",300,\"verloren.htm\");\r\n"
                             "SetCsh(6,\"Fehlt\",400,\"fehlt.htm\");\r\n"
                             "</script></html>\r\n"));
        modMain::SetProgramFolder(ordner.path());
        // Start-up may have logged; clearing here makes each count belong to the test's own
        // window.
        modDaten::ErrorLog.Clear();
    }
    void TearDown() override
    {
        // Clearing the folder keeps later tests from reading this fixture's temporary folder,
        // which QTemporaryDir removes when the fixture is destroyed.
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    // The window reads this file when it is built, so a test must rewrite the map before
    // constructing its window.
    void Karte(const QString& text) { Schreibe(html + QStringLiteral("/whcshdata.htm"), text); }
    // Only the file name, so the folder and any anchor of the source don't matter in comparisons.
    QString Gezeigt(QTextBrowser* b) { return b->source().fileName(); }

    QTemporaryDir ordner;
    QString html;
};

TEST_F(HilfeTest, TheWindowReadsTheContextMapOfTheProgramFolder)
{
    frmApplication fenster;
    // Building the window is what loads the map: all seven entries, with no log line.
    EXPECT_EQ(modDaten::KontextHilfe.Anzahl(), 7);
    EXPECT_EQ(modDaten::KontextHilfe.GetHelpFile(QStringLiteral("101")), QStringLiteral("maske_a.htm#h101"));
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0);
    EXPECT_EQ(Gezeigt(fenster.ctrlMSIE1()->WebBrowser1()), QStringLiteral("home.html")) << "the start page";
}

TEST_F(HilfeTest, AMapWithOneEntryOrStrayTextKeepsEveryWellFormedEntryAndLogsOnce)
{
    struct Fall {
        QString karte;
        int eintraege;
        int logzeilen;
    };
    // One line per faulty map, however many faults: stray text around entries and a fifth argument
    // on entry 2 leave 3 of 4 entries; a missing semicolon after entry 0 leaves only entry 1; no
    // entry or an empty file gives 0.
    const Fall faelle[] = {
        {QStringLiteral("SetCsh(0,\"A\",100,\"maske_a.htm\");\r\n"), 1, 0},
        {QStringLiteral("Kopf SetCsh(0,\"A\",100,\"maske_a.htm\");\r\nGerede\r\nSetCsh(1,\"B\",200,\"maske_b.htm\");"
                        "SetCsh(2,\"C\",300,\"c.htm\",\"Fenster\");SetCsh(3,\"D\",400,\"d.htm\");"), 3, 1},
        {QStringLiteral("SetCsh(0,\"A\",100,\"maske_a.htm\")\r\nSetCsh(1,\"B\",200,\"maske_b.htm\");"), 1, 1},
        {QStringLiteral("kein Eintrag"), 0, 1},
        {QString(), 0, 1},
    };
    for (const Fall& f : faelle) {
        Karte(f.karte);
        modDaten::ErrorLog.Clear();
        // A new window per case rereads the map; the log was cleared just before, so its count is
        // this window's alone.
        frmApplication fenster;
        EXPECT_EQ(modDaten::KontextHilfe.Anzahl(), f.eintraege) << f.karte.toStdString();
        EXPECT_EQ(modDaten::ErrorLog.Count(), f.logzeilen) << f.karte.toStdString();
    }
    QFile::remove(html + QStringLiteral("/whcshdata.htm"));
    modDaten::ErrorLog.Clear();
    // With no map file at all, the map is empty and one line is logged.
    frmApplication ohneKarte;
    EXPECT_EQ(modDaten::KontextHilfe.Anzahl(), 0);
    EXPECT_EQ(modDaten::ErrorLog.Count(), 1);
}

TEST_F(HilfeTest, AMissingStartPageLeavesItEmptyWithOneLogLineAndTheWindowWorksOn)
{
    QFile::remove(html + QStringLiteral("/home.html"));
    frmApplication fenster;
    // The start page stays empty rather than failing; the single log line names the missing file.
    EXPECT_TRUE(fenster.ctrlMSIE1()->WebBrowser1()->toPlainText().isEmpty());
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("home.html")));
    fenster.trvTree_NodeClick(QStringLiteral("Start"));
    EXPECT_TRUE(fenster.ctrlMSIE1()->isVisibleTo(&fenster));
    fenster.trvTree_NodeClick(QStringLiteral("PersDaten"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    EXPECT_EQ(modDaten::ErrorLog.Count(), 1);
}

TEST_F(HilfeTest, APageIsLoadedOnceAndWithoutItsAnchor)
{
    frmApplication fenster;
    // sourceChanged counts real loads, so pages shown again without loading don't raise it.
    QSignalSpy geladen(fenster.wbHelp(), &QTextBrowser::sourceChanged);
    fenster.ShowFieldHelp(QStringLiteral("101"));
    EXPECT_EQ(Gezeigt(fenster.wbHelp()), QStringLiteral("maske_a.htm"));
    EXPECT_TRUE(fenster.wbHelp()->source().fragment().isEmpty());
    // Topics 100 and 101 share maske_a.htm once the anchor is dropped, so neither of these calls
    // reloads the pane.
    fenster.ShowFieldHelp(QStringLiteral("100"));  // the same page through another number
    fenster.ShowFieldHelp(QStringLiteral("101"));
    EXPECT_EQ(geladen.count(), 1);
    fenster.ShowFieldHelp(QStringLiteral("4711"));  // no page: nothing changes
    EXPECT_EQ(fenster.strLastHelpPage(), QStringLiteral("maske_a.htm"));
    fenster.ShowFieldHelp(QStringLiteral("200"));
    EXPECT_EQ(Gezeigt(fenster.wbHelp()), QStringLiteral("maske_b.htm"));
    EXPECT_EQ(geladen.count(), 2);
}

TEST_F(HilfeTest, AMissingPageLeavesThePaneEmptyWithOneLogLine)
{
    frmApplication fenster;
    fenster.ShowFieldHelp(QStringLiteral("100"));
    // Topic 400 maps to fehlt.htm, which was never written: the pane empties and one line is
    // logged.
    fenster.ShowFieldHelp(QStringLiteral("400"));
    EXPECT_TRUE(fenster.wbHelp()->toPlainText().isEmpty());
    EXPECT_EQ(modDaten::ErrorLog.Count(), 1);
    fenster.ShowFieldHelp(QStringLiteral("400"));
    EXPECT_EQ(modDaten::ErrorLog.Count(), 1) << "asked again, it is the page shown";
}

TEST_F(HilfeTest, LinksFollowInThePaneOpenTheBrowserOrTheHelpWindowAndWriteNoFile)
{
    Webbrowser browser;
    // Web links go to this object's slot instead of the desktop's browser until the handler is
    // unset at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "oeffnen");
    frmApplication fenster;
    fenster.ShowFieldHelp(QStringLiteral("100"));
    // The folder's file list before any click, to show that clicks write no file.
    const QStringList vorher = QDir(html).entryList(QDir::Files);

    // A page the folder lacks: the help window at its topic, the pane keeps its page.
    fenster.wbHelp_LinkGeklickt(QUrl(QStringLiteral("verloren.htm")));
    ASSERT_NE(modMain::Help().Browser(), nullptr);
    // Both verloren.htm (topic 300) and ohnenummer.htm (no topic) bring up steuerrecht.htm, the
    // page of topic 8000, in the help window.
    EXPECT_EQ(Gezeigt(modMain::Help().Browser()), QStringLiteral("steuerrecht.htm"))
        << "topic 300 has no page of its own either: the contents";
    fenster.wbHelp_LinkGeklickt(QUrl(QStringLiteral("ohnenummer.htm")));
    EXPECT_EQ(Gezeigt(modMain::Help().Browser()), QStringLiteral("steuerrecht.htm"));
    EXPECT_EQ(Gezeigt(fenster.wbHelp()), QStringLiteral("maske_a.htm"));
    EXPECT_EQ(QDir(html).entryList(QDir::Files), vorher) << "no placeholder is written";

    fenster.wbHelp_LinkGeklickt(QUrl(QStringLiteral("http://example.invalid/x")));
    EXPECT_EQ(browser.geoeffnet, QList<QUrl>{QUrl(QStringLiteral("http://example.invalid/x"))});
    EXPECT_EQ(Gezeigt(fenster.wbHelp()), QStringLiteral("maske_a.htm"));

    fenster.wbHelp_LinkGeklickt(QUrl(QStringLiteral("maske_b.htm")));
    EXPECT_EQ(Gezeigt(fenster.wbHelp()), QStringLiteral("maske_b.htm")) << "a page of the folder follows";
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Later tests expect no help window at their start; after this delete Help().Fenster() reports
    // none, as the F1 test checks.
    delete modMain::Help().Fenster();
}

TEST_F(HilfeTest, F1OpensTheTopicOfTheFocusedControlAndNothingWithoutFocus)
{
    frmApplication fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    delete modMain::Help().Fenster();
    // With no focused control, F1 sent straight to Form_KeyDown must open no help window.
    if (QApplication::focusWidget() != nullptr)
        QApplication::focusWidget()->clearFocus();
    fenster.Form_KeyDown(Qt::Key_F1, 0);
    EXPECT_EQ(modMain::Help().Fenster(), nullptr);

    auto* feld = new QLineEdit(fenster.centralWidget());
    // Topic 200 maps to maske_b.htm, the page F1 must show for this field.
    maskui::SetHelpContextID(feld, 200);
    feld->show();
    feld->setFocus();
    // The key click goes through the application, so the window is made active for the event to
    // reach the field as in use.
    QApplication::setActiveWindow(&fenster);
    QTest::keyClick(feld, Qt::Key_F1);
    ASSERT_NE(modMain::Help().Browser(), nullptr);
    EXPECT_EQ(Gezeigt(modMain::Help().Browser()), QStringLiteral("maske_b.htm"));
    delete modMain::Help().Fenster();
}

TEST_F(HilfeTest, ProgramHelpAndTaxLawExplanationsShowTheirPagesInOneWindow)
{
    frmApplication fenster;
    fenster.AktionAusfuehren(QStringLiteral("Mnu_HilfeProgramm"));
    ASSERT_NE(modMain::Help().Browser(), nullptr);
    QWidget* hilfe = modMain::Help().Fenster();
    EXPECT_EQ(Gezeigt(modMain::Help().Browser()), QStringLiteral("programmhilfe.htm"));
    // The "hilfe" symbol button shows topic 8000's page in the help window already open.
    fenster.panSymbol_ButtonClick(QStringLiteral("hilfe"));
    EXPECT_EQ(Gezeigt(modMain::Help().Browser()), QStringLiteral("steuerrecht.htm"));
    fenster.AktionAusfuehren(QStringLiteral("Mnu_HilfeSteuerrechtliche"));
    EXPECT_EQ(modMain::Help().Fenster(), hilfe) << "one help window";
    delete hilfe;
}

// The help folder the build writes: every page the map names exists, and every local link of
// every page reaches a page of the folder.
TEST(HilfeOrdnerTest, TheBuiltHelpFolderIsComplete)
{
    // The folder the build writes, not the fixture's temporary one.
    const QDir html(QStringLiteral(PELLINOR_PROGRAM_DIR "/html"));
    ASSERT_TRUE(html.exists(QStringLiteral("whcshdata.htm")));
    QFile karte(html.filePath(QStringLiteral("whcshdata.htm")));
    ASSERT_TRUE(karte.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(karte.readAll());
    clsKontextHilfe map;
    // Each statement runs from "SetCsh(" to its first semicolon and is fed to AddLine as it would
    // be read from the map.
    const QRegularExpression statement(QStringLiteral("SetCsh\\([^;]*;"));
    for (auto it = statement.globalMatch(text); it.hasNext();)
        map.AddLine(it.next().captured());
    EXPECT_GT(map.Anzahl(), 100);
    for (const char* n : {"8000", "99000", "100"}) {
        const QString seite = map.GetHelpFile(QString::fromLatin1(n));
        // Only the part before '#' must exist as a file, so anchored entries check their page.
        EXPECT_TRUE(html.exists(seite.section(QLatin1Char('#'), 0, 0))) << n;
    }
    EXPECT_TRUE(html.exists(QStringLiteral("home.html")));
    // The target stops at a quote or '#', so anchors are dropped and a link of only "#x" doesn't
    // match; the startsWith("http") check skips http and https links.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    QDirIterator seiten(html.path(), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
    while (seiten.hasNext()) {
        QFile f(seiten.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(f.readAll());
        for (auto it = link.globalMatch(inhalt); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            if (!ziel.startsWith(QLatin1String("http")))
                EXPECT_TRUE(html.exists(ziel)) << f.fileName().toStdString() << " → " << ziel.toStdString();
        }
    }
}

}  // namespace

#include "HilfeTest.moc"
