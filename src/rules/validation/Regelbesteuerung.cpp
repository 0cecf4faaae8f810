/*
 * Clears the opt-in box that did not change, then opens or closes the first-time excess and the
 * two opt-in boxes by the two turnover tests, clearing each box it closes, and finally lets the
 * date URegelbestAm follow the opt-in boxes.
 */
#include "Regelbesteuerung.h"

#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"

namespace modValidation {

void RegelbesteuerungLock(const QString& name)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Either box changing clears the other, whichever way it changed.
    if (name == QLatin1String("URegelbesteuerung"))
        ef.URegelbest = false;
    else if (name == QLatin1String("URegelbest"))
        ef.URegelbesteuerung = false;

    // Both limits of § 6 Abs. 1 Z 27 UStG include their bounds.
    if (modDaten::SAFGeprueft().UmsatzUeberschreitungKleinerGleich15Prozent(ef)) {
        Aktivieren(QStringLiteral("Inflab80_1"));
        Aktivieren(QStringLiteral("URegelErstmaligUeberschr"));
    } else {
        Deaktivieren(QStringLiteral("Inflab80_1"));
        Deaktivieren(QStringLiteral("URegelErstmaligUeberschr"));
        ef.URegelErstmaligUeberschr = false;
    }
    if (modDaten::SAFGeprueft().UmsatzKleinerGleichRegelumsatz(ef)) {
        Aktivieren(QStringLiteral("URegelbest"));
        Aktivieren(QStringLiteral("URegelbesteuerung"));
    } else {
        Deaktivieren(QStringLiteral("URegelbest"));
        Deaktivieren(QStringLiteral("URegelbesteuerung"));
        ef.URegelbest = false;
        ef.URegelbesteuerung = false;
    }
    // This is read after the clearing above, so a turnover over the limit also closes and empties
    // the date.
    if (ef.URegelbest) {
        Aktivieren(QStringLiteral("URegelbestAm"));
    } else {
        Deaktivieren(QStringLiteral("URegelbestAm"));
        ef.URegelbestAm = vb::Variant(QString());
    }
    // This runs last, so when both opt-in boxes are ticked the date stays closed and empty.
    if (ef.URegelbesteuerung) {
        Deaktivieren(QStringLiteral("URegelbestAm"));
        ef.URegelbestAm = vb::Variant(QString());
    }
}

}  // namespace modValidation
