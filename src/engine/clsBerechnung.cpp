/*
 * Wires the engine into the program. An adapter passes the registry's computed fields to the
 * engine's methods and last results. The constructor fixes the tax year and sets global year
 * indexes. By-name access goes through the member table. The modDaten part holds one global
 * engine: it registers, at load, a lookup that asks for whatever engine is current, drops the
 * engine on reset, and replaces it when a new registry arrives.
 */
#include "clsBerechnung.h"

#include "Conversion.h"
#include "Instanztabelle.h"
#include "VbError.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

// The registry's computed fields reach the engine through this interface. It is a separate
// object because the interface's names of the last run's results (SteuerNachzahlung …) are the
// engine's public members themselves.
class clsBerechnung::FieldEngineAdapter final : public FieldEngine {
public:
    // Each override passes its arguments unchanged to the engine's method of the same name. The
    // adapter is owned by the engine through felder_, so the reference lives as long as it does.
    explicit FieldEngineAdapter(clsBerechnung& b) : b_(b) {}

    double BerechneAfA(const vb::Variant& anschaffungskosten, const vb::Variant& inbetriebnahme,
                       const vb::Variant& nutzungsdauer) override
    {
        return b_.BerechneAfA(anschaffungskosten, inbetriebnahme, nutzungsdauer);
    }
    double BerechneGewinnBeteiligung(const QString& einkArt, bool berechnung) override
    {
        return b_.BerechneGewinnBeteiligung(einkArt, berechnung);
    }
    double BerechnePendlerPauschale(bool massenverkehrsmittelZumutbar, bool km2bis20, bool km20bis40, bool km40bis60,
                                    bool km60plus, double monate, double davonMonatePPalt, bool teilzeit4TageFahrt,
                                    bool teilzeit8TageFahrt) override
    {
        return b_.BerechnePendlerPauschale(massenverkehrsmittelZumutbar, km2bis20, km20bis40, km40bis60, km60plus,
                                           monate, davonMonatePPalt, teilzeit4TageFahrt, teilzeit8TageFahrt);
    }
    double BerechneKilometergeld(double kmg08, double kmgBeif08, double kmgKrad08, double kmg250Krad08,
                                 double kmgFahrrad08, double kmg05, double kmgBeif05, double kmgKrad05,
                                 double kmg250Krad05, double kmgFahrrad05) override
    {
        return b_.BerechneKilometergeld(kmg08, kmgBeif08, kmgKrad08, kmg250Krad08, kmgFahrrad08, kmg05, kmgBeif05,
                                        kmgKrad05, kmg250Krad05, kmgFahrrad05);
    }
    double BerechnePendlerEuro(double km, const vb::Variant& teilzeit4TageFahrt, const vb::Variant& teilzeit8TageFahrt,
                               const vb::Variant& monate) override
    {
        return b_.BerechnePendlerEuro(km, teilzeit4TageFahrt, teilzeit8TageFahrt, monate);
    }
    double BerechneKZ747(double wert) override { return b_.BerechneKZ747(wert); }
    vb::Variant BerechneGrundFB(const QString& key) override { return b_.BerechneGrundFB(key); }
    double Gewinn(const QString& key) override { return b_.Gewinn(key); }

    double BerechneGewinn(const QString& einkArt, bool berechnung, bool inklBeteiligung) override
    {
        return b_.BerechneGewinn(einkArt, berechnung, inklBeteiligung);
    }
    double KZ310(bool formular) override { return b_.KZ310(formular); }
    double KZ320(bool formular) override { return b_.KZ320(formular); }
    double KZ330(bool formular) override { return b_.KZ330(formular); }
    void SetKZ9221automat(const QString& key) override { b_.SetKZ9221automat(key); }
    // These read the members as they stand: before any run, the initial values.
    double SteuerNachzahlung() const override { return b_.SteuerNachzahlung; }
    double BAOnichtfestsetzbar() const override { return b_.BAOnichtfestsetzbar; }
    double Mehrkindzuschlag() const override { return b_.Mehrkindzuschlag; }

private:
    clsBerechnung& b_;
};

clsBerechnung::clsBerechnung(clsEingabefelder& eingabe)
    : felder_(std::make_unique<FieldEngineAdapter>(*this)), eingabe_(eingabe)
{
    SteuerJahr = 2014;
    Euro = false;
    // These indexes are global, so building any engine, a test's included, moves the year of every
    // parameter read after it.
    modDaten::JahrIndex = SteuerJahr - modKonstante::ErstesJahr;
    // Sets ParameterJahrIndex and RundungsStellen (3 from 2002 on) for the tax year.
    modKonstante::InitFuerSteuerjahr(SteuerJahr);
}

clsBerechnung::~clsBerechnung() = default;

vb::Variant clsBerechnung::GetByName(QStringView name, byname::Args args)
{
    return MemberTable().Get(*this, name, args);
}

void clsBerechnung::LetByName(QStringView name, byname::Args args)
{
    MemberTable().Let(*this, name, args);
}

bool clsBerechnung::IsTemplateReadable(QStringView name) const
{
    const auto* entry = MemberTable().Find(name);
    // An unknown name is not readable; a known one is unless its computation writes into a member.
    return entry != nullptr && entry->data != static_cast<int>(EntryKind::WritingAccessor);
}

FieldEngine& clsBerechnung::FeldSchnittstelle()
{
    return *felder_;
}

clsKeys clsBerechnung::Instanzen(const WWCol& feld) const
{
    // Outside a run, each call reads the keys from the field again, since nothing is cached.
    return lauf_ != nullptr ? lauf_->Instanzen(feld) : feld.GetMaskKeys();
}

clsKeys clsBerechnung::Instanzen(const clsWFmultiple& feld) const
{
    return lauf_ != nullptr ? lauf_->Instanzen(feld) : feld.GetMaskKeys();
}

double clsBerechnung::Parameter(const modKonstante::Jahreswerte& zeile) const
{
    try {
        // The index is the global one from modKonstante, not one held by this engine.
        return zeile(modKonstante::ParameterJahrIndex);
    } catch (const vb::VbError& e) {
        // The log line names the error number and text, the row and the year, with the index
        // turned back into a year by adding ErstesJahr.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsBerechnung.Parameter: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description() + QStringLiteral(" (")
                                    + QString::fromLatin1(zeile.name) + QStringLiteral(", ")
                                    + QString::number(modKonstante::ParameterJahrIndex + modKonstante::ErstesJahr)
                                    + QStringLiteral(")"));
        return 0.0;
    }
}

namespace modDaten {

std::unique_ptr<clsBerechnung> Berechnung;

namespace {

void InstalliereAnbindung()
{
    // The lambda reads Berechnung at every call: it gives the current engine's interface, or
    // nullptr while none is set.
    SetEngineLookup([]() -> FieldEngine* { return Berechnung ? &Berechnung->FeldSchnittstelle() : nullptr; });
}

// Runs once when this file's statics are initialised; the flag only exists to trigger the
// registrations.
const bool registriert = [] {
    InstalliereAnbindung();
    AddResetHook([] { Berechnung.reset(); });
    // An engine computes one registry: a new one brings a new engine.
    AddNeueEingabefelderHook([](clsEingabefelder& neu) {
        // With no engine yet, a new registry creates none; the next command that computes supplies
        // it.
        if (Berechnung)
            NeueBerechnung(neu);
    });
    return true;
}();

}  // namespace

clsBerechnung& NeueBerechnung(clsEingabefelder& eingabe)
{
    return SetzeBerechnung(std::make_unique<clsBerechnung>(eingabe));
}

clsBerechnung& SetzeBerechnung(std::unique_ptr<clsBerechnung> engine)
{
    // The previous engine is destroyed here, so references returned for it earlier no longer point
    // to a live object.
    Berechnung = std::move(engine);
    InstalliereAnbindung();
    return *Berechnung;
}

}  // namespace modDaten
