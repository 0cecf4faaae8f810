// Corporate return K1: revenue and expense totals, carry-overs, result after corrections and
// box 629.

#include "RegistryFixture.h"

using vb::Variant;

namespace {

class K1Test : public RegistryTest {
protected:
    // Writes a box without an instance key; the K1 fields are read and written without one.
    void Plain(const QString& field, const Variant& value) { Set(field, value); }

    // Counts the log lines that contain text anywhere, so each test can check how many lines one
    // routine wrote.
    int LinesContaining(const QString& text) const
    {
        int n = 0;
        for (const QString& line : Log())
            n += line.contains(text) ? 1 : 0;
        return n;
    }

    // The eight computed fields, shared by the empty-input test and the test that writes to them.
    const QStringList kComputed = {"K1ESumme",         "K1ASumme",         "K1AUebertrag1", "K1AUebertrag2",
                                   "K1KorrUebertrag1", "K1KorrUebertrag2", "K1KZ704",       "K1KZ629"};
};

TEST_F(K1Test, WithoutInputEveryTotalIsTheNumberZero)
{
    // Each total reads as 0.0 even with no input, never as an empty field.
    for (const QString& field : kComputed)
        EXPECT_EQ(Get(field), Variant(0.0)) << field.toStdString();
}

TEST_F(K1Test, StatementAndCorrectionsExample)
{
    // Revenue 1000 + 500 = 1500. Expenses 300 + 200 = 500 appear in both carry-overs, and 9230
    // counts only in K1ASumme: 500 + 100 = 600. Then K1KZ704 = 1500 - 600 = 900.
    Plain(QStringLiteral("K1KZ9040"), Variant(1000.0));
    Plain(QStringLiteral("K1KZ9060"), Variant(500.0));
    Plain(QStringLiteral("K1KZ9100"), Variant(300.0));
    Plain(QStringLiteral("K1KZ9110"), Variant(200.0));
    Plain(QStringLiteral("K1KZ9230"), Variant(100.0));
    EXPECT_EQ(Get(QStringLiteral("K1ESumme")), Variant(1500.0));
    EXPECT_EQ(Get(QStringLiteral("K1AUebertrag1")), Variant(500.0));
    EXPECT_EQ(Get(QStringLiteral("K1AUebertrag2")), Variant(500.0));
    EXPECT_EQ(Get(QStringLiteral("K1ASumme")), Variant(600.0));
    EXPECT_EQ(Get(QStringLiteral("K1KZ704")), Variant(900.0));

    // 9236 enters both correction carry-overs, while 9306 counts only in K1KZ704: 900 - 50 + 20 =
    // 870.
    Plain(QStringLiteral("K1KZ9236"), Variant(-50.0));
    Plain(QStringLiteral("K1KZ9306"), Variant(20.0));
    EXPECT_EQ(Get(QStringLiteral("K1KorrUebertrag1")), Variant(-50.0));
    EXPECT_EQ(Get(QStringLiteral("K1KorrUebertrag2")), Variant(-50.0));
    EXPECT_EQ(Get(QStringLiteral("K1KZ704")), Variant(870.0));
}

// Each box once: its effect on each total (+1 added, -1 subtracted, 0 not part of it).
TEST_F(K1Test, EveryBoxCountsInItsTotalsWithItsSign)
{
    // Columns give the factor of the box in K1AUebertrag1, K1ASumme, K1ESumme, K1KorrUebertrag1
    // and K1KZ704.
    const struct {
        const char* box;
        int aUebertrag, aSumme, eSumme, korr, kz704;
    } cases[] = {
        {"K1KZ9040", 0, 0, 1, 0, 1},   {"K1KZ9060", 0, 0, 1, 0, 1},   {"K1KZ9070", 0, 0, 1, 0, 1},
        {"K1KZ9080", 0, 0, 1, 0, 1},   {"K1KZ9090", 0, 0, 1, 0, 1},   {"K1KZ9100", 1, 1, 0, 0, -1},
        {"K1KZ9110", 1, 1, 0, 0, -1},  {"K1KZ9120", 1, 1, 0, 0, -1},  {"K1KZ9130", 1, 1, 0, 0, -1},
        {"K1KZ9140", 1, 1, 0, 0, -1},  {"K1KZ9150", 1, 1, 0, 0, -1},  {"K1KZ9160", 1, 1, 0, 0, -1},
        {"K1KZ9170", 1, 1, 0, 0, -1},  {"K1KZ9180", 1, 1, 0, 0, -1},  {"K1KZ9190", 1, 1, 0, 0, -1},
        {"K1KZ9200", 1, 1, 0, 0, -1},  {"K1KZ9210", 1, 1, 0, 0, -1},  {"K1KZ9220", 1, 1, 0, 0, -1},
        {"K1KZ9230", 0, 1, 0, 0, -1},  {"K1KZ9243", 0, 1, 0, 0, -1},  {"K1KZ9244", 0, 1, 0, 0, -1},
        {"K1KZ9245", 0, 1, 0, 0, -1},  {"K1KZ9246", 0, 1, 0, 0, -1},  {"K1KZ9248", 0, 1, 0, 0, -1},
        {"K1KZ9236", 0, 0, 0, 1, 1},   {"K1KZ9238", 0, 0, 0, 1, 1},   {"K1KZ9240", 0, 0, 0, 1, 1},
        {"K1KZ9250", 0, 0, 0, 1, 1},   {"K1KZ9260", 0, 0, 0, 1, 1},   {"K1KZ9270", 0, 0, 0, 1, 1},
        {"K1KZ9280", 0, 0, 0, 1, 1},   {"K1KZ9282", 0, 0, 0, 1, 1},   {"K1KZ9284", 0, 0, 0, 1, 1},
        {"K1KZ9286", 0, 0, 0, 1, 1},   {"K1KZ9288", 0, 0, 0, 1, 1},   {"K1KZ9292", 0, 0, 0, 1, 1},
        {"K1KZ9293", 0, 0, 0, 1, 1},   {"K1KZ9294", 0, 0, 0, 1, 1},   {"K1KZ9295", 0, 0, 0, 0, 1},
        {"K1KZ9296", 0, 0, 0, 0, 1},   {"K1KZ9297", 0, 0, 0, 0, 1},   {"K1KZ9298", 0, 0, 0, 0, 1},
        {"K1KZ9313", 0, 0, 0, 0, 1},   {"K1KZ9314", 0, 0, 0, 0, 1},   {"K1KZ9302", 0, 0, 0, 0, 1},
        {"K1KZ9303", 0, 0, 0, 0, 1},   {"K1KZ9281", 0, 0, 0, 0, 1},   {"K1KZ9304", 0, 0, 0, 0, 1},
        {"K1KZ9306", 0, 0, 0, 0, 1},   {"K1KZ9247", 0, 0, 0, 0, 1},   {"K1KZ9223", 0, 0, 0, 0, 1},
        {"K1KZ9224", 0, 0, 0, 0, 1},   {"K1KZ9308", 0, 0, 0, 0, 0},   {"K1KZ9307", 0, 0, 0, 0, 0},
        {"K1KZ9310", 0, 0, 0, 0, 0},   {"K1KZ616", 0, 0, 0, 0, 0},    {"K1Eink2e", 0, 0, 0, 0, 0},
    };
    // Each box alone holds 7.0; for example K1KZ9100 gives 7 in both expense totals and -7 in
    // K1KZ704. The last three rows touch none of the five totals.
    for (const auto& c : cases) {
        const QString box = QString::fromLatin1(c.box);
        Plain(box, Variant(7.0));
        EXPECT_EQ(Get(QStringLiteral("K1AUebertrag1")), Variant(7.0 * c.aUebertrag)) << c.box;
        EXPECT_EQ(Get(QStringLiteral("K1ASumme")), Variant(7.0 * c.aSumme)) << c.box;
        EXPECT_EQ(Get(QStringLiteral("K1ESumme")), Variant(7.0 * c.eSumme)) << c.box;
        EXPECT_EQ(Get(QStringLiteral("K1KorrUebertrag1")), Variant(7.0 * c.korr)) << c.box;
        EXPECT_EQ(Get(QStringLiteral("K1KZ704")), Variant(7.0 * c.kz704)) << c.box;
        // Emptying the box again keeps every row independent of the earlier ones.
        Plain(box, Variant());
    }
}

TEST_F(K1Test, TextThatIsNoNumberCountsZeroAndIsLogged)
{
    // "abc" counts as 0 and "1.250,50" as 1250.5, so the revenue total is 1250.5.
    Plain(QStringLiteral("K1KZ9040"), Variant(QStringLiteral("abc")));
    Plain(QStringLiteral("K1KZ9060"), Variant(QStringLiteral("1.250,50")));
    EXPECT_EQ(Get(QStringLiteral("K1ESumme")), Variant(1250.5));
    // The revenue total converts with the form's conversion, and says so in its line.
    EXPECT_EQ(LinesContaining(QStringLiteral("Error in modFormulare.Variant2Double: ")), 1);

    // Expense carry-over: 1000 + 250.5 + 0 for the text "x" = 1250.5, logged under
    // clsEingabefelder.
    Plain(QStringLiteral("K1KZ9100"), Variant(1000.0));
    Plain(QStringLiteral("K1KZ9220"), Variant(250.5));
    Plain(QStringLiteral("K1KZ9110"), Variant(QStringLiteral("x")));
    EXPECT_EQ(Get(QStringLiteral("K1AUebertrag1")), Variant(1250.5));
    EXPECT_EQ(LinesContaining(QStringLiteral("Error in clsEingabefelder.Variant2Double: ")), 1);
}

TEST_F(K1Test, Box629AddsTheIncomeItemsEToM)
{
    const char* items[] = {"K1Eink2e", "K1Eink2f", "K1Eink2g", "K1Eink2h", "K1Eink2i",
                           "K1Eink2j", "K1Eink2k", "K1Eink2l", "K1Eink2m"};
    // 100 + 50.5 = 150.5 from items e and m alone.
    Plain(QStringLiteral("K1Eink2e"), Variant(100.0));
    Plain(QStringLiteral("K1Eink2m"), Variant(QStringLiteral("50,5")));
    EXPECT_EQ(Get(QStringLiteral("K1KZ629")), Variant(150.5));

    // All nine items hold 10, then g holds "zehn", which counts as 0: 8 × 10 = 80, and exactly one
    // new log line, the last.
    for (const char* item : items)
        Plain(QString::fromLatin1(item), Variant(10.0));
    Plain(QStringLiteral("K1Eink2g"), Variant(QStringLiteral("zehn")));
    const int before = static_cast<int>(Log().size());
    EXPECT_EQ(Get(QStringLiteral("K1KZ629")), Variant(80.0));
    EXPECT_EQ(static_cast<int>(Log().size()), before + 1);
    EXPECT_THAT(Log().last().toStdString(), ::testing::HasSubstr("Error in modFormulare.Variant2Double: "));
}

TEST_F(K1Test, WritesToTheTotalsAreDropped)
{
    Plain(QStringLiteral("K1KZ9040"), Variant(10.0));
    // Changed is reset after the input, so only the writes to the totals below could set it.
    reg->Changed = false;
    for (const QString& field : kComputed)
        Set(field, Variant(99.0));
    EXPECT_FALSE(reg->Changed);
    // Both totals still come from K1KZ9040's 10, not from the written 99.
    EXPECT_EQ(Get(QStringLiteral("K1ESumme")), Variant(10.0));
    EXPECT_EQ(Get(QStringLiteral("K1KZ704")), Variant(10.0));
}

}  // namespace
