// The annex E1kv (form 13) on capital income: the taxpayer's header and the capital-income codes.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// Personal-block boxes of this annex. Its name box is "Name" and its number box "Versicherungsnr",
// and the block prints title, first name, then name.
constexpr formbloecke::Person kMandant{.name = "Name", .vorname = "MandantVorname", .titel = "MandantAkadGrad",
                                      .gebDat = "GebDat", .versNr = "Versicherungsnr",
                                      .reihenfolge = formbloecke::Person::TitelVornameName};

using namespace formzeilen;

// The form id that every row of the table is written to.
constexpr long kE1kv = 13;

// Every code is written with its zero: a code entered as 0 prints "0,00", one never entered
// stays blank. The two balances are computed and never empty.
const Zeile kZeilen[] = {
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::FaNr(k, formId);
               formbloecke::SteuernummerTeile(k, formId, "Steuernummer1", "Steuernummer2")),
    FZ_FELD("SteuernummerSeite2", StNr, Text),
    FZ_FELD("SteuernummerSeite3", StNr, Text),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),
    FZ_FELD("KZ856", KZ856, Betrag),
    FZ_FELD("KZ857", KZ857, Betrag),
    FZ_FELD("KZ899", KZ899, Betrag),
    FZ_FELD("KZ900", KZ900, Betrag),
    FZ_FELD("KZ901", KZ901, Betrag),
    FZ_FELD("KZ858", KZ858, Betrag),
    FZ_FELD("KZ859", KZ859, Betrag),
    FZ_FELD("KZ860", KZ860, Betrag),
    FZ_FELD("KZ861", KZ861, Betrag),
    FZ_FELD("KZ862", KZ862, Betrag),
    FZ_FELD("KZ863", KZ863, Betrag),
    FZ_FELD("KZ864", KZ864, Betrag),
    FZ_FELD("KZ865", KZ865, Betrag),
    FZ_FELD("KZ891", KZ891, Betrag),
    FZ_FELD("KZ892", KZ892, Betrag),
    FZ_FELD("KZ893", KZ893, Betrag),
    FZ_FELD("KZ894", KZ894, Betrag),
    FZ_FELD("KZ895", KZ895, Betrag),
    FZ_FELD("KZ896", KZ896, Betrag),
    FZ_FELD("KZ897", KZ897, Betrag),
    FZ_FELD("KZ898", KZ898, Betrag),
    FZ("E1kv_Saldo1", k.f.E1kv_SaldoInland.Value(), Betrag),
    FZ("E1kv_Saldo2", k.f.E1kv_SaldoAusland.Value(), Betrag),
    FZ_FELD("KZ931", KZ931, Betrag),
    FZ_FELD("KZ929", KZ929, Betrag),
    FZ_FELD("KZ934", KZ934, Betrag),
    FZ_FELD("KZ935", KZ935, Betrag),
    FZ_FELD("KZ936", KZ936, Betrag),
    FZ_FELD("KZ937", KZ937, Betrag),
    FZ("GebDatlang", DateDDMMYYYY(k.f.MandantGebDatum2), Text),
};

}  // namespace

// A single form with no instance key: each row reads k.f directly and writes to form 13.
void FillE1kv(FormBuildKontext& k)
{
    Schreibe(k, kE1kv, kZeilen);
}

}  // namespace modFormulare
