#pragma once
// The rules of the dispatcher that are a few steps of one kind each (data/rules/simple.tsv).

#include "Regelketten.h"

namespace modValidation {

// Runs the steps of the chain entry's simple rule on the instance suffix ("" for a plain key).
void FuehreEinfacheRegelAus(const Ketteneintrag& regel, const QString& suffix);

}  // namespace modValidation
