// L1, the employee assessment (form 1), pages 1 to 4 and the boxes after them; and the one box of
// E1 that this step sets.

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

constexpr long kL1 = 1;
constexpr long kE1 = 7;

bool ZehnStellen(const Variant& sv)
{
    return Getrimmt(sv).size() == 10;
}

QString TagMonat(const Variant& v)
{
    return vb::IsDate(v) ? vb::Format(vb::CDate(v), u"ddmm") : QString();
}

void Setze(long formId, const QString& box, const Variant& wert, int typ)
{
    modFormulare::SetFormValue(formId, box, wert, typ, false);
}

// The occupational-group flat rates: with more than two the appendix lists them; otherwise the
// first wage slip that claims one fills group 1 and every later one group 2.
void Berufsgruppen(Kontext& k, long formId)
{
    if (k.b.BerufPauschAnz() > 2) {
        Setze(formId, QStringLiteral("Berufsgruppe1Zeitraum"), QStringLiteral("siehe Anhang"), modFormulare::TypText);
        return;
    }
    bool erste = true;
    const clsKeys keys = k.f.HabeWBKB.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        const Variant* haken = k.f.HabeWBKB.Stored(key);
        if (!haken || !IstZahlEins(*haken))
            continue;
        const std::int16_t gruppe = erste ? 1 : 2;
        const QString stamm = QStringLiteral("Berufsgruppe%1").arg(gruppe);
        Setze(formId, stamm + QStringLiteral("KB"), k.b.BerufPauschKubez(gruppe), modFormulare::TypText);
        const Variant von = At(k.f.EinkNsaVon, key);
        if (vb::IsDate(von))
            Setze(formId, stamm + QStringLiteral("Zeitraum"), TagMonat(von), modFormulare::TypText);
        const Variant bis = At(k.f.EinkNsaBis, key);
        if (vb::IsDate(bis))
            Setze(formId, stamm + QStringLiteral("ZeitraumBis"), TagMonat(bis), modFormulare::TypText);
        Setze(formId, stamm + QStringLiteral("Kostenersatz"), k.b.BerufPauschKostenErs(gruppe), modFormulare::TypBetrag);
        erste = false;
    }
}

bool AgbelPartner(Kontext& k)
{
    return (k.f.kEinkEheg || k.f.hEinkEheg) && !k.f.AVAB;
}

const Zeile kSeite1[] = {
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::SteuernummerSeite(k, formId, 1);
               formbloecke::Referat(k, formId)),
    FZ("MandantTitel", Getrimmt(k.f.TitelStpfl), Text),
    FZ("MandantVorname", Getrimmt(k.f.Vornamestpfl), Text),
    FZ("MandantName", Getrimmt(k.f.Namestpfl), Text),
    FZ_IF("MandantVersNr", Links(Getrimmt(k.f.SVNr), 4), Text, ZehnStellen(k.f.SVNr)),
    FZ("MandantGebDatum", Rechts(Getrimmt(k.f.SVNr), 6), Text),
    FZ_FELD("MandantPLZ", landPlz, Text),
    FZ("MandantOrt", Getrimmt(k.f.anschr), Text),
    FZ("MandantAnschrift", Getrimmt(k.f.anschr1), Text),
    FZ("MandantHausNr", Getrimmt(k.f.HausNr), Text),
    FZ("MandantStiege", Getrimmt(k.f.Stiege), Text),
    FZ("MandantTuerNr", Getrimmt(k.f.TuerNr), Text),
    FZ("MandantLand", Getrimmt(k.f.PersStaatandererAngabe), Text),
    FZ_X("FamStandverheiratet", IstText(k.f.famstand, "Verheiratet/Eingetragene Partnerschaft")),
    FZ_X("FamStandPartnerschaft", IstText(k.f.famstand, "In Lebensgemeinschaft lebend")),
    FZ_X("FamStandledig", IstText(k.f.famstand, "Ledig")),
    FZ_X("FamStandverwitwet", IstText(k.f.famstand, "Verwitwet")),
    FZ_X("FamStandgeschieden", IstText(k.f.famstand, "Geschieden")),
    FZ_X("FamStanddauerndgetrennt", IstText(k.f.famstand, "Dauernd getrennt lebend")),
    FZ("FamStandseit1", modFormulare::DateDDMMYYYY(k.f.famstandseit), Text),
    FZ_FELD("MandantTelNr", telefon, Text),
    FZ_X("MandantSexM", IstText(k.f.geschl, "Männlich")),
    FZ_X("MandantSexW", IstText(k.f.geschl, "Weiblich")),
    FZ("PartnerTitel", Getrimmt(k.f.TitelEheg), Text),
    FZ("PartnerVorname", Getrimmt(k.f.VornameEheg), Text),
    FZ("PartnerName", Getrimmt(k.f.NameEheg), Text),
    FZ_IF("PartnerVersNr", Links(Getrimmt(k.f.SVNrEheg), 4), Text, ZehnStellen(k.f.SVNrEheg)),
    FZ("PartnerGebDatum", Rechts(Getrimmt(k.f.SVNrEheg), 6), Text),
    FZ("AnzahlBezugsauszahlendeStellen", ZweiStellig(static_cast<int>(k.f.EinkNsa210.GetMaskKeys().Count())), Text),
    FZ_FELD("AnzahlMitteilungen", AnzMitPara9, Text),
    FZ_IF("KZ725", k.b.KZ725(), Betrag, k.b.KZ725() != 0),
    FZ_X("AVAB", k.f.AVAB),
    FZ_X("AEAB", k.f.AEAB),
    FZ_X("Sonderausgabenerhoehungsbetrag", k.f.SA3Kind),
    FZ("FBAnzahlKinder", ZweiStellig(static_cast<int>(k.b.KinderFB_6())), Text),
    FZ_FELD("KontoNr", BankKonto, Text),
    FZ_FELD("KontoBLZ", BankLZ, Text),
    FZ_X("Barauszahlung", k.f.VerzichtRueckzahlung),
};

const Zeile kSeite2[] = {
    FZ_SCHRITT(formbloecke::VersnummerSeite(k, formId, 2)),
    FZ_IF("KZ455", k.b.KZ455(), Betrag, k.b.KZ455() != 0),
    FZ_IF("KZ456", k.b.KZ456(), Betrag, k.b.KZ456() != 0),
    FZ_IF("KZ450", k.b.KZ450(), Betrag, k.b.KZ450() != 0),
    FZ_IF("KZ458", k.b.KZ458(), Betrag, k.b.KZ458() != 0),
    FZ_IF("KZ459", k.b.KZ459(), Betrag, k.b.KZ459() != 0),
    FZ_IF("KZ460", k.b.KZ460(), Betrag, k.b.KZ460() != 0),
    FZ_IF("KZ562", k.b.KZ562(), Betrag, k.b.KZ562() != 0),
    FZ_IF("KZ563", k.b.KZ563(), Betrag, k.b.KZ563() != 0),
    FZ_IF("KZ717", k.f.OeGBZahl.NumericMaskSum(), Betrag, k.f.OeGBZahl.NumericMaskSum() != 0),
    FZ_IF("KZ718", PendlerSumme(k), Betrag, PendlerBeantragt(k)),
    FZ_IF("KZ451", k.b.KZ451(), Betrag, k.b.KZ451() != 0),
    FZ_IF("Beruf", k.f.Beruf, Text, NichtLeer(k.f.Beruf)),
    FZ_IF("KZ279", k.b.KZ279(), Betrag, k.b.KZ279() != 0),
    FZ_IF("KZ274", k.b.KZ274(), Betrag, k.b.KZ274() != 0),
    FZ_IF("KZ719", k.b.KZ719(), Betrag, k.b.KZ719() != 0),
    FZ_IF("KZ720", k.b.KZ720(), Betrag, k.b.KZ720() != 0),
    FZ_IF("KZ721", k.b.KZ721(), Betrag, k.b.KZ721() != 0),
    FZ_IF("KZ722", k.b.KZ722(), Betrag, k.b.KZ722() != 0),
    FZ_IF("KZ300", k.b.KZ300(), Betrag, k.b.KZ300() != 0),
    FZ_IF("KZ723", k.b.KZ723(), Betrag, k.b.KZ723() != 0),
    FZ_IF("KZ724", RestWerbungskosten(k), Betrag, RestWerbungskosten(k) > 0),
    FZ_IF("KZ277", WerbungskostenNachPauschale(k), BetragOhneNull, k.b.KZ277() != 0),
    FZ_SCHRITT(Berufsgruppen(k, formId)),
    FZ_IF("KZ730", k.b.KZ730(), Betrag, k.b.KZ730() != 0),
    FZ_IF("KZ731", k.b.KZ731(), Betrag, k.b.KZ731() != 0),
    FZ_IF("KZ733", k.b.KZ733(), Betrag, k.b.KZ733() != 0),
    FZ_IF("KZ734", k.b.KZ734(), Betrag, k.b.KZ734() != 0),
    FZ_IF("KZ735", k.b.KZ735(), Betrag, k.b.KZ735() != 0),
    FZ_IF("KZ475", k.b.KZ475(), Betrag, k.b.KZ475() != 0),
};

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

void L1(Kontext& k)
{
    Schreibe(k, kL1, kSeite1);
    Schreibe(k, kL1, kSeite2);
    Schreibe(k, kL1, kSeite3);
    Schreibe(k, kL1, kSeite4);
}

}  // namespace formsektionen
