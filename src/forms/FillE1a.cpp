// The annex E1a (form 8): one instance per business (the instance of k.Schluessel), with its
// header, characteristic marks, code boxes, flat-rate block and profit summary, and for a
// business that keeps receipts the cash-basis accounts in its explanation appendix.

#include "E1aGewinn.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "MaskData.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// The taxpayer's person fields under the box names of the E1a.
constexpr formbloecke::Person kMandant{.name = "Name", .vorname = "MandantVorname", .titel = "MandantAkadGrad",
                                      .gebDat = "GebDat", .versNr = "Versicherunngnr"};

using namespace formzeilen;
using fill::Angekreuzt;
using fill::Von;

// True when this business's VollpauschCheck, read through Von, is the number 1.
bool Vollpauschal(Kontext& k)
{
    return IstZahlEins(Von(k.f.VollpauschCheck, k));
}

// True when BetriebNettoCheck reads as the text "1". Besides the VAT marks, it hides KZ9093 and
// KZ9233, which are written only when Netto is false.
bool Netto(Kontext& k)
{
    return IstTextEins(Von(k.f.BetriebNettoCheck, k));
}

// The VAT method is marked only where the field is enabled in this business's mask; a missing
// entry of the table marks neither method.
bool UStMethodeAktiv(Kontext& k)
{
    // The table key is the field name followed by the business key, e.g. key "B2" looks up
    // "BetriebNettoCheckB2". Only the exact text "1" counts as enabled.
    return Text(modDaten::FelderAktiv.Item(QStringLiteral("BetriebNettoCheck") + k.Schluessel)) == QLatin1String("1");
}

// "Staat" is written first from the state chosen; a business outside the full flat rate then
// takes the other state's name whenever one is stored.
vb::Variant StaatGewaehlt(Kontext& k)
{
    // Austria wins: any text in BetriebStaatA gives "Österreich", even when another state is also
    // entered. With neither entered, an empty Variant is returned.
    if (!Text(Von(k.f.BetriebStaatA, k)).isEmpty())
        return QStringLiteral("Österreich");
    if (!Text(Von(k.f.BetriebStaatanderer, k)).isEmpty())
        return Von(k.f.BetriebStaatandererAngabe, k);
    return vb::Variant();
}

vb::Variant Betriebsanschrift(Kontext& k)
{
    // Place and street are joined as "place, street", e.g. place "X" and street "Y 1" give "X, Y
    // 1". With no street, the stored place value is returned unchanged.
    const QString strasse = Text(Von(k.f.BetriebStrHN, k));
    return strasse.isEmpty() ? Von(k.f.BetriebOrt, k)
                             : vb::Variant(Text(Von(k.f.BetriebOrt, k)) + QStringLiteral(", ") + strasse);
}

QString VertreterName(Kontext& k)
{
    // For a tax adviser, the name and postcode/place are joined and trimmed. Otherwise the stb
    // field and the first representation line are joined by one space.
    if (k.IstStb)
        return (k.Stb.StbName + QLatin1Char(' ') + k.Stb.StbPlzOrt).trimmed();
    return Text(k.f.stb) + QLatin1Char(' ') + Text(k.f.ZZ1SteuerVertretung1);
}
QString VertreterAnschrift(Kontext& k)
{
    // The adviser's street and telephone, or else the second and third representation lines, built
    // the same way as VertreterName.
    if (k.IstStb)
        return (k.Stb.StbStrasse + QLatin1Char(' ') + k.Stb.StbTelefon).trimmed();
    return Text(k.f.ZZ1SteuerVertretung2) + QLatin1Char(' ') + Text(k.f.ZZ1SteuerVertretung3);
}

// Rows run top to bottom, so later rows overwrite earlier ones. "Staat" first gets StaatGewaehlt.
// It is then emptied for a fully flat-rated business, or otherwise set from
// BetriebStaatandererAngabe; "Referat" and "SteuernummerSeite1" also stay empty under the full
// flat rate. "EinkuenfteGB" is marked for a trade business and also for a fully flat-rated one. A
// business whose BetriebBelegCheck reads "1" gets its cash-basis accounts in the annex, keyed by
// the form id as text.
const Zeile kZeilen[] = {
    FZ("Staat", StaatGewaehlt(k), Text),
    FZ_IF("Referat", QString(), Text, Vollpauschal(k)),
    FZ_IF("SteuernummerSeite1", QString(), Text, Vollpauschal(k)),
    FZ_IF("Staat", QString(), Text, Vollpauschal(k)),
    FZ_IF("Referat", k.f.Ref, Text, !Vollpauschal(k)),
    FZ_IF("SteuernummerSeite1", k.f.StNr, Text, !Vollpauschal(k)),
    FZ_IF("Staat", Von(k.f.BetriebStaatandererAngabe, k), Text, !Vollpauschal(k)),
    FZ_FELD("SteuernummerSeite2", StNr, Text),
    FZ_FELD("SteuernummerSeite3", StNr, Text),
    FZ_INST("PLZ", BetriebPLZ, Text),
    FZ("Betriebsanschrift", Betriebsanschrift(k), Text),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::FaNr(k, formId);
               formbloecke::SteuernummerTeile(k, formId, "Steuernummer1", "Steuernummer2")),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),

    // Characteristic marks of the business.
    FZ_X("EinkuenfteGB", Angekreuzt(Von(k.f.BetriebGewerbeCheck, k)) || Angekreuzt(Von(k.f.VollpauschCheck, k))),
    FZ_INST_X("EinkuenfteLF", BetriebLuFCheck),
    FZ_INST_X("EinkuenfteSE", BetriebSaCheck),
    FZ_INST_X("BilanzierungP4A1", BetriebGewinnB41),
    FZ_INST_X("BilanzierungP5", BetriebGewinnB5),
    FZ_INST_X("EAP4A3", BetriebGewinnB43),
    FZ_X("UStNetto", UStMethodeAktiv(k) && Netto(k)),
    FZ_X("UStBrutto", UStMethodeAktiv(k) && !Netto(k)),
    FZ_INST_X("Basispauschalierung", BetriebPauschBasis),
    FZ_INST_X("KSHPauschalierung", BetriebPauschKSH),
    FZ_INST_X("GWASONST", BetriebPauschSonst),
    FZ_INST_X("Mischbetrieb", MischbetriebCheck),
    FZ_INST("BranchenKZ", BranchenKZ, Text),
    FZ_INST_X("WechselGEA", BetriebGewErmWechselCheck),
    FZ_INST_X("Betriebveraeussert", BetriebGewErmVeraeuCheck),
    FZ_INST_X("GebaeudeBeguenstigungBA", BetriebGewErmAntragCheck),
    FZ_INST_X("Doppelbesteuerung", BetriebGewErmEntlCheck),
    FZ_INST_X("Umgruendung", BetriebGewErmUmgrCheck),

    // The codes of the profit determination. "KZ9010", "KZ9020" and "KZ9021" take the business's
    // own fields; the plain-named fields belong to the flat-rate boxes ("…VP").
    FZ_INST("KZ9010", BetriebKZ9010, BetragOhneNull),
    FZ_INST("KZ9020", BetriebKZ9020, Betrag),
    FZ_INST("KZ9030", KZ9030, BetragOhneNull),
    FZ_INST("KZ9040", KZ9040, BetragOhneNull),
    FZ_INST("KZ9050", KZ9050, BetragOhneNull),
    FZ_INST("KZ9060", KZ9060, BetragOhneNull),
    FZ_INST("KZ9070", KZ9070, BetragOhneNull),
    FZ_INST("KZ9080", KZ9080, BetragOhneNull),
    FZ_INST("KZ9090", KZ9090, BetragOhneNull),
    FZ_IF("KZ9093", Von(k.f.KZ9093, k), BetragOhneNull, !Netto(k)),
    FZ_INST("KZ9100", KZ9100, BetragOhneNull),
    FZ_INST("KZ9110", KZ9110, BetragOhneNull),
    FZ_INST("KZ9120", KZ9120, BetragOhneNull),
    FZ_INST("KZ9130", KZ9130, BetragOhneNull),
    FZ_INST("KZ9140", KZ9140, BetragOhneNull),
    FZ_INST("KZ9150", KZ9150, BetragOhneNull),
    FZ_INST("KZ9160", KZ9160, BetragOhneNull),
    FZ_INST("KZ9170", KZ9170, BetragOhneNull),
    FZ_INST("KZ9180", KZ9180, BetragOhneNull),
    FZ_INST("KZ9190", KZ9190, BetragOhneNull),
    FZ_INST("KZ9200", KZ9200, BetragOhneNull),
    FZ_INST("KZ9210", KZ9210, BetragOhneNull),
    FZ_INST("KZ9220", KZ9220, BetragOhneNull),
    FZ_INST("KZ9230", KZ9230, BetragOhneNull),
    FZ_IF("KZ9233", Von(k.f.KZ9233, k), BetragOhneNull, !Netto(k)),
    FZ_INST("KZ9240", KZ9240, BetragOhneNull),
    FZ_INST("KZ9250", KZ9250, BetragOhneNull),
    FZ_INST("KZ9260", KZ9260, BetragOhneNull),
    FZ_INST("KZ9270", KZ9270, BetragOhneNull),
    FZ_INST("KZ9280", KZ9280, BetragOhneNull),
    FZ_INST("KZ9290", KZ9290, BetragOhneNull),
    FZ_INST("KZ9300", KZ9300, BetragOhneNull),
    FZ_INST("KZ9310", KZ9310, BetragOhneNull),
    FZ_INST("KZ9320", KZ9320, BetragOhneNull),
    FZ_INST("KZ9330", KZ9330, BetragOhneNull),
    FZ_INST("KZ9340", KZ9340, BetragOhneNull),
    FZ_INST("KZ9350", KZ9350, BetragOhneNull),
    FZ_INST("KZ9360", KZ9360, BetragOhneNull),
    FZ_INST("KZ9370", KZ9370, BetragOhneNull),
    FZ_INST_X("Antr5Abs2", Antr5Abs2),
    FZ_INST_X("Antr4103", Antr4103b),
    FZ_INST("KZ9225", KZ9225, BetragOhneNull),
    FZ_INST("KZ9227", KZ9227, BetragOhneNull),
    FZ_INST("KZ9229", KZ9229, BetragOhneNull),

    FZ("StVName", VertreterName(k), Text),
    FZ("StVAnschriftTelefon", VertreterAnschrift(k), Text),
    FZ_FELD("DatumUnterschrift", Datum, Text),
    FZ_SCHRITT(if (IstTextEins(Von(k.f.BetriebBelegCheck, k))) AnhangEARechnungBE(k, QString::number(formId), k.Schluessel)),

    // The flat-rate determination and further items.
    FZ_IF("KZ9010VP", Von(k.f.KZ9010, k), Betrag, IstZahlEins(Von(k.f.PauschGewErmWechselCheck, k))),
    FZ_X("EinkuenfteGBbWechselGEAVP", IstZahlEins(Von(k.f.PauschGewErmWechselCheck, k))),
    FZ_IF("KZ9020VP", Von(k.f.KZ9020, k), Betrag, IstZahlEins(Von(k.f.PauschGewErmBetrVerCheck, k))),
    FZ_X("EinkuenfteGBbBetriebveraeussertVP", IstZahlEins(Von(k.f.PauschGewErmBetrVerCheck, k))),
    FZ_INST_X("Antr4103VP", Antr4103),
    FZ_INST_X("EinkuenfteGBbAntragVP", PauschGewErmAntragCheck),
    FZ_INST_X("EinkuenfteGBbUmgruendungVP", PauschGewErmUmgrCheck),
    FZ_INST("KZ9005", KZ9005, Betrag),
    FZ_INST("KZ9006", KZ9006, Betrag),
    FZ_INST_X("Antr5Abs2Widerruf", Antr5Abs2Widerruf),
    FZ_FELD("SteuernummerSeite4", StNr, Text),
    FZ_INST("KZ9281", KZ9281, Betrag),
    FZ_INST("KZ9234", KZ9234, Betrag),

    FZ_SCHRITT(E1aGewinnuebersicht(k, formId)),

    // The remaining boxes.
    FZ_INST("KZ9283", KZ9283, Betrag),
    FZ_INST("KZ9221", KZ9221, Betrag),
    FZ_INST_X("GRUNDFB", GrundFB),
    FZ_INST("KZ9242VP", KZ9242VP, Betrag),
    FZ_INST("WJ_A", WJ_A, Text),
    FZ_INST("WJ_E", WJ_E, Text),
    FZ_INST_X("GWASP", BetriebPauschSport),
    FZ_INST("KZ9305", KZ9305, BetragOhneNull),
    FZ_INST("SUBGEW_1", SUBGEW_1, BetragOhneNull),
    FZ_INST("SUBVER_1", SUBVER_1, BetragOhneNull),
    FZ_INST("SALDO_1", SALDO_1, BetragOhneNull),
    FZ_INST("KZ9289", KZ9289, BetragOhneNull),
    FZ_INST("KZ9285", KZ9285, BetragOhneNull),
    FZ_INST("SUBGEW_2", SUBGEW_2, BetragOhneNull),
    FZ_INST("SUBVER_2", SUBVER_2, BetragOhneNull),
    FZ_INST("SALDO_2", SALDO_2, BetragOhneNull),
    FZ_INST("KZ9316", KZ9316, BetragOhneNull),
    FZ_INST("KZ9007", KZ9007, BetragOhneNull),
    FZ_INST_X("GWADROG", BetriebPauschDrog),
    FZ_INST_X("GWAGAST", BetriebPauschGast),
    FZ_INST_X("GWAHV", BetriebPauschHV),
    FZ_INST("KZ9243", KZ9243, BetragOhneNull),
    FZ_INST("KZ9244", KZ9244, BetragOhneNull),
    FZ_INST("KZ9245", KZ9245, BetragOhneNull),
    FZ_INST("KZ9246", KZ9246, BetragOhneNull),
    FZ_INST("KZ9223", KZ9223, BetragOhneNull),
    FZ_INST("KZ9224", KZ9224, BetragOhneNull),
    FZ_INST("KZ9247", KZ9247, BetragOhneNull),
    FZ_INST("KZ9021", BetriebKZ9021, Betrag),
    FZ_INST("KZ9021VP", KZ9021, Betrag),
    FZ("GebDatlang", DateDDMMYYYY(k.f.MandantGebDatum2), Text),
};

}  // namespace

// The object id is 8000 plus the business's index in the E1a list, e.g. index 2 writes to 8002.
void FillE1a(FormBuildKontext& k)
{
    // A business without an instance (a farm under the flat rate alone) writes into the list's
    // spare object, which no form shows.
    Schreibe(k, 8000 + modDaten::AktuellerTaxFormsContent().E1a.GetIndexByKey(k.Schluessel), kZeilen);
}

}  // namespace modFormulare
