#pragma once
// The two lists of children that the children annex and its appendix sections share, as
// instance keys in tree order: maintenance paid abroad, and a disability or vocational training
// away from home.

#include "clsKeys.h"

class clsEingabefelder;

namespace modFormulare {
clsKeys KinderMitUnterhaltImAusland(clsEingabefelder& f);
clsKeys KinderMitBelastung(clsEingabefelder& f);
}  // namespace modFormulare
