// L1, the employee assessment (form 1), pages 1 to 4 and the boxes after them; and the one box of
// E1 that this step sets.

#include "FillRoutines.h"
#include "FormBloecke.h"
#include "FormSektionen.h"
#include "Format.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;
using vb::Variant;

namespace {

// These are the form ids of L1 and E1. kE1 is used only for the AGBEL_P mark that this file also
// sets on E1.
constexpr long kL1 = 1;
constexpr long kE1 = 7;

// These are the taxpayer's head boxes on L1, written as title, first name, then name, with the
// series part of the insurance number before its date part.
constexpr formbloecke::Person kMandant{.name = "MandantName", .vorname = "MandantVorname", .titel = "MandantTitel",
                                      .gebDat = "MandantGebDatum", .versNr = "MandantVersNr",
                                      .reihenfolge = formbloecke::Person::TitelVornameName, .versNrVorGebDat = true};

QString TagMonat(const Variant& v)
{
    // Gives day and month as four digits; for example, 5 March gives "0503". CDate is reached only
    // for a value that is a date, and anything else gives "".
    return vb::IsDate(v) ? vb::Format(vb::CDate(v), u"ddmm") : QString();
}

void Setze(long formId, const QString& box, const Variant& wert, int typ)
{
    // Unlike the table rows, the caller picks the type here; the zero is always written.
    modFormulare::SetFormValue(formId, box, wert, typ, false);
}

// The occupational-group flat rates: with more than two the appendix lists them; otherwise the
// first wage slip that claims one fills group 1 and every later one group 2.
void Berufsgruppen(Kontext& k, long formId)
{
    // With the early return, this step writes no group box other than the period of group 1, which
    // carries the appendix note.
    if (k.b.BerufPauschAnz() > 2) {
        Setze(formId, QStringLiteral("Berufsgruppe1Zeitraum"), QStringLiteral("siehe Anhang"), modFormulare::TypText);
        return;
    }
    // The first ticked slip fills group 1 and each later ticked slip writes group 2, so with
    // several later slips the last one's values stand in group 2.
    bool erste = true;
    const clsKeys keys = k.f.HabeWBKB.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        const Variant* haken = k.f.HabeWBKB.Stored(key);
        // A slip counts as ticked only when its stored value is 1 or a text reading as 1. A slip
        // with no stored value is skipped.
        if (!haken || !IstZahlEins(*haken))
            continue;
        const std::int16_t gruppe = erste ? 1 : 2;
        const QString stamm = QStringLiteral("Berufsgruppe%1").arg(gruppe);
        // The label and the expense refund come from the engine by group number, not from the
        // slip's key.
        Setze(formId, stamm + QStringLiteral("KB"), k.b.BerufPauschKubez(gruppe), modFormulare::TypText);
        const Variant von = At(k.f.EinkNsaVon, key);
        // A period that is not a date is not written, so the box keeps whatever it held.
        if (vb::IsDate(von))
            Setze(formId, stamm + QStringLiteral("Zeitraum"), TagMonat(von), modFormulare::TypText);
        const Variant bis = At(k.f.EinkNsaBis, key);
        if (vb::IsDate(bis))
            Setze(formId, stamm + QStringLiteral("ZeitraumBis"), TagMonat(bis), modFormulare::TypText);
        Setze(formId, stamm + QStringLiteral("Kostenersatz"), k.b.BerufPauschKostenErs(gruppe), modFormulare::TypBetrag);
        erste = false;
    }
}

// True when either partner income flag (kEinkEheg or hEinkEheg) is set and AVAB is not. Both the
// L1 box and the E1 box of the same name use it, so the two cannot differ.
bool AgbelPartner(Kontext& k)
{
    return (k.f.kEinkEheg || k.f.hEinkEheg) && !k.f.AVAB;
}

// The appendix title carries k.b.SteuerJahr. The postcode is the raw field, while the other
// address parts are trimmed.
const Zeile kSeite1[] = {
    FZ_SCHRITT(modFormulare::AnhangTitel(
        formId, QStringLiteral("Erläuterung zur Arbeitnehmerveranlagung für %1 (Anhang zur L1)").arg(k.b.SteuerJahr))),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::SteuernummerSeite(k, formId, 1);
               formbloecke::Referat(k, formId)),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),
    FZ_FELD("MandantPLZ", landPlz, Text),
    FZ("MandantOrt", Getrimmt(k.f.anschr), Text),
    FZ("MandantAnschrift", Getrimmt(k.f.anschr1), Text),
    FZ("MandantHausNr", Getrimmt(k.f.HausNr), Text),
    FZ("MandantStiege", Getrimmt(k.f.Stiege), Text),
    FZ("MandantTuerNr", Getrimmt(k.f.TuerNr), Text),
    FZ("MandantLand", Getrimmt(k.f.PersStaatandererAngabe), Text),
};

// Kept apart from kSeite1 because L1 writes the shared family-status rows between the two.
const Zeile kSeite1Familie[] = {
    FZ("FamStandseit1", modFormulare::DateDDMMYYYY(k.f.famstandseit), Text),
};

// The number of paying offices is the count of EinkNsa210 instances, padded by ZweiStellig;
// FBAnzahlKinder is the engine's KinderFB_6, padded the same way. An FZ_NICHT0 row evaluates its
// expression twice, once for the condition and once for the value, so KZ725 and the like are
// computed twice.
const Zeile kSeite1Partner[] = {
    FZ("AnzahlBezugsauszahlendeStellen", ZweiStellig(static_cast<int>(k.f.EinkNsa210.GetMaskKeys().Count())), Text),
    FZ_FELD("AnzahlMitteilungen", AnzMitPara9, Text),
    FZ_NICHT0("KZ725", k.b.KZ725()),
    FZ_X("AVAB", k.f.AVAB),
    FZ_X("AEAB", k.f.AEAB),
    FZ_X("Sonderausgabenerhoehungsbetrag", k.f.SA3Kind),
    FZ("FBAnzahlKinder", ZweiStellig(static_cast<int>(k.b.KinderFB_6())), Text),
    FZ_FELD("KontoNr", BankKonto, Text),
    FZ_FELD("KontoBLZ", BankLZ, Text),
    FZ_X("Barauszahlung", k.f.VerzichtRueckzahlung),
};

// The appendix steps stand between the codes at the place the form gives them. KZ718 is written
// whenever a commuter allowance is claimed, even when its sum is 0, and Beruf only when it differs
// from the empty text.
const Zeile kSeite2[] = {
    FZ_SCHRITT(formbloecke::VersnummerSeite(k, formId, 2)),
    FZ_NICHT0("KZ455", k.b.KZ455()),
    FZ_NICHT0("KZ456", k.b.KZ456()),
    FZ_NICHT0("KZ450", k.b.KZ450()),
    FZ_SCHRITT(modFormulare::AnhangVersicherungenWennNoetig(k, formId)),
    FZ_NICHT0("KZ458", k.b.KZ458()),
    FZ_NICHT0("KZ459", k.b.KZ459()),
    FZ_NICHT0("KZ460", k.b.KZ460()),
    FZ_NICHT0("KZ562", k.b.KZ562()),
    FZ_NICHT0("KZ563", k.b.KZ563()),
    FZ_NICHT0("KZ717", k.f.OeGBZahl.NumericMaskSum()),
    FZ_IF("KZ718", PendlerSumme(k), Betrag, PendlerBeantragt(k)),
    FZ_NICHT0("KZ451", k.b.KZ451()),
    FZ_IF("Beruf", k.f.Beruf, Text, NichtLeer(k.f.Beruf)),
    FZ_NICHT0("KZ279", k.b.KZ279()),
    FZ_SCHRITT(modFormulare::AnhangWerbungskostenWennNoetig(k, formId)),
};

// The group boxes and their appendix come in one step, with the boxes written first.
const Zeile kSeite2Ende[] = {
    FZ_SCHRITT(Berufsgruppen(k, formId); modFormulare::AnhangBerufsgruppenWennNoetig(k, formId)),
    FZ_NICHT0("KZ730", k.b.KZ730()),
    FZ_NICHT0("KZ731", k.b.KZ731()),
    FZ_NICHT0("KZ733", k.b.KZ733()),
    FZ_NICHT0("KZ734", k.b.KZ734()),
    FZ_NICHT0("KZ735", k.b.KZ735()),
    FZ_SCHRITT(modFormulare::AnhangAussergBelastungenWennNoetig(k, formId)),
    FZ_NICHT0("KZ475", k.b.KZ475()),
};

// The diet reasons are matched as exact texts, so a text differing in case or spelling ticks none
// of the three marks. The difference codes suppress zero: AgBelEigRoll 500 and AgBelEigErs 200
// give 300 in KZ476, while equal values write nothing.
const Zeile kSeite3[] = {
    FZ_SCHRITT(formbloecke::VersnummerSeite(k, formId, 3)),
    FZ_FELD("BehEigeneGrad", AgBelEigGrad, Text),
    FZ_X("BehEigeneGrundZ", IstText(k.f.AgBelEigDiaet, "Tuberkulose") || IstText(k.f.AgBelEigDiaet, "Zuckerkrankheit")
                                || IstText(k.f.AgBelEigDiaet, "Zöliakie") || IstText(k.f.AgBelEigDiaet, "Aids")),
    FZ_X("BehEigeneGrundG", IstText(k.f.AgBelEigDiaet, "Gallen/Leber/Nierenkrankheit")),
    FZ_X("BehEigeneGrundM", IstText(k.f.AgBelEigDiaet, "Magenkrankheit")
                                || IstText(k.f.AgBelEigDiaet, "Andere innere Krankheiten")),
    FZ("BehEigeneGeldvon", ZweiStellig(k.f.AgBelEigPflG), Text),
    FZ("BehEigeneGeldbis", ZweiStellig(k.f.AgBelEigPflGBis), Text),
    FZ_X("BehEigeneKfZ", NichtLeer(k.f.AgBelEigKfz)),
    FZ_FELD("KZ435", AgBelEigTaxi, Betrag),
    FZ("KZ476", Differenz(k.f.AgBelEigRoll, k.f.AgBelEigErs), BetragOhneNull),
    FZ("KZ439", Differenz(k.f.AgBelEigKost, k.f.AgBelEigGeld), BetragOhneNull),
    FZ_FELD("BehEigenePassnr", AgBelEigPassNr, Text),
    FZ_FELD("BehPartnerGrad", AgBelEheGrad, Text),
    FZ_X("BehPartnerGrundZ", IstText(k.f.AgBelEheDiaet, "Tuberkulose") || IstText(k.f.AgBelEheDiaet, "Zuckerkrankheit")
                                 || IstText(k.f.AgBelEheDiaet, "Zöliakie") || IstText(k.f.AgBelEheDiaet, "Aids")),
    FZ_X("BehPartnerGrundG", IstText(k.f.AgBelEheDiaet, "Gallen/Leber/Nierenkrankheit")),
    FZ_X("BehPartnerGrundM", IstText(k.f.AgBelEheDiaet, "Magenkrankheit")
                                 || IstText(k.f.AgBelEheDiaet, "Andere innere Krankheiten")),
    FZ("BehPartnerGeldvon", ZweiStellig(k.f.AgBelEhePflG), Text),
    FZ("BehPartnerGeldbis", ZweiStellig(k.f.AgBelEhePflGBis), Text),
    FZ_X("BehPartnerKfZ", NichtLeer(k.f.AgBelEheKfz)),
    FZ_FELD("KZ436", AgBelEheTaxi, Betrag),
    FZ("KZ417", Differenz(k.f.AgBelEheRoll, k.f.AgBelEheErs), BetragOhneNull),
    FZ("KZ418", Differenz(k.f.AgBelEheKost, k.f.AgBelEheGeld), BetragOhneNull),
    FZ_FELD("BehPartnerPassnr", AgBelEhePassNr, Text),
    FZ_X("Amtsbescheinigung", k.f.Opferausw || k.f.Amtsbesch),
};

// AGBEL_P appears twice: the FZ_X row marks L1, and the following step marks E1 through kE1 with
// the same test. AnzahlL1k is the count of VornameKind instances, written only when there is at
// least one; KZ916 is always written, zero included.
const Zeile kSeite4[] = {
    FZ_SCHRITT(formbloecke::VersnummerSeite(k, formId, 4)),
    FZ_X("FreibetragsbescheidNein", k.f.FbBKein),
    FZ_X("FreibetragsbescheidJa", k.f.FbBNiedr),
    FZ_FELD("KZ449", FbBH, Betrag),
    FZ_SCHRITT(formbloecke::Berater2(k, formId); formbloecke::Datum(k, formId, "DatumUnterschrift")),
    FZ_IF("AnzahlL1k", k.f.VornameKind.Count(), Text, k.f.VornameKind.Count() > 0),
    FZ_X("BeilageL1i", k.f.AuslEK),
    FZ_X("MEHRKI", k.f.MehrkindzuB),
    FZ_X("PARTNER", k.f.MehrkindzuE),
    FZ_X("ERH_PAB", k.f.ERH_PAB),
    FZ_X("AGBEL_P", AgbelPartner(k)),
    FZ_SCHRITT(if (AgbelPartner(k)) Setze(kE1, QStringLiteral("AGBEL_P"), formzeilen::X(), modFormulare::TypText)),
    FZ("MandantGebDatum2", modFormulare::DateDDMMYYYY(k.f.MandantGebDatum2), Text),
    FZ("PartnerGebDatum2", modFormulare::DateDDMMYYYY(k.f.PartnerGebDatum2), Text),
    FZ("KZ916", PendlerEuro(k), Betrag),
    FZ_X("AUS29B_S", IstText(k.f.AgBelEigKfz, "Ausweis gem § 29b StVO")),
    FZ_X("AUS29B_P", IstText(k.f.AgBelEheKfz, "Ausweis gem § 29b StVO")),
};

}  // namespace

// The shared tables run between this file's own tables, so the writes follow the form's order.
// Every table writes into form kL1.
void L1(Kontext& k)
{
    Schreibe(k, kL1, kSeite1);
    Schreibe(k, kL1, FamilienstandZeilen());
    Schreibe(k, kL1, kSeite1Familie);
    Schreibe(k, kL1, TelefonGeschlechtPartnerZeilen());
    Schreibe(k, kL1, kSeite1Partner);
    Schreibe(k, kL1, kSeite2);
    Schreibe(k, kL1, WerbungskostenZeilen());
    Schreibe(k, kL1, kSeite2Ende);
    Schreibe(k, kL1, kSeite3);
    Schreibe(k, kL1, kSeite4);
}

}  // namespace formsektionen
