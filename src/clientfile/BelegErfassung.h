#pragma once
// One receipt at a time: the checks of its texts, storing it as a row of the shown table of its
// business, writing the journal back and recomputing the business's receipt totals; deleting a
// row; the presets of the entry rows; and the business value of an expense receipt.

#include "BelegJournal.h"

#include <QString>
#include <cstdint>

namespace clientfile {

// What storing a receipt asks of the window that shows the journals. Without one (the tools,
// the model's tests) a receipt is stored all the same and nothing is shown.
class BelegAnsicht {
public:
    virtual ~BelegAnsicht() = default;
    // After a new row: the grid at its last row, the entry row preset, the focus on its date.
    virtual void NeuerBelegGespeichert(Journal j) = 0;
    // After a changed row: the grid at that row (from 1); the entry row keeps its texts.
    virtual void BelegZeileWaehlen(Journal j, int zeile) = 0;
};

// Installs the window; nullptr for none. The caller keeps ownership.
void SetBelegAnsicht(BelegAnsicht* ansicht);

// The texts of an entry row for the next receipt of the shown table: the number after the
// highest, an empty text and price, the latest receipt date but not before 1 January of the tax
// year, the first category, "20%" and, for an expense, "Keiner".
struct BelegVorbelegung {
    QString nr;
    QString text;
    QString datum;
    QString preis;
    QString ust;
    QString privat;
    int kategorie = 0;
};
BelegVorbelegung BelegEinVorbelegung();
BelegVorbelegung BelegAusVorbelegung();

// Removes row `zeile` (from 1) of the shown table, writes the journal back for the business
// `besitzer` ("2") — so that deleting its last receipt empties it in the store too — and
// recomputes the business's totals.
void BelegLoeschen(Journal j, int zeile, const QString& besitzer);

}  // namespace clientfile

namespace modMaske {

// Checks the texts of an income receipt and stores them into row `zeile` of the shown table (from
// 1; -1 appends a row). A refused text shows its message and changes nothing. `ust` loses a
// trailing "%" while it is checked.
bool BelegEinSpeichern(QString datum, const QString& preis, QString& ust, const QString& nr, const QString& kategorie,
                       const QString& text, const QString& besitzer, std::int32_t zeile);
// The same for an expense receipt; `privat` is "Keiner" or a share, and loses a trailing "%" too.
// The business value is stored as passed.
bool BelegAusSpeichern(QString datum, const QString& preis, QString& ust, QString& privat, const QString& nr,
                       const QString& wertBetrieblich, const QString& kategorie, const QString& text,
                       const QString& besitzer, std::int32_t zeile);

// The business value of an expense receipt as "#,##0.00": the price less the private share and,
// when the business records net amounts, less the VAT at its rate. Empty when the price, the
// share (0 to 100, or "Keiner") or, with net amounts, the rate cannot be read.
QString WertBetrieblich(const QString& preis, const QString& ust, const QString& privat, bool netto);

// A price as its box shows it after leaving it: a number as "#,##0.00", any other text unchanged.
QString PreisFormatiert(const QString& preis);

}  // namespace modMaske
