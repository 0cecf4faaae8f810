// The assessment run and its variants: which passes of the official sequence run, and which one
// stays in the members.

#include "clsBerechnung.h"

#include "Instanztabelle.h"
#include "clsEingabefelder.h"

#include <QScopeGuard>

void clsBerechnung::BerechnungHauptebene()
{
    // The instance keys of this run, dropped at its end (a failure included).
    Instanztabelle instanzen;
    Instanztabelle* const aeusserer = lauf_;
    lauf_ = &instanzen;
    const auto ende = qScopeGuard([&] { lauf_ = aeusserer; });

    // A run starts from the state of a new engine. Several steps read a member before their own
    // pass stores it (the values of the pass before); without this a second run on the same
    // engine would start from the last run's values and give other amounts than a new engine.
    ErgebnisseZuruecksetzen();

    Berechne_ArbeitslosengeldTage();
    UseArbeitslosenGeld = false;

    // Only for the profit allowances they store. Computed on this engine, not on the one
    // modDaten holds: a run on another engine (a test, the batch test) must not write its
    // allowances elsewhere.
    BerechneGewinn(QStringLiteral("LF"), true, false);
    BerechneGewinn(QStringLiteral("GW"), true, false);
    BerechneGewinn(QStringLiteral("SA"), true, false);

    UseArbeitslosenGeld = false;
    BerechnungVarianten(false);

    if (Arbeitslosengeld() != 0.0) {
        // The control computation with the benefit stays unless the projection of the rest of the
        // year gives a strictly lower tax.
        const double steuerOhneArbeitslosengeld = Steuer_P33;
        UseArbeitslosenGeld = true;
        BerechnungVarianten(true);
        if (steuerOhneArbeitslosengeld < Steuer_P33) {
            UseArbeitslosenGeld = false;
            BerechnungVarianten(false);
        }
    }
}

void clsBerechnung::BerechnungVarianten(bool MitArbeitslosengeld)
{
    const bool M = MitArbeitslosengeld;
    clsEingabefelder& ef = Eingabe();

    Guenstigkeit = false;

    // Capital income that could be finally taxed makes the tariff variant the default.
    const double kapital = V2D(ef.KZ782) + V2D(ef.KZ780) + V2D(ef.KZ784) + V2D(ef.EinkKvEndbVoll)
                           + V2D(ef.EinkKvEndbHalb) + V2D(ef.KZ755) + V2D(ef.KZ756) + KZ444() + KZ448() + KZ366()
                           + KZ369();
    if (kapital != 0.0)
        bolKapEKTarifDefault = true;
    const bool D = bolKapEKTarifDefault;

    BerechnungGesamt(D, true, M);
    const double steuerMitAbzug = Steuer_P33;
    BerechnungGesamt(D, false, M);
    const double steuerOhneAbzug = Steuer_P33;

    // The part of the tax that is not assessed, stored before any later pass computes the payable
    // amount from it: the result then always reflects this run's amount (and 0 without one),
    // never the one a run before left.
    if (V2D(ef.TbBetrag) != 0.0)
        BAOnichtfestsetzbar = (100.0 - KZ496()) * 0.01 * (steuerOhneAbzug - steuerMitAbzug);
    else
        BAOnichtfestsetzbar = 0.0;

    if (D)
        StNachz_KapErtrTarif = SteuerNachzahlung;
    else
        StNachz_KapErtrEnd = SteuerNachzahlung;
    bolGuenstigkeitsvergleichZulaessig = true;

    // The other variant; the cheaper one stays, equal amounts leave the default.
    if (!D) {
        BerechnungGesamt(true, false, M);
        StNachz_KapErtrTarif = SteuerNachzahlung;
        if (StNachz_KapErtrEnd > StNachz_KapErtrTarif) {
            bolWarnungKapEKGuenstigkeit = true;
        } else {
            bolWarnungKapEKGuenstigkeit = false;
            BerechnungGesamt(false, false, M);
        }
    } else {
        BerechnungGesamt(false, false, M);
        StNachz_KapErtrEnd = SteuerNachzahlung;
        if (StNachz_KapErtrEnd < StNachz_KapErtrTarif) {
            bolWarnungKapEKGuenstigkeit = true;
        } else {
            bolWarnungKapEKGuenstigkeit = false;
            BerechnungGesamt(true, false, M);
        }
    }

    // The user's answer to the favourable-taxation question; the comparison's members stay.
    if (strOptKapEKBerechnung == QStringLiteral("Tarif"))
        BerechnungGesamt(true, false, M);
    else if (strOptKapEKBerechnung == QStringLiteral("End"))
        BerechnungGesamt(false, false, M);
}

void clsBerechnung::BerechnungGesamt(bool KapitalTarif, bool TbAbzug, bool MitArbeitslosengeld)
{
    EinkommenBisTarif(KapitalTarif, TbAbzug, MitArbeitslosengeld);
    SondersteuernUndZahllast(KapitalTarif);
}
