// The partnership return E6 (form 27) and the title of its explanation appendix.

#include "Anhang.h"
#include "Dates.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "SteuernummerEingabe.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using namespace formzeilen;

// The form id of the partnership return; the appendix steps also use it.
constexpr long kE6 = 27;

// Pads to two digits with a leading zero: 5 becomes "05", and 12 stays "12".
QString Zweistellig(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// True as soon as any one of the three delivery-address fields has text. This keeps the
// "Zustellung" box from printing bare separators.
bool ZustellungErfasst(Kontext& k)
{
    return !Text(k.f.E6ZustellungName).isEmpty() || !Text(k.f.E6ZustellungStrNr).isEmpty() ||
           !Text(k.f.E6ZustellungPLZOrt).isEmpty();
}

// The sums of two fields; with both empty the box shows an empty text instead.
vb::Variant SummeOderLeer(const vb::Variant& a, const vb::Variant& b)
{
    // With both inputs empty text the box gets an empty string, so it stays blank instead of
    // showing 0. Otherwise it gets the sum: 100 and 250 give 350.
    if (vb::IsEmptyText(a) && vb::IsEmptyText(b))
        return QString();
    return Variant2Double(a) + Variant2Double(b);
}

// The first row writes the appendix title with the tax year, then two line breaks, which leave an
// empty line below the title.
const Zeile kZeilen[] = {
    // "Einklärung" as the appendix of this return has always been titled. Only a title: the
    // form's UseAnhang stays as the table writers leave it.
    FZ_SCHRITT(AnhangStilTitel(formId);
               AnhangText(formId, QStringLiteral("Erläuterung zur Einklärung d. Eink. v. Personengesellschaften für ") +
                                      QString::number(k.b.SteuerJahr));
               AnhangNeueZeile(formId); AnhangNeueZeile(formId)),
    FZ_FELD("KZ797", E6KZ797, Text),
    FZ_FELD("KZ798", E6KZ798, Text),
    FZ_FELD("SteuernummerSeite1", E6Steuernummer, Text),
    FZ_FELD("SteuernummerSeite2", E6Steuernummer, Text),
    FZ_FELD("SteuernummerSeite3", E6Steuernummer, Text),
    FZ_FELD("ReferatE6", E6Referat, Text),
    FZ_FELD("Gesellschaft", E6Gesellschaft, Text),
    FZ_FELD("TaetigkeitE6", E6Taetigkeit, Text),
    FZ_FELD("TelNr", E6TelNrGL, Text),
    FZ_FELD("TelFax", E6TelFaxGL, Text),
    FZ_FELD("ZustellungTelNr", E6ZustellungTelNr, Text),
    FZ_FELD("EinkuenfteSEa", E6EinkuenfteSEa, Text),
    FZ_FELD("GewinnVeraeusserung", E6GewinnVeraeusserung, Text),
    FZ_FELD("GewinnAusscheiden", E6GewinnAusscheiden, Text),
    FZ_FELD("DatumUnterschrift", E6DatumUnterschrift, Text),
    FZ_FELD("KZ341", E6KZ341, Text),
    FZ_FELD("KZ342", E6KZ342, Text),
    FZ_FELD("KZ332", E6KZ332, Text),
    FZ_FELD("KZ346", E6KZ346, Text),
    FZ_FELD("KZ333", E6KZ333, Text),
    FZ_FELD("KZ445", E6KZ445, Text),
    FZ_FELD("KZ744", E6KZ744, Text),
    FZ_FELD("KZ402", E6KZ402, Text),
    FZ_FELD("KZ761", E6KZ761, Text),
    FZ_FELD("KZ365", E6KZ365, Text),
    FZ_FELD("KZ371", E6KZ371, Text),
    FZ_FELD("KZ372", E6KZ372, Text),
    FZ_FELD("KZ366", E6KZ366, Text),
    FZ_FELD("KZ369", E6KZ369, Text),
    FZ_FELD("KZ364", E6KZ364, Text),
    FZ_FELD("KZ755", E6KZ755, Text),
    FZ_FELD("KZ758", E6KZ758, Text),
    FZ_FELD("KZ756", E6KZ756, Text),
    FZ_FELD("KZ759", E6KZ759, Text),
    FZ_FELD("KZ422", E6KZ422, Text),
    FZ_FELD("KZ388", E6KZ388, Text),
    FZ_FELD("KZ328", E6KZ328, Text),
    FZ_FELD("KZ395", E6KZ395, Text),
    FZ_FELD("KZ396", E6KZ396, Text),
    FZ_FELD("KZ386", E6KZ386, Text),
    FZ_FELD("KZ496", E6KZ496, Text),
    FZ_FELD("KZ440", E6KZ440, Text),
    FZ_IF("FaKuerzel", QStringLiteral("FA ") + Text(k.f.E6FAAdresse), Text, !Text(k.f.E6FAAdresse).isEmpty()),
    FZ("FaAdresse", GetFAAdresse(Text(k.f.E6FAAdresse)), Text),
    FZ("FaNr", GetFaNr(Text(k.f.E6FAAdresse)), Text),
    FZ("Steuernummer1", modPlausible::LiesSteuernummer(Text(k.f.E6Steuernummer)).teil1, Text),
    FZ("Steuernummer2", modPlausible::LiesSteuernummer(Text(k.f.E6Steuernummer)).teil2, Text),
    FZ_IF("GruendTag", Zweistellig(vb::Day(vb::CDate(k.f.E6GruendDatum).doubleValue())), Text, vb::IsDate(k.f.E6GruendDatum)),
    FZ_IF("GruendMonat", Zweistellig(vb::Month(vb::CDate(k.f.E6GruendDatum).doubleValue())), Text,
          vb::IsDate(k.f.E6GruendDatum)),
    FZ_IF("GruendJahr", QString::number(vb::Year(vb::CDate(k.f.E6GruendDatum).doubleValue())), Text,
          vb::IsDate(k.f.E6GruendDatum)),
    FZ("Adresse", Text(k.f.E6PLZGL) + QLatin1Char(' ') + Text(k.f.E6OrtGL) + QStringLiteral(", ") + Text(k.f.E6StrNrGL),
       Text),
    FZ_IF("Zustellung",
          Text(k.f.E6ZustellungName) + QStringLiteral(", ") + Text(k.f.E6ZustellungStrNr) + QStringLiteral(", ") +
              Text(k.f.E6ZustellungPLZOrt),
          Text, ZustellungErfasst(k)),
    FZ_X("FormOHG", k.f.E6FormOHG),
    FZ_X("FormKG", k.f.E6FormKG),
    FZ_X("FormGnbR", k.f.E6FormGnbR),
    FZ_X("FormStG", k.f.E6FormStG),
    FZ_X("FormMiteig", k.f.E6FormVermgem),
    FZ_X("FormSonst", k.f.E6FormSonstige),
    FZ_X("Verf60", k.f.E6CheckVerf60),
    FZ_FELD("EinkuenfteLFa", E6EinkuenfteLFa, Betrag),
    FZ("KZ310", SummeOderLeer(k.f.E6EinkuenfteLFa, k.f.E6LFausE6c), Betrag),
    FZ("KZ320", Variant2Double(k.f.E6EinkuenfteSEa), BetragOhneNull),
    FZ("EinkuenfteGBa", Variant2Double(k.f.E6EinkuenfteGBa) + Variant2Double(k.f.E6GBausVollp), BetragOhneNull),
    // E6KZ9005, E6KZ9006, E6KZ9010 and E6KZ9020 have no box on this form and no export reads
    // them: nothing is written for them.
    FZ("KZ330", Variant2Double(k.f.E6EinkuenfteGBa) + Variant2Double(k.f.E6GBausVollp), BetragOhneNull),
    FZ_FELD("EinkuenfteVVa", E6EinkuenfteVV, Betrag),
    FZ_FELD("EinkuenfteVVb", E6VVausE61, Betrag),
    FZ("KZ370", SummeOderLeer(k.f.E6EinkuenfteVV, k.f.E6VVausE61), Betrag),
    FZ("KZ423", Variant2Double(k.f.E6GewinnAusscheiden) + Variant2Double(k.f.E6GewinnVeraeusserung), BetragOhneNull),
    FZ_FELD("EinkuenfteLFc", E6LFausE6c, Betrag),
    FZ_FELD("KZ600", E6KZ600, Betrag),
    FZ_FELD("E6KZ557", E6KZ557, Betrag),
    FZ_FELD("E6KZ558", E6KZ558, Betrag),
    FZ("SVName", k.IstStb ? vb::Variant(k.Stb.StbName) : k.f.E6SVName, Text),
    FZ("SVStrNr", k.IstStb ? vb::Variant(k.Stb.StbStrasse) : k.f.E6SVStrNr, Text),
    FZ("SVPLZOrt", k.IstStb ? vb::Variant(k.Stb.StbPlzOrt) : k.f.E6SVPLZOrt, Text),
    FZ("SVTelNr", k.IstStb ? vb::Variant(k.Stb.StbTelefon) : k.f.E6SVTelNr, Text),
};

}  // namespace

void FillE6(FormBuildKontext& k)
{
    Schreibe(k, kE6, kZeilen);
}

}  // namespace modFormulare
