// The child, pension and retirement-maintenance instances of an opened client.

#include "Conversion.h"
#include "DisableForDataSchritte.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"

namespace modValidation::laden {

namespace {


// Whether a value equals the number n, as a comparison with a number reads it: an empty value
// is 0, a text counts by its number; a text that is no number equals nothing.
bool GleichZahl(const vb::Variant& v, double n)
{
    if (vb::IsEmptyText(v))
        return n == 0.0;
    return vb::IsNumeric(v) && vb::CDbl(v) == n;
}

}  // namespace

void KindInstanzen()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    JedeInstanz(f.FBBezug, [&](const QString& k) {
        // Periods of an allowance or maintenance that was not received are emptied: the forms
        // must not show months for it.
        Schritt([&] {
            if (!IstAngehakt(f.FBBezug, k)) {
                SetzeAktiv(QStringLiteral("FBVon") + k, false);
                SetzeAktiv(QStringLiteral("FBBis") + k, false);
                SetzeInstanzWert(f.FBVon, k, kLeererText);
                SetzeInstanzWert(f.FBBis, k, kLeererText);
            }
        });
        Schritt([&] {
            if (!IstAngehakt(f.AlimBezahlt, k)) {
                SetzeAktiv(QStringLiteral("AlimVon") + k, false);
                SetzeAktiv(QStringLiteral("AlimBis") + k, false);
                SetzeInstanzWert(f.AlimVon, k, kLeererText);
                SetzeInstanzWert(f.AlimBis, k, kLeererText);
                SetzeAktiv(QStringLiteral("AlimenteKFBCheck") + k, false);
            }
        });
        Schritt([&] {
            if (!IstAngehakt(f.CheckUnterhaltsleistg, k)) {
                SetzeAktiv(QStringLiteral("UnterhaltsleistgBetrag") + k, false);
                SetzeAktiv(QStringLiteral("UnterhaltsleistgMonate") + k, false);
                SetzeAktiv(QStringLiteral("UHVon") + k, false);
                SetzeAktiv(QStringLiteral("UHBis") + k, false);
            }
        });
        Schritt([&] {
            if (!IstAngehakt(f.AGZuschussCheck, k))
                SetzeAktiv(QStringLiteral("KindAGZuschuss") + k, false);
        });
        // The increased family allowance for a disabled child needs at least seven months of
        // allowance or maintenance in the year.
        Schritt([&] {
            if (vb::AmountOrZero(f.KindFBAlimMonate.item(k)) < 7.0) {
                SetzeAktiv(QStringLiteral("HabeKindBehinderung") + k, false);
                SetzeHaken(f.HabeKindBehinderung, k, false);
            }
        });
        Schritt([&] {
            if (!IstAngehakt(f.HabeKindAusb, k) && !IstAngehakt(f.HabeKindBehinderung, k))
                SetzeAktiv(QStringLiteral("KindKostentragungProz") + k, false);
        });
    });
}

void RentenInstanzen()
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    // The states are keyed by each instance's own number, as the rules of a change key them.
    // Keying them by the running position put them on another instance, or on none, once an
    // earlier wage slip or pension had been deleted.
    JedeInstanz(f.GrenzGPension, [&](const QString& k) {
        SetzeAktiv(QStringLiteral("HabePendlerE17") + k, GleichZahl(InstanzWert(f.GrenzGPension, k), 0.0));
    });
    // A pension has no commuter allowance and no income-related expenses of a job.
    JedeInstanz(f.ZZ6Pension, [&](const QString& k) {
        if (GleichZahl(InstanzWert(f.ZZ6Pension, k), 1.0))
            for (const char16_t* key : {u"Habewbk", u"PPAG", u"HabeWBKB", u"EinkNsaPendlereuro"})
                SetzeAktiv(QString::fromUtf16(key) + k, false);
    });
    JedeInstanz(f.AusgedingePauschJa, [&](const QString& k) {
        SetzeAktiv(QStringLiteral("KZ9810Pers") + k, IstAngehakt(f.AusgedingePauschJa, k));
    });
    JedeInstanz(f.AusgedingePauschNein, [&](const QString& k) {
        SetzeAktiv(QStringLiteral("KZ9820") + k, IstAngehakt(f.AusgedingePauschNein, k));
    });
}

}  // namespace modValidation::laden
