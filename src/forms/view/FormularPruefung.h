#pragma once
// The checks of the forms database that a reviewer relies on: every box the form content writes
// is a box of its form, spelt exactly, and every box is one of them; boxes lie inside their page
// and overlap neither each other nor a printed text; each "KZnnn" box has its number at its left;
// option groups have two boxes or more; formulas name boxes and form no cycle; a box printed in
// cells is wide enough for its cells; the bottom centimetre of every page stays empty, for the
// note printed there.

#include <QString>
#include <QStringList>
#include <vector>

namespace formularpruefung {

// The boxes the form content writes on each form, in writing order.
const QStringList& Boxnamen(const QString& kuerzel);

// Every problem of the database at `pfad` for the forms L1, L1i and L1k of `jahr`, each naming
// its table and row. None for a sound database.
QStringList Pruefe(const QString& pfad, int jahr);

}  // namespace formularpruefung
