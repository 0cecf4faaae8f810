// Values of the input registry that take an argument. The values read straight from one field,
// a check box or a sum over instances are rows of data/engine/accessors.tsv, generated.

#include "clsBerechnung.h"

// The registry calls this when its code 747 changes; the engine derives nothing from it.
double clsBerechnung::BerechneKZ747(double /*wert*/)
{
    return 0.0;
}
