#pragma once
// Texts as people type them into a year box, with what the one year rule makes of each. The
// rule itself, the mask's box for a date or a year and the export library's year elements run
// this table.

#include <ostream>

namespace jahrestexte {

struct Zeile {
    const char* text;
    int jahr;             // 0: refused
    const char* befund;   // the finding on a refusal
};

inline void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << '"' << z.text << '"';
}

inline constexpr Zeile kZeilen[] = {
    {"2014", 2014, nullptr},
    {"1901", 1901, nullptr},
    {"2099", 2099, nullptr},
    {" 2013 ", 2013, nullptr},
    {"-1", 0, "Das Jahr „-1“ liegt nicht zwischen 1901 und 2099."},
    {"50", 0, "Das Jahr „50“ liegt nicht zwischen 1901 und 2099."},
    {"999", 0, "Das Jahr „999“ liegt nicht zwischen 1901 und 2099."},
    {"0999", 0, "Das Jahr „0999“ liegt nicht zwischen 1901 und 2099."},
    {"1900", 0, "Das Jahr „1900“ liegt nicht zwischen 1901 und 2099."},
    {"2100", 0, "Das Jahr „2100“ liegt nicht zwischen 1901 und 2099."},
    {"+2014", 0, "Das Jahr „+2014“ liegt nicht zwischen 1901 und 2099."},
    {"02014", 0, "Das Jahr „02014“ liegt nicht zwischen 1901 und 2099."},
    {"2014,5", 0, "„2014,5“ ist keine Jahreszahl. Erwartet werden vier Ziffern, zum Beispiel 2014."},
    {"2.014", 0, "„2.014“ ist keine Jahreszahl. Erwartet werden vier Ziffern, zum Beispiel 2014."},
    {"1e3", 0, "„1e3“ ist keine Jahreszahl. Erwartet werden vier Ziffern, zum Beispiel 2014."},
    {"zwanzig", 0, "„zwanzig“ ist keine Jahreszahl. Erwartet werden vier Ziffern, zum Beispiel 2014."},
};

}  // namespace jahrestexte
