#pragma once
// Texts as people type them into an amount box, or as an accounting program or the tax portal
// writes them into an import file, with what the one amount rule makes of each: the value, or a
// refusal and why. Every door an amount comes in by runs this table: the rule itself, the mask's
// amount box, the forms window's amount boxes, the imports, the wage slips, the wizard, the
// export library's check and the tools. The rows marked jedeTuer are also typed at the doors
// that are slow to drive (a whole export per row).

#include <ostream>

namespace betragstexte {

enum class Ergebnis { Betrag, KeinBetrag, ZuGross };

struct Zeile {
    const char* text;
    Ergebnis ergebnis;
    double wert;          // for Ergebnis::Betrag
    const char* warum;
    bool jedeTuer = false;   // typed at every door, the slow ones too
};

// The row's text in a failure message, instead of its bytes.
inline void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << '"' << z.text << "\" (" << z.warum << ')';
}

inline constexpr double kHoechst = 9'999'999'999'999.99;

inline constexpr bool kJedeTuer = true;

inline constexpr Zeile kZeilen[] = {
    // as people write amounts, each typed at every door
    {"60.000,-", Ergebnis::Betrag, 60000, "whole euros the usual way", kJedeTuer},
    {"60.000,--", Ergebnis::Betrag, 60000, "whole euros as the program prints them", kJedeTuer},
    {"1.200,-", Ergebnis::Betrag, 1200, "whole euros with a thousands point", kJedeTuer},
    {"1.200,--", Ergebnis::Betrag, 1200, "whole euros with two dashes", kJedeTuer},
    {"250,-", Ergebnis::Betrag, 250, "whole euros without a point", kJedeTuer},
    {"12,-", Ergebnis::Betrag, 12, "whole euros, two digits", kJedeTuer},
    {"180,-", Ergebnis::Betrag, 180, "whole euros, three digits", kJedeTuer},
    {"5,-", Ergebnis::Betrag, 5, "whole euros, one digit", kJedeTuer},
    {"€ 12", Ergebnis::Betrag, 12, "a euro sign in front", kJedeTuer},
    {"1200-", Ergebnis::KeinBetrag, 0, "a minus behind is no sign", kJedeTuer},
    {"1.200,00-", Ergebnis::KeinBetrag, 0, "a minus behind the cents is no sign", kJedeTuer},
    {"1.200,---", Ergebnis::KeinBetrag, 0, "three dashes", false},
    {"5-", Ergebnis::KeinBetrag, 0, "a minus behind one digit", false},
    {"-5,-", Ergebnis::Betrag, -5, "whole euros with a sign in front", false},
    {",-", Ergebnis::KeinBetrag, 0, "whole euros without a digit", false},
    {"-,--", Ergebnis::KeinBetrag, 0, "a sign and whole euros without a digit", false},
    {"5,-5", Ergebnis::KeinBetrag, 0, "a dash among the cents", false},
    {"0.123", Ergebnis::KeinBetrag, 0, "a first group 0 is no thousands group", kJedeTuer},
    {"01.234", Ergebnis::KeinBetrag, 0, "a first group with a leading zero", kJedeTuer},
    {"0.000,50", Ergebnis::KeinBetrag, 0, "a first group 0 before cents", false},
    {"1234.56", Ergebnis::KeinBetrag, 0, "a decimal point after four digits", kJedeTuer},
    {"(100)", Ergebnis::KeinBetrag, 0, "brackets are no sign", kJedeTuer},
    // what the box has always taken
    {"1.234,56", Ergebnis::Betrag, 1234.56, "thousands point and decimal comma", kJedeTuer},
    {"1234,56", Ergebnis::Betrag, 1234.56, "without thousands point", kJedeTuer},
    {"-5", Ergebnis::Betrag, -5, "a sign in front", kJedeTuer},
    {"1234", Ergebnis::Betrag, 1234, "whole euros"},
    {"1.234", Ergebnis::Betrag, 1234, "one group of three"},
    {"1.234.567,89", Ergebnis::Betrag, 1234567.89, "several groups"},
    {"0,5", Ergebnis::Betrag, 0.5, "cents"},
    {",5", Ergebnis::Betrag, 0.5, "cents without the zero"},
    {"1234,", Ergebnis::Betrag, 1234, "a comma without cents"},
    {"+5", Ergebnis::Betrag, 5, "a plus sign"},
    {"- 5", Ergebnis::Betrag, -5, "a blank after the sign"},
    {" 12,30 ", Ergebnis::Betrag, 12.3, "blanks around"},
    {"\t100\t", Ergebnis::Betrag, 100, "tabs around"},
    {"100 €", Ergebnis::Betrag, 100, "a euro sign behind"},
    {"€ -1.234,50", Ergebnis::Betrag, -1234.5, "a euro sign in front of the sign"},
    {"007", Ergebnis::Betrag, 7, "leading zeros"},
    {"0", Ergebnis::Betrag, 0, "nought"},
    {"1,005", Ergebnis::Betrag, 1.005, "more than two decimals: the box rounds when it shows"},
    {"9.999.999.999.999,99", Ergebnis::Betrag, kHoechst, "the largest amount a form holds"},
    {"-9999999999999,99", Ergebnis::Betrag, -kHoechst, "the largest negative one"},
    {"9999999999999,994", Ergebnis::Betrag, 9999999999999.994, "rounds to the largest"},
    {"00000000000000001", Ergebnis::Betrag, 1, "many leading zeros are no large amount"},
    // numbers of the general reading that are no amount
    {"1e308", Ergebnis::KeinBetrag, 0, "an exponent"},
    {"1E+17", Ergebnis::KeinBetrag, 0, "an exponent as the portal's pages may show one"},
    {"1,5E3", Ergebnis::KeinBetrag, 0, "an exponent after a comma"},
    {"1,5D3", Ergebnis::KeinBetrag, 0, "the other exponent letter"},
    {"&H10", Ergebnis::KeinBetrag, 0, "hexadecimal"},
    {"&O17", Ergebnis::KeinBetrag, 0, "octal"},
    {"(5)", Ergebnis::KeinBetrag, 0, "brackets"},
    {"31.02.2014", Ergebnis::KeinBetrag, 0, "a date"},
    {"1.2.3", Ergebnis::KeinBetrag, 0, "points between single digits"},
    {"1.5", Ergebnis::KeinBetrag, 0, "a decimal point"},
    {"100.00", Ergebnis::KeinBetrag, 0, "two digits after a point"},
    {"1.234.56", Ergebnis::KeinBetrag, 0, "a short last group"},
    {"1234.567", Ergebnis::KeinBetrag, 0, "a first group of four"},
    {"1.234,5.6", Ergebnis::KeinBetrag, 0, "a point after the comma"},
    {"1,2,3", Ergebnis::KeinBetrag, 0, "two commas"},
    {"1 234,56", Ergebnis::KeinBetrag, 0, "a blank between the digits"},
    {"--5", Ergebnis::KeinBetrag, 0, "two signs"},
    {"-5-", Ergebnis::KeinBetrag, 0, "a sign on both sides"},
    {"€5€", Ergebnis::KeinBetrag, 0, "two euro signs"},
    {"5%", Ergebnis::KeinBetrag, 0, "a per cent sign"},
    {"12abc", Ergebnis::KeinBetrag, 0, "letters after the digits"},
    {"0x10", Ergebnis::KeinBetrag, 0, "C's hexadecimal"},
    {".5", Ergebnis::KeinBetrag, 0, "a point in front"},
    {"1.", Ergebnis::KeinBetrag, 0, "a point at the end"},
    {",", Ergebnis::KeinBetrag, 0, "a comma alone"},
    {"-", Ergebnis::KeinBetrag, 0, "a sign alone"},
    {"€", Ergebnis::KeinBetrag, 0, "a euro sign alone"},
    {"", Ergebnis::KeinBetrag, 0, "nothing"},
    {"   ", Ergebnis::KeinBetrag, 0, "blanks"},
    {"NaN", Ergebnis::KeinBetrag, 0, "no number"},
    {"inf", Ergebnis::KeinBetrag, 0, "no number either"},
    {"zwölf", Ergebnis::KeinBetrag, 0, "a word"},
    // amounts beyond what a form holds
    {"10.000.000.000.000", Ergebnis::ZuGross, 0, "one euro beyond"},
    {"9999999999999,995", Ergebnis::ZuGross, 0, "a half cent beyond: it would show as 10.000.000.000.000,00"},
    {"-10000000000000", Ergebnis::ZuGross, 0, "negative beyond"},
    {"99.999.999.999.999.999,99", Ergebnis::ZuGross, 0, "far beyond"},
    {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000", Ergebnis::ZuGross, 0,
     "more digits than a double holds exactly"},
};

}  // namespace betragstexte
