// Writing box texts and the text helpers of the forms.

#include "CalcFixture.h"
#include "CalcInput.h"
#include "Dates.h"
#include "MaskData.h"
#include "Prompt.h"
#include "TextMessung.h"
#include "VbError.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modFormulare.h"

#include <gtest/gtest.h>

namespace {

using vb::Variant;
namespace mf = modFormulare;

// Every test starts and ends with modDaten::Reset(), so the content object, ErrorLog and other
// module-level data never carry over from one test to the next.
class FormValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        // content_ points at the object that NeueTaxFormsContent hands back by reference. It is
        // only valid until the next Reset, and TearDown makes that call.
        content_ = &modDaten::NeueTaxFormsContent();
    }
    void TearDown() override { modDaten::Reset(); }
    clsTaxFormsContent* content_ = nullptr;
};

// One row of the SetFormValue table. grund labels the failure output, geschrieben says whether the
// box key must exist afterwards, and text is the stored text, which is compared only when the box
// was written.
struct SetFall {
    const char* grund;
    long form;
    const char* box;
    Variant wert;
    int typ;
    bool nullUnterdruecken;
    bool geschrieben;
    const char* text;
};

class SetFormValueFaelle : public FormValues, public ::testing::WithParamInterface<SetFall> {};

// The form object is found with the same split of the id that FormNoOf and InstanceNoOf perform,
// so id 3002 reaches instance 2 of form 3. Every case also requires an empty error log:
// suppressing a value is never logged.
TEST_P(SetFormValueFaelle, WritesOrLeavesTheBox)
{
    const SetFall& f = GetParam();
    mf::SetFormValue(f.form, QString::fromUtf8(f.box), f.wert, f.typ, f.nullUnterdruecken);
    clsTaxFormSpecific* o =
        content_->GetSpecificFormObject(mf::FormNoOf(f.form), static_cast<int>(mf::InstanceNoOf(f.form)));
    // KeyExists fills idx as an out parameter; the test does not look at its value.
    long idx = 0;
    // A suppressed value must leave no key at all, not a key with an empty text, so the check is
    // on whether the key exists.
    EXPECT_EQ(o->KeyExists(QString::fromUtf8(f.box), idx), f.geschrieben) << f.grund;
    if (f.geschrieben) {
        EXPECT_EQ(o->GetValueByKey(QString::fromUtf8(f.box)), QString::fromUtf8(f.text)) << f.grund;
    }
    EXPECT_EQ(modDaten::ErrorLog.Count(), 0) << f.grund;
}

// With nullUnterdruecken set, a zero leaves the box unset, whether it is numeric, the text "0,00"
// or False. K1KZ827 and K1KZ726 of form 47 keep their zero. Empty never writes, but "" does. Type
// 2 formats numbers and numeric text with two decimals ("1.234,5" gives "1.234,50") and stores
// other text as it is. Type 1 writes a number as plain text, so 0.3 becomes "0,3".
INSTANTIATE_TEST_SUITE_P(
    Faelle, SetFormValueFaelle,
    ::testing::Values(
        SetFall{"zero suppressed", 7, "KZ245", Variant(0), 2, true, false, ""},
        SetFall{"zero written", 7, "KZ245", Variant(0), 2, false, true, "0,00"},
        SetFall{"zero text suppressed", 7, "KZ245", Variant("0,00"), 2, true, false, ""},
        SetFall{"False is a zero", 7, "KZ245", Variant(false), 1, true, false, ""},
        SetFall{"K1KZ827 zero kept", 47, "K1KZ827", Variant(0), 2, true, true, "0,00"},
        SetFall{"K1KZ726 zero kept", 47, "K1KZ726", Variant(0.0), 2, true, true, "0,00"},
        SetFall{"K1KZ827 Empty", 47, "K1KZ827", Variant(), 2, true, false, ""},
        SetFall{"empty text is a value", 1, "Beruf", Variant(""), 1, false, true, ""},
        SetFall{"Empty writes nothing", 1, "Beruf", Variant(), 1, false, false, ""},
        SetFall{"text in an amount box", 7, "KZ245", Variant("abc"), 2, true, true, "abc"},
        SetFall{"amount formatted", 7, "KZ245", Variant(1234.5), 2, true, true, "1.234,50"},
        SetFall{"negative amount", 7, "KZ245", Variant(-1234.5), 2, true, true, "-1.234,50"},
        SetFall{"number text formatted", 7, "KZ245", Variant("1.234,5"), 2, true, true, "1.234,50"},
        SetFall{"number as text type", 7, "Anzahl", Variant(3), 1, true, true, "3"},
        SetFall{"double as text", 7, "Satz", Variant(0.3), 1, true, true, "0,3"},
        SetFall{"L1k instance", 3002, "NameKind1", Variant("Huber"), 1, false, true, "Huber"},
        SetFall{"L1k spare", 3000, "NameKind1", Variant("Leer"), 1, false, true, "Leer"}));

// The two AddSubForm calls make instances 1 and 2 exist next to instance 0. Id 3002 writes to
// instance 2 and id 3000 writes to instance 0, so instance 1 keeps a Count of 0.
TEST_F(FormValues, InstanceIdsReachTheirInstance)
{
    content_->L1k.AddSubForm();
    content_->L1k.AddSubForm();
    mf::SetFormValue(3002, QStringLiteral("NameKind1"), Variant("Huber"), 1, false);
    mf::SetFormValue(3000, QStringLiteral("NameKind1"), Variant("Spare"), 1, false);
    EXPECT_EQ(content_->L1k.GetSpecificObject(2)->GetValueByKey(QStringLiteral("NameKind1")), QStringLiteral("Huber"));
    EXPECT_EQ(content_->L1k.GetSpecificObject(1)->Count(), 0);
    EXPECT_EQ(content_->L1k.GetSpecificObject(0)->GetValueByKey(QStringLiteral("NameKind1")), QStringLiteral("Spare"));
}

// A Null value and an empty box name are refused one after the other. Each refusal adds exactly
// one log line, and the first line must carry the routine text and the box name.
TEST_F(FormValues, NullAndEmptyNameAreLoggedNotWritten)
{
    mf::SetFormValue(7, QStringLiteral("KZ245"), Variant::Null(), 2, false);
    mf::SetFormValue(7, QString(), Variant(5), 2, false);
    EXPECT_EQ(content_->E1.Count(), 0);
    ASSERT_EQ(modDaten::ErrorLog.Count(), 2);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("Error in modFormulare.SetFormValue: 94")));
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(QStringLiteral("KZ245")));
}

// For form 4 the call has to throw VbError with ErrObjectNotSet instead of logging. Reaching FAIL
// means the call returned normally.
TEST_F(FormValues, FormWithoutContentFails)
{
    try {
        mf::SetFormValue(4, QStringLiteral("X"), Variant(1), 1, false);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrObjectNotSet);
    }
}

// An id is split as form number times 1000 plus instance. For 12999 that gives form 12, instance
// 999. Ids below 1000, such as 7, are instance 0.
TEST(FormIds, SplitIntoNumberAndInstance)
{
    EXPECT_EQ(mf::FormNoOf(7), 7);
    EXPECT_EQ(mf::InstanceNoOf(7), 0);
    EXPECT_EQ(mf::FormNoOf(3002), 3);
    EXPECT_EQ(mf::InstanceNoOf(3002), 2);
    EXPECT_EQ(mf::FormNoOf(12999), 12);
    EXPECT_EQ(mf::InstanceNoOf(12999), 999);
}

struct PadFall {
    bool rechts;
    const char* text;
    int breite;
    const char* fuell;
    const char* erwartet;
};
class Pad : public ::testing::TestWithParam<PadFall> {};
// rechts picks PadRight and otherwise PadLeft. The same width and fill go to both.
TEST_P(Pad, AlignsInItsWidth)
{
    const PadFall& f = GetParam();
    const QString t = QString::fromUtf8(f.text);
    const QString r = f.rechts ? mf::PadRight(t, f.breite, QString::fromUtf8(f.fuell))
                               : mf::PadLeft(t, f.breite, QString::fromUtf8(f.fuell));
    EXPECT_EQ(r, QString::fromUtf8(f.erwartet));
}
// As the cases show, PadRight puts the fill in front ("5" gives "05") and PadLeft puts it behind.
// Both cut to the first breite characters. Only the first character of the fill is used ("xy"
// gives "xx5"). An empty text stays empty under PadRight but is filled under PadLeft.
INSTANTIATE_TEST_SUITE_P(Faelle, Pad,
                         ::testing::Values(PadFall{true, "123", 2, "0", "12"}, PadFall{true, "", 2, "0", ""},
                                           PadFall{true, "5", 2, "0", "05"}, PadFall{true, "5", 3, "xy", "xx5"},
                                           PadFall{true, "12", 2, "", "12"}, PadFall{false, "", 3, "0", "000"},
                                           PadFall{false, "AB", 4, "*", "AB**"},
                                           PadFall{false, "ABCDE", 4, "*", "ABCD"}));

// A negative width throws VbError, and so does a fill given as QString().
TEST(Pad, NegativeWidthOrMissingFillFails)
{
    EXPECT_THROW(mf::PadRight(QStringLiteral("1"), -1, QStringLiteral("0")), vb::VbError);
    EXPECT_THROW(mf::PadLeft(QStringLiteral("1"), 3, QString()), vb::VbError);
}

// Day and month are padded to two digits and run together with the year. Text that is no date, and
// Empty, both give an empty string. A Date variant gives the same result as its text.
TEST(Dates, DayMonthYearRunTogether)
{
    EXPECT_EQ(mf::DateDDMMYYYY(Variant("5.3.2014")), QStringLiteral("05032014"));
    EXPECT_EQ(mf::DateDDMMYY(Variant("1.2.2014")), QStringLiteral("010214"));
    EXPECT_EQ(mf::DateDDMMYY(Variant("kein Datum")), QString());
    EXPECT_EQ(mf::DateDDMMYYYY(Variant()), QString());
    EXPECT_EQ(mf::DateDDMMYYYY(Variant::Date(vb::DateSerial(2001, 3, 5))), QStringLiteral("05032001"));
    // A year of another length than four digits gives nothing.
    EXPECT_EQ(mf::DateDDMMYYYY(Variant::Date(vb::DateSerial(999, 3, 5))), QString());
}

// The expected text is blanks spaces followed by zahl, so each row pins both the number's text and
// the blank count.
struct AmountFall {
    Variant wert;
    bool leerBleibt;
    int blanks;
    const char* zahl;
};
class AmountAligned : public ::testing::TestWithParam<AmountFall> {};
TEST_P(AmountAligned, BlanksByMagnitude)
{
    const AmountFall& f = GetParam();
    const QString erwartet = QString(f.blanks, QLatin1Char(' ')) + QString::fromUtf8(f.zahl);
    EXPECT_EQ(mf::FormatAmountAligned(f.wert, f.leerBleibt), erwartet);
}
// Each integer digit beyond the first costs two blanks, and each thousands dot and a minus cost
// one, never going below zero. For 1000: 16 − 2·3 − 1 = 9. Without leerBleibt, text that is no
// number and "" give 0,00. With leerBleibt, "" and Empty stay empty, while numeric text is still
// formatted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AmountAligned,
    ::testing::Values(AmountFall{Variant(-5), false, 15, "-5,00"}, AmountFall{Variant(7), false, 16, "7,00"},
                      AmountFall{Variant(10), false, 14, "10,00"}, AmountFall{Variant(999.99), false, 12, "999,99"},
                      AmountFall{Variant(1000), false, 9, "1.000,00"},
                      AmountFall{Variant(99999), false, 7, "99.999,00"},
                      AmountFall{Variant(100000), false, 5, "100.000,00"},
                      AmountFall{Variant(1234567), false, 2, "1.234.567,00"},
                      AmountFall{Variant(12345678), false, 0, "12.345.678,00"},
                      AmountFall{Variant(-12345678), false, 0, "-12.345.678,00"},
                      AmountFall{Variant("abc"), false, 16, "0,00"}, AmountFall{Variant(""), false, 16, "0,00"},
                      AmountFall{Variant(""), true, 0, ""}, AmountFall{Variant(), true, 0, ""},
                      AmountFall{Variant("1.234,5"), true, 9, "1.234,50"}));

TEST(IntAligned, BlanksByMagnitude)
{
    // A single digit gets eight blanks and every further digit takes two fewer, down to none at
    // five digits. -50 gets as many blanks as 7.
    EXPECT_EQ(mf::FormatIntAligned(Variant(7)), QString(8, QLatin1Char(' ')) + QStringLiteral("7"));
    EXPECT_EQ(mf::FormatIntAligned(Variant(-50)), QString(8, QLatin1Char(' ')) + QStringLiteral("-50"));
    EXPECT_EQ(mf::FormatIntAligned(Variant(99)), QString(6, QLatin1Char(' ')) + QStringLiteral("99"));
    EXPECT_EQ(mf::FormatIntAligned(Variant(999)), QString(4, QLatin1Char(' ')) + QStringLiteral("999"));
    EXPECT_EQ(mf::FormatIntAligned(Variant(9999)), QString(2, QLatin1Char(' ')) + QStringLiteral("9999"));
    EXPECT_EQ(mf::FormatIntAligned(Variant(12345)), QStringLiteral("12345"));
    // Half to even, as the platform converts.
    EXPECT_EQ(mf::FormatIntAligned(Variant(2.5)), QString(8, QLatin1Char(' ')) + QStringLiteral("2"));
    // Text that is no number counts as 0 and is aligned like a single digit.
    EXPECT_EQ(mf::FormatIntAligned(Variant("x")), QString(8, QLatin1Char(' ')) + QStringLiteral("0"));
}

// The separator goes between characters. Geldbetrag drops the thousands dot and Text keeps it.
// With no separator the text comes back upper-cased without separators. A single character has
// nothing to separate, and an empty text stays empty.
TEST(ByFieldType, SpreadsOverTheCells)
{
    const QString bar = QStringLiteral("|");
    EXPECT_EQ(mf::FormatByFieldType(QStringLiteral("1.234,50"), QStringLiteral("Geldbetrag"), {}, bar),
              QStringLiteral("1|2|3|4|,|5|0"));
    EXPECT_EQ(mf::FormatByFieldType(QStringLiteral("1.234,50"), QStringLiteral("Text"), {}, bar),
              QStringLiteral("1|.|2|3|4|,|5|0"));
    EXPECT_EQ(mf::FormatByFieldType(QStringLiteral("ab"), QStringLiteral("Text"), {}, QString()), QStringLiteral("AB"));
    EXPECT_EQ(mf::FormatByFieldType(QStringLiteral("x"), QStringLiteral("Text"), {}, bar), QStringLiteral("x"));
    EXPECT_EQ(mf::FormatByFieldType(QString(), QStringLiteral("Text"), {}, bar), QString());
}

// The lookup matches the display text of list 1 exactly, case included. The Wien entry gives its
// second and third lines and a two-line text gives its second line. A single line, a text whose
// first line is empty, another case or another list's entry all give an empty string.
TEST_F(FormValues, TaxOfficeAddressFromListOne)
{
    modDaten::ComboListe = {
        {1, 1, QStringLiteral("03 - Wien"), QStringLiteral("Finanzamt Wien\r\nMarxergasse 4\r\n1030 Wien\r\nTel")},
        {1, 2, QStringLiteral("04 - Kurz"), QStringLiteral("Finanzamt Kurz\r\nGasse 1")},
        {1, 3, QStringLiteral("05 - Ohne"), QStringLiteral("Finanzamt Ohne")},
        {1, 4, QStringLiteral("06 - Vorn"), QStringLiteral("\r\nGasse")},
        {2, 1, QStringLiteral("07 - Andere Liste"), QStringLiteral("X\r\nY\r\nZ")},
    };
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("03 - Wien")), QStringLiteral("Marxergasse 4\r\n1030 Wien"));
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("04 - Kurz")), QStringLiteral("Gasse 1"));
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("05 - Ohne")), QString());
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("06 - Vorn")), QString());
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("03 - WIEN")), QString());
    EXPECT_EQ(mf::GetFAAdresse(QStringLiteral("07 - Andere Liste")), QString());
}

// A measure of 100 twips per character, bold 150.
class FesteBreite : public mf::TextMessung {
public:
    // The width is the character count times 100 twips, or 150 for bold. Font name and size are
    // ignored.
    double BreiteTwips(const mf::Schrift& s, const QString& text) const override
    {
        return text.size() * (s.Fett ? 150.0 : 100.0);
    }
};

// At 100 twips a character, 350 twips hold "Hal" (300). Bold needs 150 a character, leaving "Ha".
// 500 twips hold all five characters, 50 hold none, and a negative width throws. Resetting to
// nullptr afterwards keeps later tests from measuring with these fixed widths.
TEST(FitText, CutsUntilItFits)
{
    mf::SetzeTextmessung(std::make_shared<FesteBreite>());
    const QString hallo = QStringLiteral("Hallo");
    EXPECT_EQ(mf::FitTextToWidth(QStringLiteral("Arial"), 8, false, false, hallo, 350), QStringLiteral("Hal"));
    EXPECT_EQ(mf::FitTextToWidth(QStringLiteral("Arial"), 8, true, false, hallo, 350), QStringLiteral("Ha"));
    EXPECT_EQ(mf::FitTextToWidth(QStringLiteral("Arial"), 8, false, false, hallo, 500), hallo);
    EXPECT_EQ(mf::FitTextToWidth(QStringLiteral("Arial"), 8, false, false, hallo, 50), QString());
    EXPECT_THROW(mf::FitTextToWidth(QStringLiteral("Arial"), 8, false, false, QString(), -1), vb::VbError);
    mf::SetzeTextmessung(nullptr);
}

TEST(FitText, QtMeasureInTwips)
{
    // This test uses whatever measure is installed, so it depends on earlier tests having reset
    // theirs.
    const mf::TextMessung& m = mf::Textmessung();
    const mf::Schrift normal{QStringLiteral("Arial"), 10, false, false};
    const mf::Schrift fett{QStringLiteral("Arial"), 10, true, false};
    // 10 points are 200 twips: a line of ten digits lies between four and eight ems.
    const double zehn = m.BreiteTwips(normal, QStringLiteral("0123456789"));
    EXPECT_GT(zehn, 800.0);
    EXPECT_LT(zehn, 1600.0);
    EXPECT_GT(m.BreiteTwips(fett, QStringLiteral("Summe")), m.BreiteTwips(normal, QStringLiteral("Summe")));
    // Twice the size, twice the width (within a twip: the metrics are not hinted to pixels).
    EXPECT_NEAR(m.BreiteTwips(mf::Schrift{QStringLiteral("Arial"), 20, false, false}, QStringLiteral("Summe")),
                2 * m.BreiteTwips(normal, QStringLiteral("Summe")), 1.0);
    const QString t = QStringLiteral("Bezeichnung, Lieferant");
    // The cut is the longest prefix that fits: it stays within 1000 twips, and one character more
    // would not.
    const QString cut = mf::FitTextToWidth(QStringLiteral("Arial"), 10, false, false, t, 1000);
    EXPECT_TRUE(t.startsWith(cut));
    EXPECT_LE(m.BreiteTwips(normal, cut), 1000.0);
    EXPECT_GT(m.BreiteTwips(normal, t.left(cut.size() + 1)), 1000.0);
}

using PeriodText = CalcProgram;

// GetPeriodText(n) reads the n-th wage slip whose HabeWBKB is set, so 1 reaches slip 2 and 2
// reaches slip 3. Slip 1 has no flat rate and never counts. Dates lose their year. A missing start
// date and a Bis text that is no date leave " - ". There is no third such slip, so 3 gives an
// empty string.
TEST_F(PeriodText, NthWageSlipWithFlatRate)
{
    // The date box never takes "kein": an old or damaged file's stored text that is no date.
    Store(QStringLiteral("EinkNsaVon|1=01.01.2014\nEinkNsaBis|1=30.06.2014\n"
                         "HabeWBKB|2=1\nEinkNsaVon|2=01.07.2014\nEinkNsaBis|2=31.12.2014\n"
                         "HabeWBKB|3=1\nEinkNsaBis|3=kein\n"),
          calc::Eingabe::Gespeichert);
    EXPECT_EQ(mf::GetPeriodText(1), QStringLiteral("01.07. - 31.12."));
    EXPECT_EQ(mf::GetPeriodText(2), QStringLiteral(" - "));
    EXPECT_EQ(mf::GetPeriodText(3), QString());
}

}  // namespace
