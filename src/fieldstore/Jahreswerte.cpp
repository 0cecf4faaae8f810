/*
 * Defines the tax-year index, reads a row at that index without letting an exception escape, and
 * finds a row by name with a binary search over the name-sorted list.
 */
#include "Jahreswerte.h"

#include "VbError.h"
#include "modDaten.h"

#include <QLatin1StringView>
#include <QStringView>
#include <algorithm>

namespace modKonstante {

// The program computes one tax year; a fresh start stands for it until the engine says so.
std::int16_t ParameterJahrIndex = 2014 - ErstesJahr;

void Jahreswerte::IndexAusserhalb()
{
    vb::Raise(vb::ErrSubscript);
}

double Jahreswerte::ImSteuerjahr() const
{
    try {
        // The error 9 from operator() becomes one log line naming the row and the year, and the
        // result is 0. For example, index 14 logs year 2015.
        return (*this)(ParameterJahrIndex);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modKonstante.ImSteuerjahr: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description() + QStringLiteral(" (")
                                    + QString::fromLatin1(name) + QStringLiteral(", ")
                                    + QString::number(ParameterJahrIndex + ErstesJahr) + QStringLiteral(")"));
        return 0.0;
    }
}

const Jahreswerte* FindeParameter(QStringView name)
{
    const auto liste = Parameterliste();
    // lower_bound relies on Parameterliste being sorted with this same case-sensitive comparison.
    // The test below turns "first row not less than the name" into an exact match.
    const auto it = std::lower_bound(liste.begin(), liste.end(), name, [](const Jahreswerte* p, QStringView n) {
        return QLatin1StringView(p->name).compare(n, Qt::CaseSensitive) < 0;
    });
    if (it == liste.end() || QLatin1StringView((*it)->name) != name)
        return nullptr;
    return *it;
}

}  // namespace modKonstante
