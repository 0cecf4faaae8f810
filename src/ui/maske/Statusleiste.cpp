// The running totals of the status bar: income, income tax to pay (negative for a refund) and
// turnover tax, from a whole assessment run on the current engine.

#include "Format.h"
#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "MaskFenster.h"
#include "MaskPic.h"
#include "Rounding.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormeln.h"
#include "modMaskeFenster.h"

using namespace maskui;

namespace modMaske {

void AktualisiereStatusleiste(bool /*ausMaskenwechsel: the same either way*/)
{
    // The receipt-based businesses first: their figures come from the journals.
    const clsKeys keys = modDaten::AktuelleEingabefelderGeprueft().BetriebName.GetMaskKeys();
    for (int i = 1; i <= keys.Count(); ++i) {
        const QStringList teile = keys.getItem(static_cast<std::int16_t>(i)).split(QLatin1Char('|'));
        const QString n = teile.size() > 1 ? teile[1].trimmed() : QString();
        const vb::Variant beleg = LiesFeld(QStringLiteral("BetriebBelegCheck|") + n, true,
                                           QStringLiteral("AktualisiereStatusleiste"), QString());
        if (vb::TextOf(beleg) == QLatin1String("1")) {
            if (modDaten::Berechnung != nullptr) {
                modDaten::Berechnung->BerechneBelegeNeu(n, QStringLiteral("Ein"));
                modDaten::Berechnung->BerechneBelegeNeu(n, QStringLiteral("Aus"));
            }
        }
    }
    if (modDaten::Berechnung == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    clsBerechnung& b = *modDaten::Berechnung;
    b.BerechnungHauptebene();

    MaskFenster* fenster = AktuellesFenster();
    // Cents are rounded as on the notice (the decimal value, half away from zero).
    const double s1 = Runden(b.VerstEinkEcht, 2);
    const double s2 = b.SteuerNachzahlung - b.BAOnichtfestsetzbar;
    const double s3 = modFormeln::Variant2Double(
        LiesFeld(QStringLiteral("UNachz"), false, QString(), QStringLiteral("AktualisiereStatusleiste")));
    if (fenster == nullptr)
        return;
    fenster->SetPanelText(QStringLiteral("S1"), vb::Format(vb::Variant(s1), u"###,###,##0.00"));
    fenster->SetPanelText(QStringLiteral("S2"), vb::Format(vb::Variant(s2), u"###,###,##0.00"));
    fenster->SetPanelText(QStringLiteral("S3"), vb::Format(vb::Variant(s3), u"##,##0.00"));
}

}  // namespace modMaske
