#pragma once
// A fresh program state with an empty registry, a small mask tree and the real engine in
// modDaten's place, as the computing commands put it there. A test enters what a taxpayer would
// enter (fields by name, repeatable fields on the instances of their mask) and reads the results.

#include "FakeMasks.h"
#include "FieldsByName.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

// The engine with the steps of a pass opened to the tests: the tariff and credit step is tested
// on the members a pass leaves.
class BerechnungMitSchritten : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    using clsBerechnung::AnrechnungAbsetzbetraege;
    using clsBerechnung::BerechnungGesamt;
    using clsBerechnung::BerechneNegativsteuer;
    using clsBerechnung::SonstigeBezuegeGrenzgaenger;
    using clsBerechnung::SteuerUndAbsetzbetraege;
    using clsBerechnung::TarifSteuer;
};

class BerechnungTestBasis : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::Masken = &masks;
        ef = &modDaten::NeueEingabefelder();
    }
    void TearDown() override { modDaten::Reset(); }

    // A new engine for the registry, in modDaten's place.
    BerechnungMitSchritten& Neu()
    {
        return static_cast<BerechnungMitSchritten&>(
            modDaten::SetzeBerechnung(std::make_unique<BerechnungMitSchritten>(*ef)));
    }

    // A fresh program state for the next row of a case table.
    void Neustart()
    {
        TearDown();
        masks = FakeMasks{};
        SetUp();
    }

    // A repeatable mask with instances |1 … |n that hold the given field.
    void Instanzen(const QString& maske, const QString& feld, int n) { masks.AddRepeatableMask(maske, {feld}, n); }

    // A repeatable mask with the instances |1 … |n in the tree, the given fields bound on it.
    void Maske(const QString& maske, const QStringList& felder, int n) { masks.AddRepeatableMask(maske, felder, n); }

    // A field stored by name, as the masks and the client files store it.
    void Setze(const QString& feld, const vb::Variant& wert) { testsupport::StoreByName(ef, feld, wert); }
    void Setze(const QString& feld, const QString& key, const vb::Variant& wert)
    {
        testsupport::StoreByName(ef, feld, key, wert);
    }
    void Setze(const QString& feld, int instanz, const vb::Variant& wert)
    {
        Setze(feld, QStringLiteral("|%1").arg(instanz), wert);
    }

    // Employees: the wage-slip mask with its instances |1 … |n (none is a pension).
    void Lohnzettelmaske(int n)
    {
        Maske(QStringLiteral("Lohnzettel"),
              {"ZZ6Pension", "EinkNsa210", "EinkNsa215", "EinkNsa220", "EinkNsa225", "EinkNsa230", "EinkNsa240",
               "EinkNsa243", "EinkNsaPendlereuro", "PPAG", "ZZ3Lohnsteuer", "OeGBZahl"},
              n);
        for (int i = 1; i <= n; ++i)
            Setze(QStringLiteral("ZZ6Pension"), i, vb::Variant("0"));
    }

    FakeMasks masks;
    clsEingabefelder* ef = nullptr;
};
