// The computed fields of the VAT returns: the annual return U1 and the advance return U30.
//
// Both returns share two families of taxes and one shape of total:
// - a tax at a fixed rate is Empty until its base is entered, then the base times the rate,
//   rounded to the cent (an entered 0 is a base: its tax is 0, not Empty);
// - a tax at an entered percentage needs both the percentage and the base;
// - a total is Empty until one of its terms is filled, then the sum of its terms, added left to
//   right and never rounded. A few totals are always a number (the whole tax of U1 and the
//   turnover totals of U30), so that the results built on them never go blank.
//
// Computed terms are read through their value objects, as the masks and forms read them, so an
// alias always yields its target's current value. Terms that the form routines convert with
// their own conversion (box codes shared with the forms) keep that conversion, so a text that is
// no number is logged under the same name wherever the form reads it.

#include "Jahreswerte.h"
#include "RegistryFormulas.h"

#include <initializer_list>

namespace {

using vb::Variant;

// Tax on a base at a fixed rate of the law, read for the tax year. The rate is a decimal
// fraction (0.2, not 20 / 100), and the product is rounded by its decimal value: 19 % of 42,50
// is 8,08.
Variant TaxAtRate(const Variant& base, const modKonstante::Jahreswerte& rate)
{
    if (!registry::Filled(base))
        return Variant();
    return Variant(modMaske::Runden(modFormeln::Variant2Double(base) * rate.ImSteuerjahr(), 2));
}

// Tax on a base at a percentage the user enters; the two numbers are multiplied first.
Variant TaxAtPercentage(const Variant& percentage, const Variant& base)
{
    if (!registry::Filled(base) || !registry::Filled(percentage))
        return Variant();
    const double p = modFormeln::Variant2Double(percentage);
    const double b = modFormeln::Variant2Double(base);
    return Variant(modMaske::Runden(p * b * 0.01, 2));
}

// One term of a total: its value, whether it is added or subtracted, and which conversion reads
// it.
struct Term {
    Variant value;
    bool subtract = false;
    bool formConversion = false;
};

Term Plus(const Variant& v) { return {v, false, false}; }
Term Minus(const Variant& v) { return {v, true, false}; }
Term PlusF(const Variant& v) { return {v, false, true}; }
Term MinusF(const Variant& v) { return {v, true, true}; }

enum class WhenBlank { Empty, Zero };

// The sum of the terms in their order. With WhenBlank::Empty the total is Empty unless at least
// one term is filled; a text that is no number counts 0 and is logged by its conversion.
Variant Total(std::initializer_list<Term> terms, WhenBlank blank = WhenBlank::Empty)
{
    bool anyFilled = false;
    for (const Term& t : terms)
        anyFilled = anyFilled || registry::Filled(t.value);
    if (!anyFilled && blank == WhenBlank::Empty)
        return Variant();
    double sum = 0.0;
    for (const Term& t : terms) {
        const double x = t.formConversion ? modFormulare::Variant2Double(t.value) : modFormeln::Variant2Double(t.value);
        sum = t.subtract ? sum - x : sum + x;
    }
    return Variant(sum);
}

}  // namespace

// ---- U1: taxes at fixed rates ------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_USt20P() { return TaxAtRate(U022, modKonstante::P_UStNormal); }
Variant clsEingabefelder::ZZZ_USt10P() { return TaxAtRate(U029, modKonstante::P_UStErmaessigt); }
Variant clsEingabefelder::ZZZ_USt12P() { return TaxAtRate(U025, modKonstante::P_UStWein); }
Variant clsEingabefelder::ZZZ_USt10PLw() { return TaxAtRate(U052, modKonstante::P_UStLuF); }
Variant clsEingabefelder::ZZZ_UbSs8Proz() { return TaxAtRate(UbSs8Wert, modKonstante::P_UStZusatzLuF); }
Variant clsEingabefelder::ZZZ_UStIE20P() { return TaxAtRate(U072, modKonstante::P_UStNormal); }
Variant clsEingabefelder::ZZZ_UStIE10P() { return TaxAtRate(U073, modKonstante::P_UStErmaessigt); }
Variant clsEingabefelder::ZZZ_KZ088Steuer() { return TaxAtRate(KZ088, modKonstante::P_UStJungholz); }
Variant clsEingabefelder::ZZZ_KZ037Steuer() { return TaxAtRate(KZ037BG, modKonstante::P_UStJungholz); }

// ---- U1: taxes at entered rates ----------------------------------------------------------------

Variant clsEingabefelder::ZZZ_UStPrz1() { return TaxAtPercentage(UPrz1, UPrz1Bem); }
Variant clsEingabefelder::ZZZ_UStPrz2() { return TaxAtPercentage(UPrz2, UPrz2Bem); }
Variant clsEingabefelder::ZZZ_UStPrz3() { return TaxAtPercentage(UPrz3, UPrz3Bem); }

// ---- U1: turnover ------------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_USumStfr_2()
{
    return Total({Plus(U011), Plus(U012), Plus(U015), Plus(U017), Plus(U018), Plus(U019), Plus(U016), Plus(U020)});
}

Variant clsEingabefelder::ZZZ_USumStfr_1() { return USumStfr_2.Value(); }

Variant clsEingabefelder::ZZZ_USumBem()
{
    return Total({Plus(U022), Plus(U029), Plus(USumStfr_1.Value()), Plus(U025), Plus(U035), Plus(U052),
                  Plus(UbSs8Wert), Plus(UPrz1Bem), Plus(UPrz2Bem), Plus(UPrz3Bem), Plus(KZ037BG)});
}

Variant clsEingabefelder::ZZZ_USumStpfl() { return Total({Plus(USumBem.Value()), Minus(USumStfr_1.Value())}); }

// Code 000 is all bases less the addition under 001 plus code 021, so that the form's line
// 000 + 001 − 021 gives back the total of the bases.
Variant clsEingabefelder::ZZZ_U000() { return Total({Plus(USumBem.Value()), Minus(U001), PlusF(KZ021)}); }

// ---- U1: subtotals -----------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_USumSoSaetze_2()
{
    return Total({Plus(USt12P.Value()), Plus(USt10PLw.Value()), Plus(UbSs8Proz.Value()), Plus(UStPrz1.Value()),
                  Plus(UStPrz2.Value()), Plus(UStPrz3.Value()), Plus(KZ037Steuer.Value())});
}

Variant clsEingabefelder::ZZZ_USumBesSchuld_1()
{
    return Total({Plus(U056), Plus(U057), PlusF(KZ048), PlusF(U1KZ044), PlusF(U1KZ032)});
}

Variant clsEingabefelder::ZZZ_USumIEBem() { return Total({Plus(U072), Plus(U073), Plus(U075), Plus(KZ088)}); }

Variant clsEingabefelder::ZZZ_U070() { return Total({Plus(USumIEBem.Value()), Plus(U071)}); }

Variant clsEingabefelder::ZZZ_USumUStIE_2()
{
    return Total({Plus(UStIE20P.Value()), Plus(UStIE10P.Value()), Plus(KZ088Steuer.Value())});
}

// The whole tax is always a number, so the result and the amount payable never go blank.
Variant clsEingabefelder::ZZZ_USumUStS2_2()
{
    return Total({Plus(USt20P.Value()), Plus(USt10P.Value()), Plus(USumSoSaetze_1.Value()),
                  Plus(USumBesSchuld_2.Value()), Plus(USumUStIE_1.Value())},
                 WhenBlank::Zero);
}

// ---- U1: input tax -----------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_U063() { return Total({Plus(UBer12_10), Plus(UBer12_11)}); }

// Codes 062, 063 and 067 reduce the deductible input tax.
Variant clsEingabefelder::ZZZ_USumVSt_2()
{
    return Total({Plus(U060), Plus(U061), Plus(U065), Plus(U066), Plus(U064), Minus(U062), Minus(U063.Value()),
                  Minus(U067), PlusF(KZ082), PlusF(U083), PlusF(U1KZ087), PlusF(U1KZ089)});
}

// The seven amounts of the input-tax section printed after code 060, read from the registry of
// the open client; the sum is never blank.
Variant clsEingabefelder::ZZZ_SummeKZ060VSt()
{
    clsEingabefelder& r = registry::Current();
    const double kz085 = modFormulare::Variant2Double(r.KZ085);
    const double kz086 = modFormulare::Variant2Double(r.KZ086);
    const double kz069 = modFormulare::Variant2Double(r.KZ069);
    const double kz078 = modFormulare::Variant2Double(r.KZ078);
    const double kz068 = modFormulare::Variant2Double(r.KZ068);
    const double kz079 = modFormulare::Variant2Double(r.KZ079);
    const double kz084 = modFormulare::Variant2Double(r.KZ084);
    return Variant(kz084 + kz085 + kz086 + kz069 + kz078 + kz068 + kz079);
}

// ---- U1: result --------------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_U095()
{
    return Total({Plus(USumUStS2_1.Value()), Minus(USumVSt_1.Value()), Plus(U090_2)});
}

Variant clsEingabefelder::ZZZ_UNachz() { return Total({Plus(U095.Value()), Minus(UVz)}); }

// Kept for client files and masks that still name it; the form's code 090 comes from U090_2.
Variant clsEingabefelder::ZZZ_U090_1() { return Variant::Integer(0); }

// ---- U30: taxes --------------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_U30St20P() { return TaxAtRate(U30KZ022, modKonstante::P_UStNormal); }
Variant clsEingabefelder::ZZZ_U30St10P() { return TaxAtRate(U30KZ029, modKonstante::P_UStErmaessigt); }
Variant clsEingabefelder::ZZZ_U3012P() { return TaxAtRate(U30KZ025, modKonstante::P_UStWein); }
Variant clsEingabefelder::ZZZ_U3010PLw() { return TaxAtRate(U30KZ052, modKonstante::P_UStLuF); }
Variant clsEingabefelder::ZZZ_U30Ss8Proz() { return TaxAtRate(U30Ss8Wert, modKonstante::P_UStZusatzLuF); }
Variant clsEingabefelder::ZZZ_U3019P() { return TaxAtRate(U30KZ037, modKonstante::P_UStJungholz); }
Variant clsEingabefelder::ZZZ_U30StIE20P() { return TaxAtRate(U30KZ072, modKonstante::P_UStNormal); }
Variant clsEingabefelder::ZZZ_U30StIE10P() { return TaxAtRate(U30KZ073, modKonstante::P_UStErmaessigt); }
Variant clsEingabefelder::ZZZ_U30StIE19P() { return TaxAtRate(U30KZ088, modKonstante::P_UStJungholz); }
Variant clsEingabefelder::ZZZ_U30StPrz1() { return TaxAtPercentage(U30Prz1, U30Prz1Bem); }

// ---- U30: turnover -----------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_U30SumStpfl()
{
    return Total({Plus(U30KZ022), Plus(U30KZ029), Plus(U30KZ025), Plus(U30KZ052), Plus(U30Ss8Wert),
                  Plus(U30Prz1Bem), Plus(U30KZ037)});
}

// Code 018: the two vehicle amounts, read from the registry of the open client; always a number.
Variant clsEingabefelder::ZZZ_U30KZ018()
{
    clsEingabefelder& r = registry::Current();
    const double privat = modFormulare::Variant2Double(r.U30KFZPriv);
    const double haendler = modFormulare::Variant2Double(r.U30KFZHaendler);
    return Variant(haendler + privat);
}

Variant clsEingabefelder::ZZZ_U30SumStfr_2()
{
    return Total({PlusF(U30KZ011), PlusF(U30KZ012), PlusF(U30KZ015), PlusF(U30KZ017), PlusF(U30KZ016),
                  PlusF(U30KZ018.Value()), PlusF(U30KZ019), PlusF(U30KZ020)},
                 WhenBlank::Zero);
}

// Code 000, chosen so that the form's line 000 + 001 − 021 is the taxable plus the tax-free total.
Variant clsEingabefelder::ZZZ_U30SumBem()
{
    return Total({Plus(U30SumStpfl.Value()), Plus(U30SumStfr_1.Value()), MinusF(U30KZ001), PlusF(U30KZ021)},
                 WhenBlank::Zero);
}

// ---- U30: subtotals ----------------------------------------------------------------------------

Variant clsEingabefelder::ZZZ_USumSoSaetze()
{
    return Total({Plus(U3012P.Value()), Plus(U3010PLw.Value()), Plus(U30Ss8Proz.Value()), Plus(U30StPrz1.Value()),
                  Plus(U3019P.Value())});
}

Variant clsEingabefelder::ZZZ_U30SumBesSchuld()
{
    return Total({Plus(U30KZ056), Plus(U30KZ057), PlusF(U30KZ048), PlusF(KZ044), PlusF(KZ032)});
}

Variant clsEingabefelder::ZZZ_U30SumIEBem() { return Total({Plus(U30KZ072), Plus(U30KZ073), Plus(U30KZ088)}); }

Variant clsEingabefelder::ZZZ_U30KZ070() { return Total({Plus(U30SumIEBem.Value()), Plus(U30KZ071)}); }

Variant clsEingabefelder::ZZZ_U30SumUStIE_2()
{
    return Total({Plus(U30StIE20P.Value()), Plus(U30StIE10P.Value()), Plus(ZZZ_U30StIE19P())});
}

Variant clsEingabefelder::ZZZ_U30SumUStIE_1() { return ZZZ_U30SumUStIE_2(); }

Variant clsEingabefelder::ZZZ_U30SumUStS2()
{
    return Total({Plus(U30St20P.Value()), Plus(U30St10P.Value()), Plus(U30SumSoSaetze.Value()),
                  Plus(U30SumBesSchuld_inRahmen.Value()), Plus(U30SumUStIE_1.Value())});
}

// ---- U30: input tax ----------------------------------------------------------------------------

// Codes 062, 063 (U30Ber12_10) and 067 reduce the input tax.
Variant clsEingabefelder::ZZZ_U30SumVSt()
{
    return Total({Plus(U30KZ060), Plus(U30KZ061), Plus(U30KZ065), Plus(U30KZ066), Plus(U30KZ064), Minus(U30KZ062),
                  Minus(U30Ber12_10), Minus(U30KZ067), PlusF(U30KZ082), PlusF(U30KZ083), PlusF(KZ087),
                  PlusF(KZ089)});
}
