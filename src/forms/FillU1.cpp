// The annual VAT return U1 (form 18).

#include "Dates.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "SteuernummerEingabe.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using namespace formzeilen;

// The form number of U1, passed to Schreibe together with the row table.
constexpr long kU1 = 18;

// Most amounts go in converted to a number: a text that is no number then writes nothing (and
// is logged by the conversion).
// "1010 Wien, Ring 1 Stiege 2 Tür 3, Tel 123": stair, door and telephone only where they hold
// more than blanks.
QString Zusatz(const vb::Variant& feld, const char* vorsatz)
{
    // Text made only of blanks counts as empty, but any other text goes in untrimmed after the
    // prefix. For example, USTIEGE "2" gives " Stiege 2", while "   " gives nothing.
    const QString t = Text(feld);
    return t.trimmed().isEmpty() ? QString() : QString::fromUtf8(vorsatz) + t;
}
QString Adresse(Kontext& k)
{
    // Joins ULandPLZ, Uort and UAnschr with fixed separators that appear even when the parts are
    // empty, so three empty fields give " , ". UnternehmerAdr shows this alone, and UntAdresse
    // extends it.
    return Text(k.f.ULandPLZ) + QLatin1Char(' ') + Text(k.f.Uort) + QStringLiteral(", ") + Text(k.f.UAnschr);
}
QString UntAdresse(Kontext& k)
{
    // The house number follows after a space without any check. Only stair, door and telephone are
    // dropped when they are blank.
    return Adresse(k) + QLatin1Char(' ') + Text(k.f.UHAUSNUMMER) + Zusatz(k.f.USTIEGE, " Stiege ") +
           Zusatz(k.f.UTUERNUMMER, " Tür ") + Zusatz(k.f.Utelefon, ", Tel ");
}

// Month ("07") and year ("2013") of a business-year date; nothing for a value that is no date.
QString Monat(const vb::Variant& v)
{
    // The month is padded to two digits by arg's field width and fill character, so July gives
    // "07". The table calls Monat and Jahr only when vb::IsDate holds for the same field.
    return QStringLiteral("%1").arg(vb::Month(vb::CDate(v).doubleValue()), 2, 10, QLatin1Char('0'));
}
QString Jahr(const vb::Variant& v)
{
    // The year is written as a plain number, with no padding.
    return QString::number(vb::Year(vb::CDate(v).doubleValue()));
}

// The number however the two fields hold it: whole in the first, whole in both, or its two parts.
modPlausible::Steuernummer UStNr(Kontext& k)
{
    // The result is not cached. Every row that calls this reads and splits both fields again:
    // three times for the page headers and once for each part.
    return modPlausible::LiesSteuernummer(Text(k.f.UStNr), Text(k.f.UStNr2));
}

// The rows of form 18, in table order. Their value expressions use k, which is not in scope here,
// so the row macros must turn each expression into code that Schreibe evaluates with the build's
// context. SummeUSt is U000 + U001 − KZ021; for example, 1000 + 200 − 50 = 1150. Uebertrag1 and
// Uebertrag2 both carry USumUStS2_2. The paired crosses split on the sign: a U095 or UNachz of
// exactly 0 ticks the debt box, and −0.01 ticks the credit box. In adviser mode, the adviser
// record replaces UStB and the UZZ1SteuerVertretung fields.
const Zeile kZeilen[] = {
    FZ_IF("FaKuerzel", QStringLiteral("FA ") + Text(k.f.UFA), Text, !Text(k.f.UFA).isEmpty()),
    FZ("FaAdresse", GetFAAdresse(Text(k.f.UFA)), Text),
    FZ("SteuernummerSeite1", UStNr(k).Kopf(), Text),
    FZ("SteuernummerSeite2", UStNr(k).Kopf(), Text),
    FZ("SteuernummerSeite3", UStNr(k).Kopf(), Text),
    FZ("FaNr", GetFaNr(Text(k.f.UFA)), Text),
    FZ("Steuernummer1", UStNr(k).teil1, Text),
    FZ("Steuernummer2", UStNr(k).teil2, Text),
    FZ_FELD("Referat", URef, Text),
    FZ("UntAdresse", UntAdresse(k), Text),
    FZ_FELD("UnternehmerName", UUNTERNEHMEN, Text),
    FZ("UnternehmerAdr", Adresse(k), Text),
    FZ_FELD("UnternehmerTel", Utelefon, Text),
    FZ_X("OrganNein", !k.f.UHabeZweigst),
    FZ_X("OrganJa", k.f.UHabeZweigst),
    FZ_IF("OrganJaAnzahl", k.f.UAnzZweigst, Text, k.f.UHabeZweigst),
    FZ_IF("AbwWJvonM1", Monat(k.f.UWjVom), Text, vb::IsDate(k.f.UWjVom)),
    FZ_IF("AbwWJvonJ1", Jahr(k.f.UWjVom), Text, vb::IsDate(k.f.UWjVom)),
    FZ_IF("AbwWJbisM1", Monat(k.f.UWjBis), Text, vb::IsDate(k.f.UWjBis)),
    FZ_IF("AbwWJbisJ1", Jahr(k.f.UWjBis), Text, vb::IsDate(k.f.UWjBis)),
    FZ_IF("AbwWJvonM2", Monat(k.f.UWj2Vom), Text, vb::IsDate(k.f.UWj2Vom)),
    FZ_IF("AbwWJvonJ2", Jahr(k.f.UWj2Vom), Text, vb::IsDate(k.f.UWj2Vom)),
    FZ_IF("AbwWJbisM2", Monat(k.f.UWj2Bis), Text, vb::IsDate(k.f.UWj2Bis)),
    FZ_IF("AbwWJbisJ2", Jahr(k.f.UWj2Bis), Text, vb::IsDate(k.f.UWj2Bis)),
    // Rule A: "KZ" + code from "U" + code.
    FZ("KZ000", Variant2Double(k.f.U000.Value()), BetragOhneNull),
    FZ_FELD("KZ001", U001, BetragOhneNull),
    FZ("KZ011", Variant2Double(k.f.U011), BetragOhneNull),
    FZ("KZ012", Variant2Double(k.f.U012), BetragOhneNull),
    FZ("KZ015", Variant2Double(k.f.U015), BetragOhneNull),
    FZ("KZ017", Variant2Double(k.f.U017), BetragOhneNull),
    FZ("KZ018", Variant2Double(k.f.U018), BetragOhneNull),
    FZ("KZ019", Variant2Double(k.f.U019), BetragOhneNull),
    FZ("KZ016", Variant2Double(k.f.U016), BetragOhneNull),
    FZ("KZ020", Variant2Double(k.f.U020), BetragOhneNull),
    FZ("KZ056", Variant2Double(k.f.U056), BetragOhneNull),
    FZ("KZ057", Variant2Double(k.f.U057), BetragOhneNull),
    FZ("KZ070", Variant2Double(k.f.U070.Value()), BetragOhneNull),
    FZ("KZ071", Variant2Double(k.f.U071), BetragOhneNull),
    FZ("KZ072", Variant2Double(k.f.U072), BetragOhneNull),
    FZ("KZ073", Variant2Double(k.f.U073), BetragOhneNull),
    FZ("KZ076", Variant2Double(k.f.U076), BetragOhneNull),
    FZ("KZ077", Variant2Double(k.f.U077), BetragOhneNull),
    FZ("KZ060", Variant2Double(k.f.U060), BetragOhneNull),
    FZ("KZ083", Variant2Double(k.f.U083), BetragOhneNull),
    FZ("KZ061", Variant2Double(k.f.U061), BetragOhneNull),
    FZ("KZ065", Variant2Double(k.f.U065), BetragOhneNull),
    FZ("KZ066", Variant2Double(k.f.U066), BetragOhneNull),
    FZ("KZ064", Variant2Double(k.f.U064), BetragOhneNull),
    FZ("KZ062", Variant2Double(k.f.U062), BetragOhneNull),
    FZ("KZ063", Variant2Double(k.f.U063.Value()), BetragOhneNull),
    FZ("KZ067", Variant2Double(k.f.U067), BetragOhneNull),
    FZ("KZ095", Variant2Double(k.f.U095.Value()), BetragOhneNull),
    // Rule B: "KZ" + code from the field of the same name.
    FZ_FELD("KZ021", KZ021, BetragOhneNull),
    FZ("KZ048", Variant2Double(k.f.KZ048), BetragOhneNull),
    FZ("KZ082", Variant2Double(k.f.KZ082), BetragOhneNull),
    FZ("KZ084", Variant2Double(k.f.KZ084), BetragOhneNull),
    FZ("KZ085", Variant2Double(k.f.KZ085), BetragOhneNull),
    FZ("KZ086", Variant2Double(k.f.KZ086), BetragOhneNull),
    FZ("KZ069", Variant2Double(k.f.KZ069), BetragOhneNull),
    FZ("KZ078", Variant2Double(k.f.KZ078), BetragOhneNull),
    FZ("KZ068", Variant2Double(k.f.KZ068), BetragOhneNull),
    FZ("KZ079", Variant2Double(k.f.KZ079), BetragOhneNull),
    FZ("KZ037BG", Variant2Double(k.f.KZ037BG), BetragOhneNull),
    FZ("KZ037Steuer", Variant2Double(k.f.KZ037Steuer.Value()), BetragOhneNull),
    FZ("KZ088", Variant2Double(k.f.KZ088), BetragOhneNull),
    FZ("KZ088Steuer", Variant2Double(k.f.KZ088Steuer.Value()), BetragOhneNull),
    // Rule C: "KZ" + code from "U1KZ" + code.
    FZ("KZ044", Variant2Double(k.f.U1KZ044), BetragOhneNull),
    FZ("KZ087", Variant2Double(k.f.U1KZ087), BetragOhneNull),
    FZ("KZ032", Variant2Double(k.f.U1KZ032), BetragOhneNull),
    FZ("KZ089", Variant2Double(k.f.U1KZ089), BetragOhneNull),
    // The rate lines: base and tax, each tax computed by the registry.
    FZ("KZ022BG", Variant2Double(k.f.U022), BetragOhneNull),
    FZ("KZ022Steuer", Variant2Double(k.f.USt20P.Value()), BetragOhneNull),
    FZ("KZ029BG", Variant2Double(k.f.U029), BetragOhneNull),
    FZ("KZ029Steuer", Variant2Double(k.f.USt10P.Value()), BetragOhneNull),
    FZ("KZ025BG", Variant2Double(k.f.U025), BetragOhneNull),
    FZ("KZ025Steuer", Variant2Double(k.f.USt12P.Value()), BetragOhneNull),
    FZ("KZ052BG", Variant2Double(k.f.U052), BetragOhneNull),
    FZ("KZ052Steuer", Variant2Double(k.f.USt10PLw.Value()), BetragOhneNull),
    FZ("KZ038BG", Variant2Double(k.f.UbSs8Wert), BetragOhneNull),
    FZ("KZ038Steuer", Variant2Double(k.f.UbSs8Proz.Value()), BetragOhneNull),
    FZ("ZusatzangabeBG", Variant2Double(k.f.UPrz1Bem), BetragOhneNull),
    FZ("ZusatzangabeSteuer", Variant2Double(k.f.UStPrz1.Value()), BetragOhneNull),
    FZ("KZ072Steuer", Variant2Double(k.f.UStIE20P.Value()), BetragOhneNull),
    FZ("KZ073Steuer", Variant2Double(k.f.UStIE10P.Value()), BetragOhneNull),
    FZ("SummeUSt", Variant2Double(k.f.U000.Value()) + Variant2Double(k.f.U001) - Variant2Double(k.f.KZ021), BetragOhneNull),
    FZ_FELD("KZ020Ziffer", UP6ZFr, Text),
    FZ("GesamtbetragstpflLief", Variant2Double(k.f.USumStpfl.Value()), BetragOhneNull),
    FZ("ZusatzangabeProzent", Variant2Double(k.f.UPrz1), BetragOhneNull),
    FZ("GesamtbetragIgE", Variant2Double(k.f.USumIEBem.Value()), BetragOhneNull),
    FZ("Uebertrag1", Variant2Double(k.f.USumUStS2_2.Value()), BetragOhneNull),
    FZ("Uebertrag2", Variant2Double(k.f.USumUStS2_2.Value()), BetragOhneNull),
    FZ("GesamtbetragVorsteuern", Variant2Double(k.f.USumVSt_2.Value()), BetragOhneNull),
    FZ("KZ090", Variant2Double(k.f.U090_2), BetragOhneNull),
    FZ("Hieraufentrichtet", Variant2Double(k.f.UVz), BetragOhneNull),
    FZ("Ergebnis", Variant2Double(k.f.UNachz.Value()), BetragOhneNull),
    FZ_X("CheckZahllast", Variant2Double(k.f.U095.Value()) >= 0),
    FZ_X("CheckGutschrift", Variant2Double(k.f.U095.Value()) < 0),
    FZ_X("ErgebnisRestschuld", Variant2Double(k.f.UNachz.Value()) >= 0),
    FZ_X("ErgebnisGutschrift", Variant2Double(k.f.UNachz.Value()) < 0),
    FZ_X("KUNein", !k.f.KUJa),
    FZ_X("KUJa", k.f.KUJa),
    FZ_IF("KUBetrag", k.f.KUBetrag, BetragOhneNull, k.f.KUJa),
    FZ("StVName", k.IstStb ? vb::Variant(k.Stb.StbName) : k.f.UStB, Text),
    FZ("StVStrNr", k.IstStb ? vb::Variant(k.Stb.StbStrasse) : k.f.UZZ1SteuerVertretung1, Text),
    FZ("StVPLZOrt", k.IstStb ? vb::Variant(k.Stb.StbPlzOrt) : k.f.UZZ1SteuerVertretung2, Text),
    FZ("StVTelNr", k.IstStb ? vb::Variant(k.Stb.StbTelefon) : k.f.UZZ1SteuerVertretung3, Text),
    FZ_FELD("DatumUnterschrift", UDatum, Text),
    FZ_FELD("U027", U1KZ027, Text),
    FZ_FELD("U028", U1KZ028, Text),
};

}  // namespace

// Fills form 18 from kZeilen in one call. None of its rows reads k.Schluessel, so the result does
// not depend on an instance key.
void FillU1(FormBuildKontext& k)
{
    Schreibe(k, kU1, kZeilen);
}

}  // namespace modFormulare
