#pragma once
// A tax number of office 09 whose check digit fits, for runs that must come out clean: 09 and
// 1234567 weigh 0+9+1+4+3+8+5+3 = 33, and (100 - 33) mod 10 is 7, its last digit. Written out,
// not found by the check itself, so that a broken check cannot choose its own example.

#include <QString>

inline QString GueltigeSteuernummer()
{
    return QStringLiteral("1234567");
}
