#pragma once
// The element tables of the export library: per sub-form the elements in the order the drivers
// pass them, with the box each one reads, its value type and length. Generated from
// data/xmlexport at build time, together with one schema per return in the program folder; the
// drivers take order and boxes from here, the library the elements and their types.

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace xmlexport {

enum class Werttyp {
    Betrag,       // an amount; zero writes no element
    Betrag0,      // an amount that keeps zero
    Kennzeichen,  // a marked box, written "J"
    Datum,        // TT.MM.JJJJ
    TagMonat,     // TT.MM. (a period's start or end)
    Zahl,         // a whole number
    Text,
    Code,         // letters and digits
    Prozent,      // a share of 0 to 100 with at most two decimals, written "25.50"
    Aktenzeichen, // the file number of an assessed value (Einheitswert): 99 999-9-9999/9
};

struct ElementZeile {
    int Nr;                  // the call's number among the driver's calls
    const char* Element;     // the element name, exactly as the callers pass it
    const char* Kasten;      // the box whose text the driver reads
    const char* Umwandlung;  // "" or the driver's conversion of the box text
    const char* Bedingung;   // "" or the driver's condition for the call
    Werttyp Typ;
    int MaxLaenge;           // for text, number and code; 0 for the others
    bool Gleich;             // the element is passed more than once, always with the same value
    bool Summe;              // the element is passed once per sheet; the document holds the sum
    // 1 to 4 for a partner's element "Bet{p}X" whose number p the caller sets: the row reads
    // the box of that slot and stands for the partners slot, slot + 4, ... up to kPartner.
    int Platz;
};

// The highest partner number of a partner element.
inline constexpr int kPartner = 40;

// The element names a row stands for: its own, or those of its slot's partners in rising order.
QStringList Elementnamen(const ElementZeile& zeile);
// The name of a partner element for partner p ("Bet{p}Name", 5 → "Bet5Name").
QString Partnerelement(const ElementZeile& zeile, int p);

struct Unterformular {
    const char* Formular;    // the return: "E1", "U1" …
    const char* Code;        // the sub-form code the callers pass; "A|B" when they pass several
    const char* XmlName;     // the element that holds one instance
    const char* Datei;       // the source table, for messages
    std::span<const ElementZeile> Zeilen;
};

// A part of a sub-form that a run sends at once: the rows numbered Von to Bis of its table.
// The parts are generated from data/xmlexport/Abschnitte.tsv ("Abschnitte.h", constants
// abschnitt::E1_Kopf …), whose build refuses a row that lies in no part or in two.
struct Abschnitt {
    const char* Formular;
    const char* Unterformular;  // one of the codes the sub-form is passed under
    int Von;
    int Bis;
};

// Every sub-form of every return, returns in table order, sub-forms in document order.
const std::vector<Unterformular>& Unterformulare();

// The sub-form of that return with that code (letter case ignored); nullptr when none.
const Unterformular* FindeUnterformular(const QString& formular, const QString& code);
// The first row of that element (exact spelling, a partner's number included); nullptr when the
// sub-form has none.
const ElementZeile* FindeElement(const Unterformular& unterformular, const QString& element);
// The returns the tables describe, in table order.
QStringList Formularcodes();
// The schema of a return in the program folder ("xmlexport/E1.xsd" below it).
QString SchemaPfad(const QString& programmOrdner, const QString& formular);

}  // namespace xmlexport
