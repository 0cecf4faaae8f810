// The corporate return K1 with its annexes K10, K11, K12 and the group annex K1g, and the
// partner-share declaration Verf60. Rows and boxes come from the element tables; here stand the
// header before the representative and where each annex is read from.

#include "Exportrahmen.h"

#include "Formularquelle.h"
#include "clsTaxFormsContent.h"
#include "modXML.h"

namespace modXML {

namespace {

using xmlexport::ElementZeile;
using xmlexport::Lauf;

constexpr long kK1 = 47;
constexpr long kVerf60 = 26;

// The main form's rows; the office code comes from its box, read once.
std::function<std::optional<QString>(const ElementZeile&)> Hauptformular(Lauf& l)
{
    return [&l](const ElementZeile& z) -> std::optional<QString> {
        if (QLatin1String(z.Umwandlung) == QLatin1String("finanzamtskuerzel"))
            return l.amtskuerzel;
        return l.q.GetU30Value(QString::fromLatin1(z.Kasten));
    };
}

// An annex goes out whole, read from the window's kept texts when the window has left it, else
// from its content; the source is chosen once, so that no annex mixes the two.
void Anlage(Lauf& l, long formNr, const xmlexport::Abschnitt& teil)
{
    const bool gehalten = l.q.FormularAngezeigt(static_cast<int>(formNr));
    const clsTaxFormSpecific* inhalt = gehalten ? nullptr : l.q.Inhalt().GetSpecificFormObject(formNr, 0);
    l.Sende(teil, 0, [&](const ElementZeile& z) -> std::optional<QString> {
        return l.q.GetForeignValue(gehalten, QString::fromLatin1(z.Kasten), static_cast<int>(formNr), inhalt);
    });
}

// The group annex, after K12.
void K1gWerte(Lauf& l)
{
    Anlage(l, 51, xmlexport::abschnitt::K1_K1g);
}

// The window shows neither form: its content is the form the run reads.
std::function<void(Formularquelle&)> Zeige(long formNr)
{
    return [formNr](Formularquelle& q) {
        if (!q.HatDefinition(formNr))
            q.GenericTaxFromClick(formNr, 0, false);
    };
}

}  // namespace

Exportergebnis XMLExportK1(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    xmlexport::Rahmen r;
    r.formCode = QStringLiteral("K1");
    r.formNr = kK1;
    r.formName = QStringLiteral("K1");
    r.vorschritt = Zeige(kK1);
    r.sektionen = [](Lauf& l) {
        namespace teil = xmlexport::abschnitt;
        l.amtskuerzel = FinanzamtKuerzel(l.q.GetU30Value(QStringLiteral("FaKuerzel")));
        // The tax number and the office code go before the representative.
        l.Sende(teil::K1_Kopf, 0, Hauptformular(l));
        l.Vertreter();
        l.Sende(teil::K1_Erklaerung, 0, Hauptformular(l));
        Anlage(l, 48, teil::K1_K10);
        Anlage(l, 49, teil::K1_K11);
        Anlage(l, 50, teil::K1_K12);
        K1gWerte(l);
    };
    return xmlexport::Exportiere(FileName, q, o, r);
}

Exportergebnis XMLExportVerf60(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    xmlexport::Rahmen r;
    r.formCode = QStringLiteral("Verf60");
    r.formNr = kVerf60;
    r.formName = QStringLiteral("Verf60");
    // Its one number box is the number as typed; the library reads it whole.
    r.steuernummerKasten.clear();
    r.vorschritt = Zeige(kVerf60);
    r.sektionen = [](Lauf& l) {
        l.amtskuerzel = FinanzamtKuerzel(l.q.GetU30Value(QStringLiteral("FaKuerzel")));
        // The form has its tax number in one box.
        l.Vertreter({QStringLiteral("Steuernummer")});
        l.Sende(xmlexport::abschnitt::Verf60_Verf60, 0, Hauptformular(l));
    };
    return xmlexport::Exportiere(FileName, q, o, r);
}

}  // namespace modXML
