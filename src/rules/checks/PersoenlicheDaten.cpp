// Checks of the taxpayer's personal data, the official data, the partner and the shares in
// partnerships.

#include "CheckDigits.h"
#include "CheckRoutines.h"
#include "Conversion.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"

#include <cmath>

namespace modPlausible {

using namespace pruefen;

namespace {

// The year of the current family status: of a date, or a year typed as a plain number. A
// number is taken whole (halves to the even number); 0 and what is neither give nothing.
struct StandJahr {
    double jahr = 0.0;
    bool alsDatum = false;
};
std::optional<StandJahr> FamilienstandJahr(const vb::Variant& seit)
{
    if (const std::optional<int> j = Jahr(seit))
        return StandJahr{static_cast<double>(*j), true};
    if (Leer(seit) || !vb::IsNumeric(seit))
        return std::nullopt;
    // Not cut to 16 bits: a year typed with a digit too many is simply a year in the future.
    const double ganz = std::nearbyint(vb::CDbl(seit));
    if (ganz == 0.0)
        return std::nullopt;
    return StandJahr{ganz, false};
}

void MeldeNurGeburtsdatum(const vb::Variant& svNummer, const QString& key)
{
    if (NurGeburtsdatum(svNummer))
        Melde(QStringLiteral("Sie haben bei der SV-Nummer nur das Geburtsdatum angegeben. Wenn Sie ihre vollständige "
                             "SV-Nummer wissen, tragen Sie diese bitte ein."),
              key, Hinweis);
}

}  // namespace

void Check_PersDaten()
{
    const QString key = QStringLiteral("PersDaten");
    clsEingabefelder& f = Felder();

    const bool ledig = Leer(f.famstand) || vb::TextOf(f.famstand) == QStringLiteral("Ledig");
    MeldePflichtfelder({{f.Vornamestpfl, "Vorname des Steuerpflichtigen"},
                        {f.Namestpfl, "Familienname des Steuerpflichtigen"},
                        {f.SVNr, "Versicherungsnummer/Geburtsdatum des Steuerpflichtigen"},
                        {f.MandantGebDatum2, "Geburtsdatum des Steuerpflichtigen"},
                        {f.famstand, "Familienstand des Steuerpflichtigen"},
                        {f.famstandseit, "Familienstand 'seit' des Steuerpflichtigen", !ledig},
                        {f.anschr1, "Straße des Steuerpflichtigen"},
                        {f.HausNr, "Hausnummer des Steuerpflichtigen"},
                        {f.landPlz, "Postleitzahl des Steuerpflichtigen"},
                        {f.anschr, "Wohnort des Steuerpflichtigen"}},
                       key);

    if (const std::optional<StandJahr> y = FamilienstandJahr(f.famstandseit)) {
        if (y->jahr > Steuerjahr()) {
            Melde(QStringLiteral("Sie haben ein ungültiges Datum für das Bestehen Ihres momentanen Familienstandes "
                                 "eingegeben (für die Steuererklärung ist nur der Familienstand bis zum Ende des "
                                 "Steuerjahres relevant)."),
                  key, Fehler);
        } else if (y->jahr < 1900) {
            if (y->alsDatum)
                Melde(QStringLiteral("Sie haben ein ungültiges Datum für das Bestehen Ihres momentanen "
                                     "Familienstandes eingegeben. Überprüfen Sie es bitte noch einmal."),
                      key, Fehler);
        } else if (!Blank(f.MandantGebDatum2) && !Blank(f.SVNr)
                   && modFeldValidierung::CheckSVNummer(vb::TextOf(f.SVNr))) {
            const std::optional<int> geboren = Jahr(f.MandantGebDatum2);
            if (geboren && y->jahr < *geboren + 15)
                Melde(QStringLiteral("Sie haben ein unplausibles Datum für das Bestehen Ihres momentanen "
                                     "Familienstandes eingegeben. Überprüfen Sie es bitte noch einmal."),
                      key, Warnung);
        }
    }

    MeldeNurGeburtsdatum(f.SVNr, key);

    if (vb::TextOf(f.Beruf).size() > 30)
        Melde(QStringLiteral("Die zulässige Länge der Berufsbezeichnung wurde überschritten (max. 30 Zeichen)."), key,
              Warnung);

    if (f.PersStaatanderer && !f.OptionStPflichtUnbeschr)
        Melde(QStringLiteral("Dieses Programm ist nur für unbeschränkt Steuerpflichtige konzipiert. Für die Veranlagung "
                             "beschränkt Steuerpflichtiger bestehen Sondervorschriften (§ 102 EStG), die hier nicht "
                             "berücksichtigt sind."),
              key, Warnung);
}

void Check_AmtlicheAnga()
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(f.FA, f.StNr, QStringLiteral("AmtlicheAnga"));
}

void Check_EhePartner()
{
    const QString key = QStringLiteral("EhePartner");
    clsEingabefelder& f = Felder();
    MeldeNurGeburtsdatum(f.SVNrEheg, key);
    // A check changes no data: the partner's number is tested in its short form but kept as the
    // user typed it (storing it back marked an unchanged client as changed).
    PruefeFinanzamtSteuernummer(f.FAEheg, f.StNrEheg, key);
}

void Check_BeteiligungL(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.EinkLfGeFA, suffix), Wert(f.EinkLfGeStNr, suffix),
                                QStringLiteral("BeteiligungL") + suffix);
}

void Check_BeteiligungF(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.EinkSaGeFA, suffix), Wert(f.EinkSaGeStNr, suffix),
                                QStringLiteral("BeteiligungF") + suffix);
}

}  // namespace modPlausible
