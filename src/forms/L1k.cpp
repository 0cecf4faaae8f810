// L1k (form 3): one instance per child. The form holds one child, so its boxes bear the names of
// the first child of the children annex ("NameKind1", "AuBelKind1Grad") in every instance.

#include "FormBloecke.h"
#include "FormSektionen.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormeln.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;
using vb::Variant;

namespace {

// A value of the child the build is at.
#define KIND(feld) At(k.f.feld, k.Schluessel)

// Converts the month name in the child's value to the number text that
// modFormeln::MonthNameToNumber returns; kKind uses it only for the alimony from/to boxes, and
// only when the child's AlimBezahlt value is the text "1".
QString MonatAlsZahl(const Variant& v)
{
    return modFormeln::MonthNameToNumber(Text(v));
}

// "" stays "" (the box is written empty); another text that is no month name gives "00".
QString MonatZweistellig(const Variant& v)
{
    const QString t = Text(v);
    if (t.isEmpty())
        return QString();
    // ZweiStellig pads the month number to two digits: a name that MonthNameToInt maps to 3 is
    // written as "03".
    return ZweiStellig(static_cast<int>(modFormeln::MonthNameToInt(t)));
}

// The months of vocational training in the year, end month − start month + 1, unchecked.
QString Ausbildungsmonate(const Variant& vom, const Variant& bis)
{
    // Both months must be entered; otherwise the box stays empty instead of counting from month 0.
    if (Text(vom).isEmpty() || Text(bis).isEmpty())
        return QString();
    // A start month mapped to 3 and an end month mapped to 10 give 10 − 3 + 1 = 8; an end month
    // before the start month gives 0 or a negative number, which is written as it is.
    return QString::number(modFormeln::MonthNameToInt(Text(bis)) - modFormeln::MonthNameToInt(Text(vom)) + 1);
}

// True for the four diet reasons that share the "Z" box of the child's annex line. The other diet
// texts are matched one by one in the table below.
bool DiaetZ(const Variant& v)
{
    return IstText(v, "Tuberkulose") || IstText(v, "Zuckerkrankheit") || IstText(v, "Zöliakie") || IstText(v, "Aids");
}

// Written once per child. Each KIND value is read at k.Schluessel, so L1k must set that key before
// each Schreibe. The alimony months appear twice: as month numbers when AlimBezahlt is the text
// "1", and as two-digit months when IstWahr holds for it. KZ471 and KZ429 are each the difference
// of two of the child's amounts.
const Zeile kKind[] = {
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::VersnummerKopf(k, formId);
               formbloecke::SteuernummerTeile(k, formId, "StNr1", "StNr2");
               formbloecke::VersnummerMitSteuernummer(k, formId, 2);
               formbloecke::VersnummerMitSteuernummer(k, formId, 3); formbloecke::Berater3(k, formId);
               formbloecke::Datum(k, formId, "Datum")),
    FZ("KZ428", KIND(AgBelKiSchul), Betrag),
    FZ("KZ471", Differenz(KIND(AgBelKiRoll), KIND(AgBelKiErs)), BetragOhneNull),
    FZ("KZ429", Differenz(KIND(AgBelKiKost), KIND(AgBelKiGeld)), BetragOhneNull),
    FZ("Geburtsdatum2", modFormulare::DateDDMMYYYY(k.f.MandantGebDatum2), Text),
    FZ_SCHRITT(formbloecke::FaNr(k, formId)),
    FZ("AGBEL_K", KIND(KindAGBeloB), Betrag),
    FZ_IF("AlimenteVersNr1", KIND(KindVersNr), Text, IstTextEins(KIND(AlimBezahlt))),
    FZ_IF("AlimenteGebDatum1", modFormulare::DateDDMMYY(KIND(GebJahrKind)), Text, IstTextEins(KIND(AlimBezahlt))),
    FZ_IF("AlimenteZahlung1von", MonatAlsZahl(KIND(AlimVon)), Text, IstTextEins(KIND(AlimBezahlt))),
    FZ_IF("AlimenteZahlung1bis", MonatAlsZahl(KIND(AlimBis)), Text, IstTextEins(KIND(AlimBezahlt))),
    FZ("AuBelKind1VersNr", KIND(KindVersNr), Text),
    FZ("AuBelKind1GebDatum", modFormulare::DateDDMMYY(KIND(GebJahrKind)), Text),
    FZ("AuBelKind1Kosten", KIND(KindKostentragungProz), Text),
    FZ("AuBelKind1GebDatum1", modFormulare::DateDDMMYYYY(KIND(GebJahrKind)), Text),
    FZ_IF("MMBERU_K", Ausbildungsmonate(KIND(AusbKinVom), KIND(AusbKinBis)), Text, IstZahlEins(KIND(HabeKindAusb))),
    FZ_IF("AuBelKind1AusbortPLZ", KIND(AusbKinOrt), Text, IstZahlEins(KIND(HabeKindAusb))),
    FZ("AuBelKind1Grad", KIND(AgBelKiGrad), Text),
    FZ("AuBelKind1Passnr", KIND(AgBelKiPassNr), Text),
    FZ_X("AuBelKind1GrundZ", DiaetZ(KIND(AgBelKiDiaet))),
    FZ_X("AuBelKind1GrundG", IstText(KIND(AgBelKiDiaet), "Gallen/Leber/Nierenkrankheit")),
    FZ_X("AuBelKind1GrundM", IstText(KIND(AgBelKiDiaet), "Magenkrankheit")
                                 || IstText(KIND(AgBelKiDiaet), "Andere innere Krankheiten")),
    FZ("AuBelKind1FBvon", ZweiStellig(KIND(AgBelKieFB)), Text),
    FZ("AuBelKind1FBbis", ZweiStellig(KIND(AgBelKieFBBis)), Text),
    FZ("AuBelKind1PflegeBetrag", KIND(AgBelKiPflGH), Betrag),
    FZ("AuBelKind1Pflegevon", ZweiStellig(KIND(AgBelKiPflG)), Text),
    FZ("AuBelKind1Pflegebis", ZweiStellig(KIND(AgBelKiPFlgBis)), Text),
    FZ("NameKind1", KIND(NameKind), Text),
    FZ("VornameKind1", KIND(VornameKind), Text),
    FZ("ECard1", KIND(KindECard), Text),
    FZ_X("KinderFB1_220", IstWahr(KIND(KinderFreiBAllein))),
    FZ_X("KinderFB1_132a", IstWahr(KIND(KinderFreiBStpfl))),
    FZ_X("KinderFB1_132b", IstWahr(KIND(AlimenteKFBCheck))),
    FZ_IF("UHVon1", MonatZweistellig(KIND(UHVon)), Text, IstWahr(KIND(CheckUnterhaltsleistg))),
    FZ_IF("UHBis1", MonatZweistellig(KIND(UHBis)), Text, IstWahr(KIND(CheckUnterhaltsleistg))),
    FZ_IF("UHBetrag1", KIND(UnterhaltsleistgBetrag), Text, IstWahr(KIND(CheckUnterhaltsleistg))),
    FZ_IF("AlimVon1", MonatZweistellig(KIND(AlimVon)), Text, IstWahr(KIND(AlimBezahlt))),
    FZ_IF("AlimBis1", MonatZweistellig(KIND(AlimBis)), Text, IstWahr(KIND(AlimBezahlt))),
    FZ("Kinderbetr1", KIND(Kinderbetreuung), Text),
    FZ("KindAGZuschuss1", KIND(KindAGZuschuss), Text),
    FZ("AusbKinStaat1", KIND(AusbKinStaat), Text),
};

#undef KIND

}  // namespace

// Builds one L1k instance for each key of the first-name mask. The loop is 1-based, like
// keys.getItem. Each instance is keyed by its position as text ("1", "2", …) and is written under
// form id 3000 plus the index the list gives for that key.
void L1k(Kontext& k)
{
    // Raises when there is no current content object, so the forms must be built into an existing
    // container.
    clsTaxFromMultiple& liste = modDaten::AktuellerTaxFormsContent().L1k;
    const clsKeys keys = k.f.VornameKind.GetMaskKeys();
    const int anzahl = keys.Count();
    for (int n = 1; n <= anzahl; ++n) {
        // Must come before NeueInstanz and Schreibe: the caption and every KIND value read the
        // child at this key.
        k.Schluessel = keys.getItem(n);
        const QString nr = QString::number(n);
        // The caption is "Beilage L1k zu L1 (Arbeitnehmerveranlagung) #", then the position, a
        // space and the child's first name.
        NeueInstanz(liste, "L1k", nr,
                    QStringLiteral("Beilage L1k zu L1 (Arbeitnehmerveranlagung) #") + nr + QLatin1Char(' ')
                        + Text(At(k.f.VornameKind, k.Schluessel)));
        Schreibe(k, 3000 + liste.GetIndexByKey(nr), kKind);
    }
    // Leaves the Kontext with no child key, so later At reads through k do not stay on the last
    // child.
    k.Schluessel.clear();
}

}  // namespace formsektionen
