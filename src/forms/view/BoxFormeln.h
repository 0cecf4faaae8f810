#pragma once
// The value formulas of the boxes: a box computes its text from other boxes of the same form.
//
// A formula is tokens separated by single blanks: numbers (Austrian format), box names, the
// operators + - * / applied strictly from left to right, brackets "(" and ")" as tokens of their
// own, and the function words R1, R100, R1000, R1Dez … R4Dez, Abs, WhenPositive and MaximalZero
// before one bracket or box. Tick boxes take "IsPositive ( … )" or "IsNegative ( … )".
// Values travel as the texts the boxes show.

#include <QString>

class FormularModell;

namespace modFormeln {

// The outcome of a solve: a number; no value after a logged warning; or a failure (an unknown
// box, a box that holds no number, division by zero …), which the caller sees as an empty text.
struct Loesung {
    enum class Art { Zahl, KeinWert, Leer };
    Art art = Art::Leer;
    double wert = 0;
    static Loesung Zahl(double x) { return {Art::Zahl, x}; }
};

Loesung LoeseFormel(const QString& formel, const FormularModell& m);
// Evaluates the formula of field `feld`, its dependencies first, and writes the result into the
// field's box. A formula that reaches itself leaves every box unchanged, with one log line.
void BerechneWertFormel(int feld, FormularModell& m);
// Evaluates every single-line box that has a formula, in box order; boxes whose formula reaches
// a cycle stay unchanged, with one log line for the whole pass.
void WertformelnAlle(FormularModell& m);
// Whether the formula of `feld` reaches itself through the boxes it names.
bool ErreichtZyklus(int feld, const FormularModell& m);
// The first field whose name equals `name` ignoring case; -1 when none.
int ErmittleIndex(const QString& name, const FormularModell& m);

}  // namespace modFormeln
