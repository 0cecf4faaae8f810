// L1i (form 2): foreign income, residence, treaty relief and the request for unlimited tax
// liability, written only when the taxpayer has foreign income. Its head (office, tax and
// insurance numbers, representative and date) is filled always, as that of L1: the annex is in
// the forms window's menu for every client, and one shown or printed without them names no one.

#include "FormBloecke.h"
#include "FormSektionen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;

namespace {

constexpr long kL1i = 2;

const Zeile kKopf[] = {
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::VersnummerKopf(k, formId);
               formbloecke::SteuernummerTeile(k, formId, "StNr1", "StNr2");
               formbloecke::VersnummerMitSteuernummer(k, formId, 2); formbloecke::Berater3(k, formId);
               formbloecke::Datum(k, formId, "Datum")),
};

const Zeile kAuslandseinkuenfte[] = {
    FZ("AuslaendEKLohnauswZahl", ZweiStellig(k.f.AuslaendEKLohnauswZahl), Text),
    FZ_X("Check359", k.f.Check359),
    FZ_FELD("EinkNsaOLst", EinkNsaOLst, Text),
    FZ_X("WohnsitzAufentJa", k.f.WohnsitzAufentJa),
    FZ_X("WohnsitzAufentJaGG", k.f.WohnsitzAufentJaGG),
    FZ_X("WohnsitzAufentJaAusl", k.f.WohnsitzAufentJaAusl),
    FZ_X("WohnsitzAufentJaUnido", k.f.WohnsitzAufentJaUnido),
    FZ_X("WohnsitzAufentJaPens", k.f.WohnsitzAufentJaPens),
    // The engine's amount replaces the entered text when it is not 0.
    FZ("EinkNsaOLst", k.b.KZ359(), BetragOhneNull),
    FZ_X("Check359", k.f.Check359),
    FZ_FELD("DbaAndStaat", KZ453, Text),
    FZ_FELD("KZ493", KZ493, Betrag),
    FZ_FELD("KZ791", KZ791, Betrag),
    FZ_X("SteuerentlNein", k.f.SteuerentlNein),
    FZ_X("SteuerentlErh", k.f.SteuerentlErh && !k.f.SteuerentlNein),
    FZ_X("SteuerentAntr", k.f.SteuerentAntr && !k.f.SteuerentlNein && !k.f.SteuerentlErh),
    FZ_FELD("KZ775", KZ775, Betrag),
    FZ_X("WohnsitzAufentNein", k.f.WohnsitzAufentNein),
    FZ_X("WohnsitzAufentNeinAG", k.f.WohnsitzAufentNeinAG),
    FZ_X("WohnsitzAufentNeinPension", k.f.WohnsitzAufentNeinPension),
    FZ_X("WohnsitzAufentNeinAusl", k.f.WohnsitzAufentNeinAusl),
    FZ_X("AntragsveranlBezP99", k.f.AntragsveranlBezP99),
    FZ_X("AntragsveranlBezand", k.f.AntragsveranlBezand && !k.f.AntragsveranlBezP99),
    FZ_X("keinWohnsitzCheck", k.f.keinWohnsitzCheck),
    FZ_X("CheckE9", k.f.AntragBehandlunbStpfl),
    FZ_FELD("UnbStpflAnsaessig", UnbStpflAnsaessig, Text),
    FZ_FELD("UnbStpflStaat", UnbStpflStaat, Text),
    FZ_FELD("UnbStpflEK1", UnbStpflEK1, Betrag),
    FZ_FELD("UnbStpflEK2", UnbStpflEK2, Betrag),
    FZ_FELD("KZ377", KZ377, Betrag),
};

// The head's office number and long birth date, written after the entries above.
const Zeile kKopfNummern[] = {
    FZ_SCHRITT(formbloecke::FaNr(k, formId)),
    FZ("Geburtsdatum2", modFormulare::DateDDMMYYYY(k.f.MandantGebDatum2), Text),
};

const Zeile kBonusUndStaaten[] = {
    FZ_X("INL_BON", k.f.INL_BON),
    FZ_X("AUSL_BON", k.f.AUSL_BON),
    FZ_X("DBANRECH", k.f.DBANRECH),
    FZ_FELD("LAND1_L1", LAND1_L1, Text),
    FZ_FELD("WK1_L1", WK1_L1, Text),
    FZ_FELD("AUSLST1", AUSLST1, Text),
    FZ_FELD("LAND2_L1", LAND2_L1, Text),
    FZ_FELD("WK2_L1", WK2_L1, Text),
    FZ_FELD("AUSLST2", AUSLST2, Text),
};

}  // namespace

void L1i(Kontext& k)
{
    const bool ausland = k.f.AuslEK;
    Schreibe(k, kL1i, kKopf);
    if (ausland)
        Schreibe(k, kL1i, kAuslandseinkuenfte);
    Schreibe(k, kL1i, kKopfNummern);
    if (ausland)
        Schreibe(k, kL1i, kBonusUndStaaten);
}

}  // namespace formsektionen
