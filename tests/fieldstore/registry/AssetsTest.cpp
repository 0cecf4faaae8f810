// The asset lists: depreciation per asset, VAT share of the cost, the acquisition date that also
// fills the date put into service, and the work-equipment list's VAT-percentage pair.

#include "RegistryFixture.h"
#include "ShownMask.h"
#include "VbError.h"

#include <QList>
#include <ostream>
#include <string>
#include <vector>
#include <utility>

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;
using vb::Variant;

namespace {

// The field names of one asset list.
struct AssetList {
    const char* prefix;          // for the test names
    QString acquired;            // acquisition date ("" when the list has no special let)
    QString cost;
    QString percent;             // VAT percentage ("" when the list keeps none)
    QString inService;
    QString life;
    QString afa;
    QString vatShare;            // "" when the list has none
    // The special let and its two date columns, for calls straight through the accessor.
    void (clsEingabefelder::*let)(const QString&, const vb::Variant&) = nullptr;
    // Member pointers to the list's two date columns, used by the clearing test to count stored
    // entries directly.
    WWCol clsEingabefelder::*acquiredColumn = nullptr;
    WWCol clsEingabefelder::*inServiceColumn = nullptr;
};


// BE has no acquisition date and no special let, so it runs only the depreciation and VAT tests.
// Employment has no percentage and no VAT share, so the VAT tests skip it.
const AssetList kLists[] = {
    {"LF", S("LFAnschaffungsdatum"), S("LFAnschaffungskosten"), S("LFAnschaffungskostenUStProz"),
     S("LFInbetriebnahme"), S("LFNutzungsdauer"), S("LFAfa"), S("LFAnschaffungskostenUSt"),
     &clsEingabefelder::ZZZ_LFAnschaffungsdatum, &clsEingabefelder::LFAnschaffungsdatum,
     &clsEingabefelder::LFInbetriebnahme},
    {"SA", S("SAAnschaffungsdatum"), S("SAAnschaffungskosten"), S("SAAnschaffungskostenUStProz"),
     S("SAInbetriebnahme"), S("SANutzungsdauer"), S("SAAfa"), S("SAAnschaffungskostenUSt"),
     &clsEingabefelder::ZZZ_SAAnschaffungsdatum, &clsEingabefelder::SAAnschaffungsdatum,
     &clsEingabefelder::SAInbetriebnahme},
    {"GW", S("GWAnschaffungsdatum"), S("GWAnschaffungskosten"), S("GWAnschaffungskostenUStProz"),
     S("GWInbetriebnahme"), S("GWNutzungsdauer"), S("GWAfa"), S("GWAnschaffungskostenUSt"),
     &clsEingabefelder::ZZZ_GWAnschaffungsdatum, &clsEingabefelder::GWAnschaffungsdatum,
     &clsEingabefelder::GWInbetriebnahme},
    {"Employment", S("Anschaffungsdatum"), S("Anschaffungskosten"), QString(), S("Inbetriebnahme"),
     S("Nutzungsdauer"), S("AfA"), QString(), &clsEingabefelder::ZZZ_Anschaffungsdatum,
     &clsEingabefelder::Anschaffungsdatum, &clsEingabefelder::Inbetriebnahme},
    {"BE", QString(), S("BEAnschaffungskosten"), S("BEAnschaffungskostenUStProz"), S("BEInbetriebnahme"),
     S("BENutzungsdauer"), S("BEAfa"), S("BEAnschaffungskostenUSt")},
};

// The text boxes of the shown mask, as the main window would hold them.
class FakeTextBoxes : public ShownMaskTextBoxes {
public:
    // Tags are a field name followed by the key, as in "LFInbetriebnahme|1".
    QList<std::pair<QString, QString>> boxes;   // tag, text

    int Count() const override { return static_cast<int>(boxes.size()); }
    QString Tag(int index) const override { return boxes.at(index).first; }
    void SetText(int index, const QString& text) override { boxes[index].second = text; }
    QString TextOf(const QString& tag) const
    {
        for (const auto& b : boxes)
            if (b.first == tag)
                return b.second;
        return QStringLiteral("<none>");
    }
};

// Used by gtest when it prints a parameter; only the prefix is shown.
void PrintTo(const AssetList& l, std::ostream* os)
{
    *os << l.prefix;
}

// Copies the lists the predicate accepts, in table order.
std::vector<AssetList> ListsWhere(bool (*keep)(const AssetList&))
{
    std::vector<AssetList> out;
    for (const AssetList& l : kLists)
        if (keep(l))
            out.push_back(l);
    return out;
}

}  // namespace

// The registry fixture, with one asset list as the test parameter.
class AssetsTest : public RegistryTest, public ::testing::WithParamInterface<AssetList> {
protected:
};

// --- depreciation -----------------------------------------------------------------------------

TEST_P(AssetsTest, DepreciationHandsTheStoredValuesToTheEngineUnchanged)
{
    const AssetList& l = GetParam();
    // Assets are addressed by "|" and a number; each number is a separate asset of the list.
    const QString key = QStringLiteral("|2");
    Set(l.cost, key, Variant(S("1.200,00")));
    Set(l.inService, key, Variant(S("15.03.2014")));
    Set(l.life, key, Variant(4));
    // Another asset of the same list must not leak into this one.
    Set(l.cost, QStringLiteral("|1"), Variant(999));

    // The engine must receive the stored values exactly, with "1.200,00" still as text; any other
    // arguments fail the expectation.
    EXPECT_CALL(engine, BerechneAfA(Variant(S("1.200,00")), Variant(S("15.03.2014")), Variant(4)))
        .WillOnce(Return(300.0));
    EXPECT_EQ(Get(l.afa, key), Variant(300.0));
    // The call works on copies: nothing stored changes.
    EXPECT_EQ(Get(l.cost, key), Variant(S("1.200,00")));
    EXPECT_EQ(Get(l.inService, key), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(l.life, key), Variant(4));
}

// With nothing stored, three Empty values reach the engine, and its 0.0 comes back as 0.0 rather
// than Empty.
TEST_P(AssetsTest, DepreciationOfAnEmptyAssetIsTheEnginesNumberNotEmpty)
{
    const AssetList& l = GetParam();
    EXPECT_CALL(engine, BerechneAfA(Variant(), Variant(), Variant())).WillOnce(Return(0.0));
    EXPECT_EQ(Get(l.afa, QStringLiteral("|1")), Variant(0.0));
}

// Writing depreciation neither stores a value nor sets Changed. Each read calls the engine again,
// so the two reads return 10 and then 20.
TEST_P(AssetsTest, DepreciationIsComputedAtEveryReadAndItsLetDropsTheValue)
{
    const AssetList& l = GetParam();
    EXPECT_CALL(engine, BerechneAfA(_, _, _)).WillOnce(Return(10.0)).WillOnce(Return(20.0));
    Set(l.afa, QStringLiteral("|1"), Variant(99));
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get(l.afa, QStringLiteral("|1")), Variant(10.0));
    EXPECT_EQ(Get(l.afa, QStringLiteral("|1")), Variant(20.0));
}

// The thrown VbError is caught on the way to the reader: the read gives Empty and one log line
// naming the ZZZ_ accessor.
TEST_P(AssetsTest, AFailingEngineReachesTheReaderByNameAsALogLine)
{
    const AssetList& l = GetParam();
    // A date put into service that is no date fails inside the engine.
    EXPECT_CALL(engine, BerechneAfA(_, _, _)).WillOnce(Throw(vb::VbError(vb::ErrTypeMismatch)));
    EXPECT_EQ(Get(l.afa, QStringLiteral("|1")), Variant());
    EXPECT_EQ(LogLines(QStringLiteral("Error in MyCallByName with Property ZZZ_") + l.afa), 1);
}

// --- VAT share of the cost --------------------------------------------------------------------

class AssetsVatTest : public AssetsTest {};

TEST_P(AssetsVatTest, VatShareOfTheCost)
{
    const AssetList& l = GetParam();

    struct Case {
        Variant cost;
        Variant percent;
        Variant expected;
        int logLines;
        const char* why;
    };
    const Case cases[] = {
        {Variant(1190), Variant(20), Variant(238.0), 0, "20 % of the cost as entered"},
        {Variant(S("1.190,00")), Variant(S("20")), Variant(238.0), 0, "numeric texts in the regional format"},
        {Variant(999.99), Variant(20), Variant(200.0), 0, "199,998 rounds to 200"},
        {Variant(333.33), Variant(20), Variant(66.67), 0, "66,666 rounds up"},
        {Variant(42.5), Variant(19), Variant(8.08), 0, "8,075 rounds half away from zero by its decimal value"},
        {Variant(0), Variant(20), Variant(0.0), 0, "an entered 0 is a cost"},
        {Variant(), Variant(20), Variant(), 0, "no cost, no share"},
        {Variant(1000), Variant(0), Variant(), 0, "percentage 0"},
        {Variant(1000), Variant(-20), Variant(), 0, "a negative percentage"},
        {Variant(1000), Variant(), Variant(), 0, "no percentage"},
        {Variant(1000), Variant(S("abc")), Variant(), 1, "a percentage that is no number"},
        {Variant(S("abc")), Variant(20), Variant(0.0), 1, "a cost that is no number counts 0"},
    };
    // Each case gets its own key, so no case sees values stored for another.
    int n = 0;
    for (const Case& c : cases) {
        const QString key = QStringLiteral("|%1").arg(++n);
        // Empty values are not stored, so that field is simply absent for this asset.
        if (!c.cost.isEmpty())
            Set(l.cost, key, c.cost);
        if (!c.percent.isEmpty())
            Set(l.percent, key, c.percent);
        // Counting before and after ties the log lines to this single read.
        const int before = LogLines(QStringLiteral("Variant2Double"));
        EXPECT_EQ(Get(l.vatShare, key), c.expected) << c.why;
        EXPECT_EQ(LogLines(QStringLiteral("Variant2Double")) - before, c.logLines) << c.why;
    }
}

// The non-numeric cost is logged only under the modFormulare conversion, never under the
// clsEingabefelder one.
TEST_P(AssetsVatTest, NonNumericCostIsLoggedUnderTheFormConversion)
{
    const AssetList& l = GetParam();
    Set(l.cost, QStringLiteral("|1"), Variant(S("teuer")));
    Set(l.percent, QStringLiteral("|1"), Variant(20));
    EXPECT_EQ(Get(l.vatShare, QStringLiteral("|1")), Variant(0.0));
    EXPECT_EQ(LogLines(QStringLiteral("Error in modFormulare.Variant2Double: 0 - ")), 1);
    EXPECT_EQ(LogLines(QStringLiteral("Error in clsEingabefelder.Variant2Double")), 0);
}

// --- acquisition date ---------------------------------------------------------------------------

class AssetsDateTest : public AssetsTest {
protected:
    // The base SetUp runs first; then lets can find the fake boxes through modDaten::ATextbox.
    void SetUp() override
    {
        AssetsTest::SetUp();
        modDaten::ATextbox = &boxes;
    }
    FakeTextBoxes boxes;
};

// The first acquisition date also fills the empty service date, both stored and in its shown box.
// Other boxes stay as they are, and Changed is set. A later acquisition date leaves the service
// date alone.
TEST_P(AssetsDateTest, FirstAcquisitionDateAlsoBecomesTheServiceDateAndShowsAtOnce)
{
    const AssetList& l = GetParam();
    boxes.boxes = {{l.acquired + QStringLiteral("|1"), QString()},
                   {l.inService + QStringLiteral("|1"), QString()},
                   {l.cost + QStringLiteral("|1"), S("500")}};

    Set(l.acquired, QStringLiteral("|1"), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(l.acquired, QStringLiteral("|1")), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|1")), Variant(S("15.03.2014")));
    EXPECT_EQ(boxes.TextOf(l.inService + QStringLiteral("|1")), S("15.03.2014"));
    EXPECT_EQ(boxes.TextOf(l.cost + QStringLiteral("|1")), S("500"));   // other boxes untouched
    EXPECT_TRUE(reg->Changed);

    // A later change moves only the acquisition date.
    Set(l.acquired, QStringLiteral("|1"), Variant(S("01.04.2014")));
    EXPECT_EQ(Get(l.acquired, QStringLiteral("|1")), Variant(S("01.04.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|1")), Variant(S("15.03.2014")));
    EXPECT_EQ(boxes.TextOf(l.inService + QStringLiteral("|1")), S("15.03.2014"));
}

// A service date stored before the acquisition date is not overwritten.
TEST_P(AssetsDateTest, AServiceDateAlreadyEnteredStays)
{
    const AssetList& l = GetParam();
    Set(l.inService, QStringLiteral("|1"), Variant(S("01.02.2014")));
    Set(l.acquired, QStringLiteral("|1"), Variant(S("15.01.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|1")), Variant(S("01.02.2014")));
    EXPECT_EQ(Get(l.acquired, QStringLiteral("|1")), Variant(S("15.01.2014")));
}

// The copy happens per key, so each asset's service date comes from its own acquisition date.
TEST_P(AssetsDateTest, EachAssetKeepsItsOwnDates)
{
    const AssetList& l = GetParam();
    Set(l.acquired, QStringLiteral("|1"), Variant(S("15.03.2014")));
    Set(l.acquired, QStringLiteral("|2"), Variant(S("20.05.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|1")), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|2")), Variant(S("20.05.2014")));
}

TEST_P(AssetsDateTest, ClearingOrRemovingTheDateCopiesNothing)
{
    const AssetList& l = GetParam();
    clsEingabefelder& r = *reg;
    // References into the registry's own columns, so counts reflect what is actually stored.
    WWCol& acquired = r.*l.acquiredColumn;
    WWCol& inService = r.*l.inServiceColumn;
    // Straight through the accessor, so that the empty text arrives as such (by name it would
    // arrive as Empty).
    (r.*l.let)(S("|1"), Variant(QString()));
    EXPECT_EQ(acquired.item(Variant(S("|1"))), Variant(QString()));   // the empty text is stored
    EXPECT_EQ(inService.StoredCount(), 0);

    // Null removes the date and copies nothing either.
    Set(l.acquired, QStringLiteral("|2"), Variant(S("15.03.2014")));
    Set(l.inService, QStringLiteral("|3"), Variant(S("01.01.2014")));
    // At this point the count is 2: the date copied for |2 and the one stored for |3. The Null let
    // must leave it unchanged.
    const int stored = inService.StoredCount();
    (r.*l.let)(S("|2"), Variant::Null());
    EXPECT_EQ(acquired.StoredCount(), 1);   // only the empty text of |1 is left
    EXPECT_EQ(inService.StoredCount(), stored);
}

// Without a shown mask, only the box update is skipped; the stored copy still happens.
TEST_P(AssetsDateTest, WithoutAShownMaskTheDateIsStillCopied)
{
    const AssetList& l = GetParam();
    modDaten::ATextbox = nullptr;
    Set(l.acquired, QStringLiteral("|1"), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(l.inService, QStringLiteral("|1")), Variant(S("15.03.2014")));
}

// Names each instance by its list prefix, for example Lists/AssetsTest.….../LF.
std::string ListName(const ::testing::TestParamInfo<AssetList>& i)
{
    return i.param.prefix;
}

INSTANTIATE_TEST_SUITE_P(Lists, AssetsTest, ::testing::ValuesIn(kLists), ListName);
// Only the lists with a VAT share: LF, SA, GW and BE.
INSTANTIATE_TEST_SUITE_P(Lists, AssetsVatTest,
                         ::testing::ValuesIn(ListsWhere([](const AssetList& l) { return !l.vatShare.isEmpty(); })),
                         ListName);
// The receipt-based business's date is copied by the main window, not by its let.
INSTANTIATE_TEST_SUITE_P(Lists, AssetsDateTest,
                         ::testing::ValuesIn(ListsWhere([](const AssetList& l) { return l.let != nullptr; })),
                         ListName);

// --- the work-equipment list's VAT-percentage pair --------------------------------------------

class AssetsPairTest : public RegistryTest {};

// The pair drops writes, so Changed stays false. It reads Empty both by name and through its
// accessor with an empty key, and it writes nothing to the log.
TEST_F(AssetsPairTest, WorkEquipmentVatPercentageReadsEmptyAndDropsWrites)
{
    Set(QStringLiteral("AnschaffungskostenUStProz"), QStringLiteral("|1"), Variant(20));
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get(QStringLiteral("AnschaffungskostenUStProz"), QStringLiteral("|1")), Variant());
    EXPECT_EQ(reg->ZZZ_AnschaffungskostenUStProz(QString()), Variant());
    EXPECT_TRUE(Log().isEmpty());
}

// The BE acquisition date is stored and sets Changed, but the BE service column stays empty.
TEST_F(AssetsPairTest, ReceiptBusinessAcquisitionDateOnlyStores)
{
    Set(QStringLiteral("BEAnschaffungsdatum"), QStringLiteral("|1"), Variant(S("15.03.2014")));
    EXPECT_EQ(Get(QStringLiteral("BEAnschaffungsdatum"), QStringLiteral("|1")), Variant(S("15.03.2014")));
    EXPECT_EQ(reg->BEInbetriebnahme.StoredCount(), 0);
    EXPECT_TRUE(reg->Changed);
}
