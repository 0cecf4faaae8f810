// The payment allocation U31 (form 21): how a VAT credit of the advance return is used.

#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormTextHelpers.h"
#include "SteuernummerEingabe.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {
constexpr long kU31 = 21;
using formzeilen::Text;
}

void FillU31(FormBuildKontext& k)
{
    clsEingabefelder& ef = k.f;

    const QString fa = Text(ef.UFA);
    if (!fa.isEmpty())
        fill::Text(kU31, QStringLiteral("UFA"), QStringLiteral("FA ") + fa.left(38));
    fill::Text(kU31, QStringLiteral("FaAdresse"), GetFAAdresse(fa));
    // The number however the two fields hold it (whole in the first, in both, or in two parts).
    fill::Text(kU31, QStringLiteral("UStNr"), modPlausible::LiesSteuernummer(Text(ef.UStNr), Text(ef.UStNr2)).Kopf());
    fill::Text(kU31, QStringLiteral("URef"), ef.URef);
    fill::Text(kU31, QStringLiteral("U30ZeitrMonat"), ef.U30ZeitrMonat);
    fill::Text(kU31, QStringLiteral("U30ZeitrQuartal"), ef.U30ZeitrQuartal);
    fill::Text(kU31, QStringLiteral("U31Jahr"), QString::number(k.b.SteuerJahr + 1));

    // The levy lines are numbered by their place in the list of instances, not by the number in
    // their key: after deletions the keys |2 and |5 are lines 1 and 2.
    const clsKeys keys = ef.U30SelbstAbg.GetMaskKeys();
    if (keys.Count() >= 1) {
        double summe = 0;
        for (int i = 1; i <= keys.Count(); ++i) {
            const vb::Variant key(keys.getItem(i));
            const QString n = QString::number(i);
            fill::Text(kU31, QStringLiteral("U30SelbstAbg") + n, CutAtDash(Text(ef.U30SelbstAbg.item(key))));
            fill::Text(kU31, QStringLiteral("U30SelbstZeit") + n, ef.U30SelbstZeit.item(key));
            const vb::Variant betrag = ef.U30SelbstBetrag.item(key);
            fill::Betrag(kU31, QStringLiteral("U30SelbstBetrag") + n, betrag, true);
            summe += Variant2Double(betrag);
        }
        fill::Betrag(kU31, QStringLiteral("UeberschussSumme"), summe, true);
    }

    fill::Marke(kU31, QStringLiteral("U30Umbuchung"), ef.U30Umbuchung);
    fill::Marke(kU31, QStringLiteral("U30Rueckzahlung"), ef.U30Rueckzahlung);
    fill::Text(kU31, QStringLiteral("U31Behörde"), ef.U31Behoerde);
    fill::Text(kU31, QStringLiteral("U31Abgabenkonto"), ef.U30UeberAbgKonto);
    fill::Text(kU31, QStringLiteral("U31UmbBetrag"), ef.U31UmbBetrag);

    if (!(Text(ef.U31Bank) + Text(ef.U31BLZ)).trimmed().isEmpty())
        fill::Text(kU31, QStringLiteral("U31BankBLZ"), Text(ef.U31Bank) + QStringLiteral("; ") + Text(ef.U31BLZ));
    fill::Text(kU31, QStringLiteral("U31KtoNr"), ef.U31KtoNr);
    fill::Text(kU31, QStringLiteral("U31IBAN"), ef.U31IBAN);
    fill::Text(kU31, QStringLiteral("U31BIC"), ef.U31BIC);
    fill::Text(kU31, QStringLiteral("U31KtoWortlaut"), ef.U31KtoWortlaut);
    fill::Text(kU31, QStringLiteral("U31RueBetrag"), ef.U31RueBetrag);

    fill::Text(kU31, QStringLiteral("U30Datum"), ef.U30Datum);
}

}  // namespace modFormulare
