#pragma once
// Schedules of the law: an amount or a rate that depends on which bracket a value falls into
// (the deductible percentage of extraordinary burdens by income, the disability allowance by
// degree, the income-tax tariff, the marginal rates of other payments). Each schedule is a list
// of brackets generated from data/parameters/schedules.tsv and read by the routines below, so
// that no bracket limit or amount is written into a formula.

#include "modKonstante.h"

#include <cstddef>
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

// BehindertenFreibetrag, Selbstbehalt, Tarif …
#include "StaffelNamen.inc"

// The index of the first bracket whose limit x does not exceed, read at the year index (an
// index outside 0 … 13 raises error 9 when a parameter is read).
std::size_t StufeFuer(const Staffel& staffel, double x, int jahrIndex);

// The value of that bracket.
double Staffelwert(const Staffel& staffel, double x, int jahrIndex);

// A schedule of marginal rates in per cent: each bracket's rate on the part of x that lies in
// it, added from the lowest bracket up. x at or below 0 gives 0.
double Grenzsteuer(const Staffel& staffel, double x, int jahrIndex);

}  // namespace modKonstante
