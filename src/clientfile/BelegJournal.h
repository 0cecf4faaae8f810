#pragma once
// The receipt journals of the open client: the store tables (MandantDaten.h) hold the receipts
// of every business, the shown tables those of the one business whose receipt mask is or was
// last on screen. Changes go into the shown table first and are then written back.

#include "XArrayDB.h"

#include <QString>
#include <cstdint>

namespace modDaten {
extern XArrayDB XA_BelegeEinMaske;
extern XArrayDB XA_BelegeAusMaske;
}  // namespace modDaten

namespace clientfile {

enum class Journal { Ein, Aus };

// The owner of a receipt-mask node key: the part after the first "|" (up to a second one),
// trimmed; "BelegeEin|2" gives "2".
QString BelegBesitzer(const QString& knotenSchluessel);

// Fills the shown table with the store's receipts of the node's owner, sorted by receipt
// number as a number, then by date, keeping the order of equal rows.
void BelegeFuerMaskeLaden(Journal j, const QString& knotenSchluessel);
// Replaces the owner's receipts in the store by the shown table. Without a given owner the
// owner of the shown table's first row counts; an empty shown table then changes nothing.
void BelegeZurueckschreiben(Journal j, bool mitBesitzer, const QString& besitzer);
// Deletes the receipts of a receipt-mask instance ("BelegeEin|2") from the shown table and the
// store; a key of another mask changes nothing.
void BelegeLoeschen(Journal j, const QString& maskenSchluessel);

// Installs the store tables as the journals the engine reads and the deletion of a business
// instance's receipts; New and Open call it again after a reset.
void BelegJournaleInstallieren();

}  // namespace clientfile

namespace modMaske {
// A receipt number as a 32-bit whole number (half to even); a value that is no number or does
// not fit gives 0.
std::int32_t ToLongOrZero(const vb::Variant& wert);
}  // namespace modMaske
