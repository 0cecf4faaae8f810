// The content update of the start pages against the local HTTPS server: the pseudo link clicked
// on the page, the signed definitions, the files with their SHA-256, the log, and the page folder
// that changes whole or not at all.

#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "Pruefung.h"
#include "Seitenupdate.h"
#include "Settings.h"
#include "Testserver.h"
#include "ctrlMSIE.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The log header is written before the first transfer line; every line of the log ends in CRLF.
const QString kKopf = QStringLiteral("\r\n____________________________________\r\nDateien werden übertragen:\r\n\r\n");
const QString kErfolg = QStringLiteral("Update erfolgreich durchgeführt");
const QString kFehlschlag = QStringLiteral("Eine oder mehrere Dateien konnten nicht übertragen werden");

// The default link is the pseudo address, with its angle brackets written as HTML entities. Tests
// pass other links to see which ones start the update.
QByteArray Home(const char* link = "HTTP://&lt;UPDATE&gt;/")
{
    return QByteArray("<html><body><h1>Alte Startseite</h1><p><a href=\"") + link +
           "\">Seiten aktualisieren</a></p></body></html>";
}

// Every file of a folder with its content, to tell whether the folder changed at all.
QMap<QString, QByteArray> Inhalt(const QString& ordner)
{
    QMap<QString, QByteArray> inhalt;
    // Hidden files and subfolders count too, and keys are paths relative to the folder. Two
    // snapshots are equal only when no file was added, removed or changed.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        inhalt.insert(QDir(ordner).relativeFilePath(pfad), LiesDatei(pfad));
    }
    return inhalt;
}

class InhaltsUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from an old start page, an UPDATE.INI pointing at the local server, and
        // no stored settings.
        ordner.Schreibe(QStringLiteral("html/home.html"), Home());
        UpdateIni(server.Adresse(QString()), "seiten.ini", "html/seiten.ini");
        // Settings are removed both before and after each test, so a port or proxy saved by one
        // test cannot reach the next.
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
    }
    void TearDown() override { vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection); }

    void UpdateIni(const QString& url, const char* urlFile, const char* file)
    {
        // URL is the base address, URLFILE the definitions' name on the server, and FILE their
        // local path; lines end in CRLF.
        ordner.Schreibe(QStringLiteral("html/UPDATE.INI"), "[UPDATE]\r\nURL=" + url.toUtf8() + "\r\nURLFILE=" + urlFile +
                                                               "\r\nFILE=" + file + "\r\n");
    }
    // Definitions on the server, signed with the test key unless a signature is given.
    void Definitionen(const QByteArray& text, const QByteArray& signatur = QByteArray())
    {
        server.Lege(QStringLiteral("seiten.ini"), text);
        // A signature that is given replaces the real one, e.g. 64 'x', so the signature check
        // fails.
        server.Lege(QStringLiteral("seiten.ini.sig"), signatur.isEmpty() ? updater::Signieren(text, TestPrivat()) : signatur);
    }
    // One file entry: its number, server file, local path and the hash the definitions give.
    QByteArray Eintrag(int i, const char* datei, const char* lokal, const QByteArray& inhalt, bool hashRichtig = true)
    {
        const QByteArray n = QByteArray::number(i);
        // The keys U, S, D and H carry the number, e.g. U1, S1, D1 and H1 for i = 1. With
        // hashRichtig false the hash is that of "anders", so the file downloads but fails its
        // check.
        return "U" + n + "=" + server.Adresse(QString()).toUtf8() + "\r\nS" + n + "=" + datei + "\r\nD" + n + "=" +
               lokal + "\r\nH" + n + "=" + (hashRichtig ? updater::Sha256(inhalt) : updater::Sha256("anders")).toLatin1() +
               "\r\n";
    }
    // The start page on screen, with the link clicked where it shows.
    void Klicke(ctrlMSIE& c)
    {
        // The control gets the test CA and the test public key before the page shows, so the local
        // server and the test signatures are accepted.
        c.SetzeUmgebung(Inhaltsumgebung{TestCa(), TestOeffentlich(), 10000});
        c.resize(700, 400);
        c.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
        QTextBrowser* b = c.WebBrowser1();
        const QTextCursor fund = b->document()->find(QStringLiteral("Seiten aktualisieren"));
        ASSERT_FALSE(fund.isNull());
        QTextCursor mitte(b->document());
        // The click point is two characters into the link text, inside the anchor rather than at
        // its edge.
        mitte.setPosition(fund.selectionStart() + 2);
        // Clicking at the centre of the cursor rectangle hits the link where it is actually laid
        // out, so the control handles it as a user click.
        QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->cursorRect(mitte).center());
    }
    QString Zeile(const QString& ort, const char* datei, const char* lokal, const QString& ende = QStringLiteral("OK"))
    {
        // A log line is the address and server file, " -> ", the local path, two spaces, then "OK"
        // or the error, e.g. Ort() + "a.htm -> html/a.htm  OK\r\n".
        return ort + QLatin1String(datei) + QStringLiteral(" -> ") + QLatin1String(lokal) + QStringLiteral("  ") + ende +
               QStringLiteral("\r\n");
    }
    QString Ort() const { return server.Adresse(QString()); }
    // The messages asked, the question first.
    QStringList Meldungen() const
    {
        QStringList texte;
        // The texts keep the order in which they were asked, so index 0 is the question and index
        // 1 the result message.
        for (const auto& a : prompts.asked())
            texte << a.text;
        return texte;
    }
    QString Html() const { return ordner.Pfad(QStringLiteral("html")); }

    Programmordner ordner;
    Testserver server;
    prompt::ScriptedPrompt prompts;
    // Declared after prompts, so it is built after the object it installs and destroyed before it.
    prompt::ScopedPrompt aktiv{prompts};
};

TEST_F(InhaltsUpdate, TwoFilesAreFetchedInOrderCheckedAndPutInPlaceTogether)
{
    const QByteArray neueStart = "<html><body><h1>Neue Startseite</h1></body></html>";
    const QByteArray bild = QByteArray(70000, 'b');
    // The first target is written "HTML\\home.html", so upper case and a backslash must still land
    // in html/home.html.
    Definitionen("[Files]\r\nCOUNT=2\r\n" + Eintrag(1, "start.htm", "HTML\\home.html", neueStart) +
                 Eintrag(2, "bild.png", "html/bilder/bild.png", bild));
    server.Lege(QStringLiteral("start.htm"), neueStart);
    server.Lege(QStringLiteral("bild.png"), bild);
    ctrlMSIE c;
    // The answer is queued before the click, because the click raises the question.
    prompts.AnswerMsgBox(prompt::vbYes);
    Klicke(c);

    EXPECT_EQ(Meldungen(), (QStringList{QStringLiteral("Wollen Sie jetzt ein Update durchführen?"), kErfolg}));
    EXPECT_EQ(c.Protokoll(), kKopf + Zeile(Ort(), "seiten.ini", "html/seiten.ini") +
                                 Zeile(Ort(), "start.htm", "HTML\\home.html") +
                                 Zeile(Ort(), "bild.png", "html/bilder/bild.png"));
    // Four requests: the definitions, their signature, then each file in entry order.
    EXPECT_EQ(server.Anfragen().size(), 4);
    EXPECT_TRUE(server.Anfragen().value(0).startsWith(QStringLiteral("GET /seiten.ini ")));
    EXPECT_TRUE(server.Anfragen().value(1).startsWith(QStringLiteral("GET /seiten.ini.sig ")));
    EXPECT_TRUE(server.Anfragen().value(2).startsWith(QStringLiteral("GET /start.htm ")));
    EXPECT_TRUE(server.Anfragen().value(3).startsWith(QStringLiteral("GET /bild.png ")));
    EXPECT_EQ(LiesDatei(Html() + QStringLiteral("/home.html")), neueStart);
    EXPECT_EQ(LiesDatei(Html() + QStringLiteral("/bilder/bild.png")), bild);
    // The definitions stay at the local place FILE names.
    EXPECT_TRUE(QFileInfo::exists(Html() + QStringLiteral("/seiten.ini")));
    EXPECT_TRUE(QFileInfo::exists(Html() + QStringLiteral("/UPDATE.INI"))) << "the rest of the folder stays";
    // No ".neu" or ".alt" folder is left beside html after the folder is swapped.
    EXPECT_FALSE(QFileInfo::exists(Html() + QStringLiteral(".neu")));
    EXPECT_FALSE(QFileInfo::exists(Html() + QStringLiteral(".alt")));
    EXPECT_TRUE(c.WebBrowser1()->isVisible());
    // After the update the browser is shown again and the log view hidden, though the log view
    // still holds the log.
    EXPECT_FALSE(c.Text1()->isVisible());
    EXPECT_TRUE(c.WebBrowser1()->toPlainText().contains(QStringLiteral("Neue Startseite"))) << "the page is reloaded";
    EXPECT_TRUE(c.Text1()->toPlainText().contains(QStringLiteral("Dateien werden übertragen:")));
    EXPECT_TRUE(c.mblnTransferDone());
    EXPECT_FALSE(c.mblnTransferFailed());
}

TEST_F(InhaltsUpdate, AFailedFileLeavesThePagesAsTheyWereAndTheLogSaysWhichFailed)
{
    const QByteArray a = "<html><body>A</body></html>", b = "<html><body>B</body></html>";
    server.Lege(QStringLiteral("a.htm"), a);
    server.Lege(QStringLiteral("b.htm"), b);
    const struct {
        const char* fall;
        QByteArray definitionen;
        bool signaturFalsch;
        QStringList zeilen;  // after the definitions' line
        const char* definitionenEnde;
        // Requests for the case: the definitions and the signature make 2, and each file actually
        // fetched adds one. A target refused by path is never fetched.
        int anfragen;
    } faelle[] = {
        {"file 1 has the wrong hash, file 2 passes",
         "[Files]\r\nCOUNT=2\r\n" + Eintrag(1, "a.htm", "html/a.htm", a, false) + Eintrag(2, "b.htm", "html/b.htm", b),
         false,
         {Zeile(Ort(), "a.htm", "html/a.htm", QStringLiteral("FEHLER: Prüfsumme falsch")),
          Zeile(Ort(), "b.htm", "html/b.htm")},
         "OK", 4},
        {"a target with \"..\"",
         "[Files]\r\nCOUNT=1\r\n" + Eintrag(1, "a.htm", "html/../Pelnor15", a), false,
         {Zeile(Ort(), "a.htm", "html/../Pelnor15", QStringLiteral("FEHLER: Ziel liegt nicht im Ordner html"))}, "OK", 2},
        {"a target outside html/",
         "[Files]\r\nCOUNT=1\r\n" + Eintrag(1, "a.htm", "/tmp/a.htm", a), false,
         {Zeile(Ort(), "a.htm", "/tmp/a.htm", QStringLiteral("FEHLER: Ziel liegt nicht im Ordner html"))}, "OK", 2},
        {"a file the server lacks",
         "[Files]\r\nCOUNT=1\r\n" + Eintrag(1, "fehlt.htm", "html/a.htm", a), false,
         {Zeile(Ort(), "fehlt.htm", "html/a.htm", QStringLiteral("FEHLER: HTTP-Status 404"))}, "OK", 3},
        {"definitions with a bad signature: nothing more is fetched",
         "[Files]\r\nCOUNT=1\r\n" + Eintrag(1, "a.htm", "html/a.htm", a), true, {},
         "FEHLER: Signatur ungültig", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The page folder is snapshotted before the click, so any change by a failed update shows
        // as a difference.
        const QMap<QString, QByteArray> vorher = Inhalt(Html());
        Definitionen(f.definitionen, f.signaturFalsch ? QByteArray(64, 'x') : QByteArray());
        // Requests are counted from here, so those of earlier cases do not count.
        const int schon = server.Anfragen().size();
        // The prompts are cleared, so index 1 is this case's result message.
        prompts.clear();
        prompts.AnswerMsgBox(prompt::vbYes);
        ctrlMSIE c;
        Klicke(c);
        EXPECT_EQ(Meldungen().value(1), kFehlschlag);
        EXPECT_EQ(c.Protokoll().toStdString(),
                  (kKopf + Zeile(Ort(), "seiten.ini", "html/seiten.ini", QString::fromUtf8(f.definitionenEnde)) +
                   f.zeilen.join(QString()))
                      .toStdString());
        EXPECT_EQ(server.Anfragen().size() - schon, f.anfragen);
        EXPECT_EQ(Inhalt(Html()), vorher) << "the pages as they were";
        // The ".." target would reach the program file beside html; its absence shows nothing was
        // written outside html.
        EXPECT_FALSE(QFileInfo::exists(ordner.Pfad(QStringLiteral("Pelnor15"))));
        EXPECT_FALSE(QFileInfo::exists(Html() + QStringLiteral(".neu")));
        EXPECT_TRUE(c.mblnTransferFailed());
        EXPECT_TRUE(c.WebBrowser1()->isVisible());
    }
}

TEST_F(InhaltsUpdate, CountIsReadAsALeadingNumberAndMissingFetchesOnlyTheDefinitions)
{
    const struct {
        const char* count;
        int n;
    } faelle[] = {{"", 0}, {"keine", 0}, {"2", 2}, {" 2 Dateien", 2}, {"1.5", 2}, {"2.5", 2}, {"-1", -1}, {".4", 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(seitenupdate::Anzahl(QLatin1String(f.count)), f.n) << f.count;

    // The definitions have no COUNT, so the U1/S1/D1 entry is never fetched. Only the definitions
    // and their signature are requested, and the update counts as a success.
    Definitionen("[Files]\r\nU1=" + Ort().toUtf8() + "\r\nS1=a.htm\r\nD1=html/a.htm\r\n");
    ctrlMSIE c;
    prompts.AnswerMsgBox(prompt::vbYes);
    Klicke(c);
    EXPECT_EQ(c.Protokoll(), kKopf + Zeile(Ort(), "seiten.ini", "html/seiten.ini"));
    EXPECT_EQ(server.Anfragen().size(), 2);
    EXPECT_EQ(Meldungen().value(1), kErfolg);
}

TEST_F(InhaltsUpdate, OnlyThePseudoAddressInAnyCaseStartsItAndNoTransfersNothing)
{
    const struct {
        const char* link;
        bool gefragt;
    } faelle[] = {{"http://&lt;update&gt;/", true}, {"HTTP://&lt;UPDATE&gt;/", true}, {"HTTP://&lt;UPDATE&gt;/x", false}};
    for (const auto& f : faelle) {
        ordner.Schreibe(QStringLiteral("html/home.html"), Home(f.link));
        prompts.clear();
        // With the answer No nothing is transferred: the log stays empty and the browser still
        // shows home.html.
        prompts.AnswerMsgBox(prompt::vbNo);
        ctrlMSIE c;
        Klicke(c);
        EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), f.gefragt ? 1 : 0) << f.link;
        EXPECT_TRUE(c.Protokoll().isEmpty()) << "\"Nein\": the log stays untouched";
        EXPECT_EQ(c.WebBrowser1()->source().fileName(), QStringLiteral("home.html"));
        EXPECT_TRUE(c.WebBrowser1()->isVisible());
    }
    // Over all three cases the server got no request.
    EXPECT_TRUE(server.Anfragen().isEmpty());
}

TEST_F(InhaltsUpdate, ThePlaceholderAddressSendsNothing)
{
    // Given this address, the control refuses before sending; the log line carries the error and
    // the server sees nothing.
    UpdateIni(QStringLiteral("https://seiten.pellinor.invalid/2015/"), "seiten.ini", "html/seiten.ini");
    ctrlMSIE c;
    prompts.AnswerMsgBox(prompt::vbYes);
    Klicke(c);
    EXPECT_EQ(c.Protokoll(), kKopf + Zeile(QStringLiteral("https://seiten.pellinor.invalid/2015/"), "seiten.ini",
                                           "html/seiten.ini",
                                           QStringLiteral("FEHLER: Die Adresse des Update-Servers ist nicht eingestellt.")));
    EXPECT_EQ(Meldungen().value(1), kFehlschlag);
    EXPECT_TRUE(server.Anfragen().isEmpty());
}

TEST_F(InhaltsUpdate, PortAndProxyOfTheSettingsAreApplied)
{
    Definitionen("[Files]\r\nCOUNT=0\r\n");
    // The address names no port: the setting gives it.
    const QString ohnePort = QStringLiteral("https://127.0.0.1/");
    UpdateIni(ohnePort, "seiten.ini", "html/seiten.ini");
    // The address names no port, so the port stored in the settings must be used to reach the
    // local server.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Port"), QString::number(server.Port()));
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Proxy"), QString());
    {
        ctrlMSIE c;
        prompts.AnswerMsgBox(prompt::vbYes);
        Klicke(c);
        EXPECT_EQ(c.Protokoll(), kKopf + Zeile(ohnePort, "seiten.ini", "html/seiten.ini"));
        EXPECT_EQ(server.Anfragen().size(), 2);
    }
    // A proxy where none listens: the transfer goes there and fails.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Proxy"), QStringLiteral("127.0.0.1:9"));
    prompts.clear();
    prompts.AnswerMsgBox(prompt::vbYes);
    ctrlMSIE c;
    Klicke(c);
    EXPECT_TRUE(c.mblnTransferFailed());
    EXPECT_TRUE(c.Protokoll().contains(QStringLiteral("FEHLER: "))) << c.Protokoll().toStdString();
    // Still 2 from the first block: none of the second update's requests reached the server.
    EXPECT_EQ(server.Anfragen().size(), 2);
}

TEST(Seitenpfade, OnlyPathsInsideTheHtmlFolderAreTargets)
{
    const struct {
        const char* lokal;
        const char* relativ;  // nullptr: refused
    } faelle[] = {
        {"html/home.html", "home.html"},  {"HTML\\home.html", "home.html"},   {"html/bilder/a.png", "bilder/a.png"},
        {"html", nullptr},                {"html/", nullptr},                 {"html/../Pelnor15", nullptr},
        {"html/./a.htm", nullptr},        {"/html/a.htm", nullptr},           {"C:\\html\\a.htm", nullptr},
        {"bts.dll", nullptr},             {"", nullptr},                      {"html//a.htm", nullptr},
        {"htmlx/a.htm", nullptr},
    };
    for (const auto& f : faelle) {
        // Only html, in any case and with a slash or backslash, followed by a plain relative path
        // is accepted. The result is relative to html/, e.g. "html/bilder/a.png" gives
        // "bilder/a.png".
        const std::optional<QString> r = seitenupdate::SeitenPfad(QLatin1String(f.lokal));
        if (f.relativ == nullptr)
            EXPECT_FALSE(r) << f.lokal;
        else
            EXPECT_EQ(r.value_or(QStringLiteral("?")), QLatin1String(f.relativ)) << f.lokal;
    }
}

}  // namespace
