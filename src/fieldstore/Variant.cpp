/*
 * Builds the Variants that have no plain constructor. It compares values by identity and renders
 * them as readable text for tests and log lines.
 */
#include "Variant.h"

#include <ostream>

namespace vb {

Variant Variant::Null() noexcept
{
    // Each factory starts from an Empty default with l_ at 0, then sets only the tag and the one
    // union member it needs.
    Variant v;
    v.t_ = VarType::Null;
    return v;
}

Variant Variant::Integer(std::int16_t i) noexcept
{
    Variant v;
    v.t_ = VarType::Integer;
    // An Integer is kept widened in l_, so longValue() reads Integer and Long alike.
    v.l_ = i;
    return v;
}

Variant Variant::Long(std::int32_t i) noexcept
{
    Variant v;
    v.t_ = VarType::Long;
    v.l_ = i;
    return v;
}

Variant Variant::Date(double serial) noexcept
{
    Variant v;
    v.t_ = VarType::Date;
    v.d_ = serial;
    return v;
}

Variant Variant::Object(VbObject* object) noexcept
{
    Variant v;
    v.t_ = VarType::Object;
    v.o_ = object;
    return v;
}

bool operator==(const Variant& a, const Variant& b) noexcept
{
    // Different tags are never equal here. Integer(5) and Long(5) differ under this operator,
    // unlike under vb::Eq.
    if (a.t_ != b.t_)
        return false;
    switch (a.t_) {
    case VarType::Empty:
    case VarType::Null: return true;
    case VarType::Boolean: return a.b_ == b.b_;
    case VarType::Integer:
    case VarType::Long: return a.l_ == b.l_;
    case VarType::Double:
    case VarType::Date: return a.d_ == b.d_;
    case VarType::String: return a.s_ == b.s_;
    case VarType::Object: return a.o_ == b.o_;
    }
    // Reached only for a tag outside the enumeration.
    return false;
}

QString DebugText(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Boolean: return v.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QStringLiteral("Integer(%1)").arg(v.longValue());
    case VarType::Long: return QStringLiteral("Long(%1)").arg(v.longValue());
    // Seventeen significant digits show a double without loss, so 0.1 prints as
    // Double(0.10000000000000001).
    case VarType::Double: return QStringLiteral("Double(%1)").arg(v.doubleValue(), 0, 'g', 17);
    case VarType::Date: return QStringLiteral("Date(%1)").arg(v.doubleValue(), 0, 'g', 17);
    case VarType::String: return QStringLiteral("String(%1)").arg(v.stringValue());
    case VarType::Object: return QStringLiteral("Object");
    }
    return QString();
}

void PrintTo(const Variant& v, std::ostream* os)
{
    *os << DebugText(v).toStdString();
}

}  // namespace vb
