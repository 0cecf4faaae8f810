// Annex E1c: the flat-rate profit of agriculture and forestry per business.

#include "RegistryFixture.h"

using vb::Variant;

namespace {

// Tests the per-business flat-rate profit of agriculture and forestry on the E1c mask, which has
// two instances. Business first clears every input field of one key and then stores the row's
// inputs, so table rows reused on "|1" never mix. The inputs then pass through several computed
// fields. GesEHW is the total unit value, KZ9610 + KZ9620 − KZ9630 less KZ9640 to KZ9670.
// EHWGrundbetrag shows it only while the social-insurance option is "0" and the total is at most
// 100000. E1cSumme takes 39 % of that base when the option is not "1", rounds it to cents, adds
// items and subtracts deductions and the provision, and never goes below 0. The sum is read both
// directly and through MyCallByName to show that both paths agree.
class E1cTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        AddRepeatableMask(QStringLiteral("E1c"),
                          {QStringLiteral("KZ9610"), QStringLiteral("GesEHW"), QStringLiteral("EHWGrundbetrag"),
                           QStringLiteral("GrundbetragProzent"), QStringLiteral("AZEinheitswert")},
                          2);
    }

    // Stores the inputs of one business; a fresh table row clears the business first.
    void Business(const QString& key, const QList<std::pair<QString, Variant>>& inputs)
    {
        for (const QString& field : kInputs)
            Set(field, key, Variant());
        for (const auto& [field, value] : inputs)
            Set(field, key, value);
    }

    vb::Variant E1cSummeByName(const QString& key)
    {
        const Variant k(key);
        return modMain::MyCallByName(reg.get(), Variant(QStringLiteral("E1cSumme")), byname::VbGet,
                                     QStringLiteral("Test 1"), &k);
    }

    const QStringList kInputs = {
        "KZ9610", "KZ9620", "KZ9630", "KZ9640", "KZ9650", "KZ9660", "KZ9670", "KZ9680", "KZ9690",
        "KZ9700", "KZ9710", "KZ9720", "KZ9730", "KZ9741", "KZ9742", "KZ9743", "KZ9745", "KZ9746",
        "KZ9750", "KZ9760", "KZ9770", "KZ9790", "KZ9800", "KZ9810Pers", "KZ9820", "KZ9830",
        "KZ9221VP", "AusgedingePauschJa", "AusgedingePauschNein", "OptionSVBauernJa", "ANTR_TP"};
};

TEST_F(E1cTest, WorkedExample)
{
    Business(QStringLiteral("|1"), {{"OptionSVBauernJa", Variant(QStringLiteral("0"))},
                                    {"KZ9610", Variant(20000.0)},
                                    {"KZ9620", Variant(5000.0)},
                                    {"KZ9630", Variant(1000.0)},
                                    {"KZ9680", Variant(300.0)},
                                    {"KZ9790", Variant(2000.0)},
                                    {"AusgedingePauschJa", Variant(QStringLiteral("1"))},
                                    {"KZ9810Pers", Variant(2.0)},
                                    {"KZ9830", Variant(500.0)}});
    EXPECT_EQ(Get(QStringLiteral("GesEHW"), QStringLiteral("|1")), Variant(24000.0));
    EXPECT_EQ(Get(QStringLiteral("EHWGrundbetrag"), QStringLiteral("|1")), Variant(24000.0));
    // Base amount 9.360,00 plus 300, less 2.000 + 1.400 + 500.
    EXPECT_EQ(reg->E1cSumme(QStringLiteral("|1")), Variant(5760.0));
    EXPECT_EQ(E1cSummeByName(QStringLiteral("|1")), Variant(5760.0));
    // The other business is untouched.
    EXPECT_EQ(reg->E1cSumme(QStringLiteral("|2")), Variant(0.0));
}

TEST_F(E1cTest, FlatRateProfitCases)
{
    using In = QList<std::pair<QString, Variant>>;
    const Variant no(QStringLiteral("0"));
    const Variant yes(QStringLiteral("1"));
    const struct {
        In inputs;
        Variant grundbetrag;   // EHWGrundbetrag read by name (its empty text arrives as Empty)
        double profit;
        const char* why;
    } cases[] = {
        {{}, Variant(), 0, "no input"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(50000.0)}}, Variant(50000.0), 19500, "39 % of the unit value"},
        {{{"OptionSVBauernJa", Variant(0)}, {"KZ9610", Variant(50000.0)}}, Variant(50000.0), 19500,
         "the option unticked on the mask (the number 0)"},
        {{{"KZ9610", Variant(50000.0)}}, Variant(), 19500, "empty option: no unit value shown, base amount counted"},
        {{{"OptionSVBauernJa", yes}, {"KZ9610", Variant(50000.0)}, {"KZ9680", Variant(300.0)}}, Variant(), 300,
         "social-insurance option: no base amount"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(100000.0)}}, Variant(100000.0), 39000, "limit itself counts"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(100000.01)}}, Variant(), 0, "above the limit"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(60000.0)}, {"KZ9620", Variant(50000.0)},
          {"KZ9630", Variant(10000.0)}},
         Variant(100000.0), 39000, "the limit is on the total unit value"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(QStringLiteral("12.345,67"))}}, Variant(12345.67), 4814.81,
         "4.814,8113 rounded to cents"},
        {{{"KZ9610", Variant(23.5)}}, Variant(), 9.17, "9,165 rounds up on the decimal value (binary lies below)"},
        {{{"OptionSVBauernJa", no}, {"KZ9610", Variant(50000.0)}, {"KZ9640", Variant(10000.0)},
          {"KZ9650", Variant(1000.0)}, {"KZ9660", Variant(500.0)}, {"KZ9670", Variant(500.0)}},
         Variant(38000.0), 14820, "unit-value deductions before the rate"},
        {{{"KZ9610", Variant(10000.0)}, {"KZ9790", Variant(5000.0)}}, Variant(), 0, "deductions above the sum"},
        {{{"KZ9610", Variant(1000.0)}, {"KZ9630", Variant(5000.0)}}, Variant(), 0, "a negative base amount"},
        {{{"KZ9610", Variant(50000.0)}, {"AusgedingePauschJa", yes}, {"AusgedingePauschNein", yes},
          {"KZ9810Pers", Variant(1.0)}, {"KZ9820", Variant(5000.0)}},
         Variant(), 18800, "both provision boxes: the flat one wins"},
        {{{"KZ9610", Variant(50000.0)}, {"AusgedingePauschNein", Variant(1)}, {"KZ9810Pers", Variant(3.0)},
          {"KZ9820", Variant(5000.0)}},
         Variant(), 14500, "actual provision"},
        {{{"KZ9610", Variant(50000.0)}, {"KZ9810Pers", Variant(3.0)}, {"KZ9820", Variant(5000.0)}}, Variant(), 19500,
         "no provision box ticked"},
        {{{"KZ9680", Variant(1.0)}, {"KZ9690", Variant(2.0)}, {"KZ9700", Variant(4.0)}, {"KZ9710", Variant(8.0)},
          {"KZ9720", Variant(16.0)}, {"KZ9730", Variant(32.0)}, {"KZ9741", Variant(64.0)}, {"KZ9742", Variant(128.0)},
          {"KZ9743", Variant(256.0)}, {"KZ9750", Variant(512.0)}, {"KZ9760", Variant(1024.0)},
          {"KZ9770", Variant(2048.0)}, {"KZ9745", Variant(4096.0)}, {"KZ9746", Variant(8192.0)}},
         Variant(), 16383, "every added item once"},
        {{{"KZ9680", Variant(10000.0)}, {"KZ9790", Variant(1.0)}, {"KZ9800", Variant(2.0)}, {"KZ9830", Variant(4.0)},
          {"KZ9221VP", Variant(8.0)}, {"AusgedingePauschJa", yes}, {"KZ9810Pers", Variant(1.0)}},
         Variant(), 10000 - 715, "every deduction once"},
        {{{"KZ9680", Variant(QStringLiteral("abc"))}, {"KZ9690", Variant(QStringLiteral("100,5"))}}, Variant(), 100.5,
         "text that is no number counts 0"},
    };
    for (const auto& c : cases) {
        Business(QStringLiteral("|1"), c.inputs);
        EXPECT_EQ(Get(QStringLiteral("EHWGrundbetrag"), QStringLiteral("|1")), c.grundbetrag) << c.why;
        EXPECT_EQ(reg->E1cSumme(QStringLiteral("|1")), Variant(c.profit)) << c.why;
    }
}

TEST_F(E1cTest, UnitValueAboveTheLimitShowsTheEmptyText)
{
    Business(QStringLiteral("|1"), {{"OptionSVBauernJa", Variant(QStringLiteral("0"))}, {"KZ9610", Variant(200000.0)}});
    EXPECT_EQ(reg->ZZZ_EHWGrundbetrag(QStringLiteral("|1")), Variant(QString()));
    EXPECT_EQ(reg->ZZZ_GesEHW(QStringLiteral("|1")), Variant(200000.0));
}

TEST_F(E1cTest, RateIsAlways39)
{
    EXPECT_EQ(Get(QStringLiteral("GrundbetragProzent"), QStringLiteral("|1")), Variant::Integer(39));
    EXPECT_EQ(Get(QStringLiteral("GrundbetragProzent"), QStringLiteral("|7")), Variant::Integer(39));
}

TEST_F(E1cTest, AnEmptyKeyReadsNothingAndGivesZero)
{
    Business(QStringLiteral("|1"), {{"KZ9610", Variant(50000.0)}, {"KZ9680", Variant(300.0)}});
    const int before = static_cast<int>(Log().size());
    EXPECT_EQ(reg->E1cSumme(QString()), Variant(0.0));
    EXPECT_EQ(static_cast<int>(Log().size()), before);
}

// Reading the unit value only computes: the enable states of boxes 9690 and 9700 and the
// social-insurance masks follow these inputs through the dependency rules, not through a read.
TEST_F(E1cTest, ReadingChangesNoMaskAndNoValue)
{
    Business(QStringLiteral("|1"), {{"OptionSVBauernJa", Variant(QStringLiteral("0"))},
                                    {"KZ9610", Variant(50000.0)},
                                    {"KZ9640", Variant(12000.0)}});
    const QStringList tree = masks.tree;
    const int records = static_cast<int>(masks.records.size());
    reg->Changed = false;
    Get(QStringLiteral("GesEHW"), QStringLiteral("|1"));
    Get(QStringLiteral("EHWGrundbetrag"), QStringLiteral("|1"));
    reg->E1cSumme(QStringLiteral("|1"));
    EXPECT_EQ(masks.tree, tree);
    EXPECT_EQ(static_cast<int>(masks.records.size()), records);
    EXPECT_FALSE(reg->Changed);
}

TEST_F(E1cTest, WritesToTheComputedFieldsAreDropped)
{
    Business(QStringLiteral("|1"), {{"KZ9610", Variant(50000.0)}});
    reg->Changed = false;
    for (const char* field : {"GesEHW", "EHWGrundbetrag", "GrundbetragProzent"})
        Set(QString::fromLatin1(field), QStringLiteral("|1"), Variant(1.0));
    const Variant k(QStringLiteral("|1"));
    Variant v(1.0);
    modMain::MyCallByName(reg.get(), Variant(QStringLiteral("E1cSumme")), byname::VbLet, QStringLiteral("Test 4"),
                          &k, &v);
    EXPECT_FALSE(reg->Changed);
    EXPECT_EQ(Get(QStringLiteral("GesEHW"), QStringLiteral("|1")), Variant(50000.0));
    EXPECT_EQ(reg->E1cSumme(QStringLiteral("|1")), Variant(19500.0));
}

}  // namespace
