// The options in the settings store, both ways: the key table of section "Settings" with its
// defaults, the recent files and "MandantZuleztOpen".

#include "Einstellungen.h"
#include "ProgrammEinstellungen.h"
#include "Settings.h"
#include "ZuletztGeoeffnet.h"
#include "modDaten.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using Store = std::map<std::string, std::string>;

// Checks how modMain::LoadSettings and SaveSettings carry the option structures in modDaten to and
// from the persistent settings section. The fixture deletes the whole section and resets modDaten
// both before and after each test, so every test starts from an empty store and the structures'
// starting values. Schreiben puts raw texts into the store through vb::SaveSetting. Lies reads
// them back as text, and Vorhanden asks QSettings whether a key exists at all. The parameterised
// EinstellungLaden suite stores one key per case, loads, and checks a predicate over the global
// structures. Recent files are checked through ZuletztGeoeffnet::Programm.
QString Lies(const char* key)
{
    // Returns the stored text, not a converted value, so the tests can compare exact strings such
    // as "1,5" for a margin of 1.5.
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key));
}

bool Vorhanden(const char* key)
{
    // Opens the INI store under user scope, with the application name as both organisation and
    // application name. It looks up "section/key", which tells a key written with empty text apart
    // from one never written.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, modMain::kAppName, modMain::kAppName);
    return s.contains(modMain::kSettingsSection + QLatin1Char('/') + QString::fromLatin1(key));
}

class Einstellungen : public ::testing::Test {
protected:
    // Clearing the section here and again in TearDown means keys left by an aborted test are not
    // loaded by the next one.
    void SetUp() override
    {
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        // The option structures are globals, so without the reset a test would see what an earlier
        // test set.
        modDaten::Reset();
    }
    void TearDown() override
    {
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        modDaten::Reset();
    }
    // Writes every pair as text and removes no other key. A later call therefore overwrites only
    // its own keys, which the KontextHilfe and File1 tests rely on.
    static void Schreiben(const Store& store)
    {
        for (const auto& [key, value] : store)
            vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromStdString(key),
                            QString::fromStdString(value));
    }
};

TEST_F(Einstellungen, EmptyStoreGivesTheDefaults)
{
    // Set before loading so the final check does not depend on what Reset leaves in it; a load can
    // leave KontextHilfe unchanged (see UnknownContextHelpTextKeepsTheState).
    modDaten::Optionen.KontextHilfeAn = false;
    modMain::LoadSettings();
    const auto& f = modDaten::FormularOptionen;
    EXPECT_TRUE(f.Optionsgruppe);
    EXPECT_TRUE(f.Tausender);
    EXPECT_FALSE(f.Typencheck);
    EXPECT_FALSE(f.Wertformel);
    EXPECT_FALSE(f.Sichtbarformel);
    const auto& s = modDaten::SeitenEinrichtung;
    EXPECT_TRUE(s.ModusOptimal);
    // Of the four page modes exactly one is expected set on empty input: optimal.
    EXPECT_FALSE(s.ModusOriginalgroesse || s.ModusSeitenraender || s.ModusSkalierung);
    EXPECT_EQ(s.RandLinks, 0);
    EXPECT_EQ(s.RandUnten, 0);
    // A missing scale loads as 100 percent, while missing margins load as 0.
    EXPECT_EQ(s.Skalierung, 100);
    const auto& o = modDaten::Optionen;
    EXPECT_EQ(o.Meldungsstufe, 0);
    EXPECT_EQ(o.StatuszeileTyp, 0);
    EXPECT_FALSE(o.Ballonhilfe);
    EXPECT_TRUE(o.Startbildschirm);
    EXPECT_FALSE(o.KontextHilfeAn);
    EXPECT_FALSE(modDaten::IsStb);
    // No FileN key exists, so the recent-files list stays empty.
    EXPECT_TRUE(ZuletztGeoeffnet::Programm().Pfade().isEmpty());
}

// One stored text and what loading makes of it.
struct Ladefall {
    const char* key;
    const char* text;
    // Evaluated after LoadSettings against the globals. A lambda lets each case check one field or
    // a combination, such as the chosen mode plus optimal being off.
    std::function<bool()> erwartet;
    // Streamed with a failed expectation to name the rule the case stands for.
    const char* grund;
};

// Deriving from the fixture gives each parameter case the same empty store and reset structures.
class EinstellungLaden : public Einstellungen, public ::testing::WithParamInterface<Ladefall> {};

TEST_P(EinstellungLaden, ReadsTheStoredText)
{
    const Ladefall& f = GetParam();
    // Only this one key is written, so every other key is missing and keeps its default.
    Schreiben({{f.key, f.text}});
    modMain::LoadSettings();
    EXPECT_TRUE(f.erwartet()) << f.grund;
}

// These references are bound once to the globals, and the lambdas read through them when called,
// so they see what LoadSettings wrote.
const auto& F = modDaten::FormularOptionen;
const auto& S = modDaten::SeitenEinrichtung;
const auto& O = modDaten::Optionen;

// Rules differ per key. TFO_Optionsgruppe is switched off only by "0", TFO_Wertformel is switched
// on only by "1", and TFO_Typencheck and TFO_Sichtbarformel load false whatever is stored. SE_Typ
// "3"/"2"/"1" pick original size/margins/scale, and anything else picks optimal. Amounts use the
// decimal comma: "1,5" becomes 1.5, "abc" becomes 0, and an empty scale becomes 100. Ballonhilfe
// is inverted: text "0" loads the field as true and "nein" as false.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, EinstellungLaden,
    ::testing::Values(
        Ladefall{"TFO_Optionsgruppe", "0", [] { return !F.Optionsgruppe; }, "only 0 switches it off"},
        Ladefall{"TFO_Tausender", "ja", [] { return F.Tausender; }, "an unknown text keeps it on"},
        Ladefall{"TFO_Typencheck", "1", [] { return !F.Typencheck; }, "never read back"},
        Ladefall{"TFO_Wertformel", "1", [] { return F.Wertformel; }, "only 1 switches it on"},
        Ladefall{"TFO_Wertformel", "2", [] { return !F.Wertformel; }, "any other text is off"},
        Ladefall{"TFO_Sichtbarformel", "1", [] { return !F.Sichtbarformel; }, "never read back"},
        Ladefall{"SE_Typ", "3", [] { return S.ModusOriginalgroesse && !S.ModusOptimal; }, "original size"},
        Ladefall{"SE_Typ", "2", [] { return S.ModusSeitenraender && !S.ModusOptimal; }, "margins"},
        Ladefall{"SE_Typ", "1", [] { return S.ModusSkalierung && !S.ModusOptimal; }, "scale"},
        Ladefall{"SE_Typ", "x", [] { return S.ModusOptimal && !S.ModusSkalierung; }, "other texts: optimal"},
        Ladefall{"SE_SRL", "abc", [] { return S.RandLinks == 0; }, "no number: 0"},
        Ladefall{"SE_SRL", "1,5", [] { return S.RandLinks == 1.5; }, "the decimal comma"},
        Ladefall{"SE_SRO", "2", [] { return S.RandOben == 2; }, "top margin"},
        Ladefall{"SE_Skalierungproz", "", [] { return S.Skalierung == 100; }, "empty: 100"},
        Ladefall{"SE_Skalierungproz", "87,5", [] { return S.Skalierung == 87.5; }, "a stored scale"},
        Ladefall{"FWI_Typ", "1", [] { return O.Meldungsstufe == 1; }, "errors and warnings"},
        Ladefall{"FWI_Typ", "2", [] { return O.Meldungsstufe == 2; }, "errors only"},
        Ladefall{"FWI_Typ", "7", [] { return O.Meldungsstufe == 0; }, "other texts: every message"},
        Ladefall{"Statuszeile_Typ", "1", [] { return O.StatuszeileTyp == 1; }, "every mask switch"},
        Ladefall{"Statuszeile_Typ", "2", [] { return O.StatuszeileTyp == 2; }, "every change"},
        Ladefall{"Statuszeile_Typ", "-", [] { return O.StatuszeileTyp == 0; }, "other texts: computing"},
        Ladefall{"Ballonhilfe", "0", [] { return O.Ballonhilfe; }, "0: balloon help off"},
        Ladefall{"Ballonhilfe", "nein", [] { return !O.Ballonhilfe; }, "any other text: on"},
        Ladefall{"Startbildschirm", "0", [] { return !O.Startbildschirm; }, "0: no start screen"},
        Ladefall{"KontextHilfe", "1", [] { return O.KontextHilfeAn; }, "1: context help shown"},
        Ladefall{"IsStb", "1", [] { return modDaten::IsStb; }, "adviser mode"},
        Ladefall{"IsStb", "ja", [] { return !modDaten::IsStb; }, "only 1 is adviser mode"}));

// Covers the case where a load leaves a field unchanged.
TEST_F(Einstellungen, UnknownContextHelpTextKeepsTheState)
{
    modDaten::Optionen.KontextHilfeAn = true;
    // A text other than "0" or "1" keeps the state from before the load; the following "0" proves
    // the key is read at all.
    Schreiben({{"KontextHilfe", "vielleicht"}});
    modMain::LoadSettings();
    EXPECT_TRUE(modDaten::Optionen.KontextHilfeAn);
    Schreiben({{"KontextHilfe", "0"}});
    modMain::LoadSettings();
    EXPECT_FALSE(modDaten::Optionen.KontextHilfeAn);
}

TEST_F(Einstellungen, SavingWritesEveryKeyButIsStb)
{
    // The expected texts below pair these values in order with Optionsgruppe, Tausender,
    // Typencheck, Wertformel and Sichtbarformel.
    modDaten::FormularOptionen = {true, false, true, true, false};
    // The third flag is the one saved as SE_Typ "1" and loaded back as ModusSkalierung. The
    // numbers are written as left "1,5", right "2", top "0", bottom "0,25" and scale "90".
    modDaten::SeitenEinrichtung = {false, false, true, false, 1.5, 2, 0, 0.25, 90};
    modDaten::Optionen.Meldungsstufe = 2;
    modDaten::Optionen.StatuszeileTyp = 1;
    modDaten::Optionen.Ballonhilfe = true;
    modDaten::Optionen.Startbildschirm = false;
    modDaten::Optionen.KontextHilfeAn = true;
    modDaten::IsStb = true;
    modMain::SaveSettings();
    // Numbers are written with a decimal comma, and flags as "1" or "0", except Ballonhilfe, whose
    // true becomes "0".
    const Store erwartet = {
        {"TFO_Optionsgruppe", "1"}, {"TFO_Tausender", "0"}, {"TFO_Typencheck", "1"},
        {"TFO_Wertformel", "1"},    {"TFO_Sichtbarformel", "0"}, {"SE_Typ", "1"},
        {"SE_SRL", "1,5"},          {"SE_SRR", "2"},          {"SE_SRO", "0"},
        {"SE_SRU", "0,25"},         {"SE_Skalierungproz", "90"}, {"FWI_Typ", "2"},
        {"Statuszeile_Typ", "1"},   {"Ballonhilfe", "0"},     {"Startbildschirm", "0"},
        {"KontextHilfe", "1"},
    };
    for (const auto& [key, text] : erwartet)
        EXPECT_EQ(Lies(key.c_str()).toStdString(), text) << key;
    // IsStb is read by LoadSettings, but SaveSettings writes no key for it.
    EXPECT_FALSE(Vorhanden("IsStb"));
    // And back again.
    modDaten::Reset();
    modMain::LoadSettings();
    // "0,25" reads back as exactly 0.25, which a double holds exactly, so EXPECT_EQ is enough.
    EXPECT_EQ(modDaten::SeitenEinrichtung.RandUnten, 0.25);
    EXPECT_TRUE(modDaten::SeitenEinrichtung.ModusSkalierung);
    EXPECT_EQ(modDaten::Optionen.Meldungsstufe, 2);
    EXPECT_TRUE(modDaten::Optionen.Ballonhilfe);
}

// Because loading sets both flags false whatever is stored, a stored "1" comes back as "0" after
// one load and save.
TEST_F(Einstellungen, TypencheckStoredAsOneIsSavedAsZeroAfterLoading)
{
    Schreiben({{"TFO_Typencheck", "1"}, {"TFO_Sichtbarformel", "1"}});
    modMain::LoadSettings();
    modMain::SaveSettings();
    EXPECT_EQ(Lies("TFO_Typencheck"), QStringLiteral("0"));
    EXPECT_EQ(Lies("TFO_Sichtbarformel"), QStringLiteral("0"));
}

TEST_F(Einstellungen, GroupsWithoutMarkAndSetUpWithoutModeKeepTheirKeys)
{
    Schreiben({{"FWI_Typ", "1"}, {"Statuszeile_Typ", "2"}, {"SE_Typ", "3"}});
    // -1 matches none of the values 0, 1 and 2 that loading produces, so no choice is marked.
    modDaten::Optionen.Meldungsstufe = -1;
    modDaten::Optionen.StatuszeileTyp = -1;
    // Value-initialised, so no mode flag is set.
    modDaten::SeitenEinrichtung = {};
    // With nothing marked, saving leaves the three keys written by Schreiben as they were.
    modMain::SaveSettings();
    EXPECT_EQ(Lies("FWI_Typ"), QStringLiteral("1"));
    EXPECT_EQ(Lies("Statuszeile_Typ"), QStringLiteral("2"));
    EXPECT_EQ(Lies("SE_Typ"), QStringLiteral("3"));
}

TEST_F(Einstellungen, RecentFilesStopAtAnEmptyFirstOrAShortEntry)
{
    // An empty File1 ends reading at once, so File2 is never used.
    Schreiben({{"File1", ""}, {"File2", "/daten/b.qdr"}});
    modMain::LoadSettings();
    EXPECT_TRUE(ZuletztGeoeffnet::Programm().Pfade().isEmpty()) << "File1 empty: nothing is shown";

    // Overwrites File1 and File2. "abc" has three characters and stops the list after two entries.
    Schreiben({{"File1", "/daten/a.qdr"}, {"File2", "/daten/b.qdr"}, {"File3", "abc"}, {"File4", "/daten/d.qdr"}});
    modMain::LoadSettings();
    EXPECT_EQ(ZuletztGeoeffnet::Programm().Pfade(), (QStringList{"/daten/a.qdr", "/daten/b.qdr"}))
        << "three characters end the list; File4 is not looked at";
}

TEST_F(Einstellungen, SavingThreeRecentFilesWritesTheRestEmptyAndTheLastClient)
{
    // Reading stops at the missing File4, so the loaded list is a, b and c. File6 and File7 are
    // stale entries.
    Schreiben({{"File1", "/daten/a.qdr"}, {"File2", "/daten/b.qdr"}, {"File3", "/daten/c.qdr"},
               {"File6", "/alt/f.qdr"}, {"File7", "ab"}});
    modMain::LoadSettings();
    modMain::SaveSettings();
    EXPECT_EQ(Lies("File1"), QStringLiteral("/daten/a.qdr"));
    EXPECT_EQ(Lies("File3"), QStringLiteral("/daten/c.qdr"));
    // Saving writes File4 to File8 as existing keys with empty text, overwriting the stale File6
    // and File7.
    for (const char* key : {"File4", "File5", "File6", "File7", "File8"}) {
        EXPECT_TRUE(Vorhanden(key)) << key;
        EXPECT_EQ(Lies(key), QString()) << key;
    }
    // The first entry of the list is also stored as the last opened client.
    EXPECT_EQ(Lies("MandantZuleztOpen"), QStringLiteral("/daten/a.qdr"));
}

}  // namespace
