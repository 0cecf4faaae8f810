/*
 * Looks up a page description by number, with a shared blank fallback, and maps the form numbers 1
 * to 3 to their database code and window title.
 */
#include "FormularDefinition.h"

// Pages count from 1, entry 0 being the placeholder. Outside that range this returns a
// function-static blank A4 whose reference stays valid; with Seiten of size 3, n = 2 is a page and
// n = 3 is blank.
const Seitenbeschreibung& FormularDefinition::SeiteNr(int n) const
{
    static const Seitenbeschreibung leer;
    if (n < 1 || n >= static_cast<int>(Seiten.size()))
        return leer;
    return Seiten[static_cast<size_t>(n)];
}

namespace formularnummern {

QString Kuerzel(long nummer)
{
    switch (nummer) {
    case 1: return QStringLiteral("L1");
    case 2: return QStringLiteral("L1i");
    case 3: return QStringLiteral("L1k");
    default: return QString();
    }
}

QString Titel(long nummer)
{
    switch (nummer) {
    case 1: return QStringLiteral("Arbeitnehmerveranlagung");
    case 2: return QStringLiteral("Beilage L1i zu L1 (Arbeitnehmerveranlagung)");
    case 3: return QStringLiteral("Beilage L1k zu L1 (Arbeitnehmerveranlagung)");
    default: return QString();
    }
}

}  // namespace formularnummern
