#pragma once
// A tax number of office 09 whose check digit fits, for runs that must come out clean.

#include "CheckDigits.h"

#include <QString>

inline QString GueltigeSteuernummer()
{
    for (int d = 0; d <= 9; ++d) {
        const QString nr = QStringLiteral("123456") + QString::number(d);
        if (modPlausible::CheckSteuernummer(9, nr))
            return nr;
    }
    return {};
}
