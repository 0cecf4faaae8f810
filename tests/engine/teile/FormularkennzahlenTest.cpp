// The form codes of the return and the registry values the run reads: inputs by field name into
// a fresh registry, the result by member name, one row per case.

#include "teile/KennzahlenTestBasis.h"

#include "VbError.h"

#include <ostream>
#include <vector>

using vb::Variant;
using namespace kennzahlentest;

namespace {

struct Fall {
    std::vector<Eingabe> eingaben;
    const char* member;
    double erwartet;
    const char* grund;
};

// Google Test finds this overload by argument-dependent lookup and uses it to print a row in
// failure output, so a failing case shows its member and reason rather than the raw bytes of the
// struct.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.member << ": " << f.grund;
}

// Fields created for each wage-slip instance. SetUp makes two instances, "|1" and "|2", so a row
// that writes key "|3" targets an instance that does not exist. That is how the "no longer in the
// tree" case is built.
const QStringList kLohnzettel{QStringLiteral("EinkNsa210"), QStringLiteral("EinkNsa225"), QStringLiteral("EinkNsa226"),
                              QStringLiteral("EinkNsa230"), QStringLiteral("ZZ3Lohnsteuer"),
                              QStringLiteral("EinkNsaAuslTaetigkeit")};
// Special-expense fields created per instance. The KZ455, KZ456, KZ465 and KZ450 rows write to
// "|1" and "|2" of these.
const QStringList kSonderausgaben{QStringLiteral("VersPraem"),    QStringLiteral("FreiwVersZahl"),
                                  QStringLiteral("FreiwVersZahl2"), QStringLiteral("WohnrZahl"),
                                  QStringLiteral("DWohnrRueckz"), QStringLiteral("GenussZahl")};

// Work-expense fields. SetUp gives them three instances because the last KZ300 row fills "|1" to
// "|3" with different kinds.
const QStringList kWerbungskosten{QStringLiteral("WbkArt"), QStringLiteral("WBKAufwBrutto"),
                                  QStringLiteral("WBKAufwPrz"), QStringLiteral("WBKErs"), QStringLiteral("WBKAnrb")};

class FormularkennzahlenTabelle : public KennzahlenTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        // The base setup runs first. The instance lists below are then added on top of it, before
        // any row writes its inputs.
        KennzahlenTest::SetUp();
        // Two wage slips and two instances of the special-expense items in the tree.
        Instanzen(QStringLiteral("Arbeitsgeber"), kLohnzettel, 2);
        Instanzen(QStringLiteral("Sonder"), kSonderausgaben, 2);
        Instanzen(QStringLiteral("Werbungskosten"), kWerbungskosten, 3);
    }
};

TEST_P(FormularkennzahlenTabelle, Wert)
{
    const Fall& f = GetParam();
    // Inputs are written in the order the row lists them. For rows that set the same field under
    // different keys, each key is a separate instance value.
    for (const Eingabe& e : f.eingaben)
        Setze(e);
    // The tolerance of 1e-9 absorbs binary rounding of decimal results such as 1234.56 or 1500.5.
    // Integer results compare exactly anyway.
    EXPECT_NEAR(Lies(f.member), f.erwartet, 1e-9);
}

// Worked rows. KZ3260 adds 22 % of the benefit above 20 per free day: (1000 - 30 x 20) x 0.22 =
// 88, plus 500 gives 588. For military pay, (300 - 10 x 20) x 0.22 = 22, plus 100 gives 122. KZ458
// caps 300 + 200 = 500 at 400. KZ440 sums 100 + 50 + 10 + 20 + 5 = 185. E1kv_SaldoInland is 300 -
// 50 - 10 = 260. KZ300 caps 2000 + 2000 = 4000 at 3672. In the last row only "|1" counts, giving
// 500 - 100 = 400.
const Fall kFaelle[] = {
    // Registry values of the run.
    {{{"ArbeitslosUntH", "", Variant("12,50")}}, "Arbeitslosengeld", 12.5, "decimal comma of the regional format"},
    {{{"ArbeitslosUntH", "", Variant("zwölf")}}, "Arbeitslosengeld", 0, "a word counts 0"},
    {{{"TbAusgleichsquote", "", Variant(250.0)}}, "KZ496", 250, "one field under another name"},
    {{{"EinkNsaKrGeldH", "", Variant(800.0)}}, "Bezug_KV", 800, "sickness benefit"},
    {{{"EinkNsaBhH", "", Variant(300.0)}}, "Bezug_TUE", 300, "military pay"},
    {{{"SVPflRueckHoehe", "", Variant(75.0)}}, "Bezug_SV", 75, "refunded insurance"},
    {{{"DLScheck", "", Variant("1.234,56")}}, "Bezug_DLScheck", 1234.56, "thousands separator read"},
    {{{"PfBtGeringBesch", "", Variant(60.0)}}, "KZ274", 60, "contributions of minor employment"},
    {{{"KZ346", "", Variant(-40.0)}}, "KZ346", -40, "negative amounts stay negative"},
    {{{"AVABEheg", "", Variant(true)}}, "AlleinverdienerEheg", -1, "a set box reads True (-1 as a number)"},

    // Wage-slip totals.
    {{{"EinkNsa210", "|1", Variant(1000.0)}, {"EinkNsa210", "|2", Variant("500,5")}}, "KZ210s", 1500.5,
     "sum over both slips"},
    {{{"EinkNsa210", "|1", Variant(1000.0)}, {"EinkNsa210", "|3", Variant(999.0)}}, "KZ210s", 1000,
     "a value of a slip no longer in the tree does not count"},
    {{{"EinkNsa225", "|1", Variant(10.0)}, {"EinkNsa225", "|2", Variant(20.0)}}, "KZ3225", 30, "code 225"},
    {{{"EinkNsa230", "|2", Variant(7.0)}}, "KZ3230", 7, "code 230"},
    {{{"EinkNsa226", "|1", Variant(5.0)}, {"EinkNsa226", "|2", Variant("x")}}, "KZ3226", 5, "a word counts 0"},
    {{{"EinkNsaAuslTaetigkeit", "|1", Variant(100.0)}}, "KZ442", 100, "foreign activity"},

    // One field under another name.
    {{{"NichtAusglVerl", "", Variant(900.0)}}, "KZ331", 900, "losses not offset"},
    {{{"WarteTasteVerr", "", Variant(80.0)}}, "KZ332", 80, "deferred losses"},
    {{{"EinkKvEndbHalb", "", Variant(44.0)}}, "KZ369", 44, "capital income at half rate"},
    {{{"TbBetrag", "", Variant(1.0)}}, "KZ386", 1, "the KZ386 switch"},
    {{{"KZ793", "", Variant(500.0)}}, "KZ793", 0, "the box has no input this year"},

    // Own entry plus the partner edition's.
    {{{"SoAuStB", "", Variant(100.0)}, {"Kep_KZ460", "", Variant(50.0)}}, "KZ460", 150, "both parts"},
    {{{"SoAuStB", "", Variant(100.0)}}, "KZ460", 100, "an empty partner value adds nothing"},
    {{{"EinkSeKZ448", "", Variant(10.0)}, {"Kep_EinkSeKZ448", "", Variant(5.0)}}, "KZ448", 15, "code 448"},
    {{{"TbAuslEinkStpfl", "", Variant(1.0)}, {"Kep_TbAuslEinkStpfl", "", Variant(2.0)}}, "KZ395", 3, "code 395"},
    {{{"ZZ2Vorsteuer", "", Variant(3.0)}, {"Kep_ZZ2Vorsteuer", "", Variant(4.0)}}, "KZ3389", 7, "code 3389"},

    // Church contributions up to 400.
    {{{"SoAuKirch", "", Variant(300.0)}, {"Kep_KZ458", "", Variant(200.0)}}, "KZ458", 400, "ceiling of 2014"},
    {{{"SoAuKirch", "", Variant(150.0)}}, "KZ458", 150, "below the ceiling"},
    {{{"SoAuKirch", "", Variant(400.0)}}, "KZ458", 400, "exactly the ceiling"},
    {{{"SoAuKirch", "", Variant(400.01)}}, "KZ458", 400, "just above the ceiling"},

    // Sums over special-expense instances.
    {{{"VersHoeherV", "", Variant(10.0)}, {"VersPraem", "|1", Variant(20.0)}, {"VersPraem", "|2", Variant(30.0)}},
     "KZ455", 60, "annuity plus premiums"},
    {{{"DWohnrRueckz", "|1", Variant(5.0)}, {"WohnrZahl", "|2", Variant(6.0)}}, "KZ456", 11, "housing"},
    {{{"GenussZahl", "|1", Variant(7.0)}}, "KZ465", 7, "participation rights"},
    {{{"FreiwVersZahl", "|1", Variant(100.0)},
      {"FreiwVersZahl2", "|2", Variant(50.0)},
      {"Kep_KZ450", "", Variant("25")}},
     "KZ450", 175, "numeric text of the partner edition adds its number"},
    {{{"FreiwVersZahl", "|1", Variant(100.0)}, {"Kep_KZ450", "", Variant("abc")}}, "KZ450", 100,
     "a word of the partner edition counts 0 instead of stopping the run"},

    // Income exempt under a double-taxation agreement.
    {{{"KZ440", "", Variant(100.0)},
      {"KZ453", "", Variant(50.0)},
      {"EinkNsaAuslTaetigkeit", "|1", Variant(10.0)},
      {"EinkNsaAuslTaetigkeit", "|2", Variant(20.0)},
      {"Kep_DbaAndStaat", "", Variant(5.0)}},
     "KZ440", 185, "all four parts"},

    // Capital income of the annex E1kv.
    {{{"KZ891", "", Variant(100.0)}}, "E1kv_SaldoInland", -100, "a loss code alone is negative"},
    {{{"KZ862", "", Variant(300.0)}, {"KZ895", "", Variant(50.0)}, {"KZ936", "", Variant(10.0)}},
     "E1kv_SaldoInland", 260, "gains less losses"},
    {{{"KZ863", "", Variant(100.0)}, {"KZ892", "", Variant(30.0)}, {"Kep_KZ859_937", "", Variant(5.0)}},
     "E1kv_SaldoAusland", 75, "foreign balance with the partner edition's part"},
    {{{"Kep_KZ858_859", "", Variant(1.0)}, {"Kep_KZ860_861", "", Variant(2.0)}, {"Kep_KZ862_898", "", Variant(3.0)}},
     "KapErtrInlandNeu", 6, "three partner-edition parts"},

    // Wage tax with the parts of sickness benefit and military pay.
    {{{"ZZ3Lohnsteuer", "|1", Variant(500.0)},
      {"EinkNsaKrGeldH", "", Variant(1000.0)}, {"ZZ8EinkNsaKrTag", "", Variant(30.0)}},
     "KZ3260", 588, "(1000 - 30 x 20) x 22 % added"},
    {{{"ZZ3Lohnsteuer", "|1", Variant(500.0)},
      {"EinkNsaKrGeldH", "", Variant(500.0)}, {"ZZ8EinkNsaKrTag", "", Variant(30.0)}},
     "KZ3260", 500, "benefit below the free days adds nothing"},
    {{{"EinkNsaKrGeldH", "", Variant(600.0)}, {"ZZ8EinkNsaKrTag", "", Variant(30.0)}}, "KZ3260", 0,
     "benefit exactly at the free days adds nothing"},
    {{{"ZZ3Lohnsteuer", "|2", Variant(100.0)},
      {"EinkNsaBhH", "", Variant(300.0)}, {"ZZ8EinkNsaBHTag", "", Variant(10.0)}},
     "KZ3260", 122, "(300 - 10 x 20) x 22 % of military pay"},

    // Computed field and the months count.
    {{{"Teil1KZ757", "", Variant(1.0)}, {"Teil2KZ757", "", Variant(2.0)}, {"Teil3KZ757", "", Variant(3.0)},
      {"Teil4KZ757", "", Variant(4.0)}},
     "KZ757", 10, "the registry's sum of the four parts"},
    {{{"FBStPflMonate", "", Variant("2,5")}}, "SelbstFBMonate", 2, "a half goes to the even neighbour (down)"},
    {{{"FBStPflMonate", "", Variant("3,5")}}, "SelbstFBMonate", 4, "a half goes to the even neighbour (up)"},
    {{{"FBStPflMonate", "", Variant("elf")}}, "SelbstFBMonate", 0, "a word counts 0"},

    // Further codes and flags.
    {{{"Check359", "", Variant(true)}}, "Check359", -1, "a set box is -1, not 1"},
    {{{"hEinkEheg", "", Variant(true)}}, "hEinkEheg", -1, "a set box is -1"},
    {{{"Amtsbesch", "", Variant(true)}}, "KZ2060", -1, "same box as Amtsbescheinigung"},
    {{{"AgBelEigKfz", "", Variant("0")}}, "EigBeh_PauschaleKFZ", -1, "a stored 0 is an entry"},
    {{{"AgBelEheKfz", "", Variant("")}}, "EheBeh_PauschaleKFZ", 0, "the empty text is no entry"},
    {{{"AgBelEheKfz", "", Variant::Null()}}, "EheBeh_PauschaleKFZ", 0, "null is no entry"},
    {{{"AgBelEigRoll", "", Variant(1000.0)}, {"AgBelEigErs", "", Variant(1200.0)}}, "KZ476", -200,
     "a refund above the costs is not clipped"},
    {{{"KZ856", "", Variant(10.0)}, {"Kep_KZ856", "", Variant(1.0)}}, "KZ856", 11, "with the partner edition"},
    {{{"EinkEheg", "", Variant(6000.0)}}, "EhegEink", 6000, "spouse's income"},
    {{{"EinkNsa225", "|1", Variant(10.0)}, {"EinkNsa225", "|2", Variant(20.0)}}, "KZ225s", 30, "same as KZ3225"},
    {{{"ArbeitslosUntTag", "", Variant(42.0)}}, "KZ3906", 42, "days of unemployment benefit"},

    // Family home trips: the kind is trimmed, but compared with its letter case.
    {{{"WbkArt", "|1", Variant("Familienheimfahrten")},
      {"WBKAufwBrutto", "|1", Variant(2000.0)},
      {"WBKAufwPrz", "|1", Variant(100.0)},
      {"WbkArt", "|2", Variant("Familienheimfahrten")},
      {"WBKAufwBrutto", "|2", Variant(2000.0)},
      {"WBKAufwPrz", "|2", Variant(100.0)}},
     "KZ300", 3672, "capped at the highest commuter allowance of 2014"},
    {{{"WbkArt", "|1", Variant("Familienheimfahrten")},
      {"WBKAufwBrutto", "|1", Variant(2000.0)},
      {"WBKAufwPrz", "|1", Variant(100.0)},
      {"WbkArt", "|2", Variant("Familienheimfahrten")},
      {"WBKAufwBrutto", "|2", Variant(2000.0)},
      {"WBKAufwPrz", "|2", Variant(100.0)}},
     "KZ300ohneLimit", 4000, "the sum without the cap"},
    {{{"WbkArt", "|1", Variant(" Familienheimfahrten ")},
      {"WBKAufwBrutto", "|1", Variant(500.0)},
      {"WBKAufwPrz", "|1", Variant(100.0)},
      {"WBKErs", "|1", Variant(100.0)},
      {"WbkArt", "|2", Variant("familienheimfahrten")},
      {"WBKAufwBrutto", "|2", Variant(700.0)},
      {"WBKAufwPrz", "|2", Variant(100.0)},
      {"WbkArt", "|3", Variant("Arbeitsmittel")},
      {"WBKAufwBrutto", "|3", Variant(50.0)},
      {"WBKAufwPrz", "|3", Variant(100.0)}},
     "KZ300", 400, "blanks around the kind count, lower case and other kinds do not; refunds are deducted"},
};

// Each array element becomes one test instance, numbered by index. The PrintTo overload supplies
// the readable label.
INSTANTIATE_TEST_SUITE_P(Kennzahlen, FormularkennzahlenTabelle, ::testing::ValuesIn(kFaelle));

// Every accessor of the group, read by name on a new client, gives 0: nothing is carried over
// from a default or a cached value, and each name is in the engine's name table.
TEST_F(KennzahlenTest, LeereEingabeGibtUeberallNull)
{
    // The list covers many more members than the table rows above. Members without a row are
    // therefore at least checked to give 0 when nothing is entered.
    const char* const namen[] = {
        "Arbeitslosengeld", "KZ496", "Bezug_KV", "Bezug_TUE", "Bezug_SV", "Bezug_DLScheck", "KZ210s", "KZ274",
        "KZ341", "KZ342", "KZ346", "KZ752", "KZ758", "KZ759", "KZ3225", "KZ3230", "AlleinverdienerEheg", "KZ309",
        "KZ331", "KZ332", "KZ361", "KZ364", "KZ365", "KZ366", "KZ367", "KZ369", "KZ375", "KZ377", "KZ386", "KZ395",
        "KZ396", "KZ409", "KZ423", "KZ440", "KZ442", "KZ444", "KZ448", "KZ450", "KZ451", "KZ455", "KZ456", "KZ458",
        "KZ459", "KZ460", "KZ465", "KZ562", "KZ563", "KZ725", "KZ754", "KZ755", "KZ756", "KZ757", "KZ760", "KZ781",
        "KZ783", "KZ785", "KZ792", "KZ793", "KZ796", "KZ799", "KZ858", "KZ859", "KZ860", "KZ861", "KZ899",
        "Kep_KZ899", "KZ900", "KZ901", "KZ931", "KZ934", "KZ935", "KZ3226", "KZ3260", "KZ3389", "E1kv_SaldoAusland",
        "E1kv_SaldoInland", "KapErtrInlandNeu", "SelbstFBMonate", "KZ347", "KZ350", "KZ351", "KZ352", "KZ354",
        "KZ355", "KZ356", "KZ357", "KZ358", "KZ736", "KZ737", "KZ738", "KZ739", "KZ740", "KZ741", "KZ742",
        "KZ742Sum", "GrenzBasisSechstel", "GrenzSechstelUeberhang", "KZ2277", "KZ2465", "KZ2466", "KZ2666",
        "KZ2667", "Amtsbescheinigung", "KZ2060", "Opferausweis", "EigBeh_Pauschale", "EheBeh_Pauschale",
        "SonderErhBetrag", "EigBeh_PauschaleKFZ", "EheBeh_PauschaleKFZ", "Check359", "DbaAndStaatPension",
        "hEinkEheg", "kEinkEheg", "EigBeh_TatsaechlKosten", "EheBeh_TatsaechlKosten", "EhegEink", "KZ334", "KZ344",
        "KZ371", "KZ372", "KZ3906", "KZ3907", "KZ215s", "KZ220s", "KZ225s", "KZ226s", "KZ230s", "KZ243s", "KZ260s",
        "AuslandsBezS", "KZ3210", "KZ3243", "KZ435", "KZ436", "KZ449", "KZ453", "KZ457", "KZ475", "KZ476", "KZ551",
        "KZ552", "KZ553", "KZ572", "KZ573", "KZ574", "KZ575", "KZ576", "KZ580", "KZ581", "KZ582", "KZ583", "KZ584",
        "KZ585", "Kep_SaldoKZ57x", "Kep_KZ575", "Kep_KZ576", "KZ762", "KZ791", "KZ794", "KZ795", "KZ856", "KZ857",
        "KZ936", "KZ937", "E16SumATSGesamt", "E17SumATSGesamt", "KZ300", "KZ300ohneLimit"};
    for (const char* name : namen) {
        // Without the trace, every failure in this loop would print the same message. The trace
        // adds the member name.
        SCOPED_TRACE(name);
        // An exact comparison, not a near one: an empty input must give exactly 0.0, not a small
        // residue.
        EXPECT_EQ(Lies(name), 0.0);
    }
}

// The accessors keep nothing: a changed input is seen at the next read.
TEST_F(KennzahlenTest, JederAufrufLiestDieEingabeNeu)
{
    // The first read gives 300.0, which is below the 400 ceiling, so the input is returned
    // unchanged.
    Setze({"SoAuKirch", "", Variant(300.0)});
    EXPECT_EQ(b->KZ458(), 300.0);
    // If the accessor kept the earlier result, this second read would still give 300.0.
    Setze({"SoAuKirch", "", Variant(100.0)});
    EXPECT_EQ(b->KZ458(), 100.0);
}

TEST_F(KennzahlenTest, MonateAusserhalbDes16BitBereichsMeldenUeberlauf)
{
    // 40000 lies above 32767, the largest signed 16-bit value, so converting the months count must
    // fail.
    Setze({"FBStPflMonate", "", Variant(40000.0)});
    try {
        b->SelbstFBMonate();
        // This is reached only if SelbstFBMonate returns normally instead of throwing.
        FAIL() << "overflow expected";
    } catch (const vb::VbError& e) {
        // The error carries number 6, the overflow the test name refers to.
        EXPECT_EQ(e.number(), 6);
    }
}

// A tax year outside the parameter table gives no ceiling (0) and a log line, not a crash.
TEST_F(KennzahlenTest, KirchenbeitragOhneParameterjahr)
{
    Setze({"SoAuKirch", "", Variant(300.0)});
    // The year index is set after the input and before the log is cleared. Only lines written by
    // the KZ458 read below can then satisfy the check.
    modKonstante::ParameterJahrIndex = 20;
    // Clearing the log keeps entries from earlier steps of this test from making the check pass.
    modDaten::ErrorLog.Clear();
    EXPECT_EQ(b->KZ458(), 0.0);
    bool geloggt = false;
    // The test passes if any log line names the parameter P_SoAKircheFB; the rest of the line's
    // wording is not checked.
    for (const QString& zeile : modDaten::ErrorLog.Entries())
        geloggt = geloggt || zeile.contains(QStringLiteral("P_SoAKircheFB"));
    EXPECT_TRUE(geloggt);
}

}  // namespace
