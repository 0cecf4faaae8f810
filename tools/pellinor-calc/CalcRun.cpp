#include "CalcRun.h"

#include "Conversion.h"
#include "clsBerechnung.h"

namespace calc {

QString ValueText(const vb::Variant& value)
{
    switch (value.type()) {
    case vb::VarType::Boolean:
        return value.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case vb::VarType::Integer:
    case vb::VarType::Long:
        return QString::number(value.longValue());
    case vb::VarType::Double: {
        const double d = value.doubleValue();
        // -0 is what a difference of equal amounts can leave; it reads as 0.
        return d == 0.0 ? QStringLiteral("0") : QString::number(d, 'g', 15);
    }
    default:
        return vb::TextOf(value);
    }
}

QStringList ResultLines(clsBerechnung& engine)
{
    QStringList lines;
    for (const auto& entry : clsBerechnung::MemberTable().Entries()) {
        // The table also lists the read-only computed values (form codes and the like); the
        // result members are the entries that can be written.
        if (entry.let == nullptr)
            continue;
        lines.append(entry.name + QLatin1Char('=') + ValueText(entry.get(engine, entry, {})));
    }
    return lines;
}

clsBerechnung& RunAssessment()
{
    clsBerechnung& engine = modDaten::NeueBerechnung();
    engine.BerechnungHauptebene();
    return engine;
}

}  // namespace calc
