#pragma once
// The client files' part of the program's shared state: the path of the open client, its
// receipt store tables, the rows of the open file that this program version does not know, and
// the hooks through which opening and New reach the dependency rules and the checks.
// modDaten::Reset() returns all of it to the state of a fresh start.

#include "ClientFile.h"
#include "XArrayDB.h"

#include <QString>
#include <functional>
#include <vector>

namespace modDaten {

// The full path of the open client file; "" for a client that was never saved.
extern QString MandantDatei;

// The receipt store tables of the client, one row per receipt (the receipts' row r, counted
// from 1, is index r − 1). Income: 0 Datum, 1 Ust, 2 Preis, 3 BelegNr, 4 Kategorie,
// 5 Belegtext, 6 Art (key of the owning instance). Expense: 0 Datum, 1 Ust, 2 Privat, 3 Preis,
// 4 WertBetrieblich, 5 BelegNr, 6 Kategorie, 7 Belegtext, 8 Art.
extern XArrayDB XA_BelegeEin;
extern XArrayDB XA_BelegeAus;

// Rows of the open file that name a mask or a field the mask definitions do not know (a file of
// a later version, or a damaged one): kept as they were read and written back after the known
// rows, so that saving never drops what the program cannot show.
extern std::vector<clientfile::MaskenZeile> UnbekannteMasken;
extern std::vector<clientfile::FeldZeile> UnbekannteFelder;

// Rows of the open file whose value the client in memory does not hold as stored: a check box
// whose stored text is damaged (it shows cleared), and the values the open's dependency rules
// emptied because of it. A save writes the stored row instead of the field's value as long as
// the field still gives what the open left in it (`geladen`, the text a save writes for the
// field, "" when it writes no row); once the user changes the field, the field's value counts.
struct GehaltenerWert {
    clientfile::FeldZeile zeile;
    QString geladen;
};
extern std::vector<GehaltenerWert> GehalteneWerte;

// The dependency rules, which New and Open call where the rules must be rebuilt. Empty until
// their library installs itself.
extern std::function<void()> DisableDependentFields;
extern std::function<void()> DisableForData;

}  // namespace modDaten
