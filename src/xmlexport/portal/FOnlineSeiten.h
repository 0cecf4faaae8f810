#pragma once
// Reading the tax portal's pages: the wage-slip download walks the login answer, the search
// page, the list of the year's records and their detail page, and takes what it needs out of
// each page's HTML by fixed markers. The portal's pages are an outside party's: every function
// says "not found" (nullopt) when its marker is missing, so that the download can end with a
// message naming the step instead of reading past the page.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace FOnlineSeiten {

// The codes of a wage slip, in the order of its file's lines.
inline constexpr const char* kLohnzettelCodes[] = {"210", "215", "220", "225", "226", "230", "240", "243", "260"};
inline constexpr int kCodeAnzahl = 9;

// The text of a table cell after the marker: past the marker, past the next ">" twice, up to
// the next "<", blanks trimmed and entities decoded.
std::optional<QString> Zellwert(const QString& text, const QString& marke);
// An amount of a row: from the marker, past the next "erlaeut" and the ">" after it, up to the
// next "<", blanks trimmed and entities decoded. The amount stays as the page shows it.
std::optional<QString> Betrag(const QString& text, const QString& marke);
// The period of the first "Zeitraum:</TD>" cell, " bis " written "-": "01.01.2014-31.12.2014".
std::optional<QString> Zeitraum(const QString& text);
// A wage slip (">L1<") or a benefit notice (">M1<"): whichever marker comes first.
bool IstLohnzettel(const QString& text);
// Whether the text holds a record marker at all.
bool HatDatensatz(const QString& text);

// The portal's login answer refuses the access data.
bool AnmeldungAbgelehnt(const QString& html);
// The session parameter's value ("reqkey=" up to the next "&"); nullopt when the page has none.
std::optional<QString> Sitzungsparameter(const QString& html);
// The search page's first object ("SUCHOB"'s first option), as the page writes it.
std::optional<QString> Suchobjekt(const QString& html);

// The list of the year's records.
struct Liste {
    bool leer = true;             // neither a wage slip nor a benefit notice
    bool istLohnzettel = true;    // the kind of the first record
    QString detailAdresse;        // the link to the detail page, as the page writes it ("&amp;" read as "&")
};
// Nullopt when the list has records but no link to their details.
std::optional<Liste> ListeLesen(const QString& html);

// One record of the detail page.
struct Datensatz {
    bool lohnzettel = true;
    QString zeitraum;
    // A wage slip's employer and the amounts of kLohnzettelCodes ("0,00" for a code not shown).
    QString arbeitgeber;
    QString adresse;
    QStringList betraege;
    // A benefit notice's days ("0" when not shown) and total ("0,00").
    QString tage;
    QString gesamt;
};
// Every record of the detail page in page order, the first of the kind the list named; nullopt
// with `fehlt` naming the marker when a record lacks one of its markers.
std::optional<std::vector<Datensatz>> DetailLesen(const QString& html, bool ersterIstLohnzettel, QString& fehlt);

// "&nbsp;" dropped (the portal pads its cells with it), the named entities the portal writes and numeric ones decoded.
QString Entschluesseln(const QString& text);

}  // namespace FOnlineSeiten
