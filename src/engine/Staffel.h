#pragma once
// Schedules of the law: an amount or a rate that depends on which bracket a value falls into
// (the deductible percentage of extraordinary burdens by income, the disability allowance by
// degree). Each schedule is a list of brackets generated from data/parameters/schedules.tsv and
// read by the one routine Staffelwert, so that no bracket limit or amount is written into a
// formula.

#include "modKonstante.h"

#include <span>

namespace modKonstante {

// A limit or a value of a bracket: a parameter row read for the year, or a fixed number.
struct StaffelZahl {
    const Jahreswerte* parameter = nullptr;
    double zahl = 0.0;

    double Wert(int jahrIndex) const { return parameter != nullptr ? (*parameter)(jahrIndex) : zahl; }
};

// A bracket reaches up to and including its limit; the last one is open.
struct StaffelStufe {
    bool offen;
    StaffelZahl bis;
    StaffelZahl wert;
};

struct Staffel {
    const char* name;
    std::span<const StaffelStufe> stufen;
};

// BehindertenFreibetrag, BehindertenFreibetragKind, Selbstbehalt …
#include "StaffelTabelle.inc"

// The value of the first bracket whose limit x does not exceed, read at the year index (an
// index outside 0 … 13 raises error 9 when a parameter is read).
double Staffelwert(const Staffel& staffel, double x, int jahrIndex);

}  // namespace modKonstante
