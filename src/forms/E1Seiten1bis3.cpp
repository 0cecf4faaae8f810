// E1, pages 1 to 3: the taxpayer and partner, the income kinds of page 2 and the
// income-related expenses of employment income, up to "EinkuenfteNSE".

#include "Anhang.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "FormSektionen.h"
#include "FormZeilen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;
using vb::Variant;

namespace {

// The form number that every Schreibe call in E1Seiten1bis3 passes, so all nine row blocks land on
// the same E1 form.
constexpr long kE1 = 7;

// The taxpayer's person fields that the Personalien step of kSeite1 fills, written in the order
// TitelVornameName.
constexpr formbloecke::Person kMandant{.name = "MandantName", .vorname = "MandantVorname", .titel = "MandantTitel",
                                      .gebDat = "MandantGebDatum", .versNr = "MandantVersNr",
                                      .reihenfolge = formbloecke::Person::TitelVornameName};
// The partner's person fields, written by the last step of kTelefonGeschlechtPartner; unlike
// kMandant it also sets versNrVorGebDat and partner, which kMandant leaves at their defaults.
constexpr formbloecke::Person kPartner{.name = "PartnerName", .vorname = "PartnerVorname", .titel = "PartnerTitel",
                                      .gebDat = "PartnerGebDatum", .versNr = "PartnerVersNr",
                                      .reihenfolge = formbloecke::Person::TitelVornameName,
                                      .versNrVorGebDat = true, .partner = true};

// True only when all five benefit flags are off. If EinkNsaKrGeld alone is set, the result is
// false and the "BezuegeKrankenNein" box of kSeite1Partner stays unmarked.
bool KeineKrankenBezuege(Kontext& k)
{
    return !k.f.EinkNsaKrGeld && !k.f.EinkNsaBh && !k.f.ArbeitslosUnt && !k.f.IESGBezuege && !k.f.SVPflRueck;
}

// A ticked commuter allowance on a wage slip or on the cross-border mask. The ticks are read at
// the instances the masks hold: a deleted wage slip or employer must not hide a ticked one, as
// reading the first stored values or the keys "|1".."|Count" did.
bool IrgendeinHaken(const WWCol& feld)
{
    const clsKeys keys = feld.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        // Stored yields no value for a key without stored data; such a key is skipped, just as an
        // unticked one is.
        const Variant* v = feld.Stored(key);
        if (v && vb::IsTicked(*v))
            return true;
    }
    // Reached when no instance is ticked, and also when the mask holds no instance at all.
    return false;
}

// Row k (1, 2) of the occupational-group flat rates: the period of GetPeriodText split at " - ".
void BerufsgruppeZeile(Kontext& k, long formId, int zeile)
{
    // The row number is also the suffix of every box name: row 2 writes the boxes that begin with
    // "EinkuenfteNSEBerufsgruppe2".
    const QString nr = QString::number(zeile);
    const QString stamm = QStringLiteral("EinkuenfteNSEBerufsgruppe") + nr;
    const QString periode = modFormulare::GetPeriodText(zeile);
    // Splits the period at the first " - ". For "A - B" the separator sits at position 1, so von
    // is "A" and bis starts at 1 + 3, giving "B". Text without the separator goes whole into von
    // and leaves bis empty.
    const int trenner = periode.indexOf(QStringLiteral(" - "));
    const QString von = trenner < 0 ? periode : periode.left(trenner);
    const QString bis = trenner < 0 ? QString() : periode.mid(trenner + 3);
    // The group label is written with three leading spaces. The row number is narrowed to
    // std::int16_t for the engine's accessors; only 1 and 2 reach this point from Berufsgruppen.
    modFormulare::SetFormValue(formId, stamm + QStringLiteral("KB"),
                               QStringLiteral("   ") + k.b.BerufPauschKubez(static_cast<std::int16_t>(zeile)),
                               modFormulare::TypText, false);
    modFormulare::SetFormValue(formId, stamm + QStringLiteral("Zeitraum"), von, modFormulare::TypText, false);
    modFormulare::SetFormValue(formId, stamm + QStringLiteral("ZeitraumBis"), bis, modFormulare::TypText, false);
    // The cost reimbursement of the row, written as an amount box.
    modFormulare::SetFormValue(formId, stamm + QStringLiteral("Kostenersatz"),
                               k.b.BerufPauschKostenErs(static_cast<std::int16_t>(zeile)), modFormulare::TypBetrag,
                               false);
}

void Berufsgruppen(Kontext& k, long formId)
{
    // The number of flat rates decides the layout: 0 writes nothing, 1 or 2 fill that many rows,
    // and more than 2 write only the reference text.
    const int n = k.b.BerufPauschAnz();
    // With 3 or more flat rates the two form rows are not used at all; both period boxes of row 1
    // get the reference text instead. AnhangBerufsgruppenWennNoetig runs right after this, in the
    // same step of kSeite3Ende.
    if (n > 2) {
        const QString siehe = QStringLiteral("siehe Anhang");
        modFormulare::SetFormValue(formId, QStringLiteral("EinkuenfteNSEBerufsgruppe1Zeitraum"), siehe,
                                   modFormulare::TypText, false);
        modFormulare::SetFormValue(formId, QStringLiteral("EinkuenfteNSEBerufsgruppe1ZeitraumBis"), siehe,
                                   modFormulare::TypText, false);
        return;
    }
    for (int zeile = 1; zeile <= n; ++zeile)
        BerufsgruppeZeile(k, formId, zeile);
}

// The family status marks at most one box, by exact comparison in this order; then, after the
// form's own date of the status, the telephone, the sex and the partner: the same rows on E1
// and L1.
const Zeile kFamilienstand[] = {
    FZ_X("FamStandverheiratet", IstText(k.f.famstand, "Verheiratet/Eingetragene Partnerschaft")),
    FZ_X("FamStandPartnerschaft", IstText(k.f.famstand, "In Lebensgemeinschaft lebend")),
    FZ_X("FamStandledig", IstText(k.f.famstand, "Ledig")),
    FZ_X("FamStandverwitwet", IstText(k.f.famstand, "Verwitwet")),
    FZ_X("FamStandgeschieden", IstText(k.f.famstand, "Geschieden")),
    FZ_X("FamStanddauerndgetrennt", IstText(k.f.famstand, "Dauernd getrennt lebend")),
};

// Also shared with L1 through TelefonGeschlechtPartnerZeilen. The sex marks compare the stored
// text exactly, so any other value of geschl marks neither box.
const Zeile kTelefonGeschlechtPartner[] = {
    FZ_FELD("MandantTelNr", telefon, Text),
    FZ_X("MandantSexM", IstText(k.f.geschl, "Männlich")),
    FZ_X("MandantSexW", IstText(k.f.geschl, "Weiblich")),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kPartner)),
};

// Page 1 header. The first step opens the E1 annex with its title for k.b.SteuerJahr and two empty
// lines. E1Seiten1bis3 writes this block first, so the annex steps of kSeite3 and kWerbungskosten
// run after the title is set.
const Zeile kSeite1[] = {
    FZ_SCHRITT(modFormulare::AnhangTitel(formId, QStringLiteral("Erläuterung zur Einkommensteuererklärung für %1 (Anhang zur E1)")
                                                     .arg(k.b.SteuerJahr));
               modFormulare::AnhangNeueZeile(formId); modFormulare::AnhangNeueZeile(formId)),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::SteuernummerSeite(k, formId, 1);
               formbloecke::Referat(k, formId)),
    FZ_FELD("KZ562", KZ562, Betrag),
    FZ_FELD("KZ563", KZ563, Betrag),
    FZ_SCHRITT(formbloecke::FaNr(k, formId);
               formbloecke::SteuernummerTeile(k, formId, "Steuernummer1", "Steuernummer2")),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),
    FZ_FELD("MandantPLZ", landPlz, Text),
    FZ_FELD("MandantOrt", anschr, Text),
    FZ_FELD("MandantAnschrift", anschr1, Text),
};

const Zeile kSeite1Familie[] = {
    FZ_FELD("FamStandseit", famstandseit, Text),
};

// The count of paying offices is the number of wage-slip instances the EinkNsa210 mask holds, so
// three held instances give "3". "GebDatlang" takes the birth date formatted by DateDDMMYYYY.
const Zeile kSeite1Partner[] = {
    FZ("AnzahlBezugsauszahlendeStellen", static_cast<int>(k.f.EinkNsa210.GetMaskKeys().Count()), Text),
    FZ_X("BezuegeKrankenNein", KeineKrankenBezuege(k)),
    FZ_X("AVAB", k.f.AVAB),
    FZ_X("AEAB", k.f.AEAB),
    FZ_X("Sonderausgabenerhoehungsbetrag", k.f.SA3Kind),
    FZ("FBAnzahlKinder", static_cast<int>(k.b.KinderFB_6()), Text),
    FZ_FELD("MandantHausNr", HausNr, Text),
    FZ_FELD("MandantStiege", Stiege, Text),
    FZ_FELD("MandantTuerNr", TuerNr, Text),
    FZ_FELD("MandantLand", PersStaatandererAngabe, Text),
    FZ("GebDatlang", modFormulare::DateDDMMYYYY(k.f.MandantGebDatum2), Text),
};

// Page 2 goes kind by kind through "LF", "SA" and "GW". Each kind has its profit rows, its
// participation note and its code boxes, and ends with its total KZ310, KZ320 or KZ330; "GW" has
// no BerechneGewinn row here. KZ325 takes SumPosEink23 only under KunstVertEink, the same flag
// that marks "EinkuenfteSEe".
const Zeile kSeite2[] = {
    FZ_SCHRITT(formbloecke::SteuernummerSeite(k, formId, 2)),
    // Each BerechneGewinn of a kind sets the kind's profit allowance to 0, and KZ310, KZ320 and
    // KZ330 with Formular set it again: "EinkuenfteGesamt" reads the allowances after them.
    FZ("EinkuenfteLFa", k.b.BerechneGewinn(QStringLiteral("LF"), false, false), BetragOhneNull),
    FZ("EinkuenfteLFb", k.f.EinkLfGe_NotBV_NumericMaskSum(), BetragOhneNull),
    FZ_SCHRITT(modFormulare::NoteBeteiligungenE11(k, formId, QStringLiteral("LF"))),
    FZ_FELD("KZ311", KZ311, Betrag),
    FZ_FELD("KZ312", KZ312, Betrag),
    FZ_FELD("KZ313", EinkLfGew24_4, Betrag),
    FZ_FELD("KZ314", ZZ9EinkLFKZ314, Betrag),
    FZ("KZ310", k.b.KZ310(true), BetragOhneNull),
    FZ_FELD("KZ780", KZ780, Betrag),
    FZ_FELD("KZ781", KZ781, Betrag),
    FZ_FELD("KZ500", KZ500, Betrag),
    FZ("EinkuenfteSEa", k.b.BerechneGewinn(QStringLiteral("SA"), false, false), BetragOhneNull),
    FZ("EinkuenfteSEb", k.f.EinkSaGe_NotBV_NumericMaskSum(), BetragOhneNull),
    FZ_SCHRITT(modFormulare::NoteBeteiligungenE11(k, formId, QStringLiteral("SA"))),
    FZ_FELD("KZ321", KZ321, Betrag),
    FZ_FELD("KZ322", KZ322, Betrag),
    FZ_FELD("KZ782", KZ782, Betrag),
    FZ_FELD("KZ783", KZ783, Betrag),
    FZ_FELD("KZ501", KZ501, Betrag),
    FZ_FELD("KZ323", EinkSaGew24_4, Betrag),
    FZ_FELD("KZ324", ZZ9EinkSeKZ324, Betrag),
    FZ_X("EinkuenfteSEe", k.f.KunstVertEink),
    FZ_IF("KZ325", k.f.SumPosEink23.Value(), Betrag, k.f.KunstVertEink),
    FZ("KZ320", k.b.KZ320(true), BetragOhneNull),
    FZ("EinkuenfteGBb", k.f.EinkGwGe_NotBV_NumericMaskSum(), BetragOhneNull),
    FZ_SCHRITT(modFormulare::NoteBeteiligungenE11(k, formId, QStringLiteral("GW"))),
    FZ_FELD("KZ327", KZ327, Betrag),
    FZ_FELD("KZ328", KZ328, Betrag),
    FZ_FELD("KZ784", KZ784, Betrag),
    FZ_FELD("KZ785", KZ785, Betrag),
    FZ_FELD("KZ502", KZ502, Betrag),
    FZ_FELD("KZ329", EinkGwGew24_4, Betrag),
    FZ_FELD("KZ326", zz9EinkGwKz326, Betrag),
    FZ("KZ330", k.b.KZ330(true), BetragOhneNull),
    FZ_FELD("KZ445", ForschungsFb, Betrag),
    FZ_FELD("KZ797", KZ797, Betrag),
    FZ_FELD("KZ798", KZ798, Betrag),
    FZ_FELD("KZ725", KZ725, Betrag),
    FZ_FELD("KZ744", KZ744, Betrag),
    FZ_FELD("KZ402", KZ402, Betrag),
    FZ_FELD("KZ403", KZ403, Betrag),
    FZ_FELD("KZ491", BSVGbegruendKZ330, Betrag),
    FZ_FELD("KZ492", BSVGerhoehKZ330, Betrag),
    FZ_FELD("KZ341", KZ341, Betrag),
    FZ_FELD("KZ342", KZ342, Betrag),
    FZ_FELD("KZ761", KZ761, Betrag),
    FZ_FELD("KZ600", KZ600, Betrag),
    FZ_X("MEHRKI", k.f.MehrkindzuB),
    FZ_X("PARTNER", k.f.MehrkindzuE),
    FZ_X("ERH_PAB", k.f.ERH_PAB),
    FZ_X("OPT_27A", k.f.OPT_27A),
    FZ_X("OPT_30A", k.f.OPT_30A),
    FZ_FELD("KZ917", KZ917, Betrag),
    FZ_FELD("KZ920", KZ920, Betrag),
    FZ_FELD("KZ923", KZ923, Betrag),
    FZ_FELD("KZ926", KZ926, Betrag),
    FZ_FELD("KZ918", KZ918, Betrag),
    FZ_FELD("KZ921", KZ921, Betrag),
    FZ_FELD("KZ924", KZ924, Betrag),
    FZ_FELD("KZ927", KZ927, Betrag),
    FZ_FELD("KZ919", KZ919, Betrag),
    FZ_FELD("KZ922", KZ922, Betrag),
    FZ_FELD("KZ925", KZ925, Betrag),
    FZ_FELD("KZ928", KZ928, Betrag),
};

// Page 3. The annex step for expenses runs before the code boxes. KZ717 takes the OeGBZahl sum
// over all instances. KZ718 takes PendlerSumme only when PendlerBeantragt finds a ticked
// allowance.
const Zeile kSeite3[] = {
    FZ_SCHRITT(formbloecke::SteuernummerSeite(k, formId, 3)),
    FZ_FELD("KZ332", WarteTasteVerr, Betrag),
    FZ_FELD("KZ346", KZ346, Betrag),
    FZ_SCHRITT(modFormulare::AnhangWerbungskostenWennNoetig(k, formId)),
    FZ_NICHT0("KZ717", k.f.OeGBZahl.NumericMaskSum()),
    FZ_IF("KZ718", PendlerSumme(k), Betrag, PendlerBeantragt(k)),
};

// Written after kWerbungskosten in E1Seiten1bis3: first the flat-rate rows and their annex step,
// then k.b.NS in "EinkuenfteNSE".
const Zeile kSeite3Ende[] = {
    FZ_SCHRITT(Berufsgruppen(k, formId); modFormulare::AnhangBerufsgruppenWennNoetig(k, formId)),
    FZ("EinkuenfteNSE", k.b.NS, BetragOhneNull),
};

// The income-related expenses by code, the same rows on E1 and L1.
const Zeile kWerbungskosten[] = {
    FZ_NICHT0("KZ274", k.b.KZ274()),
    FZ_NICHT0("KZ719", k.b.KZ719()),
    FZ_NICHT0("KZ720", k.b.KZ720()),
    FZ_NICHT0("KZ721", k.b.KZ721()),
    FZ_NICHT0("KZ722", k.b.KZ722()),
    FZ_NICHT0("KZ300", k.b.KZ300()),
    FZ_NICHT0("KZ723", k.b.KZ723()),
    FZ_IF("KZ724", RestWerbungskosten(k), Betrag, RestWerbungskosten(k) > 0),
    FZ_IF("KZ277", WerbungskostenNachPauschale(k), BetragOhneNull, k.b.KZ277() != 0),
    FZ_SCHRITT(modFormulare::AnhangWBKWennNoetig(k, formId)),
};

}  // namespace

// True as soon as one instance of either mask is ticked; HabePendlerE17 is read only when HabeWBK
// has no tick.
bool PendlerBeantragt(Kontext& k)
{
    return IrgendeinHaken(k.f.HabeWBK) || IrgendeinHaken(k.f.HabePendlerE17);
}

// Adds the three commuter amounts over every instance of each mask, e.g. 120 + 0 + 30 = 150.
double PendlerSumme(Kontext& k)
{
    return k.f.PendlerPauschBetragE16.NumericMaskSum() + k.f.PendlerPauschBetrag.NumericMaskSum()
           + k.f.PendlerPauschBetragE17.NumericMaskSum();
}

// What remains of KZ277 after the listed codes, with reimbursements added back and the
// occupational flat rate taken off. Example: KZ277 1000, KZ300 200, KZ719 100, other codes 0,
// reimbursements 50 and flat rate 300 give 1000 − 200 − 100 + 50 − 300 = 450. That goes to KZ724
// because it is above 0.
double RestWerbungskosten(Kontext& k)
{
    return k.b.KZ277() - k.b.KZ300() - k.b.KZ719() - k.b.KZ720() - k.b.KZ721() - k.b.KZ722() - k.b.KZ723()
           + k.f.wpbbkostenersatz.NumericMaskSum() - k.b.BerechneBerufsgruppenPauschale();
}

// KZ277 less the occupational flat rate plus reimbursements. With the numbers above, 1000 − 300 +
// 50 = 750 goes to the KZ277 box, which is written only when the engine's KZ277 is not 0.
double WerbungskostenNachPauschale(Kontext& k)
{
    return k.b.KZ277() - k.b.BerechneBerufsgruppenPauschale() + k.f.wpbbkostenersatz.NumericMaskSum();
}

// The arrays have static storage, so the returned span stays valid for as long as any caller keeps
// it.
std::span<const Zeile> FamilienstandZeilen()
{
    return kFamilienstand;
}

std::span<const Zeile> TelefonGeschlechtPartnerZeilen()
{
    return kTelefonGeschlechtPartner;
}

std::span<const Zeile> WerbungskostenZeilen()
{
    return kWerbungskosten;
}

// The order matters: the family status marks come before their date and the telephone rows, page 2
// comes before page 3, and the expense codes come before the flat-rate rows and "EinkuenfteNSE" of
// kSeite3Ende.
void E1Seiten1bis3(Kontext& k)
{
    Schreibe(k, kE1, kSeite1);
    Schreibe(k, kE1, kFamilienstand);
    Schreibe(k, kE1, kSeite1Familie);
    Schreibe(k, kE1, kTelefonGeschlechtPartner);
    Schreibe(k, kE1, kSeite1Partner);
    Schreibe(k, kE1, kSeite2);
    Schreibe(k, kE1, kSeite3);
    Schreibe(k, kE1, kWerbungskosten);
    Schreibe(k, kE1, kSeite3Ende);
}

}  // namespace formsektionen
