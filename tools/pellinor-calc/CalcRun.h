#pragma once
// The output side of pellinor-calc: the assessment run on a fresh engine, the result members as
// "Name=value" lines, and the assessment notice as text.

#include "Variant.h"

#include <QString>
#include <QStringList>

class clsBerechnung;

namespace calc {

// A value as the tool prints it: numbers with "." as decimal point and up to 15 significant
// digits, no thousands separator; Booleans True/False; texts as they are.
QString ValueText(const vb::Variant& value);

// Every public result member of the engine (the members of its by-name table, in table order)
// as "Name=value".
QStringList ResultLines(clsBerechnung& engine);

// The assessment notice of the engine's last run as plain text, one string per output line of
// the notice template (modDaten::BescheidZeilen): the text indented by its level, then the
// three value columns right-aligned in fixed columns, so that label and amount stand on one
// line as on the printed notice. Trailing blanks are dropped.
QStringList NoticeLines(clsBerechnung& engine);

// Replaces the shared engine by a new one and runs the assessment on it. Whatever the run
// raises reaches the caller.
clsBerechnung& RunAssessment();

}  // namespace calc
