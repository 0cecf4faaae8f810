// The enable states an opened client gets from its fields that do not repeat.

#include "LoadFixture.h"
#include "MaskTree.h"
#include "clsEingabefelder.h"

namespace {

// One row of the parameterised suite: the lines entered, the keys read after opening, and their
// expected states joined by single spaces. PrintTo makes a failure name the case instead of
// dumping the struct's bytes.
struct FieldCase {
    const char* name;
    QStringList lines;     // the client as entered
    QStringList keys;      // the states looked at after opening
    const char* expected;  // their states, "1" enabled, "0" disabled
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the loading fixture with the parameter interface, so each FieldCase runs as its own test.
class DisableForDataFields : public LoadFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DisableForDataFields, StatesFollowTheStoredFields)
{
    // The case's lines are entered before opening, so the enable states come only from the stored
    // fields.
    Enter(GetParam().lines);
    Open();
    EXPECT_EQ(States(GetParam().keys), QString::fromUtf8(GetParam().expected));
    // A statement that fails during the rebuild is logged with a line naming DisableForData. An
    // empty filter therefore means every rule of the rebuild ran without an error for this case.
    EXPECT_TRUE(LogLines().filter(QStringLiteral("DisableForData")).isEmpty()) << LogLines().join('\n').toStdString();
}

// The spouse's fields, all of which open only when Eheg is set. Their order is the order of the
// expected strings.
const QStringList kSpouse = {"TitelEheg", "VornameEheg", "NameEheg", "SVNrEheg", "PartnerGebDatum2",
                             "StNrEheg", "FAEheg", "BerufEheg", "HabeEheBehinderung"};
// The first eight fields follow the refund box and the last three follow the transfer alone. So
// TransferWithoutRefund expects eight "0" and then three "1".
const QStringList kU30 = {"U30UeberrKonto", "U31Bank", "U31BLZ", "U31BIC", "U31IBAN", "U31KtoNr",
                          "U31KtoWortlaut", "U31RueBetrag", "U30UeberAbgKonto", "U31Behoerde", "U31UmbBetrag"};
// The residence fields of both answers: the first seven belong to the yes box, the last four to
// the no box. With neither box set, all eleven close.
const QStringList kWohnsitz = {"WohnsitzAufentJaGG", "WohnsitzAufentJaAusl", "WohnsitzAufentJaUnido",
                               "WohnsitzAufentJaPens", "INL_BON", "DBANRECH", "lbl1_DBANRECH",
                               "WohnsitzAufentNeinAG", "WohnsitzAufentNeinPension", "WohnsitzAufentNeinAusl",
                               "AUSL_BON"};
// OPT_303 opens only KZ575 and KZ576, while OPT_27A with OPT_30A opens all seven codes.
const QStringList kOptionen = {"KZ575", "KZ576", "KZ500", "KZ501", "KZ502", "KZ780", "KZ936"};

// The last argument names each generated test after the case's name. Every name must therefore be
// unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisableForDataFields,
    ::testing::Values(
        FieldCase{"NoSpouse", {}, kSpouse, "0 0 0 0 0 0 0 0 0"},
        FieldCase{"Spouse", {"Eheg=1"}, kSpouse, "1 1 1 1 1 1 1 1 1"},
        FieldCase{"BoxesNotSet",
                  {},
                  {"E6KZ9010", "E6KZ9020", "KZ805", "KZ806", "K1KZ805", "FBStPflMonate", "BankKonto", "KZ3907",
                   "SVPflRueckHoehe", "KZ725", "EinkNsaOLst", "PersStaatandererAngabe", "UCheckStaatAngabe"},
                  "0 0 0 0 0 0 0 0 0 0 0 0 0"},
        FieldCase{"BoxesSet",
                  {"E6PauschGewErmWechselCheck=1", "Check805=1", "FBStPfl=1", "ZHabeBank=1", "ArbeitslosUnt=1",
                   "EKohneLStabzugCheck=1", "PersStaatanderer=1"},
                  {"E6KZ9010", "KZ805", "FBStPflMonate", "BankKonto", "KZ3907", "KZ725", "EinkNsaOLst",
                   "PersStaatandererAngabe", "OptionStPflichtUnbeschr"},
                  "1 1 1 1 1 1 1 1 1"},
        FieldCase{"EitherRefundBoxKeepsTheAmount", {"IESGBezuege=1"}, {"SVPflRueckHoehe"}, "1"},
        // The receipts box follows its stored value, not its own state.
        FieldCase{"ReceiptsWithoutAccount",
                  {"HabeEinkLfEABelege=1", "HabeEinkSaEABelege=1", "HabeEinkGwEABelege=1"},
                  {"HabeEinkLfEABelege", "EinkLfEARechnungTitel", "HabeEinkLfEABelegeNetto", "HabeEinkSAEABelege",
                   "EinkSaEARechnungTitel", "HabeEinkSaEABelegeNetto", "HabeEinkGWEABelege", "EinkGwEARechnungTitel",
                   "HabeEinkGwEABelegeNetto"},
                  "0 0 1 0 0 1 0 0 1"},
        FieldCase{"AccountWithoutReceipts",
                  {"HabeEinkSaEARechnung=1"},
                  {"HabeEinkSAEABelege", "EinkSaEARechnungTitel", "HabeEinkSaEABelegeNetto"},
                  "1 1 0"},
        FieldCase{"TransferWithoutRefund", {"U30Umbuchung=1"}, kU30, "0 0 0 0 0 0 0 0 1 1 1"},
        FieldCase{"TransferAndRefund", {"U30Umbuchung=1", "U30Rueckzahlung=1"}, kU30, "1 1 1 1 1 1 1 1 1 1 1"},
        FieldCase{"ProfitWithoutSection11a",
                  {"P11aGewinnCheck=1"},
                  {"P11aGewinnCheck", "P11aVerlustCheck", "KZ794", "KZ795"},
                  "0 0 1 0"},
        FieldCase{"BothResidences", {"WohnsitzAufentJa=1", "WohnsitzAufentNein=1"}, kWohnsitz,
                  "1 1 1 1 1 1 1 1 1 1 1"},
        FieldCase{"NoResidence", {}, kWohnsitz, "0 0 0 0 0 0 0 0 0 0 0"},
        // KZ775 follows either relief box, also while the boxes themselves are disabled.
        FieldCase{"ReliefWithoutItsSwitch",
                  {"SteuerentlErh=1"},
                  {"KZ775", "SteuerentlErh", "SteuerentAntr", "SteuerentlNein"},
                  "1 0 0 0"},
        FieldCase{"Option303Only", {"OPT_303=1"}, kOptionen, "1 1 0 0 0 0 0"},
        FieldCase{"Options27And30", {"OPT_27A=1", "OPT_30A=1"}, kOptionen, "1 1 1 1 1 1 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// One marital-status text and the state that famstandseit is expected to get for it.
struct StandCase {
    const char* famstand;
    const char* state;
};

// Only the exact text "Ledig" has no date of the marital status.
TEST_F(LoadFixture, OnlyTheExactTextLedigDisablesTheDate)
{
    // The lower-case text, the text with a trailing space and the empty text all differ from
    // "Ledig", so the date stays enabled for each of them.
    const StandCase cases[] = {{"Ledig", "0"}, {"ledig", "1"}, {"Ledig ", "1"}, {"", "1"}, {"Verheiratet", "1"}};
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.famstand);
        // The field is set directly rather than through Enter, so the text is stored exactly as
        // written, including its trailing space.
        modDaten::AktuelleEingabefelder().famstand = vb::Variant(QString::fromUtf8(c.famstand));
        Open();
        EXPECT_EQ(State("famstandseit"), QString::fromUtf8(c.state));
    }
}

// A foreign nationality given ends the EU nationality box; its details stay open.
TEST_F(LoadFixture, ForeignNationalityClearsTheEuBox)
{
    Enter({"UCheckStaat=1", "UCheckA=1"});
    Open();
    // After opening, the EU box reads as false: the foreign nationality has cleared it.
    EXPECT_FALSE(modDaten::AktuelleEingabefelder().UCheckA);
    EXPECT_EQ(State("UCheckStaatAngabe"), "1");
}

// Fewer than three children with allowance months: no multi-child supplement.
TEST_F(LoadFixture, MultiChildSupplementNeedsThreeChildren)
{
    // Two children get allowance for the whole year, one short of the three the supplement needs.
    Enter({"FBBezug|1=1", "FBVon|1=Jänner", "FBBis|1=Dezember", "FBBezug|2=1", "FBVon|2=Jänner",
           "FBBis|2=Dezember", "MehrkindzuB=1"});
    Open();
    EXPECT_EQ(States({"SA3Kind", "MehrkindzuB", "MehrkindzuE"}), "0 0 0");
    // A third child is entered beside the first two, so three children now have allowance months
    // and all three boxes open.
    Enter({"FBBezug|3=1", "FBVon|3=Jänner", "FBBis|3=Dezember", "MehrkindzuB=1"});
    Open();
    EXPECT_EQ(States({"SA3Kind", "MehrkindzuB", "MehrkindzuE"}), "1 1 1");
}

}  // namespace
