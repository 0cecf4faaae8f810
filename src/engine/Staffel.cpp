#include "Staffel.h"

namespace modKonstante {

double Staffelwert(const Staffel& staffel, double x, int jahrIndex)
{
    for (const StaffelStufe& stufe : staffel.stufen)
        if (stufe.offen || x <= stufe.bis.Wert(jahrIndex))
            return stufe.wert.Wert(jahrIndex);
    // The generator makes the last bracket open, so every value finds one.
    return 0.0;
}

}  // namespace modKonstante
