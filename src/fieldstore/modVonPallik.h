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

// One value of an INI file: section and key found without regard to case, lines ending in CR LF
// or LF, ";" beginning a comment line, blanks around the value and one pair of quotes around it
// dropped. A value is cut to 999 characters. A missing file, section or key gives strDefault.
QString ReadIniString(const QString& strIniFile, const QString& strSection, const QString& strKey,
                      const QString& strDefault);

// The fixed rate of the changeover: 13,7603 Schilling for one euro.
inline constexpr double kSchillingProEuro = 13.7603;
// The conversions, rounded to `digits` decimals by the decimal value, a half to the even digit.
double EuroToSchilling(double value, int digits);
double SchillingToEuro(double value, int digits);

}  // namespace modVonPallik
