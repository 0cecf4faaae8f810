/*
 * Sets, per business instance, the boxes 9690 and 9700 and the hiding of the social-insurance
 * option mask. The total unit value is read from GesEHW under the suffix; with the option off and
 * the total not above the tax year's limit, ANTR_TP decides whether both boxes open or only 9700
 * may open on the forest value; in every other case both open and the mask is hidden.
 */
#include "Einheitswert.h"

#include "MaskVisibility.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "modFormeln.h"
#include "modKonstante.h"

namespace modValidation {

namespace {

// A forest unit value above 11.000 euros takes the forestry income out of the flat rate
// (§ 6 LuF-Pauschalierungsverordnung 2011): its box opens.
constexpr double kForstEinheitswertGrenze = 11000.0;

}  // namespace

bool EinheitswertEingabe(const QString& feld)
{
    // Built once; names compare exactly, case included.
    static const QStringList felder{QStringLiteral("KZ9610"), QStringLiteral("KZ9620"),
                                    QStringLiteral("KZ9630"), QStringLiteral("KZ9640"),
                                    QStringLiteral("OptionSVBauernJa"), QStringLiteral("ANTR_TP")};
    return felder.contains(feld);
}

void EinheitswertLock(const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const double gesamt = modFormeln::Variant2Double(ef.GesEHW.item(vb::Variant(s)));
    // Only the text "0" counts as without the option; an empty value takes the path where both
    // boxes open.
    const bool ohneOption = vb::TextOf(InstanzWert(ef.OptionSVBauernJa, s)) == QLatin1String("0");
    const QString unsichtbar = QStringLiteral("OptionSVBauernInvisible") + s;
    // A total equal to the limit still counts as not above it.
    if (ohneOption && !(gesamt > modKonstante::P_LuFEinheitswertGrenze.ImSteuerjahr())) {
        if (vb::TextOf(InstanzWert(ef.ANTR_TP, s)) == QLatin1String("1")) {
            Aktivieren(QStringLiteral("KZ9690") + s);
            Aktivieren(QStringLiteral("KZ9700") + s);
            modMaske::Maskensichtbarkeit(unsichtbar, false);
        } else {
            Deaktivieren(QStringLiteral("KZ9690") + s);
            // Strictly above: a forest value of 11000 keeps 9700 closed, 11000.01 opens it; a
            // value that is no number counts 0.
            SetzeAktiv(QStringLiteral("KZ9700") + s,
                       vb::AmountOrZero(InstanzWert(ef.KZ9640, s)) > kForstEinheitswertGrenze);
            modMaske::Maskensichtbarkeit(unsichtbar, true);
        }
        return;
    }
    // Reached with the option on or a total above the limit.
    Aktivieren(QStringLiteral("KZ9690") + s);
    Aktivieren(QStringLiteral("KZ9700") + s);
    modMaske::Maskensichtbarkeit(unsichtbar, false);
}

}  // namespace modValidation
