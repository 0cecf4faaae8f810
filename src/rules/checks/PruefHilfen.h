#pragma once
// What the check routines share: the message list they fill, the registry and the engine they
// read, and the ways they read a value. Values are any text a user typed: an amount that does not
// convert counts 0, a month name that is none counts 0, and a date is converted only after it was
// found to be one, so that a typing error in one field cannot end a routine and take the messages
// of its later rules with it.

#include "SteuernummerEingabe.h"
#include "Variant.h"

#include <QString>
#include <optional>

class WWCol;
class clsBerechnung;
class clsEingabefelder;

namespace modPlausible::pruefen {

// The kinds of a message.
inline constexpr int Fehler = 0;
inline constexpr int Warnung = 1;
inline constexpr int Hinweis = 2;

// Appends a message to the client's message list (which drops it by the message level).
void Melde(const QString& text, const QString& maskenKey, int art);

// The registry of the open client.
clsEingabefelder& Felder();
// The engine of the open client; a new one when the client has none yet.
clsBerechnung& Engine();
// The engine's tax year.
int Steuerjahr();

// An instance's stored value, Empty when it has none. Read without the miss line of item(): an
// instance nobody filled in is normal here and would flood the log.
const vb::Variant& Wert(const WWCol& feld, const QString& suffix);

// The sum of a field over the instances of its mask in the tree, what is no number counting 0;
// as silent as Wert.
double Summe(const WWCol& feld);

// Holds no value or the empty text; 0 is not empty.
bool Leer(const vb::Variant& v);
// Empty once leading and trailing blanks are removed.
bool Blank(const vb::Variant& v);
// The amount of a value: 0 for empty and for what is no number (which is logged).
double Betrag(const vb::Variant& v);
// "Jänner" … "Dezember" as 1 … 12, anything else 0.
int Monat(const vb::Variant& v);
// The day number of a value that reads as a date; nothing otherwise.
std::optional<double> Datum(const vb::Variant& v);
// The year of a value that reads as a date.
std::optional<int> Jahr(const vb::Variant& v);
// The day number of a date field where an empty field stands for day 0 (30.12.1899); nothing
// for a value that is neither empty nor a date.
std::optional<double> DatumOderNulltag(const vb::Variant& v);

// A check box or flag compared with a number: Empty counts 0, a text by the number it spells,
// a text that spells none equals no number.
bool GleichZahl(const vb::Variant& v, double zahl);
// A check box or flag compared with the text "1" or "0": a stored number 1 and a text "1" alike;
// Empty differs from both.
bool GleichText(const vb::Variant& v, const QString& text);

// A limit or amount in a message: "#,##0" (6.000), "###,##0", "#,##0.00" (1.234,56).
QString Betragstext(double x, const char* format);
// A number as plain text (400, 6000).
QString Zahltext(double x);

// The tax office and tax number rule: the office number from a text beginning with two digits,
// the tax number read as users type it (an office typed in front of it must be the chosen one;
// other text of eight characters loses its fourth, the separator), and the error when the
// check digit rejects the pair. No office number, no test.
void PruefeFinanzamtSteuernummer(const vb::Variant& finanzamt, const vb::Variant& steuernummer,
                                 const QString& maskenKey);
// The same rule for a number already read (the VAT returns' two fields); `eingabe` is the text
// the old test reads when it is no tax number.
void PruefeFinanzamtSteuernummer(const vb::Variant& finanzamt, const Steuernummer& nr, const vb::Variant& eingabe,
                                 const QString& maskenKey);
// The number the office test reads: the first two characters of a text beginning with two
// digits, else 0.
int Finanzamtsnummer(const vb::Variant& finanzamt);
// A tax number of exactly eight characters loses its fourth (123/4567 → 1234567).
QString KurzeSteuernummer(const vb::Variant& steuernummer);

// The mandatory-field message: one warning that lists the captions of the empty fields, one
// per line.
struct Pflichtfeld {
    const vb::Variant& wert;
    const char* bezeichnung;
    bool pflicht = true;
};
void MeldePflichtfelder(std::initializer_list<Pflichtfeld> felder, const QString& maskenKey);

// The depreciation rules of one asset; `ksp` is the disaster-premium box, nullptr where the
// mask has none.
struct Anlagefelder {
    const WWCol& prozent;
    const WWCol& ausschliesslich;
    const WWCol& kosten;
    const WWCol& anschaffung;
    const WWCol& inbetriebnahme;
    const WWCol& nutzungsdauer;
    const WWCol* ksp;
};
void PruefeAnlage(const Anlagefelder& felder, const QString& suffix, const QString& maskenKey);
// The disaster premium needs an asset bought after 31.5.2002.
void MeldeKatastrophenpraemie(const QString& maskenKey);
bool VorKatastrophenStichtag(const vb::Variant& datum);

// The birth date given instead of the insurance number: a valid entry that is a number of six
// digits.
bool NurGeburtsdatum(const vb::Variant& svNummer);

}  // namespace modPlausible::pruefen
