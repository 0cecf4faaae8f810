#pragma once
// The one rule for what is an amount, as people type it. Every door an amount comes in by reads
// it here: the amount box of a mask, the amount boxes of the forms window, the wizard, the
// receipts, every import, the tools that enter a client from text, the writers' reading of the
// box texts and the export library's check. So the same text gives the same value, or the same
// refusal, wherever it is typed.
//
// An amount is written the Austrian way:
// - digits, with thousands points only between real groups of three: "1.234.567,89" or
//   "1234567,89"; the first group has one to three digits and no leading zero ("0.123" and
//   "01.234" are no amounts, and neither is "1234.56": a point is never a decimal point);
// - a decimal comma with the cents, or whole euros written ",-" or ",--" ("60.000,-", "5,--");
// - a sign only in front ("-5", "+5", "- 5"). A minus behind the number ("1200-", "1.200,-"
//   with a further "-") is no sign and no amount: read as a credit it would turn a positive
//   amount negative without a word. Brackets ("(100)") are no sign either;
// - a euro sign in front or behind ("€ 12", "12 €"), blanks and tabs around;
// - no exponent, no other letter, no second sign; at most 9.999.999.999.999,99, measured after
//   the rounding to cents that the box shows.
// More than two decimals are taken ("1,005"); the box rounds when it shows the amount. The general
// number reading of the platform (vb::ParseNumber) takes far more, none of it an amount: "1e308",
// "&H10" (16), "(5)" (-5), "31.02.2014" (31022014), "1.2.3" (123), "5-" (-5).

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

// The text a door stores for an amount the rule took (l its reading of text): the text as typed
// while the general number reading, by which the fields' readers read a stored text, reads the
// same amount from it ("1.234,5", "12"); else the amount as the amount box writes it, so that
// "60.000,-" is never stored for a reader to take as -60.000.
QString Speichertext(const QString& text, const Lesung& l);

// Whether a door may keep an amount text as typed: the general number reading gives the amount,
// and the text has no whole-euro dash ("60.000,-"), which older versions of the program read as
// a minus behind the number. Such a text is stored as the amount box writes it.
bool WieGetipptBehalten(const QString& text, double wert);

// The refusal of a typed text as the doors that name the box word it:
// "KZ719: „1234.56“ ist kein gültiger Betrag (…)".
QString Ablehnung(const QString& box, const QString& text, Fehler fehler);

}  // namespace betrag
