#include "Erklaerungsarten.h"

#include "Exportbefehle.h"

namespace xmlexport {

Erklaerungsart ErklaerungsartZu(long formNr)
{
    const Exportbefehl* b = ExportbefehlDerNummer(formNr);
    if (!b || b->Portalart.isEmpty())
        return {QStringLiteral(""), QStringLiteral("")};
    // A kind that several returns share (the year's returns, "JAHR_ERKL") is recorded by its
    // name; the kind of one return by that return's code ("SB" is recorded as "U31").
    int teilen = 0;
    for (const Exportbefehl& a : Exportbefehle())
        if (a.Portalart == b->Portalart)
            ++teilen;
    return {b->Portalart, teilen > 1 ? b->Portalart : b->Code};
}

long FormNrZu(const QString& codeOderArt)
{
    if (codeOderArt.isEmpty())
        return 0;
    if (const Exportbefehl* b = ExportbefehlZu(codeOderArt))
        return b->Formular;
    for (const Exportbefehl& b : Exportbefehle())
        if (!b.Portalart.isEmpty() && codeOderArt.compare(b.Portalart, Qt::CaseInsensitive) == 0)
            return b.Formular;
    return 0;
}

}  // namespace xmlexport
