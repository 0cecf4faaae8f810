#include "Rounding.h"

#include "Decimal.h"
#include "Format.h"

namespace modMaske {

double Runden(double x, int n)
{
    return vb::decimal::Round(x, n, vb::decimal::Mode::HalfAwayFromZero);
}

double Abschneiden(double x, int n)
{
    return vb::decimal::Truncate(x, n);
}

vb::Variant FormatBetrag(double x)
{
    // Whole when the decimal value has no fraction at all (1234,0000001 is not whole).
    const bool whole = Runden(x, 0) == Runden(x, 10);
    return vb::Variant(vb::Format(vb::Variant(x), whole ? u"#,##0.--" : u"#,##0.00"));
}

}  // namespace modMaske
