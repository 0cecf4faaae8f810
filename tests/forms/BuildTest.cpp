// The form build on clients stored through the shipped masks: its sections' rules, the order of
// its engine calls, the instances of the repeated forms and the decisions on faults.

#include "BuildFixture.h"
#include "FormSektionen.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "clsBerechnung.h"
#include "clsE11Items.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace {

using std::nullopt;

// With nothing stored, the build still writes the boxes it derives itself: zero counts, the "no"
// ticks and empty texts for names, dates and the office's address. Boxes that only client data
// fills stay absent. Box tells the two apart: absent gives nullopt, an empty box gives T("").
TEST_F(FormBuild, EmptyClientGetsItsComputedBoxesOnly)
{
    Build();
    EXPECT_EQ(Box(7, "BezuegeKrankenNein"), T("X"));
    EXPECT_EQ(Box(7, "AnzahlBezugsauszahlendeStellen"), T("0"));
    EXPECT_EQ(Box(7, "FBAnzahlKinder"), T("0"));
    // The same counts are padded to two digits on form 1 ("00") but written as one digit on form 7
    // ("0").
    EXPECT_EQ(Box(1, "AnzahlBezugsauszahlendeStellen"), T("00"));
    EXPECT_EQ(Box(1, "FBAnzahlKinder"), T("00"));
    // These boxes exist on form 7 with empty text, which differs from an absent box.
    for (const char* leer : {"MandantName", "MandantGebDatum", "PartnerGebDatum", "GebDatlang", "FaAdresse"})
        EXPECT_EQ(Box(7, leer), T("")) << leer;
    // None of these keys exists on form 7, so KeyExists fails and Box returns nullopt.
    for (const char* fehlt : {"FaKuerzel", "MandantPLZ", "FamStandledig", "KZ797", "EinkuenfteNSE", "KZ757",
                              "KZ916", "PartnerAVABJa", "PartnerAVABNein", "AntragstellerFBJaMonate"})
        EXPECT_EQ(Box(7, fehlt), nullopt) << fehlt;
    EXPECT_EQ(Box(7, "AntragstellerFBNein"), T("X"));
    EXPECT_EQ(Box(1, "StVStrNr"), T(""));
    EXPECT_EQ(Box(1, "StVName"), nullopt);
    // KZ916 is absent on form 7 (see the list above), yet form 1 writes it as the amount "0,00".
    EXPECT_EQ(Box(1, "KZ916"), T("0,00"));
    // No repeated-form instance is added for an empty client, so the total stays at the 51 that an
    // empty container counts.
    EXPECT_EQ(Inhalt().CountAll(), 51);
    // A Count of zero means nothing at all was written to E108c.
    EXPECT_EQ(Inhalt().E108c.Count(), 0);
    // The annex L1i holds its head alone.
    EXPECT_EQ(Box(2, "VersnummerSeite2"), T("/"));
    EXPECT_EQ(Box(2, "KZ493"), nullopt);
    // Form 16 also gets its name box, as empty text.
    EXPECT_EQ(Box(16, "MandantName"), T(""));
}

// An entered 0 is kept as the amount "0,00" only for some codes: KZ797 on form 7 and KZ758 on form
// 13 keep it, while KZ760 on form 13 drops it.
TEST_F(FormBuild, RegistryZeroWrittenWhereTheFormWantsIt)
{
    Store(QStringLiteral("KZ797=0\nKZ758=0\nKZ760=0\n"));
    Build();
    EXPECT_EQ(Box(7, "KZ797"), T("0,00"));
    EXPECT_EQ(Box(13, "KZ758"), T("0,00"));
    EXPECT_EQ(Box(13, "KZ760"), nullopt);
}

using Fall = BoxFall;
// An empty subclass gives BuildFaelle its own parameterized suite name, so these cases stay apart
// from FillFaelle's.
class BuildFaelle : public BoxFaelle {};

// One participation, for the rows of annex E11.
#define BETEILIGUNG "BetEinkGeName|1=Huber OG\nBetEKArt|1=Beteiligungseinkünfte Gewerbebetrieb\nBetEinkGe|1=100\n"

// Pruefe stores the case's input with its kind, builds, and compares the one box; the case's
// reason is printed on failure.
TEST_P(BuildFaelle, Box)
{
    Pruefe();
}

// A form id above 1000 names an instance, which Box splits as formId / 1000 and formId % 1000:
// 8001 is form 8, instance 1, and 11001 is form 11, instance 1. Cases marked Gespeichert store
// values no mask accepts. For example, "1234 010180" leaves MandantVersNr absent but still gives
// MandantGebDatum "010180", while the ten digits "1234010180" give "1234". The same lines can land
// differently per form, such as the marriage date "05032014" on form 1 against "05.03.2014" on
// form 7.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BuildFaelle,
    ::testing::Values(
        Fall{"KZ757 written as 0 beside KZ785", "KZ785=0,30\n", 13, "KZ757", T("0,00")},
        Fall{"KZ757 suppressed without its codes", "KZ756=0\n", 13, "KZ757", nullopt},
        Fall{"Ledig marks only its box", "famstand=Ledig\n", 7, "FamStandledig", T("X")},
        Fall{"Ledig marks not the married box", "famstand=Ledig\n", 7, "FamStandverheiratet", nullopt},
        Fall{"insurance number of ten", "SVNr=1234010180\n", 7, "MandantVersNr", T("1234")},
        Fall{"insurance number of eleven (an old file's)", "SVNr=1234 010180\n", 7, "MandantVersNr", nullopt,
             calc::Eingabe::Gespeichert},
        Fall{"its birth date all the same", "SVNr=1234 010180\n", 7, "MandantGebDatum", T("010180"),
             calc::Eingabe::Gespeichert},
        Fall{"kinship of lower case marks nothing", "GeschenkVerw=kind\n", 7, "VerwandtschaftsverhKinder", nullopt},
        Fall{"kinship Stiefkind", "GeschenkVerw=Stiefkind\n", 7, "VerwandtschaftsverhKinder", T("X")},
        Fall{"FB months only with FBStPfl", "FBStPflMonate=6\n", 7, "AntragstellerFBJaMonate", nullopt},
        Fall{"KZ752 of 0 not written", "SoAuGrundentgelt=0\n", 7, "KZ752", nullopt},
        Fall{"KZ752 of 12,5", "SoAuGrundentgelt=12,5\n", 7, "KZ752", T("12,50")},
        Fall{"FbBH empty writes no KZ449", "FbBNiedr=1\n", 7, "KZ449", nullopt},
        Fall{"FbBH 0 writes KZ449", "FbBNiedr=1\nFbBH=0\n", 7, "KZ449", T("0,00")},
        Fall{"a premium of 0 marks the annex", "KZ751=0\n", 7, "BeilageE108c", T("X")},
        Fall{"diet in lower case (an old file's)", "AgBelEigDiaet=zuckerkrankheit\n", 7, "BehEigeneGrundZ", nullopt,
             calc::Eingabe::Gespeichert},
        Fall{"disability pass marks both", "AgBelEigKfz=Ausweis gem § 29b StVO\n", 7, "AUS29B_S", T("X")},
        Fall{"wheel chair minus compensation", "AgBelEigRoll=300\n", 7, "KZ476", T("300,00")},
        Fall{"equal costs write nothing", "AgBelEigRoll=300\nAgBelEigErs=300\n", 1, "KZ476", nullopt},
        Fall{"victim's card", "Opferausw=1\n", 7, "Amtsbescheinigung", T("X")},
        Fall{"L1 month as two digits", "AgBelEigPflG=3\n", 1, "BehEigeneGeldvon", T("03")},
        Fall{"L1 date of marriage", "famstandseit=05.03.2014\n", 1, "FamStandseit1", T("05032014")},
        Fall{"E1 date of marriage as stored", "famstandseit=05.03.2014\n", 7, "FamStandseit", T("05.03.2014")},
        Fall{"AGBEL_P on E1 too", "kEinkEheg=1\n", 7, "AGBEL_P", T("X")},
        Fall{"AGBEL_P not with AVAB", "kEinkEheg=1\nAVAB=1\n", 1, "AGBEL_P", nullopt},
        // The application of a trade business (E1a, form 8, instance 1) marks the plain box, that
        // of a flat-rated one the "VP" box: the names cross.
        Fall{"Antr4103b marks the box Antr4103",
             "BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nAntr4103b|1=1\n", 8001, "Antr4103", T("X")},
        Fall{"Antr4103b marks not the box Antr4103VP",
             "BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nAntr4103b|1=1\n", 8001, "Antr4103VP", nullopt},
        Fall{"Antr4103 marks the box Antr4103VP",
             "BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nAntr4103|1=1\n", 8001, "Antr4103VP", T("X")},
        Fall{"Antr4103 marks not the box Antr4103",
             "BetriebName|1=Laden\nBetriebGewerbeCheck|1=1\nAntr4103|1=1\n", 8001, "Antr4103", nullopt},
        // Contract research: its premium marks its box on E108c, an entered 0 too.
        Fall{"contract research marks its box", "pa=1.000\n", 15, "ForschungspraemieAuftrag", T("X")},
        Fall{"and its amount", "pa=1.000\n", 15, "PA", T("1.000,00")},
        Fall{"a contract premium of 0 marks its box", "pa=0\n", 15, "ForschungspraemieAuftrag", T("X")},
        Fall{"another premium alone does not", "KZ749=10\n", 15, "ForschungspraemieAuftrag", nullopt},
        // L1's representative: street and town joined only where both are given.
        Fall{"L1 representative without an address", "stb=Kanzlei Berger\n", 1, "StVStrNr", T("")},
        Fall{"L1 representative's street alone", "ZZ1SteuerVertretung1=Gasse 2\n", 1, "StVStrNr", T("Gasse 2")},
        Fall{"L1 representative's town alone", "ZZ1SteuerVertretung2=1010 Wien\n", 1, "StVStrNr", T("1010 Wien")},
        Fall{"L1 representative's street and town",
             "ZZ1SteuerVertretung1=Gasse 2\nZZ1SteuerVertretung2=1010 Wien\n", 1, "StVStrNr",
             T("Gasse 2, 1010 Wien")},
        // E11's representative by the same rule (a participation makes the form).
        Fall{"E11 representative without an address", BETEILIGUNG "stb=Kanzlei Berger\n", 11001, "StVStrNr", T("")},
        Fall{"E11 representative's street alone", BETEILIGUNG "ZZ1SteuerVertretung1=Gasse 2\n", 11001, "StVStrNr",
             T("Gasse 2")},
        Fall{"E11 representative's town alone", BETEILIGUNG "ZZ1SteuerVertretung2=1010 Wien\n", 11001, "StVStrNr",
             T("1010 Wien")},
        Fall{"E11 representative's street and town",
             BETEILIGUNG "ZZ1SteuerVertretung1=Gasse 2\nZZ1SteuerVertretung2=1010 Wien\n", 11001, "StVStrNr",
             T("Gasse 2, 1010 Wien")},
        // E11's taxpayer address: town and street, each standing alone without a separator.
        Fall{"E11 taxpayer's town alone", BETEILIGUNG "landPlz=1010\nanschr=Wien\n", 11001, "MandantAdresse",
             T("1010 Wien")},
        Fall{"E11 taxpayer's street alone", BETEILIGUNG "anschr1=Gasse 2\n", 11001, "MandantAdresse", T("Gasse 2")},
        Fall{"E11 taxpayer's town and street", BETEILIGUNG "landPlz=1010\nanschr=Wien\nanschr1=Gasse 2\n", 11001,
             "MandantAdresse", T("1010 Wien, Gasse 2")},
        // The office's address on L1 and its annexes.
        Fall{"L1 office address", "FA=57 - Klagenfurt\n", 1, "FaAdresse", T("Kempfstraße\r\n9020 Klagenfurt")},
        // Where no source shows the office's street, postcode and town stand alone.
        Fall{"L1 office address without a street", "FA=97 - Bregenz\n", 1, "FaAdresse", T("6900 Bregenz")},
        Fall{"L1k office address", "FA=98 - Feldkirch\nVornameKind|1=Eva\n", 3001, "FaAdresse", T("6800 Feldkirch")},
        // The head of L1i is filled as that of L1, also without foreign income; its entries are not.
        Fall{"L1i head: office", "FA=46 - Linz\n", 2, "FaKuerzel", T("FA 46 - Linz")},
        Fall{"L1i head: office address", "FA=91 - Salzburg-Stadt\n", 2, "FaAdresse",
             T("Aignerstraße 10\r\n5026 Salzburg")},
        Fall{"L1i head: office number", "FA=46 - Linz\n", 2, "FaNr", T("46")},
        Fall{"L1i head: tax number", "FA=46 - Linz\nStNr=123/4567\n", 2, "StNr2", T("4567")},
        Fall{"L1i head: insurance number", "SVNr=1234010180\n", 2, "VersnummerSeite1", T("1234")},
        Fall{"L1i head: birth date", "SVNr=1234010180\n", 2, "Geburtsdatum", T("010180")},
        Fall{"L1i head: representative", "stb=Kanzlei Berger\n", 2, "StVName", T("Kanzlei Berger")},
        Fall{"L1i without foreign income has no entries", "UnbStpflStaat=DE\n", 2, "UnbStpflStaat", nullopt},
        Fall{"L1i with foreign income has them", "AuslEK=1\nUnbStpflStaat=DE\n", 2, "UnbStpflStaat", T("DE")}));

// The allowances of all three kinds are read after KZ310, KZ320 and KZ330 set them again.
TEST_F(FormBuild, IncomeTotalAddsTheProfitAllowancesOfAllKinds)
{
    Store(QStringLiteral("BetriebName|1=Hof\nBetriebLuFCheck|1=1\nBetriebGewinnB43|1=1\nKZ9040|1=10.000\n"
                         "BetriebName|2=Kanzlei\nBetriebSaCheck|2=1\nBetriebGewinnB43|2=1\nKZ9040|2=20.000\n"
                         "BetriebName|3=Laden\nBetriebGewerbeCheck|3=1\nBetriebGewinnB43|3=1\nKZ9040|3=30.000\n"));
    // The assessment runs alone here rather than through Build, so its totals can be read before
    // the form build resets and sets the allowances again.
    clsBerechnung& b = calc::RunAssessment();
    // The run's allowances, kept as negative amounts; the build's own profit calls reset them
    // and set them again, the "GW" one only after the total.
    const double allowances = -(b.GewinnFBLF + b.GewinnFBSE + b.GewinnFBGW);
    // The total is captured before FillTaxForms, because the build's own profit calls change the
    // engine's allowance fields.
    const double gesamtbEink = b.GesamtbEink;
    // Nonzero allowances make the final comparison meaningful: if they were not added, the box
    // would differ from the expected text.
    EXPECT_GT(allowances, 0.0);
    ASSERT_TRUE(modFormulare::FillTaxForms().Erfolg);
    const auto gesamt = Box(7, "EinkuenfteGesamt");
    ASSERT_TRUE(gesamt);
    // The expected text uses the build's own formatter on the pre-build total plus all three
    // allowances, then trimmed so that alignment padding does not matter.
    EXPECT_EQ(*gesamt, modFormulare::FormatAmountAligned(gesamtbEink + allowances, false).trimmed());
}

// For a flat-rated business, KZ9020 is added to KZ9005 only when KZ9010 is present, and an entered
// 0 counts as present.
TEST_F(FormBuild, FlatRatedBusinessAddsKZ9020OnlyBesideKZ9010)
{
    Store(QStringLiteral("BetriebName|1=Taxi\nVollpauschCheck|1=1\nKZ9005|1=1.000\nKZ9020|1=500\n"));
    Build();
    // Only KZ9005 is counted here, because KZ9010 is missing, so the 500 of KZ9020 is left out.
    EXPECT_EQ(Box(7, "EinkuenfteGBa"), T("1.000,00"));
    // This second Store keeps the earlier entries. With KZ9010 now present, the box becomes 1.000
    // + 500 = 1.500,00.
    Store(QStringLiteral("KZ9010|1=0\n"));
    Build();
    EXPECT_EQ(Box(7, "EinkuenfteGBa"), T("1.500,00"));
}

// MMBERU_K is computed as "to" month minus "from" month plus one, with no check of their order.
// Juni to Februar gives 2 − 6 + 1 = -3, Februar to Juni gives 6 − 2 + 1 = 5, and a missing "from"
// month leaves the box empty.
TEST_F(FormBuild, TrainingMonthsUnchecked)
{
    Store(QStringLiteral("VornameKind|1=Eva\nHabeKindAusb|1=1\nAusbKinVom|1=Juni\nAusbKinBis|1=Februar\n"
                         "VornameKind|2=Max\nHabeKindAusb|2=1\nAusbKinVom|2=Februar\nAusbKinBis|2=Juni\n"
                         "VornameKind|3=Ida\nHabeKindAusb|3=1\nAusbKinBis|3=Juni\n"));
    Build();
    ASSERT_EQ(Inhalt().L1k.Count(), 3);
    EXPECT_EQ(Box(3001, "MMBERU_K"), T("-3"));
    EXPECT_EQ(Box(3002, "MMBERU_K"), T("5"));
    EXPECT_EQ(Box(3003, "MMBERU_K"), T(""));
    // An instance's label joins the form's title, "#" with the instance number, and the child's
    // first name.
    EXPECT_EQ(Inhalt().L1k.GetLabelByIndex(2), QStringLiteral("Beilage L1k zu L1 (Arbeitnehmerveranlagung) #2 Max"));
    // The L1k key is the instance number as text, unlike the "|2"-style keys of E1c.
    EXPECT_EQ(Inhalt().L1k.GetKeyByIndex(3), QStringLiteral("3"));
    EXPECT_EQ(Box(3003, "VornameKind1"), T("Ida"));
    // L1's count of L1k annexes matches the number of instances built.
    EXPECT_EQ(Box(1, "AnzahlL1k"), T("3"));
}

// Setting MultipleMax to 0 on the wage-slip node lets Store accept instance 123.
TEST_F(FormBuild, ManyWageSlipsCutToTwoDigits)
{
    // The masks take at most 30 wage slips; the form's cut is tested beyond what they allow.
    modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(QStringLiteral("Arbeitsgeber")),
                                      [](BaumKnoten& r) { r.MultipleMax = 0; });
    Store(QStringLiteral("EinkNsaAg|123=Letzter\n"));
    // Only instance 123 is stored, yet both forms report a count built from it: form 1 keeps the
    // first two characters "12" of form 7's "123".
    Build();
    EXPECT_EQ(Box(1, "AnzahlBezugsauszahlendeStellen"), T("12"));
    EXPECT_EQ(Box(7, "AnzahlBezugsauszahlendeStellen"), T("123"));
}

// KZ750 alone marks only the education premium. The research boxes stay absent, but Bilanzstichtag
// is still written, as empty text.
TEST_F(FormBuild, EducationPremiumAlone)
{
    Store(QStringLiteral("KZ750=1.500\nNamestpfl= Huber \nVornamestpfl= Maria\nTitelStpfl= Dr. \n"));
    Build();
    EXPECT_EQ(Box(15, "Bildungspraemie"), T("X"));
    EXPECT_EQ(Box(15, "KZ750"), T("1.500,00"));
    EXPECT_EQ(Box(15, "Jahr"), T("2014"));
    EXPECT_EQ(Box(15, "Forschungspraemie"), nullopt);
    EXPECT_EQ(Box(15, "KZ749"), nullopt);
    EXPECT_EQ(Box(15, "Bilanzstichtag"), T(""));
}

// When IsStb returns "1", the adviser's own data replaces the entered representative on forms 7,
// 15 and 1. Form 2 (L1i) and the L1k instance 3001 keep the client's own "stb" and street.
TEST_F(FormBuild, AdviserModeOnlyForE1L1AndE108c)
{
    berater_->isStb = QStringLiteral("1");
    berater_->daten.StbName = QStringLiteral("Kanzlei Berger");
    berater_->daten.StbStrasse = QStringLiteral("Ring 1");
    berater_->daten.StbPlzOrt = QStringLiteral("1010 Wien");
    berater_->daten.StbTelefon = QStringLiteral("123");
    Store(QStringLiteral("stb=Eigener Vertreter\nZZ1SteuerVertretung1=Gasse 2\nKZ749=10\nAuslEK=1\nVornameKind|1=Eva\n"));
    Build();
    for (long form : {7L, 15L})
        EXPECT_EQ(Box(form, "StVName"), T("Kanzlei Berger")) << form;
    EXPECT_EQ(Box(7, "StVPLZOrt"), T("1010 Wien"));
    // The adviser's street and place are joined with ", ", as for an entered representative.
    EXPECT_EQ(Box(1, "StVStrNr"), T("Ring 1, 1010 Wien"));
    EXPECT_EQ(Box(2, "StVName"), T("Eigener Vertreter"));
    EXPECT_EQ(Box(3001, "StVStrNr"), T("Gasse 2"));

    // The text "true" does not switch the mode on, so form 7 shows the client's entered
    // representative again.
    berater_->isStb = QStringLiteral("true");
    Build();
    EXPECT_EQ(Box(7, "StVName"), T("Eigener Vertreter"));
}

// Each business goes to the list for its kind. Business 1, which has both trade and agriculture,
// appears only on E1a. The flat-rated farm goes to E1c, keyed "|2" after its mask instance.
// Business 3, with no kind, gets no form, and each rental gets an E1b instance.
TEST_F(FormBuild, InstancesOfTheBusinessesAndRentals)
{
    Store(QStringLiteral("BetriebName|1=Beides\nBetriebGewerbeCheck|1=1\nBetriebLuFCheck|1=1\n"
                         "BetriebName|2=Pauschal\nBetriebLuFCheck|2=1\nBetriebPauschLuF|2=1\n"
                         "BetriebName|3=Nichts\n"
                         "VermBez|1=Haus\nVermBez|2=Wohnung\n"));
    Build();
    ASSERT_EQ(Inhalt().E1a.Count(), 1);
    EXPECT_EQ(Inhalt().E1a.GetLabelByIndex(1), QStringLiteral("Gewerbe - Beides"));
    ASSERT_EQ(Inhalt().E1c.Count(), 1);
    EXPECT_EQ(Inhalt().E1c.GetLabelByIndex(1), QStringLiteral("Betrieb - Pauschal"));
    EXPECT_EQ(Inhalt().E1c.GetKeyByIndex(1), QStringLiteral("|2"));
    ASSERT_EQ(Inhalt().E1b.Count(), 2);
    EXPECT_EQ(Inhalt().E1b.GetLabelByIndex(2), QStringLiteral("Einkunftsquelle - Wohnung"));
    // The 4 instances added here (1 E1a, 1 E1c, 2 E1b) raise the empty container's 51 to 55.
    EXPECT_EQ(Inhalt().CountAll(), 55);
}

// A rebuild starts from cleared content: the Ledig mark written by the first build disappears once
// famstand changes.
TEST_F(FormBuild, SecondBuildStartsEmpty)
{
    Store(QStringLiteral("famstand=Ledig\nVornameKind|1=Eva\n"));
    Build();
    EXPECT_EQ(Box(7, "FamStandledig"), T("X"));
    Store(QStringLiteral("famstand=Verwitwet\n"));
    Build();
    EXPECT_EQ(Box(7, "FamStandledig"), nullopt);
    EXPECT_EQ(Box(7, "FamStandverwitwet"), T("X"));
    // The child stored before is still in the client, so L1k has one instance, not two from the
    // two builds.
    EXPECT_EQ(Inhalt().L1k.Count(), 1);
}

// The ticks are read at the instances the masks hold: the first stored value of HabeWBK belongs
// to a deleted wage slip and must not hide the ticked one that remains.
TEST_F(FormBuild, CommuterAllowanceOfARemainingWageSlip)
{
    // Slip 1 is unticked and slip 2 ticked, so reading the first stored HabeWBK value would give
    // no commuter allowance.
    Store(QStringLiteral("EinkNsaAg|1=Alt\nHabeWBK|1=0\nEinkNsaAg|2=Neu\nHabeWBK|2=1\n"
                         "Entfernung20|2=1\nPendlerpauschmonate|2=12\nEinkNsa210|2=30.000\n"));
    // Deleting slip 1's mask data leaves only instance 2, as the next assertion checks.
    modMaske::LoescheAlleDatenZuMaske(QStringLiteral("Arbeitsgeber|1"));
    Build();
    ASSERT_EQ(modDaten::AktuelleEingabefelder().EinkNsaAg.Count(), 1);
    const auto kz718 = Box(7, "KZ718");
    ASSERT_TRUE(kz718);
    // A nonzero KZ718 shows that the tick of the remaining slip 2 was read.
    EXPECT_NE(*kz718, QStringLiteral("0,00"));
    // Form 1 receives the same text as form 7.
    EXPECT_EQ(Box(1, "KZ718"), kz718);
}

// SammleE11Zeilen is called directly after the assessment so that the collected rows can be
// checked before any form is filled.
TEST_F(FormBuild, ParticipationLines)
{
    Store(QStringLiteral("BetEinkGeName|1=Ohne Komma\nBetEKArt|1=Beteiligungseinkünfte Gewerbebetrieb\nBetEinkGe|1=100\n"
                         "BetEinkGeName|2=Falsch, Weg 1\n"
                         "BetEinkGeName|3=OG, Gasse 3 \nBetEKArt|3=Beteiligungseinkünfte Freiberufler\nBetEKBV|3=1\n"
                         "EinkVvMitAdr|1=Miteigentum\n"));
    // A kind in other letter case, as an old file may hold it (no user can pick it).
    Store(QStringLiteral("BetEKArt|2=Beteiligungseinkünfte gewerbebetrieb\n"), calc::Eingabe::Gespeichert);
    calc::RunAssessment();
    // The context wraps the live input fields and engine; its remaining members are given as false
    // and empty.
    FormBuildKontext k{modDaten::AktuelleEingabefelder(), *modDaten::Berechnung, false, {}, false, {}};
    clsE11Items liste;
    formsektionen::SammleE11Zeilen(k, liste);
    ASSERT_EQ(liste.Count(), 3);
    // A name with no comma becomes the whole company name, and its address is a null QString.
    EXPECT_EQ(liste.GetBezPersGes(1), QStringLiteral("Ohne Komma"));
    EXPECT_EQ(liste.GetAnschriftPersGes(1), QString());
    // The amount box stores "100" as it shows it.
    EXPECT_EQ(liste.GetEinkGew(1), QStringLiteral("100,00"));
    EXPECT_EQ(liste.GetEinkSA(1), QString());
    // "OG, Gasse 3 " is split at the comma into name and address, and the trailing blank is
    // trimmed.
    EXPECT_EQ(liste.GetBezPersGes(2), QStringLiteral("OG"));
    EXPECT_EQ(liste.GetAnschriftPersGes(2), QStringLiteral("Gasse 3"));
    EXPECT_EQ(liste.GetBetBV(2), QStringLiteral("X"));
    // A co-owned rental becomes a row named by its address text, with no business-property mark.
    EXPECT_EQ(liste.GetBezPersGes(3), QStringLiteral("Miteigentum"));
    EXPECT_EQ(liste.GetBetBV(3), QString());
    const int vorher = modDaten::ErrorLog.Count();
    // Index 0 reads as empty without a log entry. Index 4, past the three rows, also reads empty
    // but adds one error-log line.
    EXPECT_EQ(liste.GetKZ365(0), QString());
    EXPECT_EQ(modDaten::ErrorLog.Count(), vorher);
    EXPECT_EQ(liste.GetKZ365(4), QString());
    EXPECT_EQ(modDaten::ErrorLog.Count(), vorher + 1);
}

// An engine whose occupational-group count fails: the build stops in the E1 and says so.
class FehlerhafteBerechnung : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    // Every call raises the type-mismatch error (number 13), which the build catches and reports
    // under the step that was running.
    std::int16_t BerufPauschAnz() override { vb::Raise(vb::ErrTypeMismatch); }
};

TEST_F(FormBuild, FailureStopsTheBuildAndIsReported)
{
    Store(QStringLiteral("famstand=Ledig\n"));
    // The real engine runs first; it is then replaced by one built on the same input fields.
    calc::RunAssessment();
    modDaten::SetzeBerechnung(std::make_unique<FehlerhafteBerechnung>(modDaten::AktuelleEingabefelder()));
    // The replacement's main calculation runs before the build, so the build works on computed
    // results.
    modDaten::Berechnung->BerechnungHauptebene();
    const modFormulare::FormBuildErgebnis e = modFormulare::FillTaxForms();
    EXPECT_FALSE(e.Erfolg);
    // The result names the failing step "E1" and carries the error number. Meldung joins both with
    // the error's text.
    EXPECT_EQ(e.Schritt, QStringLiteral("E1"));
    EXPECT_EQ(e.Fehlernummer, vb::ErrTypeMismatch);
    EXPECT_EQ(e.Meldung(), QStringLiteral("Die Formulare konnten nicht erstellt werden (E1): Typen unverträglich"));
    // The error log's last entry names the routine, the step, the number and the text.
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(
        QStringLiteral("Error in modFormulare.FillTaxForms: E1: 13 - Typen unverträglich")));
    // The build stopped before L1.
    EXPECT_EQ(Inhalt().L1.Count(), 0);
}

}  // namespace
