// The taxpayer's personal and family data: spouse, sole earner or single parent, the credit
// options, the multi-child supplement, nationality and residence, marital status.

#include "FamilienLocks.h"
#include "MaskVisibility.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "clsSAF.h"

namespace modValidation {

namespace {

constexpr const char* kEhepartnerFelder[] = {"TitelEheg", "VornameEheg", "NameEheg", "SVNrEheg",
                                             "PartnerGebDatum2", "StNrEheg", "FAEheg", "BerufEheg"};

// A change of the nationality first takes back the option of unlimited tax liability, which
// only a foreign national can make.
void OptionZuruecknehmen(clsEingabefelder& ef)
{
    if (!ef.OptionStPflichtUnbeschr)
        return;
    ef.OptionStPflichtUnbeschr = false;
    modMaske::Maskensichtbarkeit(QStringLiteral("OptionStPflichtUnbeschr"), false);
}

// The four credit options exclude one another: the one set clears the other three.
void Absetzbetrag(bool clsEingabefelder::*gesetzt)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (!(ef.*gesetzt))
        return;
    for (bool clsEingabefelder::*f : {&clsEingabefelder::AVAB, &clsEingabefelder::AVABEheg,
                                      &clsEingabefelder::AEAB, &clsEingabefelder::ERH_PAB})
        if (f != gesetzt)
            ef.*f = false;
}

}  // namespace

namespace regeln {

void Ehepartner(const QString&, const QString&)
{
    const bool eheg = modDaten::AktuelleEingabefelder().Eheg;
    for (const char* f : kEhepartnerFelder)
        SetzeAktiv(QString::fromLatin1(f), eheg);
    EhepartnerLock();
    EheBehinderungLock();
}

void Alleinverdiener(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (ef.ZBinAllein && modDaten::SAFGeprueft().GenugKinderUndFBfuerMehrkindzuschlag(ef)) {
        Aktivieren(QStringLiteral("SA3Kind"));
        Aktivieren(QStringLiteral("MehrkindzuB"));
        if (ef.MehrkindzuB)
            Aktivieren(QStringLiteral("MehrkindzuE"));
    }
    EhepartnerLock();
    EheBehinderungLock();
    UnbStpflEK2Lock();
}

void Avab(const QString&, const QString&)
{
    Absetzbetrag(&clsEingabefelder::AVAB);
    EheBehinderungLock();
    UnbStpflEK2Lock();
}

void ErhPab(const QString&, const QString&)
{
    Absetzbetrag(&clsEingabefelder::ERH_PAB);
    EheBehinderungLock();
}

void Aeab(const QString&, const QString&)
{
    Absetzbetrag(&clsEingabefelder::AEAB);
    UnbStpflEK2Lock();
}

void Mehrkindzuschlag(const QString&, const QString&)
{
    SetzeAktiv(QStringLiteral("MehrkindzuE"), modDaten::AktuelleEingabefelder().MehrkindzuB);
    // The masks of the supplement's details go only with the supplement itself. (They once went
    // on every change of the box, ticking included.)
    if (!modDaten::AktuelleEingabefelder().MehrkindzuB)
        modMaske::Maskensichtbarkeit(QStringLiteral("MehrkindzuE"), false);
    UnbStpflEK2Lock();
}

void KindGeloescht(const QString&, const QString&)
{
    MehrkindzuschlagLock();
    EhepartnerLock();
}

void PersStaatanderer(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    OptionZuruecknehmen(ef);
    if (ef.PersStaatanderer) {
        Aktivieren(QStringLiteral("PersStaatandererAngabe"));
        Aktivieren(QStringLiteral("OptionStPflichtUnbeschr"));
        ef.PersStaatA = false;
    } else {
        Deaktivieren(QStringLiteral("PersStaatandererAngabe"));
        Deaktivieren(QStringLiteral("OptionStPflichtUnbeschr"));
    }
}

void PersStaatA(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    OptionZuruecknehmen(ef);
    if (ef.PersStaatA) {
        ef.PersStaatanderer = false;
        Deaktivieren(QStringLiteral("PersStaatandererAngabe"));
        Deaktivieren(QStringLiteral("OptionStPflichtUnbeschr"));
    }
}

void Familienstand(const QString&, const QString&)
{
    // Single ("Ledig", exactly) or not given: no date since when.
    const QString stand = vb::TextOf(modDaten::AktuelleEingabefelder().famstand);
    SetzeAktiv(QStringLiteral("famstandseit"), !(stand.isEmpty() || stand == QLatin1String("Ledig")));
}

void Berufsgruppe(const QString&, const QString& s)
{
    // Representatives have their flat rate without a reimbursement of expenses.
    const bool vertreter = vb::TextOf(InstanzWert(modDaten::AktuelleEingabefelder().wpbbberufsgruppe, s))
                           == QLatin1String("Vertreter");
    SetzeAktiv(QStringLiteral("wpbbkostenersatz") + s, !vertreter);
}

}  // namespace regeln

}  // namespace modValidation
