#include "FamilienLocks.h"

#include "Conversion.h"
#include "MaskVisibility.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"
#include "modKonstante.h"

namespace modValidation {

namespace {

// A child that draws family allowance or is paid maintenance qualifies for the sole-earner and
// single-parent credits. The children are the instances of the child mask, each read by its own
// key: a value left under the key of a deleted child does not count. (The values were once read
// by storage position, which mixed children up after one was deleted.)
bool KindQualifiziert(const clsEingabefelder& ef)
{
    const clsKeys keys = ef.NameKind.GetMaskKeys();
    const int n = keys.Count();
    for (int i = 1; i <= n; ++i) {
        const QString key = keys.getItem(i);
        if (IstAngehakt(ef.FBBezug, key) || IstAngehakt(ef.AlimBezahlt, key))
            return true;
    }
    return false;
}

double Parameter(const modKonstante::Jahreswerte& zeile)
{
    return zeile(modDaten::JahrIndex);
}

}  // namespace

void MehrkindzuschlagLock()
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (modDaten::SAFGeprueft().GenugKinderUndFBfuerMehrkindzuschlag(ef)) {
        Aktivieren(QStringLiteral("SA3Kind"));
        Aktivieren(QStringLiteral("MehrkindzuB"));
        if (ef.MehrkindzuB)
            Aktivieren(QStringLiteral("MehrkindzuE"));
        return;
    }
    Deaktivieren(QStringLiteral("SA3Kind"));
    ef.SA3Kind = false;
    Deaktivieren(QStringLiteral("MehrkindzuB"));
    ef.MehrkindzuB = false;
    Deaktivieren(QStringLiteral("MehrkindzuE"));
    ef.MehrkindzuE = false;
    modMaske::Maskensichtbarkeit(QStringLiteral("MehrkindzuE"), false);
}

void EhepartnerLock()
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (!ef.ZBinAllein) {
        for (const char* f : {"kEinkEheg", "hEinkEheg", "ERH_PAB"})
            SetzeAktiv(QString::fromLatin1(f), ef.Eheg);
        Deaktivieren(QStringLiteral("EinkEheg"));
        for (const char* f : {"AVAB", "AVABEheg", "AEAB"})
            Deaktivieren(QString::fromLatin1(f));
        return;
    }
    const bool kind = KindQualifiziert(ef);
    Aktivieren(QStringLiteral("kEinkEheg"));
    Aktivieren(QStringLiteral("hEinkEheg"));
    for (const char* f : {"EinkEheg", "AVAB", "AVABEheg", "AEAB", "ERH_PAB"})
        Deaktivieren(QString::fromLatin1(f));
    if (!ef.Eheg) {
        if (kind)
            Aktivieren(QStringLiteral("AEAB"));
        for (const char* f : {"kEinkEheg", "hEinkEheg", "EinkEheg"})
            Deaktivieren(QString::fromLatin1(f));
        return;
    }
    for (const char* f : {"kEinkEheg", "hEinkEheg", "ERH_PAB"})
        Aktivieren(QString::fromLatin1(f));
    if (ef.hEinkEheg) {
        ef.kEinkEheg = false;
        Aktivieren(QStringLiteral("EinkEheg"));
    } else {
        Deaktivieren(QStringLiteral("EinkEheg"));
    }
    if (ef.kEinkEheg) {
        ef.hEinkEheg = false;
        Deaktivieren(QStringLiteral("EinkEheg"));
    }
    // The spouse's income limits of § 33 Abs. 4 Z 1 EStG, both inclusive; an amount that is no
    // number counts 0.
    const double einkommen = vb::AmountOrZero(ef.EinkEheg);
    const bool ohneKinder = ef.NameKind.GetMaskKeys().Count() == 0;
    if ((ohneKinder && einkommen <= Parameter(modKonstante::P_AVABGoKind))
        || (kind && einkommen <= Parameter(modKonstante::P_AVABGKind))) {
        Aktivieren(QStringLiteral("AVAB"));
        Aktivieren(QStringLiteral("AVABEheg"));
    }
}

void EheBehinderungLock()
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (ef.Eheg) {
        Aktivieren(QStringLiteral("HabeEheBehinderung"));
        return;
    }
    Deaktivieren(QStringLiteral("HabeEheBehinderung"));
    ef.HabeEheBehinderung = false;
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEheBehinderung"), false);
}

void UnbStpflEK2Lock()
{
    const clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    SetzeAktiv(QStringLiteral("UnbStpflEK2"), ef.AVAB || ef.AEAB || ef.MehrkindzuB);
}

}  // namespace modValidation
