#pragma once
// The one rule for what is an amount, as the amount box of a mask takes it: the box itself, the
// tools that enter a client from text and every import read amounts by it, so that a file cannot
// bring in what nobody could type.
//
// An amount is digits in the Austrian notation: thousands points only between groups of three
// digits ("1.234.567,89" or "1234567,89"), a decimal comma, one sign in front or behind ("-5",
// "5-", as accounting programs export it) and a euro sign, blanks around. The general number
// reading of the platform (vb::ParseNumber) takes far more, none of it an amount: "1e308",
// "&H10" (16), "(5)" (-5), "31.02.2014" (31022014), "1.2.3" (123). The largest amount is the
// largest a form box holds, 9.999.999.999.999,99, measured after the rounding to cents that the
// box shows.

#include <QString>
#include <QStringView>

namespace betrag {

enum class Fehler {
    Keiner,
    KeinBetrag,   // empty, or not written as an amount
    ZuGross,      // an amount beyond 9.999.999.999.999,99 (after rounding to cents)
};

struct Lesung {
    Fehler fehler = Fehler::KeinBetrag;
    double wert = 0;   // the value as written (not rounded); 0 unless fehler is Keiner
    bool ok() const { return fehler == Fehler::Keiner; }
};

Lesung Lies(QStringView text);

// Why a text is no amount, in German, for messages that name the text: "ist kein gültiger Betrag
// …" / "ist zu groß …". Empty for Fehler::Keiner.
QString Grund(Fehler fehler);

}  // namespace betrag
