// Single-field form codes of the special rates and of the crediting of foreign and withholding
// taxes: the field as a number, computed at every read.

#include "clsBerechnung.h"

#include "clsEingabefelder.h"
#include "modDaten.h"

// The codes of withholding taxes on finally taxed capital income have no fields of their own
// name: they are the entries of the capital-income mask.
double clsBerechnung::KZ773()
{
    return V2D(Eingabe().EinkKvEndbVollQuellen);
}

double clsBerechnung::KZ774()
{
    return V2D(Eingabe().EinkKvEndbHalbQuellen);
}

double clsBerechnung::KZ775()
{
    return V2D(Eingabe().KZ775);
}

double clsBerechnung::KZ802()
{
    return V2D(Eingabe().KZ802);
}

double clsBerechnung::KZ805()
{
    return V2D(Eingabe().KZ805);
}

double clsBerechnung::KZ806()
{
    return V2D(Eingabe().KZ806);
}
