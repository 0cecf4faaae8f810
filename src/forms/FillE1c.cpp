// The annex E1c (form 10): agriculture and forestry whose profit is set at a flat rate, the
// instance of the flat-rated business k.Schluessel.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "Jahreswerte.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// The box names of the client's personal block, handed to formbloecke::Personalien in the table
// below; they are read from the general fields, not per instance.
constexpr formbloecke::Person kMandant{.name = "MandName", .vorname = "MandantVorname", .titel = "MandantAkadGrad",
                                      .gebDat = "GebDat", .versNr = "Versicherungnr"};

using namespace formzeilen;
using fill::Angekreuzt;
using fill::Von;

// Builds "street, postcode place" from the instance's business address, so each business of the
// annex shows its own address.
QString Anschrift(Kontext& k)
{
    const QString strasse = Text(Von(k.f.BetriebStrHN, k));
    const QString plzOrt = Text(Von(k.f.BetriebPLZ, k)) + QLatin1Char(' ') + Text(Von(k.f.BetriebOrt, k));
    // A street that is blank after trimming leaves only the trimmed postcode and place, with no
    // leading ", ". Example: street "", postcode "1234", place "Dorf" gives "1234 Dorf". A street
    // with text is kept untrimmed.
    return strasse.trimmed().isEmpty() ? plzOrt.trimmed() : strasse + QStringLiteral(", ") + plzOrt;
}

// The base amount: its per cent (39) of the assessed value it is computed from.
double Grundbetrag(Kontext& k)
{
    // Divides before it multiplies. Example: assessed value 10000 and per cent 39 give 10000 / 100
    // * 39 = 3900.
    return Variant2Double(Von(k.f.EHWGrundbetrag, k)) / 100 * Variant2Double(Von(k.f.GrundbetragProzent, k));
}

// The flat amount of the retirement portion ("Ausgedinge") for the persons entered; an empty
// count is a number too and writes 0.
bool AusgedingePauschal(Kontext& k)
{
    // Both must hold: the flat-rate box of this instance passes IstTextEins, and its persons count
    // is numeric.
    return IstTextEins(Von(k.f.AusgedingePauschJa, k)) && vb::IsNumeric(Von(k.f.KZ9810Pers, k));
}
double Ausgedinge(Kontext& k)
{
    // The persons count times the yearly flat constant of the tax year. A count that is not an
    // amount gives 0, so 2 persons give twice the constant.
    return vb::AmountOrZero(Von(k.f.KZ9810Pers, k)) * modKonstante::P_LuFAusgedinge.ImSteuerjahr();
}

// Schreibe writes these rows in table order. FZ_INST and FZ_INST_X rows read the value stored
// under k.Schluessel, so every instance of the annex fills its own codes.
const Zeile kZeilen[] = {
    FZ("MandAnschrift", Anschrift(k), Text),
    FZ_FELD("SteuernummerSeite1", StNr, Text),
    FZ_FELD("SteuernummerSeite2", StNr, Text),
    FZ_FELD("SteuernummerSeite3", StNr, Text),
    FZ_SCHRITT(formbloecke::FaNr(k, formId); formbloecke::SteuernummerTeile(k, formId, "Steuernummer1", "Steuernummer2")),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId)),
    FZ_FELD("TeamE1c", Ref, Text),
    FZ_FELD("DatumUnterschrift", Datum, Text),
    FZ("GebDatlang", DateDDMMYYYY(k.f.MandantGebDatum2), Text),
    FZ_INST("KZ9030", KZ9030, Text),
    FZ_INST("AZEinheitswert", AZEinheitswert, Text),
    FZ_INST("KZ9010", BetriebKZ9010, Text),
    FZ_INST("KZ9020", BetriebKZ9020, Text),
    FZ_INST("KZ9021", BetriebKZ9021, Text),
    FZ_INST("KZ9745", KZ9745, Text),
    FZ_INST("KZ9746", KZ9746, Text),
    FZ_X("Antr246", IstTextEins(Von(k.f.BetriebGewErmAntragCheck, k))),
    FZ_X("WechselGEA", IstTextEins(Von(k.f.BetriebGewErmWechselCheck, k))),
    FZ_X("Betriebveraeussert", IstTextEins(Von(k.f.BetriebGewErmVeraeuCheck, k))),
    // Of each pair exactly one box is ticked.
    FZ_X("OptionSVBauernJa", IstTextEins(Von(k.f.OptionSVBauernJa, k))),
    FZ_X("OptionSVBauernNein", !IstTextEins(Von(k.f.OptionSVBauernJa, k))),
    FZ_X("EinkuenfteWbschJa", IstTextEins(Von(k.f.EinkuenfteWbsch, k))),
    FZ_X("EinkuenfteWbschNein", !IstTextEins(Von(k.f.EinkuenfteWbsch, k))),
    FZ_INST_X("GRUNDFB", GRUNDFBVP),
    FZ_INST_X("ANTR_TP", ANTR_TP),
    FZ_INST_X("ANTR_VJ", ANTR_VJ),
    FZ_INST("KZ9610", KZ9610, Betrag),
    FZ_INST("KZ9620", KZ9620, Betrag),
    FZ_INST("KZ9630", KZ9630, Betrag),
    FZ_INST("KZ9640", KZ9640, Betrag),
    FZ_INST("KZ9650", KZ9650, Betrag),
    FZ_INST("KZ9660", KZ9660, Betrag),
    FZ_INST("KZ9670", KZ9670, Betrag),
    FZ_INST("KZ9680", KZ9680, Betrag),
    FZ_INST("KZ9690", KZ9690, Betrag),
    FZ_INST("KZ9700", KZ9700, Betrag),
    FZ_INST("KZ9710", KZ9710, Betrag),
    FZ_INST("KZ9720", KZ9720, Betrag),
    FZ_INST("KZ9730", KZ9730, Betrag),
    FZ_INST("KZ9750", KZ9750, Betrag),
    FZ_INST("KZ9760", KZ9760, Betrag),
    FZ_INST("KZ9770", KZ9770, Betrag),
    FZ_INST("KZ9790", KZ9790, Betrag),
    FZ_INST("KZ9800", KZ9800, Betrag),
    FZ_INST("KZ9820", KZ9820, Betrag),
    FZ_INST("KZ9830", KZ9830, Betrag),
    FZ_INST("KZ9741", KZ9741, Betrag),
    FZ_INST("KZ9742", KZ9742, Betrag),
    FZ_INST("KZ9743", KZ9743, Betrag),
    FZ_INST("KZ9242", KZ9242, Betrag),
    FZ_INST("KZ9221", KZ9221VP, Betrag),
    FZ_INST("EHWGrundbetrag", EHWGrundbetrag, Betrag),
    FZ("Grundbetrag", Grundbetrag(k), Betrag),
    FZ_IF("KZ9810", Ausgedinge(k), Betrag, AusgedingePauschal(k)),
    FZ_SCHRITT(formbloecke::Berater1(k, formId)),
};

}  // namespace

// Every business gets its own form copy. The form id is 10000 plus that key's index in the E1c
// content, so index 2 gives form 10002.
void FillE1c(FormBuildKontext& k)
{
    Schreibe(k, 10000 + modDaten::AktuellerTaxFormsContent().E1c.GetIndexByKey(k.Schluessel), kZeilen);
}

}  // namespace modFormulare
