// Annex E1c: agriculture and forestry taxed at a flat rate, per business. The profit is 39 %
// of the unit value (up to 100.000 euros, unless the business opted into the farmers' social
// insurance) plus the added items, less the deductions, never below 0.
//
// The gets only compute. Which of the boxes 9690 and 9700 are open and whether the
// social-insurance masks show depends on the same inputs, but is decided by the dependency
// rules when those inputs change, not by reading a value here: a read that switched masks
// would rebuild the tree in the middle of filling a form or summing the businesses.

#include "RegistryFormulas.h"

namespace {

using registry::At;
using registry::Num;

// Above this total unit value the flat rate of the base amount does not apply.
constexpr double kEinheitswertGrenze = 100000;

// Check boxes arrive as the number 1 or 0 from a click and as the text "1" or "0" from a
// client file or a rule: their text tells both alike, and an empty box is neither.
bool IsText(const vb::Variant& v, QLatin1String text)
{
    return vb::TextOf(v) == text;
}

}  // namespace

vb::Variant clsEingabefelder::ZZZ_GesEHW(const QString& Key)
{
    const double kz9620 = Num(At(KZ9620, Key));
    const double kz9630 = Num(At(KZ9630, Key));
    const double kz9610 = Num(At(KZ9610, Key));
    return vb::Variant(kz9610 + kz9620 - kz9630);
}

// The unit value on which the base amount is taken; shown only for a business that stays out
// of the social-insurance option and within the limit, else the empty text.
vb::Variant clsEingabefelder::ZZZ_EHWGrundbetrag(const QString& Key)
{
    if (!IsText(At(OptionSVBauernJa, Key), QLatin1String("0")))
        return vb::Variant(QString());
    if (Num(GesEHW.item(vb::Variant(Key))) > kEinheitswertGrenze)
        return vb::Variant(QString());
    const double kz9640 = Num(At(KZ9640, Key));
    const double kz9650 = Num(At(KZ9650, Key));
    const double kz9660 = Num(At(KZ9660, Key));
    const double kz9670 = Num(At(KZ9670, Key));
    const double total = Num(ZZZ_GesEHW(Key));
    return vb::Variant(total - kz9640 - kz9650 - kz9660 - kz9670);
}

// The rate of the base amount, in percent, the same for every business.
vb::Variant clsEingabefelder::ZZZ_GrundbetragProzent(const QString& Key)
{
    Q_UNUSED(Key);
    return vb::Variant::Integer(39);
}

// The flat-rate profit of one business; the engine adds it for every business with annex E1c.
vb::Variant clsEingabefelder::E1cSumme(const QString& Key)
{
    // Retirement provision: flat per person, or at the actual amount. The flat box wins when a
    // client file holds both ticked.
    double flatProvision = 0;
    double actualProvision = 0;
    if (IsText(At(AusgedingePauschJa, Key), QLatin1String("1")))
        flatProvision = Num(At(KZ9810Pers, Key)) * 700;
    else if (IsText(At(AusgedingePauschNein, Key), QLatin1String("1")))
        actualProvision = Num(At(KZ9820, Key));

    // Unlike EHWGrundbetrag, an empty option counts the base amount: only a "1" opts out.
    double basis = 0;
    if (!IsText(At(OptionSVBauernJa, Key), QLatin1String("1"))
        && !(Num(GesEHW.item(vb::Variant(Key))) > kEinheitswertGrenze)) {
        const double kz9620 = Num(At(KZ9620, Key));
        const double kz9630 = Num(At(KZ9630, Key));
        const double kz9640 = Num(At(KZ9640, Key));
        const double kz9650 = Num(At(KZ9650, Key));
        const double kz9660 = Num(At(KZ9660, Key));
        const double kz9670 = Num(At(KZ9670, Key));
        const double kz9610 = Num(At(KZ9610, Key));
        basis = kz9610 + kz9620 - kz9630 - kz9640 - kz9650 - kz9660 - kz9670;
    }

    const double rate = Num(GrundbetragProzent.item(vb::Variant(Key)));
    double sum = modMaske::Runden(rate * basis / 100, 2);
    for (const WWCol* f : {&KZ9680, &KZ9690, &KZ9700, &KZ9710, &KZ9720, &KZ9730, &KZ9741, &KZ9742, &KZ9743,
                           &KZ9750, &KZ9760, &KZ9770, &KZ9745, &KZ9746})
        sum += Num(At(*f, Key));

    double deductions = Num(At(KZ9790, Key)) + Num(At(KZ9800, Key));
    deductions += flatProvision;
    deductions += actualProvision;
    deductions += Num(At(KZ9830, Key));
    deductions += Num(At(KZ9221VP, Key));

    // The deductions use up the flat-rate sum at most; they never make a loss.
    if (deductions > sum)
        deductions = sum;
    return vb::Variant(sum - deductions);
}
