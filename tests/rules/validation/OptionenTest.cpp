// Options of the returns that open form codes, the standard-taxation lock and the rules that are
// a few steps each.

#include "RulesFixture.h"

#include "clsBerechnung.h"
#include "clsEingabefelder.h"

using vb::Variant;

namespace {

// OptionenTest adds nothing of its own to the RulesProgram setup.
class OptionenTest : public RulesProgram {};

// The amounts become form-formatted texts: dot as thousands separator, comma before two decimals.
// The loss box gets 2 × 100 = "200,00" and the profit box gets "100,00".
TEST_F(OptionenTest, TheReTaxationAmountIsWrittenInTheFormsFixedFormat)
{
    // Retained profits of 100 to be taxed again: the loss box holds twice the amounts, the
    // profit box the amounts.
    Ef().P11aNVerStBetragJ1 = Variant(100.0);
    // Ticking the loss check also opens KZ796, KZ795 and the info label.
    Ef().P11aVerlustCheck = true;
    modValidation::ValidateField(QStringLiteral("P11aVerlustCheck"));
    EXPECT_EQ(Ef().KZ795, Variant(QStringLiteral("200,00")));
    for (const char* f : {"KZ796", "KZ795", "NaverMaskeInfolabel2"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
    Ef().P11aGewinnCheck = true;
    modValidation::ValidateField(QStringLiteral("P11aGewinnCheck"));
    EXPECT_EQ(Ef().KZ794, Variant(QStringLiteral("100,00")));

    // The amounts of several years, added; the box is written again with the new sum.
    Ef().P11aNVerStBetragJ2 = Variant(1234467.891);
    // With a second year the sum is 100 + 1234467.891 = 1234567.891, written as "1.234.567,89".
    modValidation::ValidateField(QStringLiteral("P11aGewinnCheck"));
    EXPECT_EQ(Ef().KZ794, Variant(QStringLiteral("1.234.567,89")));
    // Unticking keeps the amount.
    Ef().P11aGewinnCheck = false;
    // Unticking closes KZ794 but keeps the amount it holds.
    modValidation::ValidateField(QStringLiteral("P11aGewinnCheck"));
    EXPECT_EQ(Ef().KZ794, Variant(QStringLiteral("1.234.567,89")));
    EXPECT_EQ(Zustand(QStringLiteral("KZ794")), QStringLiteral("0"));
}

TEST_F(OptionenTest, TheSpecialRateOpensItsCodeOnEveryInstanceOfTheBusinessIncomeMask)
{
    // Two instances of the business-income mask, so each instance's form code can be checked.
    Eingabe(QStringLiteral("EinkuenfteWbsch"), {1}, QStringLiteral("1"));
    Eingabe(QStringLiteral("EinkuenfteWbsch"), {2}, QStringLiteral("1"));
    Ef().OPT_27A = true;
    // OPT_27A opens KZ780, KZ936, and KZ9745 on both instances.
    modValidation::ValidateField(QStringLiteral("OPT_27A"));
    for (const char* f : {"KZ780", "KZ936", "KZ9745|1", "KZ9745|2"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
    Ef().OPT_30A = true;
    // OPT_30A opens its codes on both instances and also KZ575 and KZ576.
    modValidation::ValidateField(QStringLiteral("OPT_30A"));
    for (const char* f : {"KZ500", "KZ502", "KZ501", "KZ9746|1", "KZ9746|2", "KZ575", "KZ576"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
}

// One turnover amount, with the expected states of the two box pairs.
struct Umsatz {
    const char* betrag;
    const char* erstmalig;   // URegelErstmaligUeberschr and Inflab80_1
    const char* regel;       // URegelbest and URegelbesteuerung
};

class OptionenUmsatz : public OptionenTest, public ::testing::WithParamInterface<Umsatz> {};

// Up to 29.999,99, only the standard-taxation pair is open. From 30.000,00 to 34.500,00, the
// first-exceeding pair is open, while the standard pair stays open only at exactly 30.000,00. From
// 34.500,01 both pairs close.
TEST_P(OptionenUmsatz, TheStandardTaxationBoxesFollowTheTurnoverLimitsOfTheTaxYear)
{
    Ef().U022 = Variant(QString::fromLatin1(GetParam().betrag));
    Ef().URegelbest = true;
    Ef().URegelErstmaligUeberschr = true;
    Ef().URegelbestAm = Variant(QStringLiteral("01.01.2014"));
    modValidation::RegelbesteuerungLock(QString());
    EXPECT_EQ(Zustand(QStringLiteral("URegelErstmaligUeberschr")), QString::fromLatin1(GetParam().erstmalig));
    EXPECT_EQ(Zustand(QStringLiteral("Inflab80_1")), QString::fromLatin1(GetParam().erstmalig));
    EXPECT_EQ(Zustand(QStringLiteral("URegelbest")), QString::fromLatin1(GetParam().regel));
    EXPECT_EQ(Zustand(QStringLiteral("URegelbesteuerung")), QString::fromLatin1(GetParam().regel));
    const bool offen = QString::fromLatin1(GetParam().regel) == QLatin1String("1");
    // A closed URegelbest is unticked and its date emptied. For example, at 30.000,01 the date
    // goes from 01.01.2014 to empty.
    EXPECT_EQ(Ef().URegelbest, offen);
    EXPECT_EQ(Ef().URegelbestAm, offen ? Variant(QStringLiteral("01.01.2014")) : Variant(QString()));
    // The first-exceeding tick survives only where its box is open.
    EXPECT_EQ(Ef().URegelErstmaligUeberschr, QString::fromLatin1(GetParam().erstmalig) == QLatin1String("1"));
}

INSTANTIATE_TEST_SUITE_P(Grenzen, OptionenUmsatz,
                         ::testing::Values(Umsatz{"29.999,99", "0", "1"}, Umsatz{"30.000,00", "1", "1"},
                                           Umsatz{"30.000,01", "1", "0"}, Umsatz{"34.500,00", "1", "0"},
                                           Umsatz{"34.500,01", "0", "0"}));

TEST_F(OptionenTest, EitherStandardTaxationBoxClearsTheOtherWhicheverWayItChanged)
{
    Ef().URegelbest = true;
    Ef().URegelbesteuerung = true;
    Ef().URegelbestAm = Variant(QStringLiteral("01.03.2014"));
    // Ticking URegelbesteuerung unticks URegelbest, and closes and empties its date.
    modValidation::ValidateField(QStringLiteral("URegelbesteuerung"));
    EXPECT_FALSE(Ef().URegelbest);
    EXPECT_EQ(Zustand(QStringLiteral("URegelbestAm")), QStringLiteral("0"));
    EXPECT_EQ(Ef().URegelbestAm, Variant(QString()));
    Ef().URegelbest = true;
    // Ticking URegelbest unticks URegelbesteuerung and opens the date.
    modValidation::ValidateField(QStringLiteral("URegelbest"));
    EXPECT_FALSE(Ef().URegelbesteuerung);
    EXPECT_EQ(Zustand(QStringLiteral("URegelbestAm")), QStringLiteral("1"));
}

TEST_F(OptionenTest, RefundAndTransferOfACreditExcludeEachOther)
{
    Ef().U30Umbuchung = true;
    Ef().U30Rueckzahlung = true;
    // Refund unticks transfer, opens the three refund fields, and closes the three transfer
    // fields.
    modValidation::ValidateField(QStringLiteral("U30Rueckzahlung"));
    EXPECT_FALSE(Ef().U30Umbuchung);
    for (const char* f : {"U30UeberrKonto", "U31Bank", "U31RueBetrag"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
    for (const char* f : {"U30UeberAbgKonto", "U31Behoerde", "U31UmbBetrag"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
    Ef().U30Rueckzahlung = false;
    modValidation::ValidateField(QStringLiteral("U30Rueckzahlung"));
    EXPECT_EQ(Zustand(QStringLiteral("U30UeberrKonto")), QStringLiteral("0"));
    // With both boxes unticked, validating U30Umbuchung is expected to open U30UeberrKonto again.
    modValidation::ValidateField(QStringLiteral("U30Umbuchung"));
    EXPECT_EQ(Zustand(QStringLiteral("U30UeberrKonto")), QStringLiteral("1"));
}

TEST_F(OptionenTest, TheTaxReliefAnswersExcludeEachOtherAndOpenCode775)
{
    Ef().SteuerentlNein = true;
    Ef().SteuerentlErh = true;
    // Relief granted unticks "no relief" and opens KZ775.
    modValidation::ValidateField(QStringLiteral("SteuerentlErh"));
    EXPECT_FALSE(Ef().SteuerentlNein);
    EXPECT_EQ(Zustand(QStringLiteral("KZ775")), QStringLiteral("1"));
    Ef().CheckSteuerentl = false;
    // Unticking CheckSteuerentl closes SteuerentAntr, yet KZ775 stays open while SteuerentlErh is
    // still ticked.
    modValidation::ValidateField(QStringLiteral("CheckSteuerentl"));
    EXPECT_EQ(Zustand(QStringLiteral("SteuerentAntr")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ775")), QStringLiteral("1")) << "an answer is still given";
    Ef().SteuerentAntr = false;
    // Unticking SteuerentAntr finally clears SteuerentlErh and closes KZ775.
    modValidation::ValidateField(QStringLiteral("SteuerentAntr"));
    EXPECT_FALSE(Ef().SteuerentlErh);
    EXPECT_EQ(Zustand(QStringLiteral("KZ775")), QStringLiteral("0"));
}

// ---- the rules made of a few steps ----------------------------------------------------------

struct Schritte {
    // The key passed to ValidateField.
    const char* key;
    std::vector<std::pair<const char*, const char*>> vorher;   // field|k or field = value ("1"/"0"/"" …)
    std::vector<std::pair<const char*, const char*>> werte;    // expected values
    // Expected states, read through Zustand, which may name fields that are not set.
    std::vector<std::pair<const char*, const char*>> zustaende;   // expected states
};

// Setze splits "Feld|k" at the first bar and writes through the registry's property "ZZZ_" + Feld.
// Without a suffix, "1" and "0" become booleans and anything else stays text. With a suffix, the
// key "|k" goes before the value, and the value stays text.
void Setze(const QString& feldKey, const QString& wert)
{
    const QString feld = feldKey.section(QLatin1Char('|'), 0, 0);
    // section(1) keeps everything after the first bar, so "XYZ|1|4" would give the suffix "|1|4".
    const QString suffix = feldKey.contains(QLatin1Char('|')) ? QLatin1Char('|') + feldKey.section(QLatin1Char('|'), 1) : QString();
    const vb::Variant v(wert);
    if (suffix.isEmpty()) {
        vb::Variant x = wert == QLatin1String("1") ? Variant(true) : wert == QLatin1String("0") ? Variant(false) : v;
        modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + feld, byname::VbLet, QStringLiteral("test"), &x);
    } else {
        const vb::Variant key(suffix);
        vb::Variant x = v;
        modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + feld, byname::VbLet, QStringLiteral("test"), &key, &x);
    }
}

// Lies reads the same properties back. Booleans without a key come back as "1" or "0", and
// everything else as its text. For example, Lies("Entfernung2|2") reads ZZZ_Entfernung2 under
// "|2".
QString Lies(const QString& feldKey)
{
    const QString feld = feldKey.section(QLatin1Char('|'), 0, 0);
    if (!feldKey.contains(QLatin1Char('|'))) {
        const Variant v = modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + feld, byname::VbGet, QStringLiteral("test"));
        return v.type() == vb::VarType::Boolean ? (v.boolValue() ? QStringLiteral("1") : QStringLiteral("0")) : vb::TextOf(v);
    }
    const vb::Variant key(QLatin1Char('|') + feldKey.section(QLatin1Char('|'), 1));
    return vb::TextOf(modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + feld, byname::VbGet, QStringLiteral("test"), &key));
}

class EinfacheRegel : public OptionenTest, public ::testing::WithParamInterface<Schritte> {};

// The preconditions are set in the listed order, the key's rule runs once, then each value is
// compared through Lies and each state through Zustand.
TEST_P(EinfacheRegel, TakesItsStepsOnTheInstanceOfTheKey)
{
    const Schritte& f = GetParam();
    for (const auto& [feld, wert] : f.vorher)
        Setze(QString::fromLatin1(feld), QString::fromUtf8(wert));
    modValidation::ValidateField(QString::fromLatin1(f.key));
    for (const auto& [feld, wert] : f.werte)
        EXPECT_EQ(Lies(QString::fromLatin1(feld)), QString::fromUtf8(wert)) << f.key << ": " << feld;
    for (const auto& [key, zustand] : f.zustaende)
        EXPECT_EQ(Zustand(QString::fromLatin1(key)), QString::fromLatin1(zustand)) << f.key << ": " << key;
}

// Entfernung40|2 clears the other distances only under |2, so Entfernung2|1 keeps "1". Unticked,
// it clears nothing. "Vertreter" closes wpbbkostenersatz, but "Vertreter " with a trailing blank
// does not match. The other cases mostly untick a counterpart or close fields when their box is
// unticked.
INSTANTIATE_TEST_SUITE_P(
    Regeln, EinfacheRegel,
    ::testing::Values(
        Schritte{"Entfernung40|2",
                 {{"Entfernung2|2", "1"}, {"Entfernung60|2", "1"}, {"Entfernung40|2", "1"}, {"Entfernung2|1", "1"}},
                 {{"Entfernung2|2", "0"}, {"Entfernung60|2", "0"}, {"Entfernung40|2", "1"}, {"Entfernung2|1", "1"}},
                 {}},
        Schritte{"Entfernung40|2", {{"Entfernung2|2", "1"}, {"Entfernung40|2", "0"}}, {{"Entfernung2|2", "1"}}, {}},
        Schritte{"MassenverkehrsmittelE17|1",
                 {{"MassenverkehrsmittelE17|1", "1"}, {"Entfernung2E17|1", "1"}, {"Entfernung20E17|1", "1"}},
                 {{"Entfernung2E17|1", "0"}, {"Entfernung20E17|1", "1"}},
                 {{"Entfernung2E17|1", "0"}}},
        Schritte{"PendlerTeilZeit1|1", {{"PendlerTeilZeit1|1", "0"}, {"PendlerTeilZeit2|1", "1"}},
                 {{"PendlerTeilZeit2|1", "0"}}, {}},
        Schritte{"PPAG|1", {{"PPAG|1", ""}}, {{"EinkNsaPendlereuro|1", "0"}}, {{"EinkNsaPendlereuro|1", "0"}}},
        Schritte{"ZZ6Pension|1", {{"ZZ6Pension|1", "0"}}, {}, {{"Habewbk|1", "1"}, {"PPAG|1", "1"}, {"HabeWBKB|1", "1"}}},
        Schritte{"wpbbberufsgruppe|1", {{"wpbbberufsgruppe|1", "Vertreter"}}, {}, {{"wpbbkostenersatz|1", "0"}}},
        Schritte{"wpbbberufsgruppe|1", {{"wpbbberufsgruppe|1", "Vertreter "}}, {}, {{"wpbbkostenersatz|1", "1"}}},
        Schritte{"L24_BezugAusland|1", {{"L24_BezugAusland|1", "0"}, {"Land_BezugAusland|1", "Schweiz"}},
                 {{"Land_BezugAusland|1", ""}}, {{"Land_BezugAusland|1", "0"}}},
        Schritte{"E17EUR|1", {{"E17EUR|1", "0"}, {"E17CHF|1", "1"}}, {{"E17CHF|1", "1"}}, {}},
        Schritte{"AusgedingePauschJa|3", {{"AusgedingePauschJa|3", "1"}, {"AusgedingePauschNein|3", "1"}},
                 {{"AusgedingePauschNein|3", "0"}}, {{"KZ9820|3", "0"}, {"KZ9810Pers|3", "1"}}},
        Schritte{"Grundstueckbebaut|1", {{"Grundstueckbebaut|1", "0"}, {"Grundstueckunbebaut|1", "1"}},
                 {{"Grundstueckunbebaut|1", "0"}}, {}},
        Schritte{"VermAufwCheck|1", {{"VermAufwCheck|1", "0"}}, {},
                 {{"KZ9430|1", "0"}, {"KZ9440|1", "0"}, {"KZ9450|1", "0"}, {"AufwendungenVerteilungszeitraum|1", "0"}}},
        Schritte{"PauschGewErmBetrVerCheck|1", {{"PauschGewErmBetrVerCheck|1", "0"}, {"KZ9020|1", "500"}},
                 {{"KZ9020|1", "0"}, {"PauschGewErmAntragCheck|1", "0"}}, {{"KZ9020|1", "0"}}},
        Schritte{"GRUNDFBVP|1", {{"GRUNDFBVP|1", "1"}, {"KZ9221VP|1", "300"}}, {{"KZ9221VP|1", "0"}}, {{"KZ9221VP|1", "0"}}},
        Schritte{"E6FormKG", {{"E6FormKG", "0"}, {"E6FormOHG", "1"}, {"E6FormGnbR", "1"}},
                 {{"E6FormOHG", "0"}, {"E6FormGnbR", "0"}}, {}},
        Schritte{"GRUTR", {{"GRUTR", "0"}, {"K1GruppenMG", "1"}}, {{"K1GruppenMG", "1"}}, {}},
        Schritte{"K1Organdazu", {{"K1GruppenMG", "1"}}, {{"K1GruppenMG", "0"}}, {}},
        Schritte{"kEinkEheg", {{"kEinkEheg", "0"}, {"EinkEheg", "5000"}}, {{"EinkEheg", ""}}, {}},
        Schritte{"HabeEinkGwEARechnung", {{"HabeEinkGwEARechnung", "0"}, {"HabeEinkGwEABelege", "1"}},
                 {{"HabeEinkGwEABelege", "1"}},
                 {{"HabeEinkGWEABelege", "0"}, {"EinkGwEARechnungTitel", "0"}, {"HabeEinkGwEABelegeNetto", "0"}}},
        Schritte{"P11aCheck", {{"P11aCheck", "1"}}, {{"P11aGewinnCheck", "1"}},
                 {{"P11aGewinnCheck", "1"}, {"P11aVerlustCheck", "1"}, {"KZ794", "1"}, {"NaverMaskeInfolabel2", "0"}}},
        Schritte{"WohnsitzAufentNein", {{"WohnsitzAufentNein", "1"}, {"WohnsitzAufentJa", "1"}},
                 {{"WohnsitzAufentJa", "0"}}, {{"AUSL_BON", "1"}, {"DBANRECH", "0"}}},
        Schritte{"K1GenehmigungNein", {{"K1GenehmigungJa", "1"}}, {{"K1GenehmigungJa", "0"}},
                 {{"K1GenehmigungJaAngabe", "0"}}},
        Schritte{"FbBKein", {{"FbBKein", "0"}, {"FbBNiedr", "1"}}, {{"FbBNiedr", "1"}}, {}}));

}  // namespace
