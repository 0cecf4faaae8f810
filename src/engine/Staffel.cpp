/*
 * Reads brackets of a schedule at a year index: finding the bracket a value falls into, that
 * bracket's value, and a sum of marginal rates over the brackets.
 */
#include "Staffel.h"

namespace modKonstante {

std::size_t StufeFuer(const Staffel& staffel, double x, int jahrIndex)
{
    for (std::size_t i = 0; i < staffel.stufen.size(); ++i) {
        const StaffelStufe& stufe = staffel.stufen[i];
        // Limits are inclusive: a value equal to a bracket's limit stays in that bracket.
        if (stufe.offen || x <= stufe.bis.Wert(jahrIndex))
            return i;
    }
    // The generator makes the last bracket open, so every value finds one.
    return staffel.stufen.size() - 1;
}

double Staffelwert(const Staffel& staffel, double x, int jahrIndex)
{
    return staffel.stufen[StufeFuer(staffel, x, jahrIndex)].wert.Wert(jahrIndex);
}

double Grenzsteuer(const Staffel& staffel, double x, int jahrIndex)
{
    double steuer = 0.0;
    double von = 0.0;
    // Example with brackets up to 1 000 at 10 and open at 20, x = 1 500: 1 000 × 10 / 100 = 100,
    // then 500 × 20 / 100 = 100, so 200.
    for (const StaffelStufe& stufe : staffel.stufen) {
        double teil = x - von;
        if (teil < 0.0)
            teil = 0.0;
        if (!stufe.offen && teil > stufe.bis.Wert(jahrIndex) - von)
            teil = stufe.bis.Wert(jahrIndex) - von;
        steuer += teil * stufe.wert.Wert(jahrIndex) / 100.0;
        if (stufe.offen)
            break;
        von = stufe.bis.Wert(jahrIndex);
    }
    return steuer;
}

}  // namespace modKonstante
