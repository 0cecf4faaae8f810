// E1: special expenses, the exemption notice, the signature and the representative, the marks
// of the annexes, the trade income with the businesses under full flat rates, further codes,
// the extraordinary burdens and the disability data.

#include "FillRoutines.h"
#include "FormBloecke.h"
#include "FormSektionen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;
using vb::Variant;

namespace {

// The form number of E1; every row of kAbzuege is written there.
constexpr long kE1 = 7;

// The businesses under full flat rates (VollpauschCheck) add their flat-rate profit to the
// trade income: KZ9005 + KZ9006 + KZ9010 + KZ9020 − KZ9242VP, where KZ9020 counts only beside an
// entered KZ9010.
double VollpauschaliertePauschale(Kontext& k)
{
    // All sums start at zero, so with no ticked business the result is 0 and EinkuenfteGBa is the
    // computed profit alone.
    double s9005 = 0, s9006 = 0, s9010 = 0, s9020 = 0, s9242 = 0;
    const clsKeys keys = k.f.BetriebName.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        // Only a tick that reads as the number 1 puts a business into the sums.
        if (!IstZahlEins(At(k.f.VollpauschCheck, key)))
            continue;
        s9005 += modFormulare::Variant2Double(At(k.f.KZ9005, key));
        s9006 += modFormulare::Variant2Double(At(k.f.KZ9006, key));
        s9010 += modFormulare::Variant2Double(At(k.f.KZ9010, key));
        // Stored gives a null pointer when the instance has nothing stored, so KZ9020 is added
        // only beside a stored KZ9010 that HatWert accepts. Example: KZ9005 1000, KZ9010 empty,
        // KZ9020 300 and KZ9242VP 100 give 1000 − 100 = 900, with the 300 left out.
        const Variant* kz9010 = k.f.KZ9010.Stored(key);
        if (kz9010 && HatWert(*kz9010))
            s9020 += modFormulare::Variant2Double(At(k.f.KZ9020, key));
        s9242 += modFormulare::Variant2Double(At(k.f.KZ9242VP, key));
    }
    // Example: KZ9005 2000, KZ9006 500, KZ9010 1000, KZ9020 200 and KZ9242VP 300 give 2000 + 500 +
    // 1000 + 200 − 300 = 3400.
    return s9005 + s9006 + s9010 + s9020 - s9242;
}

double EinkuenfteGBa(Kontext& k)
{
    // The "GW" profit from the calculation plus the flat-rate profit of the ticked businesses,
    // written to "EinkuenfteGBa".
    return k.b.BerechneGewinn(QStringLiteral("GW"), false, false) + VollpauschaliertePauschale(k);
}

// Schreibe runs these rows in table order, so each FZ_SCHRITT step (appendices, signature date,
// adviser, tax number on pages 5 to 8) runs at its place among the field writes. KZ752 is written
// only when it is not 0, and KZ449 only with FbBNiedr. "FreibetragsbescheidJa" and
// "FreibetragsbescheidNein" follow two separate ticks, so the code leaves both possible. Several
// rows name the same disability box, one for each diet text, and each row tests a single text. The
// KZ476, KZ439, KZ417 and KZ418 rows write differences of two entered fields, e.g. costs minus
// compensation.
const Zeile kAbzuege[] = {
    FZ("KZ450", k.b.KZ450(), BetragOhneNull),
    FZ("KZ455", k.b.KZ455(), BetragOhneNull),
    FZ("KZ456", k.f.WohnrZahl.NumericMaskSum() + k.f.DWohnrRueckz.NumericMaskSum(), BetragOhneNull),
    FZ_SCHRITT(modFormulare::AnhangVersicherungenWennNoetig(k, formId)),
    FZ_FELD("KZ458", SoAuKirch, Betrag),
    FZ_FELD("KZ459", SoAuForschung, Betrag),
    FZ_FELD("KZ460", SoAuStB, Betrag),
    FZ_FELD("KZ469", KZ469, Betrag),
    FZ_FELD("KZ462", KZ462, Betrag),
    FZ_FELD("KZ419", KZ419, Betrag),
    FZ_IF("KZ752", k.f.KZ752.Value(), Betrag, modFormulare::Variant2Double(k.f.KZ752.Value()) != 0),
    FZ_X("FreibetragsbescheidJa", k.f.FbBNiedr),
    FZ_IF("KZ449", k.f.FbBH, Betrag, k.f.FbBNiedr),
    FZ_X("FreibetragsbescheidNein", k.f.FbBKein),
    FZ_SCHRITT(formbloecke::Datum(k, formId, "DatumUnterschrift")),
    FZ_FELD("Beruf", Beruf, TextOhneNull),
    FZ_SCHRITT(formbloecke::Berater1(k, formId)),
    FZ_SCHRITT(modFormulare::AnhangAussergBelastungenWennNoetig(k, formId)),
    FZ_SCHRITT(formbloecke::SteuernummerSeite(k, formId, 5); formbloecke::SteuernummerSeite(k, formId, 6)),
    FZ_X("BeilageE108dj", k.f.CheckKatatrophensonderpraemie),
    FZ_X("BeilageE108c", NichtLeer(k.f.KZ749) || NichtLeer(k.f.KZ750) || NichtLeer(k.f.KZ751)),
    FZ("EinkuenfteGBa", EinkuenfteGBa(k), BetragOhneNull),
    FZ_X("P37Abs8", k.f.Steuerf),
    FZ_FELD("KZ872", KZ872, Text),
    FZ_FELD("KZ873", KZ873, Betrag),
    FZ_FELD("KZ572", KZ572, BetragOhneNull),
    FZ_FELD("KZ573", KZ573, BetragOhneNull),
    FZ_FELD("KZ574", KZ574, BetragOhneNull),
    FZ("SaldoKZ57x", k.f.SaldoKZ57x.Value(), BetragOhneNull),
    FZ_X("OPT_303", k.f.OPT_303),
    FZ_X("GRUNDBV", k.f.GRUNDBV),
    FZ_FELD("KZ575", KZ575, BetragOhneNull),
    FZ_FELD("KZ576", KZ576, BetragOhneNull),
    FZ_FELD("KZ503", KZ503, BetragOhneNull),
    FZ_X("NACHERF", k.f.NACHERF),
    FZ_FELD("KZ451", KZ451, Betrag),
    FZ_FELD("KZ440", KZ440, Betrag),
    FZ_SCHRITT(formbloecke::SteuernummerSeite(k, formId, 7)),
    FZ_NICHT0("KZ730", k.b.KZ730()),
    FZ_NICHT0("KZ731", k.b.KZ731()),
    FZ_NICHT0("KZ734", k.b.KZ734()),
    FZ_NICHT0("KZ735", k.b.KZ735()),
    FZ_NICHT0("KZ475", k.b.KZ475()),
    FZ_FELD("BEHINPAS_S", AgBelEigPassNr, Text),
    FZ_FELD("BEHINPAS_P", AgBelEhePassNr, Text),
    FZ_FELD("BehEigeneGrad", AgBelEigGrad, Text),
    FZ_FELD("BehPartnerGrad", AgBelEheGrad, Text),
    FZ_X("BehEigeneGrundZ", IstText(k.f.AgBelEigDiaet, "Tuberkulose")),
    FZ_X("BehEigeneGrundZ", IstText(k.f.AgBelEigDiaet, "Zuckerkrankheit")),
    FZ_X("BehEigeneGrundZ", IstText(k.f.AgBelEigDiaet, "Zöliakie")),
    FZ_X("BehEigeneGrundG", IstText(k.f.AgBelEigDiaet, "Gallen/Leber/Nierenkrankheit")),
    FZ_X("BehEigeneGrundM", IstText(k.f.AgBelEigDiaet, "Andere innere Krankheiten")),
    FZ_X("BehEigeneGrundZ", IstText(k.f.AgBelEigDiaet, "Aids")),
    FZ_X("BehEigeneGrundM", IstText(k.f.AgBelEigDiaet, "Magenkrankheit")),
    FZ_FELD("BehEigeneGeldvon", AgBelEigPflG, Text),
    FZ_FELD("BehEigeneGeldbis", AgBelEigPflGBis, Text),
    FZ_X("BehEigeneKFZ", NichtLeer(k.f.AgBelEigKfz)),
    FZ_FELD("KZ435", AgBelEigTaxi, Betrag),
    FZ("KZ476", Differenz(k.f.AgBelEigRoll, k.f.AgBelEigErs), BetragOhneNull),
    FZ("KZ439", Differenz(k.f.AgBelEigKost, k.f.AgBelEigGeld), BetragOhneNull),
    FZ_X("BehPartnerGrundZ", IstText(k.f.AgBelEheDiaet, "Tuberkulose")),
    FZ_X("BehPartnerGrundZ", IstText(k.f.AgBelEheDiaet, "Zuckerkrankheit")),
    FZ_X("BehPartnerGrundZ", IstText(k.f.AgBelEheDiaet, "Zöliakie")),
    FZ_X("BehPartnerGrundG", IstText(k.f.AgBelEheDiaet, "Gallen/Leber/Nierenkrankheit")),
    FZ_X("BehPartnerGrundM", IstText(k.f.AgBelEheDiaet, "Andere innere Krankheiten")),
    FZ_X("BehPartnerGrundZ", IstText(k.f.AgBelEheDiaet, "Aids")),
    FZ_X("BehPartnerGrundM", IstText(k.f.AgBelEheDiaet, "Magenkrankheit")),
    FZ_FELD("BehPartnerGeldvon", AgBelEhePflG, Text),
    FZ_FELD("BehPartnerGeldbis", AgBelEhePflGBis, Text),
    FZ_X("BehPartnerKFZ", NichtLeer(k.f.AgBelEheKfz)),
    FZ_FELD("KZ436", AgBelEheTaxi, Betrag),
    FZ("KZ417", Differenz(k.f.AgBelEheRoll, k.f.AgBelEheErs), BetragOhneNull),
    FZ("KZ418", Differenz(k.f.AgBelEheKost, k.f.AgBelEheGeld), BetragOhneNull),
    FZ_X("Amtsbescheinigung", k.f.Opferausw || k.f.Amtsbesch),
    FZ_SCHRITT(formbloecke::SteuernummerSeite(k, formId, 8)),
    FZ_X("AUS29B_S", IstText(k.f.AgBelEigKfz, "Ausweis gem § 29b StVO")),
    FZ_X("AUS29B_P", IstText(k.f.AgBelEheKfz, "Ausweis gem § 29b StVO")),
};

}  // namespace

// Writes the whole table to E1 in a single pass.
void E1Abzuege(Kontext& k)
{
    Schreibe(k, kE1, kAbzuege);
}

}  // namespace formsektionen
