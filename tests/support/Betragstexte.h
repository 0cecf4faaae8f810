#pragma once
// Texts as people type them into an amount box, or as an accounting program or the tax portal
// writes them into an import file, with what the one amount rule makes of each: the value, or a
// refusal and why. The amount box, the tools and the imports each run this table.

#include <ostream>

namespace betragstexte {

enum class Ergebnis { Betrag, KeinBetrag, ZuGross };

struct Zeile {
    const char* text;
    Ergebnis ergebnis;
    double wert;          // for Ergebnis::Betrag
    const char* warum;
};

// The row's text in a failure message, instead of its bytes.
inline void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << '"' << z.text << "\" (" << z.warum << ')';
}

inline constexpr double kHoechst = 9'999'999'999'999.99;

inline constexpr Zeile kZeilen[] = {
    // what the box has always taken
    {"1.234,56", Ergebnis::Betrag, 1234.56, "thousands point and decimal comma"},
    {"1234,56", Ergebnis::Betrag, 1234.56, "without thousands point"},
    {"-5", Ergebnis::Betrag, -5, "a sign in front"},
    {"1234", Ergebnis::Betrag, 1234, "whole euros"},
    {"1.234", Ergebnis::Betrag, 1234, "one group of three"},
    {"1.234.567,89", Ergebnis::Betrag, 1234567.89, "several groups"},
    {"0,5", Ergebnis::Betrag, 0.5, "cents"},
    {",5", Ergebnis::Betrag, 0.5, "cents without the zero"},
    {"1234,", Ergebnis::Betrag, 1234, "a comma without cents"},
    {"+5", Ergebnis::Betrag, 5, "a plus sign"},
    {"5-", Ergebnis::Betrag, -5, "a sign behind, as accounting programs export credits"},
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
    {"1234.56", Ergebnis::KeinBetrag, 0, "a decimal point after four digits"},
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
