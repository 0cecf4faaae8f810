// The section of increased Werbungskosten in the explanation appendix of E1 and L1: work room,
// mileage allowance, diverse costs, the asset register of work equipment, and the total.

#include "Anhang.h"
#include "AnhangAnlagen.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "Jahreswerte.h"
#include "clsEingabefelder.h"
#include "modAusgabeTexte.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using E = clsEingabefelder;

// One kind of travel: its label, the entry field that holds its kilometres (reached through a
// member pointer), and its table of yearly rates.
struct Fahrzeug {
    const char* text;
    vb::Variant E::*kilometer;
    const modKonstante::Jahreswerte& satz;
};
// All five lines are printed whenever mileage is claimed, including those with no kilometres.
const Fahrzeug kFahrzeuge[] = {
    {"lt. Fahrtenbuch mit PKW/Kombi", &E::Kmg08, modKonstante::P_KMG},
    {"mit Beifahrer", &E::KmgBeif08, modKonstante::P_KMGBF},
    {"mit Motorrad bis 250 ccm", &E::KmgKrad08, modKonstante::P_KMGKRAD},
    {"mit Motorrad über 250 ccm", &E::Kmg250Krad08, modKonstante::P_KMGKRAD250},
    {"mit Fahrrad", &E::KmgFahrrad08, modKonstante::P_KMGFahrrad},
};

// Returns true when any of the four parts has a non-zero amount. That decides whether the heading
// and the final total are written.
bool EtwasGeltendGemacht(E& ef)
{
    return Variant2Double(ef.ZZ4AZSumme.Value()) != 0 || Variant2Double(ef.ZZ4KMSummeGeld.Value()) != 0 ||
           ef.WBKAnrb.NumericMaskSum() != 0 || ef.AfA.NumericMaskSum() != 0;
}

// Prints the room's cost fields, its areas and the share. Only the deduction field, not the listed
// costs, is added to summe.
void Arbeitszimmer(long id, E& ef, double& summe)
{
    AnhangStilKlein(id);
    AnhangZeile(id, 2, {QStringLiteral("Angaben zum Arbeitszimmer:")});
    AnhangTabulatoren(id, {4600, 1, 7000, 1, 8300, 1});
    // The labels stand with these fields, also where a field's name suggests another cost.
    AnhangZeile(id, 1, {QStringLiteral("Miete inkl. Betriebskosten"), AnhangBetrag(ef.ZZ4AZMiete)});
    AnhangZeile(id, 1, {QStringLiteral("Energiebezüge (Strom/Gas)"), AnhangBetrag(ef.ZZ4AZStrom)});
    AnhangZeile(id, 1, {QStringLiteral("Instandhaltung"), AnhangBetrag(ef.ZZ4AZInstandhaltung)});
    AnhangZeile(id, 1, {QStringLiteral("Sonstige Kosten"), AnhangBetrag(ef.ZZ4AZVersicherung)});
    AnhangZeile(id, 1, {QStringLiteral("Zinsen, AfA vom Gebäudewert"), AnhangBetrag(ef.ZZ4AZGas)});
    AnhangZeile(id, 1, {Ausgelassen, AnhangStrich});
    // The total, the percentage and the deduction all come from the fields; none of them is
    // computed from the rows shown.
    AnhangZeile(id, 1, {QStringLiteral("Gesamt"), AnhangBetrag(ef.zz6azges.Value())});
    AnhangNeueZeile(id);
    AnhangZeile(id, 1, {QStringLiteral("Fläche Arbeitszimmer (in qm)"), AnhangBetrag(ef.zz6azfl)});
    AnhangZeile(id, 1, {QStringLiteral("Wohnungsfläche (in qm)"), AnhangBetrag(ef.zz6azflges) + QStringLiteral("\r\n")});
    const vb::Variant abzug = ef.ZZ4AZSumme.Value();
    AnhangZeile(id, 2, {QStringLiteral("beruflich bedingter Anteil daher"), AnhangBetrag(ef.zz6azproz.Value()) + QStringLiteral(" %"),
                        Ausgelassen, AnhangBetrag(abzug)});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    summe += Variant2Double(abzug);
}

void Kilometergeld(long id, E& ef, double& summe)
{
    AnhangStilKlein(id);
    AnhangZeile(id, 2, {QStringLiteral("\r\nKilometergeld:\r\n")});
    AnhangTabulatoren(id, {4600, 1, 7000, 1, 8300, 1});
    for (const Fahrzeug& f : kFahrzeuge) {
        // A blank entry reads as 0, so the line shows 0 km and 0. For example, 1,000 km at a rate
        // of 0.50 shows 500.
        const vb::Variant km = modAusgabeTexte::EmptyToZero(ef.*f.kilometer);
        const double satz = f.satz.ImSteuerjahr();
        AnhangZeile(id, 1,
                    {QString::fromUtf8(f.text),
                     AnhangBetrag(km) + QStringLiteral(" km x ") + vb::NumberText(satz) + QStringLiteral(" ="),
                     AnhangBetrag(Variant2Double(km) * satz)});
    }
    // Sub-total and total are the registry's: the sub-total also counts the kilometres of a
    // second set of rates that these lines do not show.
    const vb::Variant gesamt = ef.ZZ4KMSummeGeld.Value();
    AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, AnhangStrich});
    AnhangZeile(id, 1, {QStringLiteral("Zwischensumme"), Ausgelassen, AnhangBetrag(ef.ZZ4KMSummeKm.Value())});
    // The employer's refund is printed negated, since it reduces the total.
    AnhangZeile(id, 1, {QStringLiteral("bezahlte KM-Gelder (Ersatz Arbeitgeber)"), Ausgelassen,
                        AnhangBetrag(-Variant2Double(ef.zz6kmarbeitgeb))});
    AnhangZeile(id, 1, {QStringLiteral("Unfallkosten bei betrieblichen Fahrten"), Ausgelassen, AnhangBetrag(ef.UnfallKFZ)});
    AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, AnhangStrich});
    AnhangZeile(id, 2, {QStringLiteral("Gesamt"), Ausgelassen, Ausgelassen, AnhangBetrag(gesamt)});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    // The field's total is added, not the sum of the lines printed above.
    summe += Variant2Double(gesamt);
}

void DiverseWerbungskosten(long id, E& ef, double& summe)
{
    AnhangStilKlein(id);
    AnhangZeile(id, 2, {QStringLiteral("Diverse Werbungskosten:")});
    AnhangTabulatoren(id, {3400, 1, 4600, 1, 5800, 1, 7000, 1, 8300, 1});
    // Pads a heading word with n spaces. The two heading rows together give each column a two-line
    // title.
    const auto b = [](int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromUtf8(text); };
    AnhangZeile(id, 2, {QStringLiteral("Art"), b(8, "Summe"), b(3, "Anteil"), b(5, "berufl."), b(3, "Kosteners."),
                        b(11, "Betrag")});
    AnhangZeile(id, 2, {QString(), b(3, "Ausgaben"), b(3, "berufl. %"), b(5, "veranl."), b(1, "Arbeitgeber")});
    for (const QString& key : fill::Schluessel(ef.WbkArt)) {
        const vb::Variant k(key);
        const vb::Variant anrechenbar = ef.WBKAnrb.item(k);
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(ef.WbkArt.item(k)), 2600), AnhangBetrag(ef.WBKAufwBrutto.item(k)),
                     AnhangBetrag(ef.WBKAufwPrz.item(k)), AnhangBetrag(ef.WBKAufw.item(k)), AnhangBetrag(ef.WBKErs.item(k)),
                     AnhangBetrag(anrechenbar)});
        // Only the allowable amount of each row counts toward summe.
        summe += Variant2Double(anrechenbar);
    }
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
}

}  // namespace

// Each part prints only when it has something of its own and adds its amount to summe. The heading
// and the total depend on EtwasGeltendGemacht, while the asset register is printed whenever it has
// items.
void AnhangWBK(FormBuildKontext& k, const QString& formIdText)
{
    E& ef = k.f;
    const long id = formIdText.toLong();
    double summe = 0;
    const bool geltend = EtwasGeltendGemacht(ef);

    if (geltend) {
        AnhangStilUeberschrift(id);
        AnhangZeile(id, 1, {QStringLiteral("\r\nErhöhte Werbungskosten:")});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }
    if (Variant2Double(ef.ZZ4AZSumme.Value()) != 0)
        Arbeitszimmer(id, ef, summe);
    if (Variant2Double(ef.ZZ4KMSummeGeld.Value()) != 0)
        Kilometergeld(id, ef, summe);
    if (ef.WBKAnrb.NumericMaskSum() != 0)
        DiverseWerbungskosten(id, ef, summe);
    if (ef.Wirtschaftsgut.GetMaskKeys().Count() > 0)
        summe += AnlagenverzeichnisArbeitsmittel(k, id);
    if (geltend) {
        AnhangStilKlein(id);
        AnhangTabulatoren(id, {8300, 1});
        AnhangZeile(id, 1, {Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe erhöhte Werbungskosten:"), AnhangBetrag(summe)});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }
}

}  // namespace modFormulare
