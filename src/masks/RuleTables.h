#pragma once
// The two rule tables of the masks and their upkeep for mask instances. Copying rules for a new
// instance is declared in Instances.h; removing them here.

#include "XArrayDB.h"

#include <QList>
#include <QString>

namespace masks {

// Columns of modDaten::XA_MaskeSichtbar.
enum MaskeSichtbarSpalte : int { MName = 0, MNameChkbox = 1, ChkboxName = 2, kMaskeSichtbarSpalten = 3 };
// Columns of modDaten::XA_FelderAktivSichtbar.
enum FelderAktivSichtbarSpalte : int {
    AufMaske = 0,
    IstFeld = 1,
    AktivSichtbar = 2,
    WennAufMaske = 3,
    DasFeld = 4,
    Wert = 5,
    OderID = 6,
    kFelderAktivSichtbarSpalten = 7,
};

// The rows whose cell in `column` is the text `key`, ascending; kept along with the changes the
// functions of this file make, built again after any other change of the table.
QList<int> ZeilenMit(const XArrayDB& table, int column, const QString& key);

// The order the field-state rules are kept in: AktivSichtbar descending, then AufMaske and
// IstFeld ascending, each compared as text.
void SortiereFelderAktivSichtbar(XArrayDB& table);

// Deletes every row whose column 0 equals key exactly; the other rows keep their order.
void LoescheZeilenMitSchluessel(XArrayDB& table, const QString& key);

}  // namespace masks

namespace modFormeln {

// Remove the rule rows of an instance (its full key in column 0). Rows of other masks that name
// the instance in another column stay.
void LoescheXA_FelderAktivSichtbar(const QString& key);
void LoescheXA_MaskeSichtbar(const QString& key);

}  // namespace modFormeln
