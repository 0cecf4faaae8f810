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

// ---- Income-related and special expenses, supplements, extraordinary burdens (BerechnungAbzuege.inc) ----

// NOT YET BUILT: WerbungskostenGesamt
void clsBerechnung::WerbungskostenGesamt()
{
    NochNichtGebaut();
}

// NOT YET BUILT: SonderausgabenGesamt
double clsBerechnung::SonderausgabenGesamt()
{
    NochNichtGebaut();
}

// NOT YET BUILT: AussergewBel
void clsBerechnung::AussergewBel(double&, double&)
{
    NochNichtGebaut();
}
