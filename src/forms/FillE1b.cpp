// The annex E1b (form 9): the income of one rented property, the instance of k.Schluessel.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// The taxpayer's person fields under the box names of the E1b.
constexpr formbloecke::Person kMandant{.name = "Name", .vorname = "MandantVorname", .titel = "MandantAkadGrad",
                                      .gebDat = "GebDat", .versNr = "Versicherungnr"};

using namespace formzeilen;
using fill::Angekreuzt;
using fill::Von;

// Returns the adviser's own text when k.IstStb is set, else the text of the given representation
// field. StVStrNr uses it for both parts, so street and place always come from the same source.
QString Vertreter(Kontext& k, const QString& stb, const vb::Variant& feld)
{
    return k.IstStb ? stb : Text(feld);
}

// "Österreich" when the property lies in Austria, else the state entered (when there is one).
vb::Variant Staat(Kontext& k)
{
    // Any positive number in VermStaatA means Austria, even when another state is entered. An
    // empty other state gives an empty Variant rather than an empty string.
    if (Variant2Double(Von(k.f.VermStaatA, k)) > 0)
        return QStringLiteral("Österreich");
    const QString anderer = Text(Von(k.f.VermStaatandererAngabe, k));
    return anderer.isEmpty() ? vb::Variant() : vb::Variant(anderer);
}

// The representative rows at the end switch on k.IstStb: with an adviser, "StVTelefon" takes
// StbTelefon, without one ZZ1SteuerVertretung3. The one KZ9410 amount goes to "KZ9415", to
// "KZ9410", or to both boxes when both acquisition marks are ticked.
const Zeile kZeilen[] = {
    FZ_SCHRITT(formbloecke::Referat(k, formId)),
    FZ_FELD("Steuernummer", StNr, Text),
    FZ_FELD("SteuernummerSeite2", StNr, Text),
    FZ_SCHRITT(formbloecke::FaNr(k, formId); formbloecke::SteuernummerTeile(k, formId, "Steuernummer1", "Steuernummer2")),
    FZ_SCHRITT(formbloecke::Personalien(k, formId, kMandant)),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId)),
    FZ_FELD("DatumUnterschrift", Datum, Text),
    FZ("GebDatlang", DateDDMMYYYY(k.f.MandantGebDatum2), Text),
    FZ_INST("Einheitswert", Einheitswert, Text),
    FZ_INST("VermPLZ", VermPLZ, Text),
    FZ("VermLageAdresse", Anschrift(Text(Von(k.f.VermOrt, k)), Text(Von(k.f.VermStrHN, k))), Text),
    FZ("VermStaat", Staat(k), Text),
    FZ_INST("KZ9030", KZ9030E1b, Text),
    // Acquired free of charge or for consideration: the same amount in the box of its kind.
    FZ_IF("KZ9415", Von(k.f.KZ9410, k), Text, Angekreuzt(Von(k.f.Erwerbunentgeltlich, k))),
    FZ_IF("KZ9410", Von(k.f.KZ9410, k), Text, Angekreuzt(Von(k.f.Erwerbentgeltlich, k))),
    FZ_INST("AufwendungenVerteilungszeitraum", AufwendungenVerteilungszeitraum, Text),
    FZ_INST_X("Grundstueckbebaut", Grundstueckbebaut),
    FZ_INST_X("Grundstueckunbebaut", Grundstueckunbebaut),
    FZ_X("ENTDOPP", IstTextEins(Von(k.f.ENTDOPP, k))),
    FZ_INST_X("VermUstBrutto", VermUstBrutto),
    FZ_INST_X("VermUstNetto", VermUstNetto),
    FZ_INST_X("Uebertragungverschenkt", Uebertragungverschenkt),
    FZ_INST_X("AufwendungenVerteilungP28A2", AufwendungenVerteilungP28A2),
    FZ_INST_X("AufwendungenVerteilungP28A3", AufwendungenVerteilungP28A3),
    FZ_INST_X("AufwendungenVerteilungP28A4", AufwendungenVerteilungP28A4),
    FZ_INST_X("AFA1618", AFA1618),
    FZ_INST_X("AUF28VG", AUF28VG),
    FZ_INST_X("VUVENDE", VUVENDE),
    FZ_INST_X("VERKFT", Uebertragungveraeussert),
    FZ_INST("KZ9420", KZ9420, BetragOhneNull),
    FZ_INST("KZ9430", KZ9430, BetragOhneNull),
    FZ_INST("KZ9440", KZ9440, BetragOhneNull),
    FZ_INST("KZ9450", KZ9450, BetragOhneNull),
    FZ_INST("KZ9470", KZ9470, BetragOhneNull),
    FZ_INST("KZ9480", KZ9480, BetragOhneNull),
    FZ_INST("KZ9490", KZ9490, BetragOhneNull),
    FZ_INST("KZ9500", KZ9500, BetragOhneNull),
    FZ_INST("KZ9510", KZ9510, BetragOhneNull),
    FZ_INST("KZ9520", KZ9520, BetragOhneNull),
    FZ_INST("KZ9530", KZ9530, BetragOhneNull),
    FZ_INST("KZ9955", KZ9955, BetragOhneNull),
    FZ_INST("KZ9409", KZ9409, BetragOhneNull),
    FZ_INST("KZ9412", KZ9412, BetragOhneNull),
    FZ_INST("KZ9414", KZ9414, BetragOhneNull),
    FZ_INST("KZ9460", KZ9460, Betrag),
    FZ_INST("VermUeberschussVerlust", VermUeberschussVerlust, Betrag),
    FZ("StVName", k.IstStb ? vb::Variant(k.Stb.StbName) : k.f.stb, Text),
    FZ("StVStrNr",
       Anschrift(Vertreter(k, k.Stb.StbStrasse, k.f.ZZ1SteuerVertretung1),
                 Vertreter(k, k.Stb.StbPlzOrt, k.f.ZZ1SteuerVertretung2)),
       Text),
    FZ("StVTelefon", k.IstStb ? vb::Variant(k.Stb.StbTelefon) : k.f.ZZ1SteuerVertretung3, Text),
};

}  // namespace

// The object id is 9000 plus the property's index in the E1b list, e.g. index 3 writes to 9003.
void FillE1b(FormBuildKontext& k)
{
    Schreibe(k, 9000 + modDaten::AktuellerTaxFormsContent().E1b.GetIndexByKey(k.Schluessel), kZeilen);
}

}  // namespace modFormulare
