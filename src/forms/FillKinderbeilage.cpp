// The children annex (form 12, "Beilage E1f"): header, up to three children with maintenance
// abroad, up to three children with a disability or training away from home, representative.
// More children than slots go to the explanation appendix.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "Kinderlisten.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modAusgabeTexte.h"
#include "modFormeln.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// The form id of the children annex; every box in this file is written to it.
constexpr long kE1f = 12;
// The slots per child list on the annex. A list longer than this goes to the appendix.
constexpr int kPlaetze = 3;

using E = clsEingabefelder;

// Keeps the keys for which gehoert is true, in the order of keys, in a new list. The lambdas below
// capture nothing, so they convert to this function pointer.
clsKeys Liste(E& ef, bool (*gehoert)(E&, const vb::Variant&), const clsKeys& keys)
{
    clsKeys liste;
    for (const QString& k : keys.Items())
        if (gehoert(ef, vb::Variant(k)))
            liste.AddKeyToList(k);
    return liste;
}

// The diet reasons the annex has a box group for; any other text marks nothing.
struct Diaet {
    const char* text;   // UTF-8: "Zöliakie"
    const char* suffix;
};
// A reason matches only on exact text equality. Several reasons share one suffix and so mark the
// same box.
const Diaet kDiaeten[] = {
    {"Tuberkulose", "GrundZ"},
    {"Zuckerkrankheit", "GrundZ"},
    {"Zöliakie", "GrundZ"},
    {"Gallen/Leber/Nierenkrankheit", "GrundG"},
    {"Andere innere Krankheiten", "GrundM"},
    {"Aids", "GrundZ"},
    {"Magenkrankheit", "GrundM"},
};

// The three amount boxes of a slot: school fees, aids less reimbursements, costs less benefits.
struct Betragsboxen {
    const char* schulgeld;
    const char* hilfsmittel;
    const char* kosten;
};
// One row per slot, picked by the slot number minus 1.
const Betragsboxen kBetragsboxen[kPlaetze] = {
    {"KZ428", "KZ471", "KZ429"},
    {"KZ728", "KZ771", "KZ729"},
    {"KZ828", "KZ871", "KZ829"},
};

// Empty inputs count 0 in the differences; a text that is no number counts 0 too, logged.
double Zahl(const vb::Variant& v)
{
    // EmptyToZero turns an empty input into zero before the conversion, so a missing reimbursement
    // does not block the difference.
    return Variant2Double(modAusgabeTexte::EmptyToZero(v));
}

// A month name as its number 1 to 12 (0 for a text that is no month); "" for an empty one.
QString Monat(const vb::Variant& v)
{
    return vb::IsEmptyText(v) ? QString() : QString::number(modFormeln::MonthNameToInt(formzeilen::Text(v)));
}

// Writes one child's slot: n is 1 to kPlaetze and key is the child's instance. Most box names are
// "AuBelKind" followed by n and a suffix.
void Platz(E& ef, int n, const QString& key)
{
    const vb::Variant k(key);
    const QString p = QStringLiteral("AuBelKind") + QString::number(n);
    fill::Text(kE1f, p + QLatin1String("VersNr"), ef.KindVersNr.item(k));
    fill::Text(kE1f, p + QLatin1String("GebDatum"), DateDDMMYY(ef.GebJahrKind.item(k)));
    fill::Text(kE1f, p + QLatin1String("Kosten"), ef.KindKostentragungProz.item(k));
    // Training months, place and boarding-school mark are written only for a child in training.
    // Otherwise those boxes stay empty.
    if (formzeilen::IstTextEins(ef.HabeKindAusb.item(k))) {
        fill::Text(kE1f, p + QLatin1String("Berufvon"), Monat(ef.AusbKinVom.item(k)));
        fill::Text(kE1f, p + QLatin1String("Berufbis"), Monat(ef.AusbKinBis.item(k)));
        fill::Text(kE1f, p + QLatin1String("AusbortPLZ"), ef.AusbKinOrt.item(k));
        fill::Marke(kE1f, p + QLatin1String("Internat"), formzeilen::IstTextEins(ef.AuswAusbInternat.item(k)));
    }
    fill::Text(kE1f, p + QLatin1String("Grad"), ef.AgBelKiGrad.item(k));
    // This box name is built with an uppercase prefix, unlike the other boxes of the slot.
    fill::Text(kE1f, QStringLiteral("AUBELKIND") + QString::number(n) + QLatin1String("BEHINPAS_K"),
               ef.AgBelKiPassNr.item(k));
    const vb::Variant diaet = ef.AgBelKiDiaet.item(k);
    // Marke writes only on a match, so a box shared by several reasons is set once any one of them
    // matches.
    for (const Diaet& d : kDiaeten)
        fill::Marke(kE1f, p + QLatin1String(d.suffix), diaet.isString() && diaet.stringValue() == QString::fromUtf8(d.text));
    fill::Text(kE1f, p + QLatin1String("FBvon"), ef.AgBelKieFB.item(k));
    fill::Text(kE1f, p + QLatin1String("FBbis"), ef.AgBelKieFBBis.item(k));
    fill::Betrag(kE1f, p + QLatin1String("PflegeBetrag"), ef.AgBelKiPflGH.item(k), false);
    fill::Text(kE1f, p + QLatin1String("Pflegevon"), ef.AgBelKiPflG.item(k));
    fill::Text(kE1f, p + QLatin1String("Pflegebis"), ef.AgBelKiPFlgBis.item(k));

    // n beyond kPlaetze would index past kBetragsboxen. The callers pass only 1 to Count() when
    // Count() is at most kPlaetze.
    const Betragsboxen& b = kBetragsboxen[n - 1];
    fill::Betrag(kE1f, QLatin1String(b.schulgeld), ef.AgBelKiSchul.item(k), false);
    // Differences are written with zero suppressed: aids 500 less reimbursements 500 leaves the
    // box blank. School fees keep their 0.
    fill::Betrag(kE1f, QLatin1String(b.hilfsmittel), Zahl(ef.AgBelKiRoll.item(k)) - Zahl(ef.AgBelKiErs.item(k)), true);
    fill::Betrag(kE1f, QLatin1String(b.kosten), Zahl(ef.AgBelKiKost.item(k)) - Zahl(ef.AgBelKiGeld.item(k)), true);
}

}  // namespace

clsKeys KinderMitUnterhaltImAusland(E& ef)
{
    // The candidate keys come from the mask of CheckUnterhaltsleistg; a child is kept when its
    // maintenance box passes IstTextEins.
    return Liste(ef, [](E& e, const vb::Variant& k) { return formzeilen::IstTextEins(e.CheckUnterhaltsleistg.item(k)); },
                 ef.CheckUnterhaltsleistg.GetMaskKeys());
}

clsKeys KinderMitBelastung(E& ef)
{
    // Keeps children with a disability or with training. The keys come from the mask of
    // HabeKindBehinderung.
    return Liste(ef, 
        [](E& e, const vb::Variant& k) {
            return formzeilen::IstTextEins(e.HabeKindBehinderung.item(k)) || formzeilen::IstTextEins(e.HabeKindAusb.item(k));
        },
        ef.HabeKindBehinderung.GetMaskKeys());
}

void FillKinderbeilage(FormBuildKontext& k)
{
    E& ef = k.f;

    // Without a title the box shows "Name Firstname", trimmed. With a title it shows "Name, Title
    // Firstname".
    const QString titel = formzeilen::Getrimmt(ef.TitelStpfl);
    fill::Text(kE1f, QStringLiteral("Name"),
               titel.isEmpty() ? (formzeilen::Text(ef.Namestpfl) + QLatin1Char(' ') + formzeilen::Text(ef.Vornamestpfl)).trimmed()
                               : formzeilen::Getrimmt(ef.Namestpfl) + QStringLiteral(", ") + titel + QLatin1Char(' ') +
                                     formzeilen::Text(ef.Vornamestpfl));
    fill::Text(kE1f, QStringLiteral("Team"), ef.Ref);
    fill::Text(kE1f, QStringLiteral("SteuernummerSeite1"), ef.StNr);
    fill::Text(kE1f, QStringLiteral("SteuernummerSeite2"), ef.StNr);
    // KZ732 is written only when it is not 0.
    const double kz732 = k.b.KZ732();
    if (kz732 != 0)
        fill::Betrag(kE1f, QStringLiteral("KZ732"), kz732, false);

    const clsKeys unterhalt = KinderMitUnterhaltImAusland(ef);
    // With four or more children only slot 1 gets "siehe Anhang", and the appendix takes the list.
    // Otherwise each slot gets its child's birth date, and the loop reads the list from position
    // 1.
    if (unterhalt.Count() > kPlaetze) {
        fill::Text(kE1f, QStringLiteral("UlKind1AuslGebDat"), QStringLiteral("siehe Anhang"));
        AnhangUnterhaltAusland(k, QString::number(kE1f));
    } else {
        for (int n = 1; n <= unterhalt.Count(); ++n)
            fill::Text(kE1f, QStringLiteral("UlKind%1AuslGebDat").arg(n),
                       DateDDMMYY(ef.GebJahrKind.item(vb::Variant(unterhalt.getItem(n)))));
    }

    const clsKeys belastung = KinderMitBelastung(ef);
    // Here all three slots get "s. Anhang" before the appendix takes every child.
    if (belastung.Count() > kPlaetze) {
        for (int n = 1; n <= kPlaetze; ++n)
            fill::Text(kE1f, QStringLiteral("AuBelKind%1GebDatum").arg(n), QStringLiteral("s. Anhang"));
        AnhangKinder(k, QString::number(kE1f));
    } else {
        for (int n = 1; n <= belastung.Count(); ++n)
            Platz(ef, n, belastung.getItem(n));
    }

    // The representative block and the signature date close the annex.
    formbloecke::Berater1(k, kE1f);
    fill::Text(kE1f, QStringLiteral("DatumUnterschrift"), ef.Datum);
}

}  // namespace modFormulare
