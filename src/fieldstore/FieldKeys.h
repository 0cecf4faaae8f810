#pragma once
// Field and mask keys. A field of an instance of a repeatable mask is keyed by the field name,
// "|" and the instance number ("NameKind|2"); a mask instance by the mask key, "|" and the
// number ("Kind|2"); nested instances carry one suffix per level ("Inner|2|1").

#include <QString>

namespace modMaske {

// Splits key at its first "|": name gets the part before it, suffix "|" and the rest
// ("" when the key has no "|").
void ZerlegeKey(const QString& key, QString& name, QString& suffix);

// The key up to its first "|". A key without "|" comes back unchanged and, unless quiet,
// logs a warning.
QString KeyOhneSuffix(const QString& key, bool quiet = false);

// The name up to its first "|" without copying it (quiet: a name without "|" is whole).
inline QStringView NameOhneSuffix(const QString& name)
{
    const qsizetype bar = name.indexOf(QLatin1Char('|'));
    return bar < 0 ? QStringView(name) : QStringView(name).left(bar);
}

}  // namespace modMaske
