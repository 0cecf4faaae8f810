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

// ---- Personal tax credits, status, commuters, children, disability, wage slips (BerechnungPersonal.inc) ----

// NOT YET BUILT: Berechne_ArbeitslosengeldTage
void clsBerechnung::Berechne_ArbeitslosengeldTage()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Arbeitnehmer
bool clsBerechnung::Arbeitnehmer()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Grenzgaenger
bool clsBerechnung::Grenzgaenger()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Alleinverdiener
bool clsBerechnung::Alleinverdiener()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Alleinerzieher
bool clsBerechnung::Alleinerzieher()
{
    NochNichtGebaut();
}

// NOT YET BUILT: AlleinverdienerohneKind
bool clsBerechnung::AlleinverdienerohneKind()
{
    NochNichtGebaut();
}

// NOT YET BUILT: VeranlagungsFreibetrag
double clsBerechnung::VeranlagungsFreibetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: AllgSteuerabsetzbetrag
double clsBerechnung::AllgSteuerabsetzbetrag(const vb::Variant&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: AlleinverdienerAbsetzbetrag
double clsBerechnung::AlleinverdienerAbsetzbetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: AlleinerzieherAbsetzbetrag
double clsBerechnung::AlleinerzieherAbsetzbetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: UnterhaltsAbsetzbetrag
double clsBerechnung::UnterhaltsAbsetzbetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: VerkehrsAbsetzbetrag
double clsBerechnung::VerkehrsAbsetzbetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: PensionistenAbsetzbetrag
double clsBerechnung::PensionistenAbsetzbetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: PendlerEuroSumme
double clsBerechnung::PendlerEuroSumme()
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechnePendlerPauschale
double clsBerechnung::BerechnePendlerPauschale(bool, bool, bool, bool, bool, double, double, bool, bool)
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechnePendlerEuro
double clsBerechnung::BerechnePendlerEuro(double, const vb::Variant&, const vb::Variant&, const vb::Variant&)
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ359
double clsBerechnung::KZ359()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Kinderfreibetrag
double clsBerechnung::Kinderfreibetrag()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KinderFB_6
std::int16_t clsBerechnung::KinderFB_6()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KinderUH_6
std::int16_t clsBerechnung::KinderUH_6()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ773
double clsBerechnung::KZ773()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ774
double clsBerechnung::KZ774()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ775
double clsBerechnung::KZ775()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ802
double clsBerechnung::KZ802()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ805
double clsBerechnung::KZ805()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ806
double clsBerechnung::KZ806()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Berechne_AGBeitrKindBetreuung
double clsBerechnung::Berechne_AGBeitrKindBetreuung()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ245
double clsBerechnung::KZ245()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ279
double clsBerechnung::KZ279()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3220
double clsBerechnung::KZ3220()
{
    NochNichtGebaut();
}
