#include "Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vb::decimal {

Digits Split(double x)
{
    Digits d;
    d.negative = std::signbit(x) && x != 0.0;
    if (x == 0.0 || !std::isfinite(x)) {
        d.digits.assign(15, '0');
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    // buf: "d.dddddddddddddde±XX"
    d.digits.reserve(15);
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 14);
    d.exponent = std::atoi(buf + 17);
    return d;
}

namespace {

// Rounds the digit string to `keep` leading digits. Returns the rounded digits (possibly one
// longer after a carry) and whether a carry added a leading digit.
std::string RoundDigits(const std::string& digits, int keep, Mode mode, bool& carried)
{
    carried = false;
    if (keep >= static_cast<int>(digits.size()))
        return digits;
    if (keep < 0)
        return std::string();
    std::string kept = digits.substr(0, keep);
    const char next = digits[keep];
    bool up = false;
    if (next > '5') {
        up = true;
    } else if (next == '5') {
        if (mode == Mode::HalfAwayFromZero) {
            up = true;
        } else {
            const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
            const bool lastOdd = keep > 0 && ((kept.back() - '0') % 2 == 1);
            up = restNonZero || lastOdd;
        }
    }
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            carried = true;
        }
    }
    return kept;
}

double Compose(bool negative, const std::string& digits, int exponentOfFirst)
{
    if (digits.empty() || digits.find_first_not_of('0') == std::string::npos)
        return 0.0;
    std::string text;
    if (negative)
        text.push_back('-');
    text.push_back(digits[0]);
    text.push_back('.');
    text.append(digits, 1, std::string::npos);
    text.push_back('e');
    text += std::to_string(exponentOfFirst);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double Round(double x, int n, Mode mode)
{
    if (x == 0.0 || !std::isfinite(x))
        return x;
    const Digits d = Split(x);
    const int keep = d.exponent + 1 + n;   // digits that stay in front of the cut
    if (keep >= 15)
        return Compose(d.negative, d.digits, d.exponent);
    if (keep < 0)
        return 0.0;
    bool carried = false;
    const std::string kept = RoundDigits(d.digits, keep, mode, carried);
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos)
        return 0.0;
    return Compose(d.negative, kept, carried ? d.exponent + 1 : d.exponent);
}

double Truncate(double x, int n)
{
    if (x == 0.0 || !std::isfinite(x))
        return x;
    const Digits d = Split(x);
    const int keep = d.exponent + 1 + n;
    if (keep >= 15)
        return Compose(d.negative, d.digits, d.exponent);
    if (keep <= 0)
        return 0.0;
    return Compose(d.negative, d.digits.substr(0, keep), d.exponent);
}

bool Fixed::isZero() const
{
    return integer.find_first_not_of('0') == std::string::npos
        && fraction.find_first_not_of('0') == std::string::npos;
}

Fixed ToFixed(double x, int decimals, Mode mode)
{
    Fixed f;
    if (decimals < 0)
        decimals = 0;
    const Digits d = Split(x);
    f.negative = d.negative;
    if (d.isZero()) {
        f.integer = "0";
        f.fraction.assign(decimals, '0');
        return f;
    }
    // Position of the decimal point inside the digit string: after (exponent + 1) digits.
    const int point = d.exponent + 1;
    const int keep = point + decimals;
    bool carried = false;
    std::string kept;
    int newPoint = point;
    if (keep >= 15) {
        kept = d.digits + std::string(keep - 15, '0');
    } else if (keep < 0) {
        kept.clear();
    } else {
        kept = RoundDigits(d.digits, keep, mode, carried);
        if (carried)
            ++newPoint;
    }
    // kept holds the digits of the value × 10^decimals, with newPoint digits before the point.
    if (newPoint <= 0) {
        f.integer = "0";
        std::string frac(-newPoint, '0');
        frac += kept;
        frac.resize(decimals, '0');
        f.fraction = frac;
    } else {
        if (static_cast<int>(kept.size()) < newPoint)
            kept.resize(newPoint, '0');
        f.integer = kept.substr(0, newPoint);
        f.fraction = kept.substr(newPoint);
        f.fraction.resize(decimals, '0');
    }
    const auto firstNonZero = f.integer.find_first_not_of('0');
    f.integer = firstNonZero == std::string::npos ? "0" : f.integer.substr(firstNonZero);
    return f;
}

}  // namespace vb::decimal
