#pragma once
// The head and closing boxes that several forms share: tax office, tax number, insurance number,
// the representative and the signature date. Each block writes into the form at hand; every box
// is text with zeros written, and each reads its registry field anew.

#include "FormBuildKontext.h"

namespace formbloecke {

// "FaKuerzel" ("FA " and the office, only when one is chosen) and "FaAdresse".
void Finanzamt(FormBuildKontext& k, long formId);
// "FaNr": the office number, the first two characters of the office text.
void FaNr(FormBuildKontext& k, long formId);
// "SteuernummerSeite<seite>".
void SteuernummerSeite(FormBuildKontext& k, long formId, int seite);
void Referat(FormBuildKontext& k, long formId);
// "<erster>" and "<zweiter>": the first three and the last four characters of the tax number.
void SteuernummerTeile(FormBuildKontext& k, long formId, const char* erster, const char* zweiter);
// L1i, L1k: "VersnummerSeite1", "Geburtsdatum" (the two parts of the insurance number, untrimmed).
void VersnummerKopf(FormBuildKontext& k, long formId);
// "VersnummerSeite<seite>": the insurance number, "/" and the tax number.
void VersnummerMitSteuernummer(FormBuildKontext& k, long formId, int seite);
// L1: "VersnummerSeite<seite>": the insurance number as stored.
void VersnummerSeite(FormBuildKontext& k, long formId, int seite);

// The name and insurance-number boxes of the taxpayer (or the partner) in a form's head. Each
// form names its boxes and the order it writes them in; the values are the same everywhere.
struct Person {
    enum Reihenfolge { NameVornameTitel, TitelVornameName };
    const char* name;
    const char* vorname;
    const char* titel;
    const char* gebDat = nullptr;  // the date part of the insurance number: its last six characters
    const char* versNr = nullptr;  // its first four characters, only for a complete number of ten
    Reihenfolge reihenfolge = NameVornameTitel;
    bool versNrVorGebDat = false;
    bool partner = false;  // the spouse's fields instead of the taxpayer's
};
// The names, then the insurance number's parts; each alone for a form that writes other boxes
// between them. The trimmed texts, zeros written.
void Personalien(FormBuildKontext& k, long formId, const Person& p);
void Namen(FormBuildKontext& k, long formId, const Person& p);
void Versicherungsnummer(FormBuildKontext& k, long formId, const Person& p);

// The representative. Variant 1 (E1, E108c) and 2 (L1, E11: without "StVPLZOrt", street and town
// joined) take the adviser record in adviser mode, the registry otherwise; variant 3 (L1i, L1k)
// always the registry.
void Berater1(FormBuildKontext& k, long formId);
void Berater2(FormBuildKontext& k, long formId);
void Berater3(FormBuildKontext& k, long formId);

// The signature date into the box of that name ("DatumUnterschrift" or "Datum").
void Datum(FormBuildKontext& k, long formId, const char* box);

}  // namespace formbloecke
