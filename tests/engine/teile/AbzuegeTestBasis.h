#pragma once
// A fresh registry filled by field name, repeatable masks in a small mask directory, and a new
// real engine, for the tests of the expense, supplement and burden computations.

#include "BerechnungTestBasis.h"
#include "Conversion.h"
#include "FieldsByName.h"
#include "modMain.h"
#include "clsEingabefelder.h"

#include <QStringList>

namespace abzuege_test {

struct Eingabe {
    const char* feld;
    vb::Variant wert;
};

class AbzuegeTestBasis : public BerechnungTestBasis {
protected:
    void SetUp() override
    {
        BerechnungTestBasis::SetUp();
        b = &modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    }

    void Fuelle(const std::vector<Eingabe>& eingaben, const QString& key = QString())
    {
        for (const Eingabe& e : eingaben) {
            if (key.isNull())
                Setze(QString::fromUtf8(e.feld), e.wert);
            else
                Setze(QString::fromUtf8(e.feld), key, e.wert);
        }
    }
    vb::Variant Lies(const QString& feld)
    {
        return testsupport::ReadByName(ef, feld);
    }
    // An engine member by name, as the notice templates read it.
    double Mitglied(const char* name) { return vb::CDbl(b->GetByName(QString::fromLatin1(name), {})); }

    clsBerechnung* b = nullptr;
};

inline QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace abzuege_test
