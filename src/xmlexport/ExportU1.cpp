// The annual VAT return U1: every element from the shown U1 form (or its content, as the
// window cannot show it), in the order of its table, the representative after the header.

#include "Exportrahmen.h"
#include "Formularquelle.h"
#include "modXML.h"

namespace modXML {

Exportergebnis XMLExportU1(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    xmlexport::Rahmen r;
    r.formCode = QStringLiteral("U1");
    r.formNr = 18;
    r.formName = QStringLiteral("U1");
    // The window cannot show U1: its content is the form the run reads.
    r.vorschritt = [](Formularquelle& quelle) {
        if (!quelle.HatDefinition(18))
            quelle.GenericTaxFromClick(18, 0, false);
    };
    r.sektionen = [](xmlexport::Lauf& l) {
        auto lese = [&l](const xmlexport::ElementZeile& z) -> std::optional<QString> {
            const QString kasten = QString::fromLatin1(z.Kasten);
            if (QLatin1String(z.Umwandlung) == QLatin1String("finanzamtskuerzel")) {
                l.amtskuerzel = FinanzamtKuerzel(l.q.GetU30Value(kasten));
                return l.amtskuerzel;
            }
            return l.q.GetU30Value(kasten);
        };
        l.Sende(xmlexport::abschnitt::U1_Kopf, 0, lese);
        l.Vertreter();
        l.Sende(xmlexport::abschnitt::U1_Erklaerung, 0, lese);
    };
    return xmlexport::Exportiere(FileName, q, o, r);
}

}  // namespace modXML
