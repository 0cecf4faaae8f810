/*
 * Turns the year keys into years counted from the stored tax year; with no parameter tables, every
 * other name yields an empty Variant.
 */
#include "JahresParameter.h"

std::optional<int> NurSteuerjahr::JahrAusSchluessel(const QString& name, int steuerJahr)
{
    if (name == QLatin1String("SJ"))
        return steuerJahr;
    if (name == QLatin1String("SJ+1"))
        return steuerJahr + 1;
    // "SJ-" followed by one digit from 1 to 7: "SJ-3" with 2014 gives 2011, while "SJ-0" and
    // "SJ-10" give nothing.
    if (name.size() == 4 && name.startsWith(QLatin1String("SJ-"))) {
        const int back = name.at(3).digitValue();
        if (back >= 1 && back <= 7)
            return steuerJahr - back;
    }
    return std::nullopt;
}

vb::Variant NurSteuerjahr::GetParameterValue(const QString& name, const std::optional<vb::Variant>&, bool) const
{
    if (const auto jahr = JahrAusSchluessel(name, steuerJahr_))
        return vb::Variant(QString::number(*jahr));
    return vb::Variant();
}
