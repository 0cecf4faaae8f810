// The section of Werbungskosten the employer did not consider, in the explanation appendix of
// E1 and L1: the union dues with their sum [KZ717] and the ticked commuter allowances with
// their sum [KZ718].

#include "Anhang.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using E = clsEingabefelder;

// A group of commuter allowances: its tick, the employer and the allowance of each instance,
// and the width the designation is cut to.
struct Pendlergruppe {
    WWCol E::*haken;
    WWCol E::*arbeitgeber;
    clsWFmultiple E::*betrag;
    long breite;
};
const Pendlergruppe kPendlergruppen[] = {
    {&E::HabeWBK, &E::EinkNsaAg, &E::PendlerPauschSumme, 6400},
    {&E::HabePendlerE17, &E::E17AG, &E::PendlerPauschSummeE17, 7000},
    {&E::HabePendlerE16, &E::E16Ag, &E::PendlerPauschSummeE16, 7000},
};

}  // namespace

void AnhangWerbungskosten(FormBuildKontext& k, const QString& formIdText)
{
    E& ef = k.f;
    const long id = formIdText.toLong();

    AnhangStilUeberschrift(id);
    AnhangNeueZeile(id);
    AnhangZeile(id, 1, {QStringLiteral("Werbungskosten, die vom Arbeitgeber nicht berücksichtigt wurden:")});
    AnhangNeueZeile(id);
    AnhangStilKlein(id);
    AnhangTabulatoren(id, {7000, 1, 8300, 1});

    // Every union-dues instance, as the form's "KZ717" sums them all.
    const clsKeys gewerkschaft = ef.OeGBArt.GetMaskKeys();
    if (gewerkschaft.Count() > 0) {
        double summe = 0;
        AnhangZeile(id, 2, {QStringLiteral("Bezeichnung"), QString(11, QLatin1Char(' ')) + QStringLiteral("Betrag")});
        AnhangNeueZeile(id);
        for (const QString& key : gewerkschaft.Items()) {
            const vb::Variant k(key);
            AnhangZeile(id, 1, {AnhangKuerzen(id, formzeilen::Text(ef.OeGBArt.item(k)), 6400), AnhangBetrag(ef.OeGBZahl.item(k))});
            summe += Variant2Double(ef.OeGBZahl.item(k));
        }
        AnhangZeile(id, 1, {Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe [KZ717]:"), Ausgelassen, AnhangBetrag(summe)});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }

    double pendler = 0;
    for (const Pendlergruppe& g : kPendlergruppen) {
        for (const QString& key : fill::Schluessel((ef.*g.haken))) {
            const vb::Variant k(key);
            if (!formzeilen::IstTextEins((ef.*g.haken).item(k)))
                continue;
            const vb::Variant betrag = (ef.*g.betrag).item(k);
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id,
                                       QStringLiteral("Pendlerpauschale (") + formzeilen::Text((ef.*g.arbeitgeber).item(k)) +
                                           QLatin1Char(')'),
                                       g.breite),
                         AnhangBetrag(betrag)});
            pendler += Variant2Double(betrag);
        }
    }
    if (pendler > 0) {
        AnhangZeile(id, 1, {Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe [KZ718]:"), Ausgelassen, AnhangBetrag(pendler)});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }
}

}  // namespace modFormulare
