// The annex E11 (form 11): the participations, four to an instance of the form.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "SteuernummerEingabe.h"
#include "FormBloecke.h"
#include "clsBerechnung.h"
#include "clsE11Items.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// The taxpayer's person fields of the E11 header; no reihenfolge is set, so Person's default
// member value applies.
constexpr formbloecke::Person kMandant{.name = "MandantName", .vorname = "MandantVorname", .titel = "MandantAkadGrad",
                                      .gebDat = "MandantGebDatum", .versNr = "MandantVersNr"};

// The 20 boxes of one participation line: the stem, then the line's place 1 to 4 on its page.
using Getter = QString (clsE11Items::*)(int) const;
// Pairs a box stem with the clsE11Items getter of its column; the box name is the stem followed by
// the line's place.
struct Spalte {
    const char* stamm;   // UTF-8: "SaldoEinkünfte"
    // Called with the participation's running number, from 1 to Count.
    Getter getter;
};
const Spalte kSpalten[] = {
    {"BezPersGes", &clsE11Items::GetBezPersGes},
    {"AnschriftPersGes", &clsE11Items::GetAnschriftPersGes},
    {"PLZOrtPersGes", &clsE11Items::GetPLZOrtPersGes},
    {"FaPersGes", &clsE11Items::GetFaPersGes},
    {"StNrPersGes", &clsE11Items::GetStNrPersGes},
    {"BetBV", &clsE11Items::GetBetBV},
    {"EinkLF", &clsE11Items::GetEinkLF},
    {"EinkSA", &clsE11Items::GetEinkSA},
    {"EinkGew", &clsE11Items::GetEinkGew},
    {"EinkVV", &clsE11Items::GetEinkVV},
    {"KZ342", &clsE11Items::GetKZ342},
    {"KZ346", &clsE11Items::GetKZ346},
    {"KZ365", &clsE11Items::GetKZ365},
    {"KAPVM_B", &clsE11Items::GetKAPVM_B},
    {"GRUND_B", &clsE11Items::GetGRUND_B},
    {"SaldoEinkünfte", &clsE11Items::GetBetEinkSaldo},
    {"IMMO_B", &clsE11Items::GetIMMO_B},
    {"KZ930_B", &clsE11Items::GetKZ930_B},
    {"QEST_B", &clsE11Items::GetQEST_B},
    {"EUQEST_B", &clsE11Items::GetEUQEST_B},
};

using formzeilen::Text;

// The taxpayer's header, repeated on every instance.
void Kopf(FormBuildKontext& k, long id, int anzahl)
{
    // Fills the header of one instance; anzahl is the total count of participations, not the count
    // on this instance.
    clsEingabefelder& ef = k.f;
    const QString fa = Text(ef.FA);
    // The office text itself, without the "FA " other annexes put before it.
    fill::Text(id, QStringLiteral("FaKuerzel"), ef.FA);
    fill::Text(id, QStringLiteral("SteuernummerSeite1"), ef.StNr);
    fill::Text(id, QStringLiteral("SteuernummerSeite2"), ef.StNr);
    fill::Text(id, QStringLiteral("Referat"), ef.Ref);
    fill::Text(id, QStringLiteral("FaNr"), GetFaNr(fa));
    // The tax number is split into its two parts for the separate boxes, in addition to the full
    // text on both pages.
    const modPlausible::Steuernummer nr = modPlausible::LiesSteuernummer(Text(ef.StNr));
    fill::Text(id, QStringLiteral("Steuernummer1"), nr.teil1);
    fill::Text(id, QStringLiteral("Steuernummer2"), nr.teil2);
    formbloecke::Namen(k, id, kMandant);
    fill::Text(id, QStringLiteral("FaAdresse"), GetFAAdresse(fa));
    // Postcode and place are joined by one space and trimmed, so an empty postcode leaves no
    // leading blank; the street text goes to Anschrift separately.
    const QString ortStrasse = (Text(ef.landPlz) + QLatin1Char(' ') + Text(ef.anschr)).trimmed();
    fill::Text(id, QStringLiteral("MandantAdresse"), formzeilen::Anschrift(ortStrasse, Text(ef.anschr1).trimmed()));
    formbloecke::Versicherungsnummer(k, id, kMandant);
    fill::Text(id, QStringLiteral("Jahr"), QString::number(k.b.SteuerJahr));
    formbloecke::Berater2(k, id);
    fill::Text(id, QStringLiteral("DatumUnterschrift"), ef.Datum);
    // Exactly one of the two marks is set on every instance. With 5 or more participations, every
    // instance, the last one included, marks "WeitereBetJa".
    fill::Marke(id, QStringLiteral("WeitereBetJa"), anzahl > 4);
    fill::Marke(id, QStringLiteral("WeitereBetNein"), anzahl <= 4);
    fill::Text(id, QStringLiteral("MandantGebDatumlang"), DateDDMMYYYY(ef.MandantGebDatum2));
}

}  // namespace

void FillE11(FormBuildKontext& k, clsE11Items& items)
{
    clsTaxFromMultiple& e11 = modDaten::AktuellerTaxFormsContent().E11;
    // With no participations the loop never runs and no instance is added.
    const int anzahl = items.Count();
    long id = 0;
    for (int i = 1; i <= anzahl; ++i) {
        // The place on the page: i = 5 gives (4 % 4) + 1 = 1, and i = 8 gives 4.
        const int p = (i - 1) % 4 + 1;
        if (p == 1) {
            // Only reached for i = 4m + 1, so i / 4 = m and the instance key is m + 1: i = 1 gives
            // "1", and i = 5 gives "2".
            const QString seite = QString::number(i / 4 + 1);
            e11.AddSubFormWithKeyAndLabel(seite, QStringLiteral("Beilage E11 zur Einkommensteuererkl. #") + seite);
            // The object id is 11000 plus the instance's index; id keeps this value for the next
            // three participations.
            id = 11000 + e11.GetIndexByKey(seite);
            Kopf(k, id, anzahl);
        }
        // Writes all 20 boxes of line p. For example, i = 6 writes "BezPersGes2" from
        // GetBezPersGes(6). The UTF-8 stem keeps the umlaut of "SaldoEinkünfte".
        for (const Spalte& s : kSpalten)
            fill::Text(id, QString::fromUtf8(s.stamm) + QString::number(p), (items.*s.getter)(i));
    }
}

}  // namespace modFormulare
