#pragma once
// The seen flags of the masks, and which mask of the mask database holds a control.

#include <QString>

namespace modMaske {

// Clears BaumKnoten::WasSeen of every record (a new, empty client).
void WasSeenLoeschen();
// Sets BaumKnoten::WasSeen of the record at index (a value of its mask was changed); an index
// outside the table changes nothing.
void SetzeGesehen(int index);

// The Name of the mask of the mask database that holds the control named exactly `name`
// (Controls.Bezeichnung); "" when none does. The name comes from import files, so it only ever
// travels as a bound value. A missing or unreadable database raises masks::ErrMaskDatabase; the
// connection is closed in every case.
QString GetMaskeZuFeld(const QString& name);

}  // namespace modMaske
