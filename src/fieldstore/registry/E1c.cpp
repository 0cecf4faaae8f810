// Annex E1c: agriculture and forestry taxed at a flat rate, per business. The profit is a rate of
// the law (39 %) of the unit value (up to a limit, 100.000 euros, unless the business opted into
// the farmers' social insurance) plus the added items, less the deductions, never below 0.
//
// The gets only compute. Which of the boxes 9690 and 9700 are open and whether the
// social-insurance masks show depends on the same inputs, but is decided by the dependency
// rules when those inputs change, not by reading a value here: a read that switched masks
// would rebuild the tree in the middle of filling a form or summing the businesses.

#include "Jahreswerte.h"
#include "RegistryFormulas.h"

namespace {
using modFormeln::Variant2Double;

// Above this total unit value the flat rate of the base amount does not apply.
double EinheitswertGrenze()
{
    return modKonstante::P_LuFEinheitswertGrenze.ImSteuerjahr();
}

// The option box answered "no": a cleared box stores 0 (a number from a click, a text from a
// client file or a rule); an empty box was never answered.
bool AnsweredNo(const vb::Variant& v)
{
    return vb::TextOf(v) == QLatin1String("0");
}

}  // namespace

vb::Variant clsEingabefelder::ZZZ_GesEHW(const QString& Key)
{
    const double kz9620 = Variant2Double(At(KZ9620, Key));
    const double kz9630 = Variant2Double(At(KZ9630, Key));
    const double kz9610 = Variant2Double(At(KZ9610, Key));
    return vb::Variant(kz9610 + kz9620 - kz9630);
}

// The unit value on which the base amount is taken; shown only for a business that stays out
// of the social-insurance option and within the limit, else the empty text.
vb::Variant clsEingabefelder::ZZZ_EHWGrundbetrag(const QString& Key)
{
    if (!AnsweredNo(At(OptionSVBauernJa, Key)))
        return vb::Variant(QString());
    if (Variant2Double(GesEHW.item(vb::Variant(Key))) > EinheitswertGrenze())
        return vb::Variant(QString());
    const double kz9640 = Variant2Double(At(KZ9640, Key));
    const double kz9650 = Variant2Double(At(KZ9650, Key));
    const double kz9660 = Variant2Double(At(KZ9660, Key));
    const double kz9670 = Variant2Double(At(KZ9670, Key));
    const double total = Variant2Double(ZZZ_GesEHW(Key));
    return vb::Variant(total - kz9640 - kz9650 - kz9660 - kz9670);
}

// The rate of the base amount, in percent, the same for every business.
vb::Variant clsEingabefelder::ZZZ_GrundbetragProzent(const QString& Key)
{
    Q_UNUSED(Key);
    // A whole percentage, shown as the whole number it is.
    return vb::Variant::Integer(static_cast<std::int16_t>(modKonstante::P_LuFGrundbetragSatz.ImSteuerjahr()));
}

// The flat-rate profit of one business; the engine adds it for every business with annex E1c.
vb::Variant clsEingabefelder::E1cSumme(const QString& Key)
{
    // Retirement provision: flat per person, or at the actual amount. The flat box wins when a
    // client file holds both ticked.
    double flatProvision = 0;
    double actualProvision = 0;
    if (vb::IsTicked(At(AusgedingePauschJa, Key)))
        flatProvision = Variant2Double(At(KZ9810Pers, Key)) * modKonstante::P_LuFAusgedinge.ImSteuerjahr();
    else if (vb::IsTicked(At(AusgedingePauschNein, Key)))
        actualProvision = Variant2Double(At(KZ9820, Key));

    // Unlike EHWGrundbetrag, an empty option counts the base amount: only a ticked box opts out.
    double basis = 0;
    if (!vb::IsTicked(At(OptionSVBauernJa, Key))
        && !(Variant2Double(GesEHW.item(vb::Variant(Key))) > EinheitswertGrenze())) {
        const double kz9620 = Variant2Double(At(KZ9620, Key));
        const double kz9630 = Variant2Double(At(KZ9630, Key));
        const double kz9640 = Variant2Double(At(KZ9640, Key));
        const double kz9650 = Variant2Double(At(KZ9650, Key));
        const double kz9660 = Variant2Double(At(KZ9660, Key));
        const double kz9670 = Variant2Double(At(KZ9670, Key));
        const double kz9610 = Variant2Double(At(KZ9610, Key));
        basis = kz9610 + kz9620 - kz9630 - kz9640 - kz9650 - kz9660 - kz9670;
    }

    const double rate = Variant2Double(GrundbetragProzent.item(vb::Variant(Key)));
    double sum = modMaske::Runden(rate * basis / 100, 2);
    for (const WWCol* f : {&KZ9680, &KZ9690, &KZ9700, &KZ9710, &KZ9720, &KZ9730, &KZ9741, &KZ9742, &KZ9743,
                           &KZ9750, &KZ9760, &KZ9770, &KZ9745, &KZ9746})
        sum += Variant2Double(At(*f, Key));

    double deductions = Variant2Double(At(KZ9790, Key)) + Variant2Double(At(KZ9800, Key));
    deductions += flatProvision;
    deductions += actualProvision;
    deductions += Variant2Double(At(KZ9830, Key));
    deductions += Variant2Double(At(KZ9221VP, Key));

    // The deductions use up the flat-rate sum at most; they never make a loss.
    if (deductions > sum)
        deductions = sum;
    return vb::Variant(sum - deductions);
}
