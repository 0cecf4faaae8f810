// The drivers' helpers: the log as a message list, the professional-group code, dates from
// digits, the tax-office code and the file opener.

#include "ScriptedPrompt.h"
#include "Conversion.h"
#include "modXML.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// One expected error: its message text and the mask key it should point to.
struct Eintrag {
    const char* text;
    const char* schluessel;
};

// One table row: the raw log text, the errors it should yield in order, and the reason printed
// when the row fails.
struct LogFall {
    const char* log;
    std::vector<Eintrag> eintraege;
    const char* grund;
};

class Protokoll : public ::testing::TestWithParam<LogFall> {};

// The error list is 1-based, hence i + 1, and every parsed record must be marked as an error
// rather than a warning.
TEST_P(Protokoll, BecomesOneErrorPerRecord)
{
    const LogFall& f = GetParam();
    const clsError liste = modXML::XMLLogZuFehlerliste(QString::fromUtf8(f.log));
    ASSERT_EQ(liste.Count(), static_cast<int>(f.eintraege.size())) << f.grund;
    for (int i = 0; i < liste.Count(); ++i) {
        EXPECT_EQ(liste.GetErrText(i + 1), QString::fromUtf8(f.eintraege[static_cast<size_t>(i)].text)) << f.grund;
        EXPECT_EQ(liste.GetMaskenKey(i + 1), QString::fromUtf8(f.eintraege[static_cast<size_t>(i)].schluessel)) << f.grund;
        EXPECT_EQ(liste.GetErrInfoWarning(i + 1), clsError::Fehler) << f.grund;
    }
}

// Every three lines form one record: a code, a field and a message. Codes of the E1 family (E1,
// E1a, E1b, E11) put the code in brackets after the field, and other codes give the field alone. A
// trailing incomplete record is dropped, for example "U1" after two whole records. "\n\n" splits
// into three empty lines, which is exactly one empty record. Text with no whole record comes back
// unchanged under the key "Protokoll".
INSTANTIATE_TEST_SUITE_P(Tabelle, Protokoll, ::testing::Values(
    LogFall{"U1\nKZ000\nFalsch", {{"Falsch", "KZ000"}}, "without a final line feed"},
    LogFall{"U1\nKZ000\nFalsch\n", {{"Falsch", "KZ000"}}, "with a final line feed"},
    LogFall{"E1a\nKZ9040\nm\n", {{"m", "KZ9040 (E1a)"}}, "E1 family: the code in brackets"},
    LogFall{"E11\nKZ1\nm\nE6\nKZ2\nm\nK1\nKZ3\nm\nL1k\nKZ4\nm\n",
            {{"m", "KZ1 (E11)"}, {"m", "KZ2"}, {"m", "KZ3"}, {"m", "KZ4"}}, "other codes: the field alone"},
    LogFall{"U1\nA\nm\nU1\nB", {{"m", "A"}}, "five lines: the incomplete record is dropped"},
    LogFall{"U1\nA\nm\n\nB\nn\nU1", {{"m", "A"}, {"n", "B"}}, "seven lines, the fourth empty"},
    LogFall{"U1\r\nA\r\nm\r\n", {{"m\r", "A\r"}}, "carriage returns stay"},
    LogFall{"E1\nZeitraum\nEingabe entspricht nicht dem vorgeschriebenen Format: TT.MM. - TT.MM.\n",
            {{"Eingabe entspricht nicht dem vorgeschriebenen                              Format: TT.MM. - TT.MM.",
              "Zeitraum (E1)"}},
            "the period message is widened"},
    LogFall{"E1\nZeitraum\nEingabe entspricht nicht dem vorgeschriebenen Format: TT.MM. - TT.MM. \n",
            {{"Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM. - TT.MM. ", "Zeitraum (E1)"}},
            "with a trailing blank it stays"},
    LogFall{"E1b\nAZEinheitswert\nFehlerhafte Eingabe bei \"Einheitswert-Aktenzeichen\". Format: 99 999-9-9999/9. "
            "Gegebenenfalls mit 0 auf das Format auffüllen.\n",
            {{"Fehlerhafte Eingabe bei \"Einheitswert-Aktenzeichen\".                    Format: 99 999-9-9999/9. "
              "Gegebenenfalls mit 0 auf das Format auffüllen.",
              "AZEinheitswert (E1b)"}},
            "the Einheitswert message is widened"},
    LogFall{"", {}, "empty text"},
    LogFall{"\n", {}, "a single line feed"},
    LogFall{"\n\n", {{"", ""}}, "two line feeds: one empty record"},
    LogFall{"Die Bibliothek meldet etwas\n", {{"Die Bibliothek meldet etwas", "Protokoll"}},
            "no complete record: the raw text"}));

// Position 1 gives 4, 2 gives 7, and 3 and 4 both give 8. Zero, 5 and an empty Variant all give 0.
TEST(BerufsgruppenCode, ByPosition)
{
    const std::vector<std::pair<vb::Variant, int>> faelle = {
        {vb::Variant(1), 4}, {vb::Variant(2), 7}, {vb::Variant(3), 8}, {vb::Variant(4), 8},
        {vb::Variant(5), 0}, {vb::Variant(0), 0}, {vb::Variant(), 0}};
    for (const auto& [wert, code] : faelle)
        EXPECT_EQ(modXML::BerufsgruppenCodeXML(wert), code) << vb::CStr(wert).toStdString();
}

// The eight digits may follow other text. Fewer digits, a non-digit among them or an impossible
// day such as 31.02. give an empty string.
TEST(DatumAusZiffern, EightDigitsOfARealDate)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"", ""}, {"1234567", ""}, {"01022014", "01.02.2014"}, {"Datum 01022014", "01.02.2014"},
        {"31022014", ""}, {"0102201x", ""}};
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(modXML::DatumAusZiffern(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// The result comes from two leading ASCII digits, or from "FA " followed by two digits. A
// lower-case "fa", a missing blank, a single digit or a full-width digit all give an empty string.
// "12345" keeps only "12".
TEST(FinanzamtKuerzel, TwoDigitsOrFaAndTwoDigits)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"07", "07"}, {"07 Wien", "07"}, {"FA 07 Wien", "07"}, {"fa 07 Wien", ""}, {"FA 7", ""},
        {"FA 7x Wien", ""}, {"", ""}, {"7 Wien", ""}, {"-1 Wien", ""}, {"FA07 Wien", ""}, {"12345", "12"},
        {"0７", ""}};
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(modXML::FinanzamtKuerzel(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// A desktop that names its program for XML files: a failed opening names that program, as the
// desktop's menu does.
TEST(ZeigeImBrowser, AFailedOpeningNamesTheDesktopsProgramForXml)
{
    // Both folders are created if absent so that the desktop files below can be written into them.
    const QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString anwendungen = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    ASSERT_TRUE(QDir().mkpath(konfig));
    ASSERT_TRUE(QDir().mkpath(anwendungen));
    const auto schreibe = [](const QString& pfad, const char* text) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Only the Default Applications entry for application/xml counts. Its first program,
    // fehlt.desktop, has no desktop file, so the lookup falls through to xmlbetrachter.desktop.
    schreibe(konfig + QStringLiteral("/mimeapps.list"),
             "[Added Associations]\ntext/plain=editor.desktop\n\n[Default Applications]\n"
             "text/html=web.desktop\napplication/xml=fehlt.desktop;xmlbetrachter.desktop;\n");
    schreibe(anwendungen + QStringLiteral("/xmlbetrachter.desktop"),
             "[Desktop Entry]\nType=Application\nName=XML Viewer\nName[de]=XML-Betrachter\nExec=xmlbetrachter %f\n");
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    // An opener that always fails forces the failure path, so the message has to name the program
    // found above.
    modXML::SetzeOeffner([](const QString&) { return false; });
    EXPECT_EQ(modXML::XmlProgramm(), QStringLiteral("XML-Betrachter"));
    EXPECT_FALSE(modXML::ZeigeImBrowser(QStringLiteral("/tmp/l1.xml")));
    // The default opener is restored and both files are removed before the assertions, so a failed
    // check still leaves neither behind.
    modXML::SetzeOeffner({});
    QFile::remove(konfig + QStringLiteral("/mimeapps.list"));
    QFile::remove(anwendungen + QStringLiteral("/xmlbetrachter.desktop"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().front().text,
              QStringLiteral("Die Datei /tmp/l1.xml konnte nicht geöffnet werden: Das Programm des Desktops für "
                             "XML-Dateien, „XML-Betrachter“, ließ sich nicht starten.\r\n\r\nBitte prüfen Sie in den "
                             "Einstellungen Ihres Desktops die Standardanwendung für XML-Dateien."));
    // With the files gone the name is empty again, which shows the desktop files are read afresh
    // on each call.
    EXPECT_EQ(modXML::XmlProgramm(), QString()) << "a desktop that names none";
}

TEST(ZeigeImBrowser, UsesTheInstalledOpenerAndReportsItsFailure)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    QStringList geoeffnet;
    // The opener records each path it receives and succeeds only for names ending in ".xml".
    modXML::SetzeOeffner([&](const QString& p) { geoeffnet << p; return p.endsWith(QLatin1String(".xml")); });
    EXPECT_TRUE(modXML::ZeigeImBrowser(QStringLiteral("/tmp/e1.xml")));
    EXPECT_FALSE(modXML::ZeigeImBrowser(QStringLiteral("/tmp/e1.txt")));
    // After the reset the next call returns false without reaching the recording opener and
    // without asking anything. That is why only the two earlier paths are recorded and only one
    // prompt exists.
    modXML::SetzeOeffner({});
    EXPECT_FALSE(modXML::ZeigeImBrowser(QStringLiteral("/tmp/ohne.xml")));
    EXPECT_EQ(geoeffnet, (QStringList{QStringLiteral("/tmp/e1.xml"), QStringLiteral("/tmp/e1.txt")}));
    ASSERT_EQ(prompts.asked().size(), 1);
    // No program is configured for XML here, so the message says the desktop found none instead of
    // naming one.
    EXPECT_TRUE(prompts.asked().front().text.startsWith(
        QStringLiteral("Die Datei /tmp/e1.txt konnte nicht geöffnet werden: Der Desktop hat kein Programm für XML-Dateien gefunden.")));
}

}  // namespace
