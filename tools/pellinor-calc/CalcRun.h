#pragma once
// The output side of pellinor-calc: the assessment run on a fresh engine and the result
// members as "Name=value" lines.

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

// Replaces the shared engine by a new one and runs the assessment on it. Whatever the run
// raises reaches the caller.
clsBerechnung& RunAssessment();

}  // namespace calc
