// The corrections opening applies (tax-office names, flat-rate flags, marital status) and the
// list of recent files.

#include "ClientFileFixture.h"
#include "Conversion.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "ZuletztGeoeffnet.h"
#include "modImport.h"
#include "modMandant.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the corrections modImport applies when a client file is opened, and the recent-files list
// ZuletztGeoeffnet. MapTaxOfficeName turns an old tax-office name into the current one by exact
// text; its two-column tab-separated resource is checked for sixty distinct old names, and for
// every new name appearing among the combo entries with ID 1. FamstandAktuell replaces two old
// marital-status texts. ConvertImportFlags clears flat-rate flags only of a business with a
// profit-method flag, read and written through MyCallByName on "ZZZ_" fields. The ZuletztGeoeffnet
// tests cover move-to-front with eight entries, menu captions, and saving and loading through the
// settings store.
TEST(MapTaxOfficeName, OldNamesGetTheCurrentOnesAndEverythingElseStays)
{
    // Matching is exact: a changed letter case or a leading blank gives no match, and an already
    // current name or the empty string comes back unchanged.
    const std::pair<const char*, const char*> faelle[] = {
        {"42 - Freistadt", "52 - Freistadt Rohrbach Urfahr (Freistadt)"},
        {"02 - Wien 2. u. 20. Bezirk", "02 - Wien 2. u. 20. Bezirk ist AUFGELÖST worden"},
        {"17 - Bruck/Leitha", "38 - Bruck Eisenstadt Oberwart (Bruck)"},
        {"66 - Deutschlandsberg", "72 - Deutschlandsberg Leibnitz Voitsberg (Deutschlandsberg)"},
        {"94 - St. Johann im Pongau", "94 - St. Johann Tamsweg Zell am See (St. Johann)"},
        {"46 - Linz", "46 - Linz"},
        {"42 - freistadt", "42 - freistadt"},
        {" 42 - Freistadt", " 42 - Freistadt"},
        {"52 - Freistadt Rohrbach Urfahr (Freistadt)", "52 - Freistadt Rohrbach Urfahr (Freistadt)"},
        {"", ""},
    };
    for (const auto& [alt, neu] : faelle)
        EXPECT_EQ(modImport::MapTaxOfficeName(QString::fromUtf8(alt)), QString::fromUtf8(neu)) << alt;
}

TEST(MapTaxOfficeName, TheTableHasSixtyOfficesEachOnce)
{
    // Read from the Qt resource system, the same table the mapping is checked against.
    QFile f(QStringLiteral(":/clientfile/Finanzamtsnamen.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<QString> alt;
    int zeilen = 0;
    for (const QString& z : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Skips blank lines (including the one after the final newline), "#" comment lines and the
        // header row.
        if (z.isEmpty() || z.startsWith(QLatin1Char('#')) || z == QLatin1String("alt\tneu"))
            continue;
        const QStringList t = z.split(QLatin1Char('\t'));
        // A line without exactly two columns stops the test, since t[0] would be meaningless.
        ASSERT_EQ(t.size(), 2) << z.toStdString();
        // A duplicate old name would give two possible current names for one input.
        EXPECT_FALSE(alt.contains(t[0])) << z.toStdString();
        alt.insert(t[0]);
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 60);
}

TEST(Famstand, TheTwoEarlierWordingsAreReplacedExactly)
{
    EXPECT_EQ(modImport::FamstandAktuell(QStringLiteral("Verheiratet")), QStringLiteral("Verheiratet/Eingetragene Partnerschaft"));
    EXPECT_EQ(modImport::FamstandAktuell(QStringLiteral("In Partnerschaft lebend")), QStringLiteral("In Lebensgemeinschaft lebend"));
    // The lower-case text stays, so the comparison is case-sensitive like the tax-office one.
    EXPECT_EQ(modImport::FamstandAktuell(QStringLiteral("verheiratet")), QStringLiteral("verheiratet"));
    EXPECT_EQ(modImport::FamstandAktuell(QStringLiteral("Ledig")), QStringLiteral("Ledig"));
}

class ImportProgram : public ClientProgram {};

// A client of an earlier year names its office the old way; the list the user chooses from
// must offer the name it is mapped to, or the combo box would show nothing.
TEST_F(ImportProgram, EveryCurrentOfficeNameIsInTheTaxOfficeList)
{
    QSet<QString> liste;
    // Only combo entries with ID 1 are collected; the test treats them as the tax-office choices.
    for (const ComboEintrag& e : modDaten::ComboListe)
        if (e.ID == 1)
            liste.insert(e.Text);
    QFile f(QStringLiteral(":/clientfile/Finanzamtsnamen.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& z : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList t = z.split(QLatin1Char('\t'));
        // Same row filter as the count test, applied per row: two columns, no "#", not the header.
        if (t.size() == 2 && !z.startsWith(QLatin1Char('#')) && t[0] != QLatin1String("alt")) {
            EXPECT_TRUE(liste.contains(t[1])) << t[1].toStdString();
        }
    }
    // Every office's number stands before its own name.
    EXPECT_TRUE(liste.contains(QStringLiteral("67 - Oststeiermark (Feldbach)")));
    EXPECT_TRUE(liste.contains(QStringLiteral("72 - Deutschlandsberg Leibnitz Voitsberg (Leibnitz)")));
    EXPECT_FALSE(liste.contains(QStringLiteral("67 - Deutschlandsberg Leibnitz Voitsberg")));
}

// Reads field "ZZZ_" + name through MyCallByName; the key, such as "|1", selects the business
// instance.
vb::Variant Feld(const char* name, const char* key)
{
    const vb::Variant k(QString::fromLatin1(key));
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + QLatin1String(name), byname::VbGet,
                                 QStringLiteral("test"), &k);
}

// Writes through the VbLet path; the value is non-const because MyCallByName takes a pointer it
// may write through.
void Setzen(const char* name, const char* key, const char* wert)
{
    const vb::Variant k(QString::fromLatin1(key));
    vb::Variant v(QString::fromLatin1(wert));
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + QLatin1String(name), byname::VbLet,
                          QStringLiteral("test"), &k, &v);
}

TEST_F(ImportProgram, ABusinessWithAWayOfProfitLosesItsFlatRates)
{
    // No business: nothing to do.
    modImport::ConvertImportFlags();
    // Starts a new client before the instances are created, so they belong to it.
    modMandant::Mandant_Neu(false);
    // Two businesses; the first determines its profit by B43.
    const auto instanz = [](int n) { return modMaske::EnsureInstance(QStringLiteral("Betrieb"), {n}); };
    instanz(1);
    instanz(2);
    // Only business 1 gets a profit-method flag; business 2 keeps its flat-rate flag as the
    // control.
    Setzen("BetriebGewinnB43", "|1", "1");
    Setzen("BetriebPauschBasis", "|1", "1");
    Setzen("BetriebPauschHV", "|1", "1");
    Setzen("BetriebPauschBasis", "|2", "1");
    modImport::ConvertImportFlags();
    EXPECT_EQ(vb::TextOf(Feld("BetriebPauschBasis", "|1")), QStringLiteral("0"));
    EXPECT_EQ(vb::TextOf(Feld("BetriebPauschHV", "|1")), QStringLiteral("0"));
    // Business 2 has no profit-method flag, so its "1" survives.
    EXPECT_EQ(vb::TextOf(Feld("BetriebPauschBasis", "|2")), QStringLiteral("1"));
}

struct ListenFall {
    QStringList vorher;
    const char* neu;
    QStringList nachher;
    const char* warum;
};

TEST(ZuletztGeoeffnet, PutsAFileFirstAndKeepsEight)
{
    // Turned off for these cases and on again at the end, where the next test needs ChangeMnuFile
    // to reach the store Laden reads.
    modMandant::EinstellungenSchreiben(false);
    const QStringList acht{"1", "2", "3", "4", "5", "6", "7", "8"};
    const ListenFall faelle[] = {
        {{}, "A", {"A"}, "empty list"},
        {{"A", "B", "C"}, "C", {"C", "A", "B"}, "from the bottom to the top"},
        {{"A", "B", "C"}, "A", {"A", "B", "C"}, "already first"},
        {{"A", "B", "C", "D"}, "B", {"B", "A", "C", "D"}, "entries below stay"},
        {acht, "X", {"X", "1", "2", "3", "4", "5", "6", "7"}, "the eighth drops out"},
        {{"C:\\A.qdr"}, "c:\\a.qdr", {"c:\\a.qdr", "C:\\A.qdr"}, "letter case counts"},
    };
    for (const ListenFall& f : faelle) {
        SCOPED_TRACE(f.warum);
        ZuletztGeoeffnet liste;
        // Each ChangeMnuFile puts its file first, so feeding the list in reverse builds it in
        // order: C, B, A gives A, B, C.
        for (auto it = f.vorher.crbegin(); it != f.vorher.crend(); ++it)
            liste.ChangeMnuFile(*it);
        // Guards the starting list, so a failure below is about the new entry alone.
        ASSERT_EQ(liste.Pfade(), f.vorher);
        liste.ChangeMnuFile(QString::fromLatin1(f.neu));
        EXPECT_EQ(liste.Pfade(), f.nachher);
    }
    // The caption is "&" plus the 1-based position, a blank and the path.
    EXPECT_EQ(ZuletztGeoeffnet::Caption(1, QStringLiteral("C:\\Kunde.qdr")), QStringLiteral("&1 C:\\Kunde.qdr"));
    // A menu would take the path's "&" for an access key and swallow it.
    EXPECT_EQ(ZuletztGeoeffnet::Caption(2, QStringLiteral("/home/anna/Müller & Söhne.qdr")),
              QStringLiteral("&2 /home/anna/Müller && Söhne.qdr"));
    modMandant::EinstellungenSchreiben(true);
}

TEST(ZuletztGeoeffnet, IsKeptInTheSettingsAndReadUpToTheFirstGap)
{
    ZuletztGeoeffnet liste;
    // Added in reverse, so eins ends up first.
    for (const char* p : {"/c/drei.qdr", "/c/zwei.qdr", "/c/eins.qdr"})
        liste.ChangeMnuFile(QLatin1String(p));
    ZuletztGeoeffnet gelesen;
    gelesen.Laden();
    EXPECT_EQ(gelesen.Pfade(), (QStringList{"/c/eins.qdr", "/c/zwei.qdr", "/c/drei.qdr"}));
    EXPECT_EQ(gelesen.Pfad(3), QStringLiteral("/c/drei.qdr"));
    // Positions are 1-based, and one past the end gives an empty string.
    EXPECT_EQ(gelesen.Pfad(4), QString());
    // Reading stops at an entry of three characters or fewer.
    ZuletztGeoeffnet kurz;
    // The stored order becomes eins, abc, vier, and loading stops at "abc".
    for (const char* p : {"/c/vier.qdr", "abc", "/c/eins.qdr"})
        kurz.ChangeMnuFile(QLatin1String(p));
    // The same object is reused, so Laden replaces its list rather than appending: only eins
    // remains.
    gelesen.Laden();
    EXPECT_EQ(gelesen.Pfade(), (QStringList{"/c/eins.qdr"}));
    // Saving an empty list writes every entry empty, so later tests start without recent files.
    ZuletztGeoeffnet().Speichern();
}

}  // namespace
