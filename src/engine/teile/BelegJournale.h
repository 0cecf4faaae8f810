#pragma once
// The income and expense receipt journals of the open client, as the engine reads them. The
// journals belong to the client file; it installs them here with modDaten::SetzeBelegJournale.
// Without them there are no receipts: the engine then writes every code from no receipt.
//
// Rows run from 1 to the row count; columns are those of the journals:
//   income   0 Datum, 1 Ust, 2 Preis, 3 BelegNr, 4 Kategorie, 5 Belegtext, 6 Art
//   expenses 0 Datum, 1 Ust, 2 Privat, 3 Preis, 4 WertBetrieblich, 5 BelegNr, 6 Kategorie,
//            7 Belegtext, 8 Art
// Art is the owning business's number as text ("1"), empty for a receipt without owner.

#include "Variant.h"

#include <functional>
#include <vector>

class BelegJournale {
public:
    virtual ~BelegJournale() = default;

    virtual int EinZeilen() const = 0;
    virtual vb::Variant Ein(int zeile, int spalte) const = 0;
    virtual int AusZeilen() const = 0;
    virtual vb::Variant Aus(int zeile, int spalte) const = 0;
    virtual void SetzeAus(int zeile, int spalte, const vb::Variant& wert) = 0;
    // The expense journal's column of business values was recomputed: whatever shows it
    // shows it anew.
    virtual void AusNeuAnzeigen() {}
    // Orders both journals, every row, by receipt number compared as a number (a number that is
    // none counts 0) and then by date, keeping the order of rows equal in both. The order lasts:
    // whatever shows the journals shows them so afterwards. BelegReihenfolge gives the order.
    virtual void SortiereNachBelegNr() = 0;
};

// The rows 1 … zeilen of a journal in the order of SortiereNachBelegNr: zelle(row, column) reads
// a cell, nrSpalte is the journal's column of receipt numbers; the date is column 0.
std::vector<int> BelegReihenfolge(int zeilen, const std::function<vb::Variant(int, int)>& zelle, int nrSpalte);

namespace BelegSpalte {
inline constexpr int EinDatum = 0, EinUst = 1, EinPreis = 2, EinBelegNr = 3, EinKategorie = 4, EinBelegtext = 5,
                     EinArt = 6;
inline constexpr int AusDatum = 0, AusUst = 1, AusPrivat = 2, AusPreis = 3, AusWertBetrieblich = 4, AusBelegNr = 5,
                     AusKategorie = 6, AusBelegtext = 7, AusArt = 8;
}  // namespace BelegSpalte

namespace modDaten {
// The journals of the open client; empty ones when none are installed.
BelegJournale& Belege();
// Installs the journals (nullptr: none). The caller keeps ownership; a reset of modDaten
// removes them.
void SetzeBelegJournale(BelegJournale* journale);
}  // namespace modDaten
