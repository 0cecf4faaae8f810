// The wage slips' totals (taxable wages, code 3220, the commuter allowance and the other
// income-related expenses the employer took into account) and the kind of taxpayer the return
// belongs to: employee, cross-border commuter or pensioner.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace {

// Whether the box is ticked on every wage slip that has one (those are the mask's instances).
bool UeberallAngekreuzt(const clsBerechnung& b, const WWCol& box)
{
    const clsKeys keys = b.Instanzen(box);
    for (const QString& k : keys.Items())
        if (!vb::IsTicked(box.item(vb::Variant(k))))
            return false;
    return true;
}

}  // namespace

// Gross pay less the tax-free and fixed-rate parts and the contributions, over all wage slips.
double clsBerechnung::KZ245()
{
    const clsEingabefelder& ef = Eingabe();
    return Summe(ef.EinkNsa210) - Summe(ef.EinkNsa215) - Summe(ef.EinkNsa220)
           - Summe(ef.EinkNsa230) - Summe(ef.EinkNsa243) - Summe(ef.EinkNsa240);
}

// The other payments: those of the wage slips, plus one seventh of sickness and insolvency pay
// (paid for six twelfths plus the sixth), plus those of cross-border commuters less their excess
// over one sixth.
double clsBerechnung::KZ3220()
{
    const clsEingabefelder& ef = Eingabe();
    return V2D(ef.EinkNsaKrGeldH) / 7.0 + Summe(ef.EinkNsa220) + V2D(ef.EinkNsaBhH) / 7.0 + KZ351()
           - GrenzSechstelUeberhang();
}

double clsBerechnung::KZ279()
{
    const clsEingabefelder& ef = Eingabe();
    return PendlerPauschale() + Summe(ef.OeGBZahl) + V2D(ef.Kep_WKohneAnrech);
}

// Any wage slip that is not a pension (or the unemployment benefit in the pass that includes it)
// makes an employee; otherwise cross-border income that is not a pension makes a cross-border
// commuter; otherwise pensions only make a pensioner.
QString clsBerechnung::Status()
{
    const clsEingabefelder& ef = Eingabe();
    bool arbeitnehmer = false;
    bool grenzgaenger = false;
    bool nurPensionen = false;

    const int lohnzettel = Instanzen(ef.ZZ6Pension).Count();
    if (lohnzettel > 0) {
        if (UeberallAngekreuzt(*this, ef.ZZ6Pension))
            nurPensionen = true;
        else
            arbeitnehmer = true;
    } else if (UseArbeitslosenGeld) {
        arbeitnehmer = true;
    }

    // Pensions without wage-tax deduction, or pensions that are all foreign treaty income.
    bool sonstigePension;
    if (V2D(ef.EinkNsaOLst) > 0.0 && ef.Check359)
        sonstigePension = true;
    else
        sonstigePension = V2D(ef.KZ791) > 0.0 && V2D(ef.KZ453) == V2D(ef.KZ791);

    const int grenz = Instanzen(ef.GrenzGPension).Count();
    if (grenz > 0) {
        if (UeberallAngekreuzt(*this, ef.GrenzGPension)) {
            sonstigePension = true;
        } else {
            grenzgaenger = true;
            sonstigePension = false;
        }
    }

    if (arbeitnehmer)
        return QStringLiteral("Arbeitnehmer");
    if (grenzgaenger)
        return QStringLiteral("Grenzgaenger");
    if (nurPensionen || sonstigePension)
        return QStringLiteral("Pensionist");
    return QString();
}

bool clsBerechnung::Arbeitnehmer()
{
    return Status() == QStringLiteral("Arbeitnehmer");
}

bool clsBerechnung::Pensionist()
{
    return Status() == QStringLiteral("Pensionist");
}

// A cross-border commuter only with income under the one-sixth rule.
bool clsBerechnung::Grenzgaenger()
{
    return Status() == QStringLiteral("Grenzgaenger") && GrenzBasisSechstel() != 0.0;
}
