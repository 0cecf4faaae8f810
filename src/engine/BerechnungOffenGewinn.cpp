// The members that the run calls and that are not built yet. Each definition below is a
// stand-in that refuses the call (438, as for a member the object does not have), so that the
// engine links and a run stops at the first missing computation instead of computing with a
// made-up value. Whoever builds a member deletes its stand-in here and defines it in the group's
// own source file; the run is complete when the files BerechnungOffen*.cpp are gone.

#include "clsBerechnung.h"

#include "VbError.h"

namespace {

[[noreturn]] void NochNichtGebaut()
{
    vb::Raise(vb::ErrNoSuchMember);
}

}  // namespace

// ---- Business profit, participations, capital income, depreciation, income kinds (BerechnungGewinn.inc) ----

// NOT YET BUILT: BerechneGewinn
double clsBerechnung::BerechneGewinn(const QString&, bool, bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneGewinnBeteiligung
double clsBerechnung::BerechneGewinnBeteiligung(const QString&, bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: Gewinn
double clsBerechnung::Gewinn(const QString&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneGrundFB
vb::Variant clsBerechnung::BerechneGrundFB(const QString&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: SetKZ9221automat
void clsBerechnung::SetKZ9221automat(const QString&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneFBiG
void clsBerechnung::BerechneFBiG(double)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneAfA
double clsBerechnung::BerechneAfA(const vb::Variant&, const vb::Variant&, const vb::Variant&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BeteiligungenSummen
void clsBerechnung::BeteiligungenSummen()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KapitalertraegeKZ1503
void clsBerechnung::KapitalertraegeKZ1503()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KapitalvermoegenSummen
void clsBerechnung::KapitalvermoegenSummen()
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneSubstanzgewBetrKapitalAnlagen
double clsBerechnung::BerechneSubstanzgewBetrKapitalAnlagen()
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneSubstanzgewBetrGrdst
double clsBerechnung::BerechneSubstanzgewBetrGrdst()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ503
double clsBerechnung::KZ503()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ310
double clsBerechnung::KZ310(bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ320
double clsBerechnung::KZ320(bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ330
double clsBerechnung::KZ330(bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ370
double clsBerechnung::KZ370()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ380
double clsBerechnung::KZ380()
{
    NochNichtGebaut();
}
