// Corporate return K1: the revenue and expense totals, the carry-overs between the form's
// pages, the result after corrections (box 704) and box 629. Plain sums of the boxes as
// entered (signs included), never empty, not rounded.

#include "RegistryFormulas.h"

#include <initializer_list>

namespace {

using modFormeln::Variant2Double;

// Adds the boxes to start, left to right.
double Sum(std::initializer_list<const vb::Variant*> boxes, double start = 0)
{
    double sum = start;
    for (const vb::Variant* box : boxes)
        sum += Variant2Double(*box);
    return sum;
}

}  // namespace

// Expense boxes 9100 to 9220 of the first page; 9230 is added on the next page.
vb::Variant clsEingabefelder::ZZZ_K1AUebertrag1()
{
    return vb::Variant(Sum({&K1KZ9100, &K1KZ9110, &K1KZ9120, &K1KZ9130, &K1KZ9140, &K1KZ9150, &K1KZ9160,
                            &K1KZ9170, &K1KZ9180, &K1KZ9190, &K1KZ9200, &K1KZ9210, &K1KZ9220}));
}

vb::Variant clsEingabefelder::ZZZ_K1ESumme()
{
    double sum = 0;
    for (const vb::Variant* box : {&K1KZ9040, &K1KZ9060, &K1KZ9070, &K1KZ9080, &K1KZ9090})
        sum += modFormulare::Variant2Double(*box);
    return vb::Variant(sum);
}

vb::Variant clsEingabefelder::ZZZ_K1ASumme()
{
    return vb::Variant(Sum({&K1KZ9248, &K1KZ9243, &K1KZ9244, &K1KZ9245, &K1KZ9246, &K1KZ9230},
                           Variant2Double(K1AUebertrag2.Value())));
}

vb::Variant clsEingabefelder::ZZZ_K1KorrUebertrag1()
{
    return vb::Variant(Sum({&K1KZ9236, &K1KZ9238, &K1KZ9240, &K1KZ9250, &K1KZ9260, &K1KZ9270, &K1KZ9280,
                            &K1KZ9282, &K1KZ9284, &K1KZ9286, &K1KZ9288, &K1KZ9292, &K1KZ9293, &K1KZ9294}));
}

// The profit or loss of the statement (revenue less expenses) with every correction, as
// entered: a correction that lowers the profit is entered negative.
vb::Variant clsEingabefelder::ZZZ_K1KZ704()
{
    double sum = Sum({&K1KZ9295, &K1KZ9296, &K1KZ9297, &K1KZ9298, &K1KZ9313, &K1KZ9314, &K1KZ9302, &K1KZ9303,
                      &K1KZ9281, &K1KZ9304, &K1KZ9306, &K1KZ9247, &K1KZ9223, &K1KZ9224},
                     Variant2Double(K1KorrUebertrag2.Value()));
    sum += Variant2Double(K1ESumme.Value());
    sum -= Variant2Double(K1ASumme.Value());
    return vb::Variant(sum);
}

// Box 629: the income items e to m of the K1 income section.
vb::Variant clsEingabefelder::ZZZ_K1KZ629()
{
    clsEingabefelder& r = registry::Current();
    double values[9];
    const vb::Variant* const readOrder[] = {&r.K1Eink2f, &r.K1Eink2g, &r.K1Eink2h, &r.K1Eink2i, &r.K1Eink2j,
                                            &r.K1Eink2k, &r.K1Eink2l, &r.K1Eink2m, &r.K1Eink2e};
    for (int i = 0; i < 9; ++i)
        values[i] = modFormulare::Variant2Double(*readOrder[i]);
    // Added from e to m.
    double sum = values[8];
    for (int i = 0; i < 8; ++i)
        sum += values[i];
    return vb::Variant(sum);
}
