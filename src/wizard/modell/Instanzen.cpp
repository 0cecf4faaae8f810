/*
 * Lists the instance suffixes of a field's mask ordered by instance number, and reads one
 * instance's stored value, giving an empty Variant when nothing is stored.
 */
#include "Instanzen.h"

#include <algorithm>

namespace assistent {

namespace {

// Reads what follows the last '|' as a number, so "|3" gives 3.
int Nummer(const QString& suffix)
{
    return suffix.mid(suffix.lastIndexOf(QLatin1Char('|')) + 1).toInt();
}

}  // namespace

QStringList Suffixe(const WWCol& feld)
{
    QStringList suffixe;
    // Each mask key keeps its text from the first '|' on, so "Name|3" yields "|3".
    for (const QString& key : feld.GetMaskKeys().Items())
        suffixe.append(key.mid(key.indexOf(QLatin1Char('|'))));
    // Sorting by number rather than by text puts "|10" after "|2"; the stable sort keeps equal
    // numbers in key order.
    std::stable_sort(suffixe.begin(), suffixe.end(), [](const QString& a, const QString& b) { return Nummer(a) < Nummer(b); });
    return suffixe;
}

vb::Variant Wert(const WWCol& feld, const QString& suffix)
{
    const vb::Variant* v = feld.Stored(suffix);
    return v != nullptr ? *v : vb::Variant();
}

}  // namespace assistent
