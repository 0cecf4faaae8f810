#include "modVonPallik.h"

#include "Decimal.h"

#include <QDir>

namespace modVonPallik {

QString CutAtNul(const QString& s)
{
    const qsizetype nul = s.indexOf(QChar(0));
    return nul < 0 ? QString() : s.left(nul);
}

QString AddBackslash(const QString& s)
{
    const QChar trenner = QDir::separator();
    return s.endsWith(trenner) ? s : s + trenner;
}

QString JoinPath(const QString& folder, const QString& name)
{
    return AddBackslash(folder) + name;
}

double EuroToSchilling(double value, int digits)
{
    return vb::decimal::Round(value * kSchillingProEuro, digits, vb::decimal::Mode::HalfEven);
}

double SchillingToEuro(double value, int digits)
{
    return vb::decimal::Round(value / kSchillingProEuro, digits, vb::decimal::Mode::HalfEven);
}

}  // namespace modVonPallik
