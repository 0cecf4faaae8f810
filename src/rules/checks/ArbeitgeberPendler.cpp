// Checks of the pay period of an employer, of the commuter allowance with the commuter euro, and
// of the months of pay from abroad of cross-border commuters.

#include "CheckRoutines.h"
#include "Dates.h"
#include "PruefHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// The commuter allowance and the commuter euro are claimed together or not at all.
void PruefePendler(double pauschale, double pendlereuro, const QString& key)
{
    if ((pauschale != 0.0) != (pendlereuro != 0.0))
        Melde(QStringLiteral("Angaben zu Pendlerpauschale und Pendlereuro müssen gemeinsam erfolgen. Bitte kontrollieren "
                             "Sie Ihre Eingaben.")
                  + QStringLiteral("Bitte kontrollieren Sie die Eingabe."),
              key, Warnung);
}

// A month range of pay from abroad: both months or none, the first first.
void PruefeAuslandsmonate(const vb::Variant& vonFeld, const vb::Variant& bisFeld, const QString& key)
{
    const int von = Monat(vonFeld);
    const int bis = Monat(bisFeld);
    if ((von == 0) != (bis == 0))
        Melde(QStringLiteral("Sie müssen immer ein VON und BIS Monat oder beide nicht angeben."), key, Fehler);
    else if (von > bis)
        Melde(QStringLiteral("Es muß immer zuerst das VON Monat und dann das BIS Monat angegeben werden."), key, Fehler);
}

}  // namespace

void Check_Arbeitsgeber(const QString& suffix)
{
    const QString key = QStringLiteral("Arbeitsgeber") + suffix;
    clsEingabefelder& f = Felder();
    const vb::Variant& von = Wert(f.EinkNsaVon, suffix);
    const vb::Variant& bis = Wert(f.EinkNsaBis, suffix);
    if (Leer(von) || Leer(bis)) {
        Melde(QStringLiteral("Sie müssen immer ein VON- und BIS-Datum angeben."), key, Fehler);
        return;
    }
    const std::optional<double> beginn = Datum(von);
    const std::optional<double> ende = Datum(bis);
    if (!beginn || !ende)
        return;
    const int jahr = Steuerjahr();
    if (vb::Year(*beginn) != jahr || vb::Year(*ende) != jahr)
        Melde(QStringLiteral("Sie haben bei 'Bezug von' bzw. 'Bezug bis' ein unplausibles Jahr angegeben.")
                  + QStringLiteral("Bitte kontrollieren Sie die Eingabe."),
              key, Warnung);
    if (*beginn > *ende)
        Melde(QStringLiteral("Das VON Datum darf nicht nach dem BIS Datum liegen."), key, Fehler);
}

void Check_Pendlerpausc(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefePendler(Betrag(f.ZZZ_PendlerPauschSumme(suffix)), Betrag(f.ZZZ_KZ916Summe(suffix)),
                  QStringLiteral("Pendlerpausc") + suffix);
}

void Check_PendlerE17(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefePendler(Betrag(f.ZZZ_PendlerPauschSummeE17(suffix)), Betrag(f.ZZZ_E17KZ916Summe(suffix)),
                  QStringLiteral("PendlerE17") + suffix);
}

void Check_GrenzGCHFL(const QString& suffix)
{
    const QString key = QStringLiteral("GrenzGCHFL") + suffix;
    clsEingabefelder& f = Felder();
    PruefeAuslandsmonate(Wert(f.E17Von, suffix), Wert(f.E17Bis, suffix), key);
    // The excess over the sixth is one figure over all instances; each instance shows it.
    if (Engine().GrenzSechstelUeberhang() > 0.0)
        Melde(QStringLiteral("Es wurde ein über das Jahressechstel hinausgehender Bezug von Sonderzahlungen eingegeben. ")
                  + QStringLiteral("Der Quandor rechnet den Sechstelüberhang deshalb automatisch zu den laufenden "
                                   "Einkünften hinzu."),
              key, Hinweis);
}

void Check_GrenzGD(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeAuslandsmonate(Wert(f.E16von, suffix), Wert(f.E16Bis, suffix), QStringLiteral("GrenzGD") + suffix);
}

}  // namespace modPlausible
