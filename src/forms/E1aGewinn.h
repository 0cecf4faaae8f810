#pragma once
// The profit summary of an E1a instance with the income of participations held as business
// property (part of FillE1a, for the business k.Schluessel).

#include "FormBuildKontext.h"

namespace modFormulare {
void E1aGewinnuebersicht(FormBuildKontext& k, long formId);
}
