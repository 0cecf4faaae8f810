/*
 * Enforces a repeatable mask's MultipleMax. The template's record is looked up by its exact name,
 * and the instances already under the key prefix are counted through the mask table. If the new
 * instances would take the count past the limit, masks::ErrMultipleMax is raised.
 */
#include "MaskLimits.h"

#include "MaskData.h"
#include "MaskTable.h"
#include "VbError.h"

namespace modMaske {

namespace {

const BaumKnoten* Record(const QString& key)
{
    const int i = modDaten::Maskentabelle().Finde(key);
    return i < 0 ? nullptr : &modDaten::Maskentabelle()[i];
}

}  // namespace

QString MultipleMaxText(const QString& templateKey)
{
    const BaumKnoten* r = Record(templateKey);
    const QString maske = r == nullptr || r->Caption.isEmpty() ? templateKey : r->Caption;
    const int max = r == nullptr ? 0 : r->MultipleMax;
    return QStringLiteral("Von der Maske \"%1\" können höchstens %2 Einträge angelegt werden.").arg(maske).arg(max);
}

void PruefeInstanzAnzahl(const QString& templateKey, const QString& prefix, int neue)
{
    const BaumKnoten* r = Record(templateKey);
    if (r == nullptr || !(r->Multiple || r->MultipleMultiple) || r->MultipleMax <= 0 || neue <= 0)
        return;
    if (modDaten::Maskentabelle().AnzahlMitPraefix(prefix) + neue > r->MultipleMax)
        vb::Raise(masks::ErrMultipleMax, MultipleMaxText(templateKey));
}

void PruefeMultipleMax(const QString& templateKey, const QString& newKey)
{
    const qsizetype bar = newKey.lastIndexOf(QLatin1Char('|'));
    // For "Kind|3", bar is 4 and the prefix is "Kind|". "Inner|2|" ends in "|" and "Kind" has
    // none, so neither is checked.
    if (bar < 0 || bar + 1 == newKey.size())
        return;
    PruefeInstanzAnzahl(templateKey, newKey.left(bar + 1), 1);
}

}  // namespace modMaske
