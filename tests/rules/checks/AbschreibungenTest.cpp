// The depreciation rules of an asset, on the three business masks and the two masks of
// income-related expenses, and the disaster premium.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

// Expected with kind 1 when costs are given but neither a percentage nor the exclusive-use box is
// filled. Ticking the box alone ("exclusive use") is enough to avoid it, and with no costs ("no
// cost, no rule") no rule fires at all.
const char* const kKeinAnteil = "Es ist weder eine prozentuelle Verwendung des Wirtschaftgutes angegeben, noch ist "
                                "'ausschließliche Verwendung' für diese Einkunftsart angekreuzt. Laut diesen Eingaben gibt "
                                "es daher keine absetzbare Abschreibung für dieses Wirtschaftgut.";
// Kind 0, the only kind-0 text of the mask: given when the date of first use is empty while costs
// and a percentage are present.
const char* const kKeinDatum = "Sie haben kein Inbetriebnahmedatum eingegeben (AfA wird vom Inbetriebnahmedatum berechnet).";
// Kind 1: first use on 01.03.2014 before purchase on 15.03.2014 triggers it. A purchase date that
// is no date, such as "15.13.2014", suppresses the comparison entirely.
const char* const kVorKauf = "Das Inbetriebnahmedatum liegt vor dem Anschaffungsdatum. Überprüfen Sie bitte, ob das in Ihrem "
                             "Fall richtig ist.";
// The limit is inclusive: costs of "400" with no useful life pass, while "400,01" (comma as
// decimal separator) gets this kind-1 message.
const char* const kNutzungsdauer = "Wirtschafsgüter mit einem Anschaffungswert von über 400 € gelten nicht als "
                                   "geringwertig und können daher nicht im Anschaffungsjahr zur Gänze angeschrieben werden "
                                   "(außer das Wirtschafsgut wurde im Anschaffungsjahr wieder ausgeschieden). Geben Sie daher "
                                   "eine Nutzungsdauer an.";
// The premium box is "1" in these cases. Purchase on 31.05.2002 or an empty purchase date gets the
// message, and 01.06.2002 passes. With the box empty the purchase date is not checked.
const char* const kKsp = "Für die Inanspruchnahme der Katastrophensonderprämie muss das Anschaffungsdatum nach dem 31.5.2002 "
                         "liegen. Für weitere Informationen lesen Sie bitte die Hilfe.";

// One depreciation mask: its routine, key and fields.
struct Maskenart {
    // Called with the instance key "|1". Every other member is a field or mask name handed to the
    // test helpers, so each row ties one check routine to the names its mask uses.
    void (*routine)(const QString&);
    const char* maske;
    const char* prozent;
    const char* ausschliesslich;
    const char* kosten;
    const char* anschaffung;
    const char* inbetriebnahme;
    const char* nutzungsdauer;
    const char* ksp;   // nullptr: no disaster-premium rule
};

// Five masks; BE and Abschreibung have no premium field, so their cases marked nurMitKsp expect no
// message there.
const Maskenart kMasken[] = {
    {modPlausible::Check_LFAbschreib, "LFAbschreib", "LFProzentLF", "LFVerwendeLF", "LFAnschaffungskosten",
     "LFAnschaffungsdatum", "LFInbetriebnahme", "LFNutzungsdauer", "LFKSP"},
    {modPlausible::Check_SAAbschreib, "SAAbschreib", "SAProzentSA", "SAVerwendeSA", "SAAnschaffungskosten",
     "SAAnschaffungsdatum", "SAInbetriebnahme", "SANutzungsdauer", "SAKSP"},
    {modPlausible::Check_BEAbschreib, "BEAbschreib", "BEProzentBE", "BEVerwendeBE", "BEAnschaffungskosten",
     "BEAnschaffungsdatum", "BEInbetriebnahme", "BENutzungsdauer", nullptr},
    {modPlausible::Check_GWAbschreib, "GWAbschreib", "GWProzentGW", "GWVerwendeGW", "GWAnschaffungskosten",
     "GWAnschaffungsdatum", "GWInbetriebnahme", "GWNutzungsdauer", "GWKSP"},
    {modPlausible::Check_Abschreibung, "Abschreibung", "LoGePeProzentLoGePe", "VerwendeLoGePe", "Anschaffungskosten",
     "Anschaffungsdatum", "Inbetriebnahme", "Nutzungsdauer", nullptr},
};

// One case of the table: its field values fill the Maskenart field of the same name, and grund
// labels the trace.
struct Anlage {
    const char* grund;
    const char* prozent;
    const char* ausschliesslich;
    const char* kosten;
    const char* anschaffung;
    const char* inbetriebnahme;
    const char* nutzungsdauer;
    const char* ksp;
    std::vector<std::pair<int, const char*>> erwartet;   // kind, text
    bool nurMitKsp = false;                              // the expectation holds where the mask has the premium
};

// Parameterised over kMasken, so every case of the table runs once for each of the five masks.
class AbschreibungTest : public PruefTest, public ::testing::WithParamInterface<Maskenart> {};

TEST_P(AbschreibungTest, RulesOfOneAsset)
{
    const Maskenart& m = GetParam();
    // One instance of the mask, addressed as "|1" in every call below.
    Maske(m.maske, {m.kosten}, 1);
    const Anlage faelle[] = {
        {"complete", "100", "", "1000", "15.03.2014", "15.03.2014", "5", "", {}},
        {"no share of use", "", "", "1000", "15.03.2014", "15.03.2014", "5", "", {{1, kKeinAnteil}}},
        {"exclusive use", "", "1", "1000", "15.03.2014", "15.03.2014", "5", "", {}},
        {"no cost, no rule", "", "", "", "15.03.2014", "", "", "", {}},
        {"no date of first use", "50", "", "1000", "15.03.2014", "", "5", "", {{0, kKeinDatum}}},
        {"used before bought", "50", "", "1000", "15.03.2014", "01.03.2014", "5", "", {{1, kVorKauf}}},
        {"a mistyped date compares nothing", "50", "", "1000", "15.13.2014", "01.03.2014", "5", "", {}},
        {"low-value asset", "50", "", "400", "15.03.2014", "15.03.2014", "", "", {}},
        {"above the low-value limit", "50", "", "400,01", "15.03.2014", "15.03.2014", "", "", {{1, kNutzungsdauer}}},
        {"premium before the cut-off", "50", "", "100", "31.05.2002", "31.05.2002", "5", "1", {{1, kKsp}}, true},
        {"premium on the cut-off", "50", "", "100", "01.06.2002", "01.06.2002", "5", "1", {}},
        {"premium, no purchase date", "50", "", "100", "", "01.06.2002", "5", "1", {{1, kKsp}}, true},
        {"no premium", "50", "", "100", "31.05.2002", "31.05.2002", "5", "", {}},
    };
    for (const Anlage& a : faelle) {
        SCOPED_TRACE(a.grund);
        // Clears only the messages; the fields stay set, so each case must overwrite every field
        // it depends on.
        Leeren();
        // All six fields are written in each case, empty strings included, so no value of the
        // previous case leaks into this one.
        Fuelle({{m.prozent, Variant(a.prozent)}, {m.ausschliesslich, Variant(a.ausschliesslich)},
                {m.kosten, Variant(a.kosten)}, {m.anschaffung, Variant(a.anschaffung)},
                {m.inbetriebnahme, Variant(a.inbetriebnahme)}, {m.nutzungsdauer, Variant(a.nutzungsdauer)}},
               "|1");
        // Masks without a premium field never get it written, which is why nurMitKsp expectations
        // are dropped for them below.
        if (m.ksp != nullptr)
            Setze(m.ksp, "|1", Variant(a.ksp));
        std::vector<Meldung> erwartet;
        // Messages are expected under the instance node, e.g. "LFAbschreib|1", with the text
        // passed through T.
        if (!a.nurMitKsp || m.ksp != nullptr)
            for (const auto& [art, text] : a.erwartet)
                erwartet.push_back({QString::fromLatin1(m.maske) + "|1", art, T(text)});
        m.routine("|1");
        EXPECT_EQ(Meldungen(), erwartet);
    }
}

// Names each instantiation after its mask key, e.g. .../LFAbschreib, so a failure shows which mask
// broke.
INSTANTIATE_TEST_SUITE_P(Masken, AbschreibungTest, ::testing::ValuesIn(kMasken),
                         [](const auto& info) { return std::string(info.param.maske); });

TEST_F(PruefTest, DisasterPremiumMask)
{
    // Three instances: "|1" before the cut-off, "|2" on it, and "|3" with no date. Only "|2" stays
    // silent, matching the rule that an empty purchase date fails.
    Maske("KSPMaske", {"KatastrophDatum"}, 3);
    Setze("KatastrophDatum", "|1", Variant("31.05.2002"));
    Setze("KatastrophDatum", "|2", Variant("01.06.2002"));
    for (const char* k : {"|1", "|2", "|3"})
        modPlausible::Check_KSPMaske(k);
    // Under the instance's own node (the bare mask name is no node of the tree).
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"KSPMaske|1", 1, T(kKsp)}, {"KSPMaske|3", 1, T(kKsp)}}));
}

}  // namespace
