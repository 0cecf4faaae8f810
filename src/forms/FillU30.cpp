// The VAT advance return U30 (form 20) for one month or quarter.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "SteuernummerEingabe.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "modFormeln.h"
#include "modFormulare.h"

#include <cmath>

namespace modFormulare {

namespace {

using namespace formzeilen;

constexpr long kU30 = 20;

// A code that may be negative shows three boxes: the signed value, "-" for a negative one (an
// empty text otherwise) and the absolute value. A text that is no number has neither sign nor
// absolute value: the code box shows the text, the sign box stays empty, and the conversion
// logs the text.
void Vorzeichen(const char* code, const vb::Variant& wert)
{
    const QString box = QLatin1String(code);
    fill::Betrag(kU30, box, wert, true);
    if (!vb::IsNumeric(wert)) {
        Variant2Double(wert);
        fill::Betrag(kU30, box + QLatin1String("Minus"), QString(), true);
        return;
    }
    const double x = vb::CDbl(wert);
    fill::Betrag(kU30, box + QLatin1String("Minus"), x < 0 ? QStringLiteral("-") : QString(), true);
    if (!wert.isEmpty())
        fill::Betrag(kU30, box + QLatin1String("Anzeige"), std::fabs(x), true);
}

// The balance of code 095 in cents: sums of cent amounts in binary arithmetic must not turn a
// balance of exactly 0 into a tiny credit.
double Saldo(Kontext& k)
{
    return modMaske::Runden(Variant2Double(k.f.U30SumUStS2.Value()) - Variant2Double(k.f.U30SumVSt.Value()) + Variant2Double(k.f.U30VStMin), 2);
}

// The representative: in adviser mode the record's name with its telephone, and its place;
// otherwise the client's representative, whose street only this mode appends to the place.
vb::Variant VertreterName(Kontext& k)
{
    if (k.IstStb)
        return k.Stb.StbTelefon.isEmpty() ? k.Stb.StbName : k.Stb.StbName + QStringLiteral(", ") + k.Stb.StbTelefon;
    const QString tel = Text(k.f.UZZ1SteuerVertretung3);
    return tel.trimmed().isEmpty() ? k.f.UStB : vb::Variant(Text(k.f.UStB) + QStringLiteral(", ") + tel);
}
vb::Variant VertreterOrt(Kontext& k)
{
    if (k.IstStb)
        return k.Stb.StbPlzOrt;
    const QString strasse = Text(k.f.UZZ1SteuerVertretung1);
    return strasse.trimmed().isEmpty() ? k.f.UZZ1SteuerVertretung2
                                       : vb::Variant(Text(k.f.UZZ1SteuerVertretung2) + QStringLiteral(", ") + strasse);
}

// The number however the two fields hold it: whole in the first, whole in both, or its two parts.
modPlausible::Steuernummer UStNr(Kontext& k)
{
    return modPlausible::LiesSteuernummer(Text(k.f.UStNr), Text(k.f.UStNr2));
}

const Zeile kZeilen[] = {
    FZ_FELD("KZ044", KZ044, Text),
    FZ_FELD("KZ087", KZ087, Text),
    FZ_X("UVA", !k.f.BUVA),
    FZ_X("BUVA", k.f.BUVA),
    FZ_IF("FaKuerzel", QStringLiteral("FA ") + Text(k.f.UFA), Text, !Text(k.f.UFA).isEmpty()),
    FZ("FaAdresse", GetFAAdresse(Text(k.f.UFA)), Text),
    FZ("SteuernummerSeite2", UStNr(k).Kopf(), Text),
    FZ("SteuernummerSeite3", UStNr(k).Kopf(), Text),
    FZ("SteuernummerSeite4", UStNr(k).Kopf(), Text),
    FZ_IF("Kalendermonat", modFormeln::MonthNameToNumber(Text(k.f.U30ZeitrMonat)), Text, k.f.U30Monat),
    FZ_IF("Kalendervierteljahr", modFormeln::QuarterFirstMonth(Text(k.f.U30ZeitrQuartal)), Text, k.f.U30Quartal),
    FZ_IF("KalendervierteljahrBis", modFormeln::QuarterLastMonth(Text(k.f.U30ZeitrQuartal)), Text, k.f.U30Quartal),
    FZ("FANR", Getrimmt(k.f.UFA), Text),
    FZ("STNR1", UStNr(k).teil1, Text),
    FZ("STNR2", UStNr(k).teil2, Text),
    FZ_X("STNRNEU", Text(k.f.UStNr).isEmpty()),
    // The entrepreneur, each part cut to the places of its box.
    FZ("UnternehmerName", Getrimmt(k.f.UUNTERNEHMEN).left(26), Text),
    FZ("STRASSE", Getrimmt(k.f.UAnschr).left(33), Text),
    FZ("HAUSNUMMER", Getrimmt(k.f.UHAUSNUMMER).left(9), Text),
    FZ("STIEGE", Getrimmt(k.f.USTIEGE).left(7), Text),
    FZ("TUERNUMMER", Getrimmt(k.f.UTUERNUMMER).left(7), Text),
    FZ_IF("LAND", Getrimmt(k.f.UCheckStaatAngabe).left(3), Text, k.f.UCheckStaat && !k.f.UCheckA),
    FZ("TELEFON", Getrimmt(k.f.Utelefon).left(23), Text),
    FZ("PLZ", Getrimmt(k.f.ULandPLZ).left(10), Text),
    FZ("ORT", Getrimmt(k.f.Uort).left(32), Text),
    FZ("SONSTBERICH", Getrimmt(k.f.USONSTBERICH).left(27), Text),
    // Rule A: "KZ" + code from "U30KZ" + code.
    FZ("KZ000", k.f.U30KZ000.Value(), BetragOhneNull),
    FZ_FELD("KZ001", U30KZ001, BetragOhneNull),
    FZ_FELD("KZ021", U30KZ021, BetragOhneNull),
    FZ_FELD("KZ011", U30KZ011, BetragOhneNull),
    FZ_FELD("KZ012", U30KZ012, BetragOhneNull),
    FZ_FELD("KZ015", U30KZ015, BetragOhneNull),
    FZ_FELD("KZ017", U30KZ017, BetragOhneNull),
    FZ("KZ018", k.f.U30KZ018.Value(), BetragOhneNull),
    FZ_FELD("KZ019", U30KZ019, BetragOhneNull),
    FZ_FELD("KZ016", U30KZ016, BetragOhneNull),
    FZ_FELD("KZ020", U30KZ020, BetragOhneNull),
    FZ_FELD("KZ056", U30KZ056, BetragOhneNull),
    FZ_FELD("KZ057", U30KZ057, BetragOhneNull),
    FZ_FELD("KZ048", U30KZ048, BetragOhneNull),
    FZ("KZ070", k.f.U30KZ070.Value(), BetragOhneNull),
    FZ_FELD("KZ071", U30KZ071, BetragOhneNull),
    FZ_FELD("KZ076", U30KZ076, BetragOhneNull),
    FZ_FELD("KZ077", U30KZ077, BetragOhneNull),
    FZ_FELD("KZ083", U30KZ083, BetragOhneNull),
    FZ_FELD("KZ060", U30KZ060, BetragOhneNull),
    FZ_FELD("KZ061", U30KZ061, BetragOhneNull),
    FZ_FELD("KZ065", U30KZ065, BetragOhneNull),
    FZ_FELD("KZ066", U30KZ066, BetragOhneNull),
    FZ_FELD("KZ082", U30KZ082, BetragOhneNull),
    FZ_FELD("KZ064", U30KZ064, BetragOhneNull),
    FZ_FELD("KZ062", U30KZ062, BetragOhneNull),
    FZ_FELD("KZ067", U30KZ067, BetragOhneNull),
    FZ_FELD("KZ027", U30KZ027, BetragOhneNull),
    FZ_FELD("KZ028", U30KZ028, BetragOhneNull),
    // Rule B: the assessment base of a rate line.
    FZ_FELD("KZ022BG", U30KZ022, BetragOhneNull),
    FZ_FELD("KZ029BG", U30KZ029, BetragOhneNull),
    FZ_FELD("KZ025BG", U30KZ025, BetragOhneNull),
    FZ_FELD("KZ052BG", U30KZ052, BetragOhneNull),
    FZ_FELD("KZ072BG", U30KZ072, BetragOhneNull),
    FZ_FELD("KZ073BG", U30KZ073, BetragOhneNull),
    FZ_FELD("KZ037BG", U30KZ037, BetragOhneNull),
    FZ_FELD("KZ088BG", U30KZ088, BetragOhneNull),
    // The tax of each rate line, computed by the registry.
    FZ("KZ022Steuer", k.f.U30St20P.Value(), BetragOhneNull),
    FZ("KZ029Steuer", k.f.U30St10P.Value(), BetragOhneNull),
    FZ("KZ025Steuer", k.f.U3012P.Value(), BetragOhneNull),
    FZ("KZ052Steuer", k.f.U3010PLw.Value(), BetragOhneNull),
    FZ("KZ038Steuer", k.f.U30Ss8Proz.Value(), BetragOhneNull),
    FZ("KZ072Steuer", k.f.U30StIE20P.Value(), BetragOhneNull),
    FZ("KZ073Steuer", k.f.U30StIE10P.Value(), BetragOhneNull),
    FZ("KZ037Steuer", k.f.U3019P.Value(), BetragOhneNull),
    FZ("KZ088Steuer", k.f.U30StIE19P.Value(), BetragOhneNull),
    FZ("SummeUSt", Variant2Double(k.f.U30KZ000.Value()) + Variant2Double(k.f.U30KZ001) - Variant2Double(k.f.U30KZ021), BetragOhneNull),
    FZ_FELD("KZ020Ziffer", U30P6ZFr, Text),
    FZ("GesamtbetragstpflLief", k.f.U30SumStpfl.Value(), BetragOhneNull),
    FZ_FELD("KZ038BG", U30Ss8Wert, BetragOhneNull),
    FZ_FELD("ZusatzangabeProzent", U30Prz1, Text),
    // The line of a further rate: its base and its tax, as the annual return U1 shows them.
    FZ_FELD("ZusatzangabeBG", U30Prz1Bem, BetragOhneNull),
    FZ("ZusatzangabeSteuer", k.f.U30StPrz1.Value(), BetragOhneNull),
    FZ("GesamtbetragIgE", k.f.U30SumIEBem.Value(), BetragOhneNull),
    FZ("GesamtbetragVorsteuern", k.f.U30SumVSt.Value(), BetragOhneNull),
    FZ_FELD("KZ032", KZ032, Text),
    FZ_FELD("KZ089", KZ089, Text),
    FZ_SCHRITT(Vorzeichen("KZ063", k.f.U30Ber12_10)),
    FZ_SCHRITT(Vorzeichen("KZ067", k.f.U30KZ067)),
    FZ_SCHRITT(Vorzeichen("KZ090", k.f.U30VStMin)),
    FZ_SCHRITT(Vorzeichen("KZ027", k.f.U30KZ027)),
    FZ_SCHRITT(Vorzeichen("KZ028", k.f.U30KZ028)),
    FZ("KZ095", std::fabs(Saldo(k)), BetragOhneNull),
    FZ_X("CheckUeberschuss", Saldo(k) < 0),
    FZ_X("CheckVorauszahlung", !(Saldo(k) < 0)),
    FZ_X("REPO", k.f.U30UeberAntrag),
    FZ_X("ARE", k.f.U30Rechnungen),
    FZ("StVName", VertreterName(k), Text),
    FZ("StVPLZOrt", VertreterOrt(k), Text),
    FZ_FELD("DatumUnterschrift", U30Datum, Text),
};

}  // namespace

void FillU30(FormBuildKontext& k)
{
    Schreibe(k, kU30, kZeilen);
}

}  // namespace modFormulare
