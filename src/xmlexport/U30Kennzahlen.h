#pragma once
// The boxes of the VAT advance return U30 as data (data/xmlexport/u30-kennzahlen.tsv): what each
// box's setter accepts, where a dropped negative amount goes, which total adds it, and where the
// file holds it. The writer, its totals, its document and the schema's test read this one table.

#include <QList>
#include <QString>

namespace xmlexport {

struct U30Kennzahl {
    enum class Art { Summe, Betrag, Text, Vorzeichen };   // K, C, T, S
    enum class Zeitraum { Immer, Vor200707, Ab200707 };

    QString kz;
    Art art = Art::Text;
    // A negative amount: refused without a trace (false), or dropped from the box (true), then
    // with the note hinweis ("" for none).
    bool negativWeg = false;
    QString hinweis;    // "N1" … "N7"
    // Where the magnitude of a dropped negative amount goes: "KZ090" or "KZ067" ("" nowhere),
    // with its sign there and, for KZ090, the rate (0 for the whole amount).
    QString topf;
    int topfVorzeichen = 0;
    double satz = 0;
    // The total that adds the entered amount when it is above 0 ("" none), -1 when it subtracts.
    QString summe;
    int summenVorzeichen = 0;
    Zeitraum zeitraum = Zeitraum::Immer;
    // The element's parent in the file and its place among the boxes there; "" and 0 for a box
    // the file never holds.
    QString abschnitt;
    int platz = 0;
};

// The boxes in the order of their setters; the table is read once.
const QList<U30Kennzahl>& U30Kennzahlen();
// The box of a code, nullptr for none.
const U30Kennzahl* FindeU30Kennzahl(const QString& kz);

// Reads the table; false with the reason naming the line.
bool LiesU30Kennzahlen(const QByteArray& text, QList<U30Kennzahl>& kennzahlen, QString& fehler);

}  // namespace xmlexport
