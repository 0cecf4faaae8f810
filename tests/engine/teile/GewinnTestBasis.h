#pragma once
// A fresh registry and a fresh engine as the current ones, with repeatable masks from a
// FakeMasks, for the tests of the profit, participation, capital-income, depreciation and
// income-kind computations. Inputs go in by field name (as masks and client files store them),
// results come out by member name (as the notice reads them).

#include "BerechnungTestBasis.h"
#include "Conversion.h"
#include "FakeMasks.h"
#include "FieldsByName.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

// A field, the instance it belongs to ("" for a plain field) and its value.
struct Eingabe {
    const char* feld;
    const char* key;
    vb::Variant wert;
};

class GewinnTestBasis : public BerechnungTestBasis {
protected:
    void SetUp() override
    {
        BerechnungTestBasis::SetUp();
        b = &modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    }

    void Fuelle(const std::vector<Eingabe>& eingaben)
    {
        for (const Eingabe& e : eingaben) {
            const QString key = QString::fromUtf8(e.key);
            if (key.isEmpty())
                Setze(QString::fromUtf8(e.feld), e.wert);
            else
                Setze(QString::fromUtf8(e.feld), key, e.wert);
        }
    }

    // A registry value by name, computed fields included.
    vb::Variant Feld(const QString& feld, const QString& key = QString())
    {
        return testsupport::ReadByName(ef, feld, key.isEmpty() ? QString() : key);
    }

    // An engine member by name.
    vb::Variant Ergebnis(const char* name) { return b->GetByName(QString::fromUtf8(name), {}); }

    // The business mask (with the fields whose instance lists the computations ask) and the
    // participation mask.
    void Betriebe(int n)
    {
        Maske(QStringLiteral("Betrieb"),
              {QStringLiteral("BetriebName"), QStringLiteral("BetriebGewerbeCheck"), QStringLiteral("BetriebLuFCheck"),
               QStringLiteral("BetriebSaCheck"), QStringLiteral("KZ9221"), QStringLiteral("KZ9221Automat")},
              n);
    }
    void Beteiligungen(int n)
    {
        Maske(QStringLiteral("Beteiligung"),
              {QStringLiteral("BetEinkGe"), QStringLiteral("BetEKArt"), QStringLiteral("BetEKBV")}, n);
    }

    clsBerechnung* b = nullptr;
};
