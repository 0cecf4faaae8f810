// One child: the months of family allowance and of maintenance payments, and the claims that
// depend on them (child allowance, disability and training, share of costs, the employer's
// child-care subsidy). Every rule works on the child of the changed key.

#include "FamilienLocks.h"
#include "MaskVisibility.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"

namespace modValidation {

namespace {

// The child allowance needs at least seven months of the claim it is made on.
constexpr int kMindestmonate = 7;

// A value that is no number counts 0; the cast cuts off fractions, so 6.9 months count as 6.
int Monate(clsWFmultiple& feld, const QString& s)
{
    return static_cast<int>(vb::AmountOrZero(feld.item(vb::Variant(s))));
}

// The combined months of allowance and maintenance that the disability depends on.
int FBAlimMonate(const QString& s)
{
    return Monate(modDaten::AktuelleEingabefelder().KindFBAlimMonate, s);
}

// Without seven months of allowance or maintenance there is no disability to claim; the share
// of costs then stays open only for a child in training.
void BehinderungSperren(clsEingabefelder& ef, const QString& s)
{
    Deaktivieren(QStringLiteral("HabeKindBehinderung") + s);
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeKindBehinderung") + s, false);
    // Training alone still keeps the share of costs open.
    if (!IstAngehakt(ef.HabeKindAusb, s))
        Deaktivieren(QStringLiteral("KindKostentragungProz") + s);
}

void Behinderungsschritt(const QString& s)
{
    // Seven months open the disability box, six close and hide it.
    if (FBAlimMonate(s) >= kMindestmonate)
        Aktivieren(QStringLiteral("HabeKindBehinderung") + s);
    else
        BehinderungSperren(modDaten::AktuelleEingabefelder(), s);
}

// The whole-year period written when only one of the two claims is ticked.
const QString kGanzesJahrVon = QStringLiteral("J\u00e4nner");
const QString kGanzesJahrBis = QStringLiteral("Dezember");

const QStringList kGleicheDauer{
    QStringLiteral("Die Beantragung des Kinderfreibetrags ist hier nicht m\u00f6glich,"),
    QStringLiteral("da die Bezugsdauer der Familienbeihilfe und die Dauer der"),
    QStringLiteral("Alimente-Zahlungen gleich sind."), QString(),
    QStringLiteral("Bitte beantragen Sie den Kinderfreibetrag unterhalb von Alimente.")};
const QStringList kBeihilfeZuKurz{
    QStringLiteral("Die Beantragung des Kinderfreibetrags ist nicht m\u00f6glich,"),
    QStringLiteral("da die Bezugsdauer der Familienbeihilfe zu kurz ist (unter 7 Monaten).")};
const QStringList kAlimenteZuKurz{
    QStringLiteral("Die Beantragung des Kinderfreibetrags ist nicht m\u00f6glich,"),
    QStringLiteral("da die Dauer der Alimente-Zahlungen zu kurz ist (unter 7 Monaten).")};

// The child allowance claimed on the family-allowance side (box) clears the other way of
// claiming it there (andere), and is taken back when the months do not carry it.
void FreibetragFamilienbeihilfe(WWCol& box, WWCol& andere, const QString& s)
{
    if (!IstAngehakt(box, s))
        return;
    // The other way is cleared first, even when the box itself is then taken back.
    SetzeInstanzWert(andere, s, vb::Variant::Integer(0));
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const int alim = Monate(ef.KindAlimMonate, s);
    const int fb = Monate(ef.KindFBMonate, s);
    // Checked before the short-allowance case: six and six would also fail the seven-month test
    // but gets the equal-duration message.
    if (alim == 6 && fb == 6) {
        Meldung(kGleicheDauer);
        SetzeInstanzWert(box, s, vb::Variant::Integer(0));
    } else if (fb < kMindestmonate) {
        Meldung(kBeihilfeZuKurz);
        SetzeInstanzWert(box, s, vb::Variant::Integer(0));
    }
}

void KostenanteilOffen(WWCol& box, WWCol& andere, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Ticking sets the share to 100 percent; unticking closes it only when the other box is
    // unticked too.
    if (IstAngehakt(box, s)) {
        Aktivieren(QStringLiteral("KindKostentragungProz") + s);
        SetzeInstanzWert(ef.KindKostentragungProz, s, vb::Variant::Integer(100));
    } else if (!IstAngehakt(andere, s)) {
        Deaktivieren(QStringLiteral("KindKostentragungProz") + s);
    }
}

}  // namespace

namespace regeln {

void Familienbeihilfe(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (IstAngehakt(ef.FBBezug, s)) {
        Aktivieren(QStringLiteral("FBVon") + s);
        Aktivieren(QStringLiteral("FBBis") + s);
        // Without maintenance the allowance covers the whole year and the child allowance is
        // claimed here; with maintenance the period is cleared for entry.
        if (!IstAngehakt(ef.AlimBezahlt, s)) {
            SetzeInstanzWert(ef.FBVon, s, vb::Variant(kGanzesJahrVon));
            SetzeInstanzWert(ef.FBBis, s, vb::Variant(kGanzesJahrBis));
            Anhaken(ef.KinderFreiBAllein, s);
        } else {
            SetzeInstanzWert(ef.FBVon, s, vb::Variant(QString()));
            SetzeInstanzWert(ef.FBBis, s, vb::Variant(QString()));
        }
        // Only opens here; fewer months leave the disability box as it was.
        if (FBAlimMonate(s) >= kMindestmonate)
            Aktivieren(QStringLiteral("HabeKindBehinderung") + s);
        Aktivieren(QStringLiteral("KinderFreiBAllein") + s);
        Aktivieren(QStringLiteral("KinderFreiBStpfl") + s);
    } else {
        Deaktivieren(QStringLiteral("FBVon") + s);
        Deaktivieren(QStringLiteral("FBBis") + s);
        SetzeInstanzWert(ef.FBVon, s, vb::Variant(QString()));
        SetzeInstanzWert(ef.FBBis, s, vb::Variant(QString()));
        // Closing waits until the combined months are below seven.
        if (FBAlimMonate(s) < kMindestmonate)
            BehinderungSperren(ef, s);
        Deaktivieren(QStringLiteral("KinderFreiBAllein") + s);
        Deaktivieren(QStringLiteral("KinderFreiBStpfl") + s);
    }
    // The spouse lock reads every child's allowance box, so the sole-earner credit follows the
    // tick just made.
    EhepartnerLock();
    MehrkindzuschlagLock();
    EhepartnerLock();
}

void FBMonate(const QString&, const QString& s)
{
    Behinderungsschritt(s);
    MehrkindzuschlagLock();
}

void Alimente(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (IstAngehakt(ef.AlimBezahlt, s)) {
        for (const char* f : {"AlimVon", "AlimBis", "KindWKoBLabel"})
            Aktivieren(QString::fromLatin1(f) + s);
        // Mirrors the allowance side: without allowance, maintenance covers the whole year and its
        // child allowance box is ticked.
        if (!IstAngehakt(ef.FBBezug, s)) {
            SetzeInstanzWert(ef.AlimVon, s, vb::Variant(kGanzesJahrVon));
            SetzeInstanzWert(ef.AlimBis, s, vb::Variant(kGanzesJahrBis));
            Anhaken(ef.AlimenteKFBCheck, s);
        } else {
            SetzeInstanzWert(ef.AlimVon, s, vb::Variant(QString()));
            SetzeInstanzWert(ef.AlimBis, s, vb::Variant(QString()));
        }
        if (FBAlimMonate(s) >= kMindestmonate)
            Aktivieren(QStringLiteral("HabeKindBehinderung") + s);
        Aktivieren(QStringLiteral("AlimenteKFBCheck") + s);
    } else {
        for (const char* f : {"AlimVon", "AlimBis", "KindWKoBLabel"})
            Deaktivieren(QString::fromLatin1(f) + s);
        SetzeInstanzWert(ef.AlimVon, s, vb::Variant(QString()));
        SetzeInstanzWert(ef.AlimBis, s, vb::Variant(QString()));
        if (FBAlimMonate(s) < kMindestmonate)
            BehinderungSperren(ef, s);
        Deaktivieren(QStringLiteral("AlimenteKFBCheck") + s);
    }
    // The multi-child supplement follows the children's allowance and maintenance.
    MehrkindzuschlagLock();
}

void AlimMonate(const QString&, const QString& s)
{
    Behinderungsschritt(s);
}

void KinderFreiBAllein(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // The two ways of claiming on the allowance side exclude each other: each clears the other.
    FreibetragFamilienbeihilfe(ef.KinderFreiBAllein, ef.KinderFreiBStpfl, s);
}

void KinderFreiBStpfl(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    FreibetragFamilienbeihilfe(ef.KinderFreiBStpfl, ef.KinderFreiBAllein, s);
}

void AlimenteKFB(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (!IstAngehakt(ef.AlimenteKFBCheck, s))
        return;
    const int alim = Monate(ef.KindAlimMonate, s);
    const int fb = Monate(ef.KindFBMonate, s);
    // Under seven months of maintenance the box is taken back, except six and six: alimony 6 with
    // allowance 6 keeps it, alimony 6 with allowance 5 does not.
    if (alim < kMindestmonate && !(alim == 6 && fb == 6)) {
        Meldung(kAlimenteZuKurz);
        SetzeInstanzWert(ef.AlimenteKFBCheck, s, vb::Variant::Integer(0));
    }
}

void KindBehinderung(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Disability and training share one cost box, which stays open while either is ticked.
    KostenanteilOffen(ef.HabeKindBehinderung, ef.HabeKindAusb, s);
}

void KindAusbildung(const QString&, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    KostenanteilOffen(ef.HabeKindAusb, ef.HabeKindBehinderung, s);
}

}  // namespace regeln

}  // namespace modValidation
