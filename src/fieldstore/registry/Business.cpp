// Business income: the profits of the three business kinds, the per-business allowance and
// tax-profit fields, the E1a sums of a business, the participation balances and sums, and the
// engine's income codes 310, 320 and 330.
//
// Every get computes afresh at each read and changes nothing else: rules that react to these
// values (enable states, masks) live with the dependency rules. A value that is no number
// counts 0 (logged by the conversion) instead of failing the read.

#include "RegistryFormulas.h"

#include <iterator>

namespace {
using modFormeln::Variant2Double;

// The kind texts of the participation mask's list.
const QString kParticipationLf = QStringLiteral("Beteiligungseinkünfte Land-/Forstwirtschaft");
const QString kParticipationSa = QStringLiteral("Beteiligungseinkünfte Freiberufler");
const QString kParticipationGw = QStringLiteral("Beteiligungseinkünfte Gewerbebetrieb");

// The E1 income of one kind takes the participations not held as business property: their
// share less the capital-asset and land amounts (those are taxed apart). A share that is no
// number leaves the participation out; the deductions of one that has no share still count.
double ParticipationsOutsideBusinessProperty(clsEingabefelder& r, const QString& kindText)
{
    const clsKeys keys = r.BetEinkGe.GetMaskKeys();
    double sum = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const QString k = keys.getItem(i);
        if (vb::TextOf(At(r.BetEKArt, k)) != kindText)
            continue;
        if (vb::IsTicked(At(r.BetEKBV, k)))
            continue;
        const vb::Variant share = At(r.BetEinkGe, k);
        if (!vb::IsNumeric(share))
            continue;
        sum = sum + Variant2Double(share) - Variant2Double(At(r.KAPVM_B, k)) - Variant2Double(At(r.GRUND_B, k));
    }
    return sum;
}

// Half of a negative balance of substance gains counts in the E1a code, with the sign turned;
// a positive balance counts whole. 0 - x keeps a balance of 0 from showing as -0.
vb::Variant SubstanceCode(double saldo)
{
    if (saldo > 0)
        return vb::Variant(0.0 - saldo);
    return vb::Variant(0.0 - modMaske::Runden(saldo / 2, 2));
}

}  // namespace

// ---- profits of the business kinds -------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_EinkLfEASumme()
{
    return vb::Variant(registry::Engine().BerechneGewinn(QStringLiteral("LF"), true, false));
}

vb::Variant clsEingabefelder::ZZZ_EinkSaEASumme()
{
    return vb::Variant(registry::Engine().BerechneGewinn(QStringLiteral("SA"), true, false));
}

vb::Variant clsEingabefelder::ZZZ_EinkGwEASumme()
{
    return vb::Variant(registry::Engine().BerechneGewinn(QStringLiteral("GW"), true, false));
}

// Two thirds of the positive income of self-employment (box 325).
vb::Variant clsEingabefelder::ZZZ_SumPosEink23()
{
    const double v = Variant2Double(SumPosEink);
    if (v == 0)
        return vb::Variant();
    return vb::Variant(modMaske::Runden((v + v) / 3, 2));
}

// ---- sums of participations and co-ownerships outside business property -------------------

double clsEingabefelder::EinkLfGe_NotBV_NumericMaskSum()
{
    return ParticipationsOutsideBusinessProperty(*this, kParticipationLf);
}

double clsEingabefelder::EinkSaGe_NotBV_NumericMaskSum()
{
    return ParticipationsOutsideBusinessProperty(*this, kParticipationSa);
}

double clsEingabefelder::EinkGwGe_NotBV_NumericMaskSum()
{
    return ParticipationsOutsideBusinessProperty(*this, kParticipationGw);
}

double clsEingabefelder::EinkVvMit_NotBV_NumericMaskSum()
{
    const clsKeys keys = EinkVvMit.GetMaskKeys();
    double sum = 0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const QString k = keys.getItem(i);
        if (vb::IsTicked(At(BetBVVv, k)))
            continue;
        const vb::Variant share = At(EinkVvMit, k);
        if (vb::IsNumeric(share))
            sum += Variant2Double(share);
    }
    return sum;
}

// ---- per business: allowance and tax profit ------------------------------------------------

// The business's profit for tax purposes: the engine's profit less its basic allowance, plus
// an allowance the user claimed. Both engine calls run in either case, allowance first.
vb::Variant clsEingabefelder::ZZZ_GewinnStR(const QString& Key)
{
    clsEingabefelder& current = registry::Current();
    const double claimed = Variant2Double(At(current.KZ9221, Key));
    FieldEngine& engine = registry::Engine();
    const double allowance = Variant2Double(engine.BerechneGrundFB(Key));
    const double profit = engine.Gewinn(Key);
    if (claimed > 0)
        return vb::Variant((profit - allowance) + Variant2Double(At(current.KZ9221, Key)));
    return vb::Variant(profit - allowance);
}

// Shows the engine's allowance as of now; the engine's own stored copy is written by
// SetKZ9221automat only.
vb::Variant clsEingabefelder::ZZZ_KZ9221Automat(const QString& Key)
{
    return vb::Variant(Variant2Double(registry::Engine().BerechneGrundFB(Key)));
}

// A claimed allowance changes the automatic allowance the engine keeps for this business.
void clsEingabefelder::ZZZ_KZ9221(const QString& Key, const vb::Variant& Value)
{
    KZ9221.SetValue(Value, vb::Variant(Key));
    registry::Engine().SetKZ9221automat(Key);
}

vb::Variant clsEingabefelder::ZZZ_FBGewSumme(const QString& Key)
{
    const double kz9229 = Variant2Double(At(KZ9229, Key));
    const double kz9227 = Variant2Double(At(KZ9227, Key));
    const double kz9221 = Variant2Double(At(KZ9221, Key));
    const double kz9234 = Variant2Double(At(KZ9234, Key));
    return vb::Variant(kz9234 - kz9229 - kz9227 - kz9221);
}

// Box 757 of E1kv: its four parts.
vb::Variant clsEingabefelder::ZZZ_KZ757()
{
    clsEingabefelder& r = registry::Current();
    const double teil2 = modFormulare::Variant2Double(r.Teil2KZ757);
    const double teil3 = modFormulare::Variant2Double(r.Teil3KZ757);
    const double teil4 = modFormulare::Variant2Double(r.Teil4KZ757);
    const double teil1 = modFormulare::Variant2Double(r.Teil1KZ757);
    return vb::Variant(teil1 + teil2 + teil3 + teil4);
}

// ---- E1a sums of one business --------------------------------------------------------------

// The carry-over of the first expense codes 9100 to 9200 (9210 and 9220 follow on the next
// page of the form).
vb::Variant clsEingabefelder::ZZZ_BAUebertrag(const QString& Key)
{
    double sum = 0;
    for (const WWCol* f : {&KZ9100, &KZ9110, &KZ9120, &KZ9130, &KZ9140, &KZ9150, &KZ9160, &KZ9170, &KZ9180,
                           &KZ9190, &KZ9200})
        sum += Variant2Double(At(*f, Key));
    return vb::Variant(sum);
}

vb::Variant clsEingabefelder::ZZZ_BESumme(const QString& Key)
{
    const double kz9050 = Variant2Double(At(KZ9050, Key));
    const double kz9060 = Variant2Double(At(KZ9060, Key));
    const double kz9070 = Variant2Double(At(KZ9070, Key));
    const double kz9080 = Variant2Double(At(KZ9080, Key));
    const double kz9090 = Variant2Double(At(KZ9090, Key));
    const double kz9093 = Variant2Double(At(KZ9093, Key));
    const double kz9040 = Variant2Double(At(KZ9040, Key));
    return vb::Variant(kz9040 + kz9050 + kz9060 + kz9070 + kz9080 + kz9090 + kz9093);
}

vb::Variant clsEingabefelder::ZZZ_BASumme(const QString& Key)
{
    // Read in the stored order (9100 last, so its log line comes last), added in box order.
    const WWCol* const rest[] = {&KZ9110, &KZ9120, &KZ9130, &KZ9140, &KZ9150, &KZ9160, &KZ9170,
                                 &KZ9180, &KZ9190, &KZ9200, &KZ9210, &KZ9220, &KZ9230, &KZ9233,
                                 &KZ9225, &KZ9243, &KZ9244, &KZ9245, &KZ9246};
    double values[std::size(rest)];
    for (std::size_t i = 0; i < std::size(rest); ++i)
        values[i] = Variant2Double(At(*rest[i], Key));
    double sum = Variant2Double(At(KZ9100, Key));
    for (double v : values)
        sum += v;
    return vb::Variant(sum);
}

vb::Variant clsEingabefelder::ZZZ_SALDO_1(const QString& Key)
{
    return vb::Variant(Variant2Double(At(SUBGEW_1, Key)) - Variant2Double(At(SUBVER_1, Key)));
}

vb::Variant clsEingabefelder::ZZZ_SALDO_2(const QString& Key)
{
    return vb::Variant(Variant2Double(At(SUBGEW_2, Key)) - Variant2Double(At(SUBVER_2, Key)));
}

// Codes 9289 (capital assets) and 9316 (land) round alike: half away from zero, on the
// decimal value. An older version rounded 9316 to the even digit, so the two codes of one
// balance could differ by a cent.
vb::Variant clsEingabefelder::ZZZ_KZ9289(const QString& Key)
{
    return SubstanceCode(modFormulare::Variant2Double(SALDO_1.item(vb::Variant(Key))));
}

vb::Variant clsEingabefelder::ZZZ_KZ9316(const QString& Key)
{
    return SubstanceCode(modFormulare::Variant2Double(SALDO_2.item(vb::Variant(Key))));
}

vb::Variant clsEingabefelder::ZZZ_StMWSummeUebertrag(const QString& Key)
{
    double sum = 0;
    for (const WWCol* f : {&KZ9240, &KZ9250, &KZ9260, &KZ9270, &KZ9280, &KZ9281, &KZ9290, &KZ9223, &KZ9224})
        sum += Variant2Double(At(*f, Key));
    return vb::Variant(sum);
}

// Box 9283 is the one term that lowers the sum; 9289 and 9316 enter with their own signs.
vb::Variant clsEingabefelder::ZZZ_StMWSumme(const QString& Key)
{
    const vb::Variant k(Key);
    double sum = Variant2Double(StMWSummeUebertrag.item(k));
    sum -= Variant2Double(At(KZ9283, Key));
    sum += Variant2Double(At(KZ9305, Key));
    sum += Variant2Double(KZ9289.item(k));
    sum += Variant2Double(At(KZ9285, Key));
    sum += Variant2Double(KZ9316.item(k));
    return vb::Variant(sum);
}

// ---- participations ----------------------------------------------------------------------

// The stored value of this field is kept (a let stores it) but never shown: the balance is
// always computed.
vb::Variant clsEingabefelder::ZZZ_BetEinkSaldo(const QString& Key)
{
    return vb::Variant(modFormulare::Variant2Double(At(BetEinkGe, Key)) - modFormulare::Variant2Double(At(KAPVM_B, Key)) - modFormulare::Variant2Double(At(GRUND_B, Key)));
}

// The share of a participation held as business property, which the business's profit takes;
// empty for the others.
vb::Variant clsEingabefelder::ZZZ_BetEinkSaldoForm(const QString& Key)
{
    if (!vb::IsTicked(At(BetEKBV, Key)))
        return vb::Variant();
    return vb::Variant(modFormulare::Variant2Double(At(BetEinkGe, Key)));
}

vb::Variant clsEingabefelder::ZZZ_BetGewerbe()
{
    return vb::Variant(registry::Engine().BerechneGewinnBeteiligung(QStringLiteral("GW"), true));
}

vb::Variant clsEingabefelder::ZZZ_BetFreiberufler()
{
    return vb::Variant(registry::Engine().BerechneGewinnBeteiligung(QStringLiteral("SA"), true));
}

vb::Variant clsEingabefelder::ZZZ_BetLandundForst()
{
    return vb::Variant(registry::Engine().BerechneGewinnBeteiligung(QStringLiteral("LF"), true));
}

// ---- the engine's income codes -----------------------------------------------------------

// Without the profit allowance, which only the form deducts. KZ310 is a plain field whose
// stored value is never shown.
vb::Variant clsEingabefelder::ZZZ_KZ310()
{
    return vb::Variant(registry::Engine().KZ310(false));
}

vb::Variant clsEingabefelder::ZZZ_KZ320()
{
    return vb::Variant(registry::Engine().KZ320(false));
}

vb::Variant clsEingabefelder::ZZZ_KZ330()
{
    return vb::Variant(registry::Engine().KZ330(false));
}
