// The calculator's engine: key sequences and what the display shows afterwards.

#include "Calc.h"

#include <gtest/gtest.h>

namespace {

// A display that records the text Calc::DisplayText builds from each update, together with the
// diagnostic strings for the stack and the memory.
class Anzeige : public CalcAnzeige {
public:
    void DisplayClear() override { text.clear(); }
    void DisplaySet(const QString& va, int SI, QChar OP, bool MV) override { text = Calc::DisplayText(va, SI, OP, MV); }
    void Diagnose(const QString& s, const QString& m) override
    {
        stapel = s;
        speicher = m;
    }
    QString text, stapel, speicher;
};

// Types the keys of a text: digits, "+-*/()=,%", "x" 1/x, "_" +/-, "S" MS, "R" MR, "P" MP,
// "M" MC, "C" clear, "e" in euro, "s" in Schilling.
void Tippen(Calc& c, const char* tasten)
{
    // Characters not in the mapping, such as a space, press no key at all.
    for (const char* p = tasten; *p != '\0'; ++p) {
        const char t = *p;
        if (t >= '0' && t <= '9')
            c.CheckKey(Calc::DigitKey(t - '0'));
        else if (t == 'e')
            c.Euro();
        else if (t == 's')
            c.Schilling();
        else {
            // Every table entry whose character matches calls CheckKey; each character appears
            // only once, so at most one key is pressed.
            static const std::pair<char, int> kMap[] = {
                {'+', Calc::Plus}, {'-', Calc::Minus}, {'*', Calc::Mal}, {'/', Calc::Durch},
                {'(', Calc::KlammerAuf}, {')', Calc::KlammerZu}, {'=', Calc::Gleich}, {',', Calc::Komma},
                {'%', Calc::Prozent}, {'x', Calc::Kehrwert}, {'_', Calc::VorzeichenWechsel}, {'S', Calc::MS},
                {'R', Calc::MR}, {'P', Calc::MP}, {'M', Calc::MC}, {'C', Calc::Loeschen}};
            for (const auto& [z, key] : kMap)
                if (z == t)
                    c.CheckKey(key);
        }
    }
}

struct Rechnung {
    const char* tasten;
    const char* anzeige;
    const char* grund;
};

class Rechnen : public ::testing::TestWithParam<Rechnung> {};

TEST_P(Rechnen, ShowsTheResult)
{
    Anzeige a;
    Calc c;
    c.Init(&a);
    Tippen(c, GetParam().tasten);
    EXPECT_EQ(a.text.toStdString(), GetParam().anzeige) << GetParam().grund;
}

// Traced through the table: 200 + 5 % adds 5 % of 200, giving 210. 2 + 3 * 4 applies precedence to
// give 14. 100 euros at 13.7603 are 1,376.03 Schilling. After "17SPC", MS stores 17 and MP doubles
// the memory to 34. C then clears the display to 0 but keeps the M flag.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Rechnen,
    ::testing::Values(
        Rechnung{"", "0    ", "after a clear"},
        Rechnung{"2+3*4=", "14    ", "precedence"},
        Rechnung{"2*(3+4)=", "14    ", "brackets"},
        Rechnung{"10-4-3=", "3    ", "left to right"},
        Rechnung{"200+5%=", "210    ", "percent of the left operand"},
        Rechnung{"5%", "0  # ", "percent alone"},
        Rechnung{"1/0=", "Error   ", "division by zero"},
        Rechnung{"1/0=5+C", "0    ", "only C leaves the error state"},
        Rechnung{"1/3=", "0.3333333333333    ", "13 decimals"},
        Rechnung{"100000/3=", "33333.3333333333    ", "15 significant digits"},
        Rechnung{"1234567890123456", "123456789012345  # ", "a 16th digit is not taken"},
        Rechnung{"123456789012345,", "123456789012345  # ", "no point after 15 digits"},
        Rechnung{"12,5,", "12.5  # ", "a second point is ignored"},
        Rechnung{"7,5*2=", "15    ", "whole results drop the point"},
        Rechnung{"1+1=,", "2    ", "every result has its point flag"},
        Rechnung{"5+R", "5  + ", "MR while an operator is pending"},
        Rechnung{"(5", "5  # ", "a first bracket only clears"},
        Rechnung{"5_x", "-0.2    ", "sign change, then 1/x"},
        Rechnung{"5+_", "-5  + ", "the sign turns the left operand"},
        Rechnung{"100s", "1376.03    ", "euro in Schilling"},
        Rechnung{"1376,03e", "100    ", "Schilling in euro"},
        Rechnung{"17S+", "17  +M", "the memory flag"},
        Rechnung{"17SPC", "0   M", "MP doubles the memory, which survives C"},
        Rechnung{"2*(0-5)=", "-10    ", "a closed bracket keeps its sign"},
        Rechnung{"999999999999999*10=", "Error   ", "a result beyond 15 digits"},
        Rechnung{"2+3)", "5  + ", "a close without open evaluates and keeps the marker"}));

TEST(Rechner, MemoryDoublingAndRecall)
{
    Anzeige a;
    Calc c;
    c.Init(&a);
    Tippen(c, "17SPC R");
    // After "17SPC", the space presses nothing and R recalls the doubled memory of 34. M then
    // clears the memory to "0".
    EXPECT_EQ(c.GetTos(), 34);
    Tippen(c, "M");
    EXPECT_EQ(c.Memory().Text, QStringLiteral("0"));
}

TEST(Rechner, StartNumbers)
{
    Anzeige a;
    Calc c;
    c.Init(&a);
    // StartNumber accepts a decimal comma; the display shows a point.
    c.StartNumber(QStringLiteral("1234,56"));
    EXPECT_EQ(a.text, QStringLiteral("1234.56    "));
    EXPECT_EQ(c.GetTos(), 1234.56);
    c.Init(&a);
    c.StartNumber(QStringLiteral("-5"));
    // A negative start number keeps only its digits in Text; the sign is carried by SI, here -1.
    EXPECT_EQ(c.Top().Text, QStringLiteral("5"));
    EXPECT_EQ(c.Top().SI, -1);
    EXPECT_EQ(c.GetTos(), -5);
}

TEST(Rechner, ErrorStateHasNoValueAndAFullStackIsAnError)
{
    Anzeige a;
    Calc c;
    c.Init(&a);
    // After the error, GetTos holds no value until Loeschen is pressed. Then "1*" followed by
    // kStapel opening brackets overflows the stack and turns into the error state.
    Tippen(c, "1/0=");
    EXPECT_FALSE(c.GetTos().has_value());
    c.CheckKey(Calc::Loeschen);
    Tippen(c, "1*");
    for (int i = 0; i < Calc::kStapel; ++i)
        Tippen(c, "(");
    EXPECT_TRUE(c.IsError());
    EXPECT_EQ(a.text, QStringLiteral("Error   "));
}

TEST(Rechner, DiagnosticViewHasOneLinePerEntry)
{
    Anzeige a;
    Calc c;
    c.Init(&a);
    Tippen(c, "2+3");
    // After "2+3" the diagnostic view has two lines. The first starts with the value 2 written
    // with fifteen digits on each side of the comma.
    EXPECT_EQ(a.stapel.split(QStringLiteral("\r\n")).size(), 2);
    EXPECT_TRUE(a.stapel.startsWith(QStringLiteral("000000000000002,000000000000000 +1 F >+< ")));
}

}  // namespace
