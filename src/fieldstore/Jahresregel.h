#pragma once
// The one rule for a year typed into a box: four digits, from 1901 to 2099, blanks around
// allowed. The mask's boxes for a date or a year and the export library's year elements (the
// deviating business years of the annual VAT return, the year of a sub-form) read years by it,
// so that "-1", "50" or "999" never stand in a return as a year.

#include <QString>
#include <QStringView>

namespace jahr {

inline constexpr int kVon = 1901;
inline constexpr int kBis = 2099;

enum class Fehler {
    Keiner,
    KeinJahr,             // not a whole number
    AusserhalbBereich,    // a whole number, but not a year from kVon to kBis written with four digits
};

struct Lesung {
    Fehler fehler = Fehler::KeinJahr;
    int wert = 0;   // the year; 0 unless fehler is Keiner
    bool ok() const { return fehler == Fehler::Keiner; }
};

Lesung Lies(QStringView text);

// The finding on a refused text, in German, naming it: "Das Jahr „999“ liegt nicht zwischen 1901
// und 2099." Empty for Fehler::Keiner.
QString Befund(const QString& text, Fehler fehler);

}  // namespace jahr
