// Values about the client's children: the counts of children with family allowance or
// maintenance for more than six months, the child allowance of § 106a EStG and the employer's
// childcare subsidy.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

namespace {

// The children whose period from the first to the last month spans at least `abstand` months
// (last − first), both months entered. A text that is no month name reads as month 0.
std::int16_t KinderMitZeitraum(const clsBerechnung& b, const WWCol& von, const WWCol& bis, int abstand)
{
    const clsKeys keys = b.Instanzen(von);
    long anzahl = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        const vb::Variant erster = von.item(key);
        const vb::Variant letzter = bis.item(key);
        if (vb::IsEmptyText(erster) || vb::IsEmptyText(letzter))
            continue;
        const int m1 = modFormeln::MonthNameToInt(vb::TextOf(erster));
        const int m2 = modFormeln::MonthNameToInt(vb::TextOf(letzter));
        if (m2 - m1 >= abstand)
            ++anzahl;
    }
    return vb::CInt(vb::Variant(static_cast<double>(anzahl)));
}

}  // namespace

std::int16_t clsBerechnung::KinderFB_6()
{
    const clsEingabefelder& ef = Eingabe();
    return KinderMitZeitraum(*this, ef.FBVon, ef.FBBis, 6);
}

std::int16_t clsBerechnung::KinderUH_6()
{
    const clsEingabefelder& ef = Eingabe();
    return KinderMitZeitraum(*this, ef.AlimVon, ef.AlimBis, 6);
}

// The full allowance when the taxpayer alone claims it, the split one when both parents do or
// when the taxpayer pays maintenance for the child.
double clsBerechnung::Kinderfreibetrag()
{
    const clsEingabefelder& ef = Eingabe();
    const double voll = Parameter(modKonstante::P_KinderFreiB);
    const double geteilt = Parameter(modKonstante::P_KinderFreiBSplitting);
    const clsKeys keys = Instanzen(ef.NameKind);
    double summe = 0.0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::IsTicked(ef.KinderFreiBAllein.item(key)))
            summe += voll;
        else if (vb::IsTicked(ef.KinderFreiBStpfl.item(key)))
            summe += geteilt;
        else if (vb::IsTicked(ef.AlimenteKFBCheck.item(key)) && vb::IsTicked(ef.AlimBezahlt.item(key)))
            summe += geteilt;
    }
    return summe;
}

double clsBerechnung::Berechne_AGBeitrKindBetreuung()
{
    const clsEingabefelder& ef = Eingabe();
    AGBeitrKindBetreuung = V2D(ef.Kep_KiBetAG) + Summe(ef.KindAGZuschuss);
    return AGBeitrKindBetreuung;
}
