#pragma once
// One row of the assessment notice's template. The mask loader reads the rows from the mask
// database's table "Bescheid" and hands them over; the notice engine (clsOutput) walks them and
// never changes them. The type lives below both, so that neither needs the other.

#include "Variant.h"

#include <QString>

struct BescheidZeile {
    // The line text with its placeholders; "---" makes a separator row, a text beginning with
    // "#FOR" or "#NEXT" (in any case) opens or closes a loop.
    QString Text;
    // The expressions of the three value columns and their formats. Spalte1 is also the pass
    // count of a loop row and the line text of a separator row.
    QString Spalte1, Formatierung1;
    QString Spalte2, Formatierung2;
    QString Spalte3, Formatierung3;
    // The condition ("Anzeigen wenn"); empty: the row is always shown.
    QString AnzeigenWenn;
    // Passed on to the report as they stand: the indentation level, bold (-1/0), the line's
    // format codes (the table's column Format, twice), the overlines of the three value columns
    // and the page break after the line (-1/0 each).
    vb::Variant Einrueckung;
    vb::Variant Fett;
    QString Pre;
    QString Suf;
    vb::Variant Ueberstreichen1, Ueberstreichen2, Ueberstreichen3;
    vb::Variant SeitenUmbruch;

    friend bool operator==(const BescheidZeile&, const BescheidZeile&) = default;
};
