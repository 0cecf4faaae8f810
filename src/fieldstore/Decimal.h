#pragma once
// Decimal view of a double. Amounts are doubles, but every rounding of the program works on
// the decimal value the user sees: the double written with 15 significant digits, which drops
// the binary noise (42,50 × 0,19 is 8,075, not 8,07499999…).

#include <string>

namespace vb::decimal {

// |x| written as 15 significant digits: digits "d0d1…d14" and the power of ten of d0.
struct Digits {
    bool negative = false;
    std::string digits;   // exactly 15 characters '0'..'9'; all zeros for 0
    int exponent = 0;     // value = 0.d0d1… × 10^(exponent + 1)
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Digits Split(double x);

enum class Mode { HalfAwayFromZero, HalfEven };

// x rounded to n decimals (n < 0 rounds to tens, hundreds …) by its decimal value.
double Round(double x, int n, Mode mode = Mode::HalfAwayFromZero);

// x cut (not rounded) towards zero to n decimals, by its decimal value.
double Truncate(double x, int n);

// The digits of |x| rounded to `decimals` places, as integer part and fraction part
// ("1234", "50" for 1234.5 at 2). The integer part is "0" for values below 1.
struct Fixed {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool isZero() const;
};
Fixed ToFixed(double x, int decimals, Mode mode = Mode::HalfAwayFromZero);

}  // namespace vb::decimal
