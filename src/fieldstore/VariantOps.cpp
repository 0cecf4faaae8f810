/*
 * Implements the comparisons and arithmetic of VariantOps.h. Each public function first passes
 * both sides through ValueOf and returns on Null before anything else. Add, Sub and Mul share
 * Arith, which settles text joining, Empty and dates, then picks the result type from the
 * operands' types.
 */
#include "VariantOps.h"

#include "Conversion.h"
#include "VbError.h"

#include <cmath>

namespace vb {

namespace {

// Empty reads as 0. Any other value goes through CDbl, which is where a text that spells no number
// raises.
double Num(const Variant& v)
{
    if (v.isEmpty())
        return 0.0;
    return CDbl(v);
}

int Sign(int d)
{
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// Boolean and Empty count as integral, so Empty - Integer 3 stays Integer -3 rather than becoming
// a Double.
bool IsIntegral(const Variant& v)
{
    return v.type() == VarType::Integer || v.type() == VarType::Long || v.isBoolean() || v.isEmpty();
}

// The result of integral arithmetic: Integer, Long while it fits, else Double.
Variant IntegralResult(double r, const Variant& a, const Variant& b)
{
    // The narrow type is kept only when neither side is Long. Integer 30000 + Integer 30000 =
    // 60000 is past 32767 and becomes Long. A Long result beyond 32 bits becomes Double.
    const bool bothSmall = (a.type() != VarType::Long && b.type() != VarType::Long);
    if (bothSmall && r >= -32768.0 && r <= 32767.0)
        return Variant::Integer(static_cast<std::int16_t>(r));
    if (r >= -2147483648.0 && r <= 2147483647.0)
        return Variant::Long(static_cast<std::int32_t>(r));
    return Variant(r);
}

enum class Op { Add, Sub, Mul };

Variant Arith(Op op, const Variant& ain, const Variant& bin)
{
    const Variant a = ValueOf(ain);
    const Variant b = ValueOf(bin);
    if (a.isNull() || b.isNull())
        return Variant::Null();
    if (op == Op::Add) {
        if (a.isString() && b.isString())
            return Variant(a.stringValue() + b.stringValue());
        if (a.isEmpty() && b.isString())
            return b;
        if (b.isEmpty() && a.isString())
            return a;
    }
    // Empty with Empty gives Integer 0 for all three operations, before any conversion.
    if (a.isEmpty() && b.isEmpty())
        return Variant::Integer(0);
    const double x = Num(a);
    const double y = Num(b);
    double r = 0;
    switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Sub: r = x - y; break;
    case Op::Mul: r = x * y; break;
    }
    // A date plus or minus days is a date; the difference of two dates is a number of days.
    if ((a.isDate() || b.isDate()) && op != Op::Mul && !(op == Op::Sub && a.isDate() && b.isDate()))
        return Variant::Date(r);
    // Date minus date reaches this point but is not integral, so it yields a Double: Date 45000 -
    // Date 44970 is Double 30.
    if (IsIntegral(a) && IsIntegral(b))
        return IntegralResult(r, a, b);
    return Variant(r);
}

}  // namespace

std::optional<int> Compare(const Variant& ain, const Variant& bin)
{
    const Variant a = ValueOf(ain);
    const Variant b = ValueOf(bin);
    if (a.isNull() || b.isNull())
        return std::nullopt;
    if (a.isEmpty() && b.isEmpty())
        return 0;
    // QString::compare with no case option compares code units, so "a" sorts after "B". Sign cuts
    // its result down to -1, 0 or 1.
    if (a.isString() && b.isString())
        return Sign(a.stringValue().compare(b.stringValue()));
    // Empty next to a text stands for "", so it equals "" and is less than any other text.
    if (a.isString() && b.isEmpty())
        return a.stringValue().isEmpty() ? 0 : 1;
    if (a.isEmpty() && b.isString())
        return b.stringValue().isEmpty() ? 0 : -1;
    if (a.isString())
        return 1;    // a number is less than a text
    if (b.isString())
        return -1;
    const double x = Num(a);
    const double y = Num(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// A Null side leaves c empty, so each of these is false, Ne included.
bool Eq(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c == 0; }
bool Ne(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c != 0; }
bool Lt(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c < 0; }
bool Le(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c <= 0; }
bool Gt(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c > 0; }
bool Ge(const Variant& a, const Variant& b) { auto c = Compare(a, b); return c && *c >= 0; }

Variant Add(const Variant& a, const Variant& b) { return Arith(Op::Add, a, b); }
Variant Sub(const Variant& a, const Variant& b) { return Arith(Op::Sub, a, b); }
Variant Mul(const Variant& a, const Variant& b) { return Arith(Op::Mul, a, b); }

Variant Div(const Variant& ain, const Variant& bin)
{
    const Variant a = ValueOf(ain);
    const Variant b = ValueOf(bin);
    if (a.isNull() || b.isNull())
        return Variant::Null();
    const double y = Num(b);
    // An Empty or zero divisor raises 11. A Null side has already returned, so Null / 0 gives
    // Null.
    if (y == 0.0)
        Raise(ErrDivByZero);
    // The quotient is always a Double, even for 6 / 3.
    return Variant(Num(a) / y);
}

Variant Neg(const Variant& ain)
{
    const Variant a = ValueOf(ain);
    if (a.isNull())
        return a;
    if (a.isEmpty())
        return Variant::Integer(0);
    // Passing a twice keeps Integer where it fits. Negating Integer -32768 gives 32768, which no
    // longer fits and becomes Long.
    if (IsIntegral(a))
        return IntegralResult(-Num(a), a, a);
    if (a.isDate())
        return Variant::Date(-a.doubleValue());
    return Variant(-Num(a));
}

Variant Concat(const Variant& ain, const Variant& bin)
{
    const Variant a = ValueOf(ain);
    const Variant b = ValueOf(bin);
    // Only Null on both sides gives Null. A single Null side is joined through TextOf.
    if (a.isNull() && b.isNull())
        return Variant::Null();
    return Variant(TextOf(a) + TextOf(b));
}

}  // namespace vb
