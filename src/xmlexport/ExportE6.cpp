// The partnership return E6 with the partners annex E61, the annexes E6a and E6a-1 of each kind
// of income, the sheets of E6b and the annex E6c. Rows and boxes come from the element tables;
// here stand the rules no table can say: the pre-step, which kinds and sheets go out, their
// indexes, and which sheets continue a property.

#include "Exportrahmen.h"

#include "Formularquelle.h"
#include "XMLExport.h"
#include "modXML.h"

namespace modXML {

namespace {

using xmlexport::ElementZeile;
using xmlexport::Lauf;

constexpr long kE6 = 27;
constexpr long kE61 = 44;
constexpr long kE6c = 45;
constexpr long kErstesE6bBlatt = 34;
constexpr int kE6bBlaetter = 10;

struct Art {
    long formNr;
    const char* code;
};
// The kinds in the order they go out: agriculture and forestry, self-employment, trade.
constexpr Art kE6a[] = {{28, "E6AL+F"}, {30, "E6ASA"}, {32, "E6AGW"}};
constexpr Art kE6a1[] = {{29, "E6A-1L+F"}, {31, "E6A-1SA"}, {33, "E6A-1GW"}};

bool Ist(const char* feld, const char* wert)
{
    return QLatin1String(feld) == QLatin1String(wert);
}

// The rows of an annex: its texts as the window kept them when it left the form, else its
// content.
std::function<std::optional<QString>(const ElementZeile&)> Anlage(Lauf& l, long formNr)
{
    return [&l, formNr](const ElementZeile& z) -> std::optional<QString> {
        const QString text = l.q.GetForeignValueSpecificForm(QString::fromLatin1(z.Kasten), formNr);
        if (Ist(z.Umwandlung, "datumausziffern")) {
            // A date typed with points ("01.03.2014") or a text that is no date goes as typed:
            // the library takes the one and names the other in a finding, where an empty
            // value would leave the date out of a clean file.
            const QString datum = DatumAusZiffern(text);
            return datum.isEmpty() ? text : datum;
        }
        return text;
    };
}

// The partner annex of an E6a-1 pass, in the same instance.
void E6BeteiligteWerte(Lauf& l, long formNr, const QString& code, int index)
{
    l.Sende(xmlexport::abschnitt::E6_Beteiligte, index, Anlage(l, formNr), code);
}

// The E6b sheets. A sheet whose "Einheitswert" is not empty and equals that of the sheet sent
// before it continues that sheet's property: it keeps its index, and its partners are numbered
// on by four. Comparing with the sheet sent before (not the form below, which may be another
// annex or a sheet left out) means the first sheet sent starts a property with index 1 and no
// sheet is numbered on from one that did not go out.
void E6b(Lauf& l)
{
    int index = 0;
    int blattzaehler = 1;
    bool gesendet = false;
    QString letzterEinheitswert;
    for (int blatt = 1; blatt <= kE6bBlaetter; ++blatt) {
        const long formNr = kErstesE6bBlatt + blatt - 1;
        if (!l.q.Angeboten(formNr))
            continue;
        const QString einheitswert = l.q.GetForeignValueSpecificForm(QStringLiteral("Einheitswert"), formNr);
        if (gesendet && !einheitswert.isEmpty() && einheitswert == letzterEinheitswert) {
            ++blattzaehler;
        } else {
            ++index;
            blattzaehler = 1;
        }
        gesendet = true;
        letzterEinheitswert = einheitswert;
        l.Sende(xmlexport::abschnitt::E6_E6b, index, Anlage(l, formNr), QString(), blattzaehler);
    }
}

void E6Sektionen(Lauf& l)
{
    // The office code is read once; the representative goes before the first element.
    l.amtskuerzel = FinanzamtKuerzel(l.q.GetU30Value(QStringLiteral("FaKuerzel")));
    l.Vertreter();
    namespace teil = xmlexport::abschnitt;
    l.Sende(teil::E6_E6, 0, [&l](const ElementZeile& z) -> std::optional<QString> {
        if (Ist(z.Umwandlung, "finanzamtskuerzel"))
            return l.amtskuerzel;
        return l.q.GetU30Value(QString::fromLatin1(z.Kasten));
    });
    l.Sende(teil::E6_E61, 0, Anlage(l, kE61));

    // The kinds sent count from 0 for E6a and from 1 for E6a-1, as the portal has always
    // received them.
    int index = -1;
    for (const Art& art : kE6a) {
        if (!l.q.Angeboten(art.formNr))
            continue;
        ++index;
        l.Sende(teil::E6_E6a, index, Anlage(l, art.formNr), QString::fromLatin1(art.code));
    }
    index = 0;
    for (const Art& art : kE6a1) {
        if (!l.q.Angeboten(art.formNr))
            continue;
        ++index;
        const QString code = QString::fromLatin1(art.code);
        l.Sende(teil::E6_E6a1, index, Anlage(l, art.formNr), code);
        E6BeteiligteWerte(l, art.formNr, code, index);
    }
    E6b(l);
    if (l.q.Angeboten(kE6c))
        l.Sende(teil::E6_E6c, 0, Anlage(l, kE6c));
}

}  // namespace

void CalcWertformelE6Subs(Formularquelle& q)
{
    auto schritt = [](const std::function<void()>& f) { xmlexport::Vorschritt("CalcWertformelE6Subs", f); };
    schritt([&] {
        if (!q.FormularAngezeigt(kE61))
            q.GenericTaxFromClick(kE61, 0, false);
    });
    // Trade before agriculture and self-employment, then the E6b sheets and E6c.
    for (const long n : {32L, 33L, 28L, 29L, 30L, 31L, 34L, 35L, 36L, 37L, 38L, 39L, 40L, 41L, 42L, 43L, 45L})
        schritt([&] {
            if (q.Angeboten(n) && !q.FormularAngezeigt(static_cast<int>(n)))
                q.GenericTaxFromClick(n, 0, false);
        });
    schritt([&] { q.GenericTaxFromClick(kE6, 0, false); });
}

Exportergebnis XMLExportE6(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    xmlexport::Rahmen r;
    r.formCode = QStringLiteral("E6");
    r.formNr = kE6;
    r.formName = QStringLiteral("E6");
    r.vorschritt = CalcWertformelE6Subs;
    r.sektionen = E6Sektionen;
    return xmlexport::Exportiere(FileName, q, o, r);
}

}  // namespace modXML
