#pragma once
// A tax number as users type it, read once for every form, export and check that needs its
// parts. The masks accept digits with blanks, "/" and "-" between them, and people type the
// number with its office in front ("12 345/6789") as often as without ("345/6789", "3456789");
// reading the first three and the last four characters of such a text cut the office's digits
// into the first part and dropped the middle of the number.

#include <QString>

namespace modPlausible {

struct Steuernummer {
    // The text held seven digits (the number) or nine (the office's two and the number).
    bool gelesen = false;
    // The office's two digits when they were typed in front, else empty.
    QString finanzamt;
    // The number's first three and last four digits. A text that is no tax number stands whole
    // (without its outer blanks) in teil1, so that the length check of an export names it
    // instead of seeing seven digits it cut out of something else.
    QString teil1;
    QString teil2;

    QString Sieben() const { return teil1 + teil2; }
    // The number as a form's page header shows it: its seven digits, behind the office when one
    // was typed ("03 3456781"), so that an export still compares that office with the chosen
    // one; a text that is no tax number as it was typed.
    QString Kopf() const
    {
        return gelesen && !finanzamt.isEmpty() ? finanzamt + QLatin1Char(' ') + Sieben() : Sieben();
    }
};

// Blanks, "/" and "-" are left out; what remains must be seven or nine digits. Empty, "NEU",
// letters or another count of digits are not read (gelesen false).
Steuernummer LiesSteuernummer(const QString& eingabe);

// The VAT returns keep the number in two fields (UStNr, UStNr2): the whole number in the first
// (with the second empty or repeating it), or its two parts, as the proposal from the income-tax
// data fills them. The first field alone when it holds a whole number, else both joined; when
// that is no number either, each field stays a part as typed. Every VAT form, check and export
// reads the two fields through here, so that each way of typing gives the same number.
Steuernummer LiesSteuernummer(const QString& erster, const QString& zweiter);

// The two digits of a chosen office's text ("03 - Wien 3/6/7…", "FA 03 - Wien …", "03"); empty
// when the text does not begin with them.
QString FinanzamtZiffern(const QString& finanzamt);

// The finding when the office typed in front of the number is not the office chosen: empty when
// they agree, when no office was typed or when no office (two digits) is chosen.
QString FinanzamtWiderspruch(const Steuernummer& nummer, const QString& finanzamt);

}  // namespace modPlausible
