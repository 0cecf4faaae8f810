#pragma once
// Remembered values and their checking mode. A value may be kept from one read to the next only
// when its computation is listed below as pure: the key it is kept under covers everything it
// reads, by construction. Nothing else is remembered. Whether a key really does is checked here:
// with PELLINOR_CACHE_CHECK=1 in the environment (every test runs so), each value served from
// memory is computed again and compared, and a difference writes the value's name and both
// values to stderr and ends the program.

#include "clsKeys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace CacheCheck {

// The computations whose values may be remembered.
enum class Pure {
    // MaskInstances::InstanceKeys within one assessment run (Instanztabelle): kept under the
    // mask's name for the run's length, in which nothing adds, removes or renames an instance.
    InstanceKeys,
    // The registry table's entry of a name (WFGetter): the table is generated and never changes.
    TableEntry,
    // The mask table's index (MaskTable.h): kept by the table's own methods, the only ones that
    // change its records.
    MaskIndex,
    // The engine's results of a check run (modPlausible::Pruefdurchlauf): handed from the run that
    // starts the check to its routines; the routines write no input of the engine, and every
    // member is compared with a new run.
    Pruefberechnung,
    // The compiled schema of an export (XsdPruefung), kept under the schema file's whole text;
    // every check with it is made again with a newly compiled schema and the answers compared.
    Schema,
};

// Whether PELLINOR_CACHE_CHECK=1 (read once).
bool On();

// Writes the computation, the name and both values to stderr and aborts.
[[noreturn]] void Differs(Pure computation, QStringView name, const QString& remembered, const QString& fresh);

inline QString Describe(const clsKeys& keys)
{
    return QLatin1Char('[') + keys.Items().join(QLatin1String(", ")) + QLatin1Char(']');
}
inline QString Describe(int n)
{
    return QString::number(n);
}
inline QString Describe(const QList<int>& list)
{
    QStringList parts;
    for (int n : list)
        parts.append(QString::number(n));
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}
inline QString Describe(const void* p)
{
    return QString::number(reinterpret_cast<quintptr>(p), 16);
}

// The remembered value of `name`; in checking mode only after `compute()` gave the same.
template <class Value, class Compute>
const Value& Served(Pure computation, QStringView name, const Value& remembered, Compute compute)
{
    if (On()) {
        const Value fresh = compute();
        if (!(fresh == remembered))
            Differs(computation, name, Describe(remembered), Describe(fresh));
    }
    return remembered;
}

}  // namespace CacheCheck
