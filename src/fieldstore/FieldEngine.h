#pragma once
// What the computed fields of the registry ask of the assessment engine. The engine implements
// it; the registry reaches the engine that modDaten holds at the moment of the read. Without an
// engine a computed field that needs one cannot be read (error 91), which access by name logs.

#include "Variant.h"

#include <QString>
#include <functional>

class FieldEngine {
public:
    virtual ~FieldEngine() = default;

    // Depreciation of one asset for the tax year (0 when cost or date is empty).
    virtual double BerechneAfA(const vb::Variant& anschaffungskosten, const vb::Variant& inbetriebnahme,
                               const vb::Variant& nutzungsdauer) = 0;
    // Profit of one income kind: "LF", "SA" or "GW".
    virtual double BerechneGewinn(const QString& einkArt, bool berechnung, bool inklBeteiligung) = 0;
    virtual double BerechneGewinnBeteiligung(const QString& einkArt, bool berechnung) = 0;
    virtual double BerechnePendlerPauschale(bool massenverkehrsmittelZumutbar, bool km2bis20, bool km20bis40,
                                            bool km40bis60, bool km60plus, double monate, double davonMonatePPalt,
                                            bool teilzeit4TageFahrt, bool teilzeit8TageFahrt) = 0;
    virtual double BerechneKilometergeld(double kmg08, double kmgBeif08, double kmgKrad08, double kmg250Krad08,
                                         double kmgFahrrad08, double kmg05, double kmgBeif05, double kmgKrad05,
                                         double kmg250Krad05, double kmgFahrrad05) = 0;
    virtual double BerechnePendlerEuro(double km, const vb::Variant& teilzeit4TageFahrt,
                                       const vb::Variant& teilzeit8TageFahrt, const vb::Variant& monate) = 0;
    // Form codes 310, 320, 330, computed afresh.
    virtual double KZ310(bool formular) = 0;
    virtual double KZ320(bool formular) = 0;
    virtual double KZ330(bool formular) = 0;
    virtual double BerechneKZ747(double wert) = 0;
    // The basic profit allowance of one business instance ("|2"), and its automatic entry.
    virtual vb::Variant BerechneGrundFB(const QString& key) = 0;
    virtual void SetKZ9221automat(const QString& key) = 0;
    virtual double Gewinn(const QString& key) = 0;

    // Results of the last run.
    virtual double SteuerNachzahlung() const = 0;
    virtual double BAOnichtfestsetzbar() const = 0;
    virtual double Mehrkindzuschlag() const = 0;
};

namespace modDaten {
// The engine the computed fields use: the one modDaten holds now (the engine layer installs
// the lookup). Raises 91 when there is none.
FieldEngine& EngineForFields();
void SetEngineLookup(std::function<FieldEngine*()> lookup);
}  // namespace modDaten
