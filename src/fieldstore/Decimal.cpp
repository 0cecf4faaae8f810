#include "Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vb::decimal {

namespace {

// The 15 significant digits of |x| without printing it: |x| × 10^(14 − e) in the wider long
// double is within far less than 10^-4 of its exact value, so rounding it to the nearest whole
// number gives the digits printf gives, unless the product lies that close to a half; then, and
// for exponents beyond the table, the caller prints.
bool SplitQuick(double ax, std::uint64_t& digits, int& exponent)
{
    static const long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                          1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                          1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    int e = static_cast<int>(std::floor(std::log10(ax)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - e;
        if (k > 27 || k < -27)
            return false;
        const long double p = k >= 0 ? static_cast<long double>(ax) * kPowers[k]
                                     : static_cast<long double>(ax) / kPowers[-k];
        const long double whole = std::floor(p);
        const long double frac = p - whole;
        if (std::fabs(frac - 0.5L) < 1e-4L)
            return false;
        std::uint64_t m = static_cast<std::uint64_t>(whole) + (frac > 0.5L ? 1 : 0);
        // log10 guessed one too high. Judged on the unrounded value: 9999999999999.99 has a log10
        // that rounds up to 13, and its digits at that guess round up to 10^14, which looked like
        // fifteen digits and made the upper amount limit 10^13.
        if (p < 1e14L) {
            --e;
            continue;
        }
        if (m >= 1000000000000000ull) {
            if (m == 1000000000000000ull && p < 1e15L) {   // rounded up to the next power
                m = 100000000000000ull;
                ++e;
            } else {   // log10 guessed one too low
                ++e;
                continue;
            }
        }
        digits = m;
        exponent = e;
        return true;
    }
    return false;
}

}  // namespace

Digits Split(double x)
{
    Digits d;
    d.negative = std::signbit(x) && x != 0.0;
    if (x == 0.0 || !std::isfinite(x)) {
        d.digits.assign(15, '0');
        return d;
    }
    std::uint64_t m = 0;
    int e = 0;
    if (SplitQuick(std::fabs(x), m, e)) {
        d.digits.assign(15, '0');
        for (int i = 14; i >= 0; --i, m /= 10)
            d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + m % 10);
        d.exponent = e;
        return d;
    }
    // The same text as printf's "%.14e": "d.dddddddddddddde±XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14);
    *res.ptr = '\0';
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

namespace {

// Exact powers of ten as doubles (10^0 … 10^22 are exact).
double PowerOfTen(int n)
{
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return kPowers[n];
}

// Rounding without the decimal digits when the scaled value lies clearly away from a half:
// then the binary and the decimal view agree. Returns false when the slow path must decide.
bool QuickRound(double x, int n, double& result)
{
    if (n < -15 || n > 15)
        return false;
    const double scale = PowerOfTen(n < 0 ? -n : n);
    const double y = n >= 0 ? std::fabs(x) * scale : std::fabs(x) / scale;
    if (!(y < 1e9))
        return false;
    const double whole = std::floor(y);
    const double frac = y - whole;
    if (std::fabs(frac - 0.5) < 1e-6)
        return false;
    const double k = frac > 0.5 ? whole + 1.0 : whole;
    // k and the power of ten are exact, so the division gives the double nearest the decimal.
    const double r = n >= 0 ? k / scale : k * scale;
    result = std::signbit(x) ? -r : r;
    if (result == 0.0)
        result = 0.0;
    return true;
}

// Rounding (or cutting, `cut`) on the 15 digits as a whole number when SplitQuick finds them:
// the kept digits are again a whole number below 2^53, and dividing it by the exact power of
// ten gives the double nearest the decimal result, which is what composing its text gives.
// Returns false when the text must decide.
bool DigitRound(double x, int n, Mode mode, bool cut, double& result)
{
    static constexpr std::uint64_t kTens[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull};
    if (n < 0 || n > 15)
        return false;
    std::uint64_t m = 0;
    int e = 0;
    if (!SplitQuick(std::fabs(x), m, e))
        return false;
    const int drop = 15 - (e + 1 + n);   // digits behind the cut
    double r = 0;
    if (drop <= 0) {
        // Nothing behind the cut: the value of the 15 digits themselves.
        const int scale = 14 - e;
        if (scale < 0 || scale > 22)
            return false;
        r = static_cast<double>(m) / PowerOfTen(scale);
    } else if (drop < 15 || (drop == 15 && !cut)) {
        const std::uint64_t p = kTens[drop];
        std::uint64_t q = m / p;
        if (!cut) {
            const std::uint64_t rest = m % p;
            const std::uint64_t half = p / 2;
            if (rest > half || (rest == half && (mode == Mode::HalfAwayFromZero || (q & 1) != 0)))
                ++q;
        }
        r = static_cast<double>(q) / PowerOfTen(n);
    }
    result = r == 0.0 ? 0.0 : (std::signbit(x) ? -r : r);
    return true;
}

}  // namespace

double Round(double x, int n, Mode mode)
{
    if (x == 0.0 || !std::isfinite(x))
        return x;
    double quick = 0;
    if (QuickRound(x, n, quick))
        return quick;
    if (DigitRound(x, n, mode, false, quick))
        return quick;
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
    double quick = 0;
    if (DigitRound(x, n, Mode::HalfAwayFromZero, true, quick))
        return quick;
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
