#pragma once
// Small helpers the windows share: paths, texts of the platform's calls and the Schilling/euro
// conversions of the calculator.

#include <QString>

namespace modVonPallik {

// The text before the first NUL character; "" when the text holds none (a buffer the platform
// did not fill).
QString CutAtNul(const QString& s);
// s with the platform's folder separator appended unless it ends with one ("" gives the
// separator alone).
QString AddBackslash(const QString& s);
// AddBackslash(folder) followed by name.
QString JoinPath(const QString& folder, const QString& name);

// The fixed rate of the changeover: 13,7603 Schilling for one euro.
inline constexpr double kSchillingProEuro = 13.7603;
// The conversions, rounded to `digits` decimals by the decimal value, a half to the even digit.
double EuroToSchilling(double value, int digits);
double SchillingToEuro(double value, int digits);

}  // namespace modVonPallik
