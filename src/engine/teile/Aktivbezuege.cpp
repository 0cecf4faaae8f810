// Codes 225, 226 and 230 of the wage slips of active employment: the pension slips are left out.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace {

// A code of the wage slips summed over the active ones; a slip ticked as a pension is left out.
double AktivSumme(const clsBerechnung& b, const WWCol& feld)
{
    const clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen(feld);
    double summe = 0.0;
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key(keys.getItem(i));
        if (!vb::IsTicked(ef.ZZ6Pension.item(key)))
            summe += clsBerechnung::V2D(feld.item(key));
    }
    return summe;
}

}  // namespace

double clsBerechnung::KZ3225_aktiv()
{
    return AktivSumme(*this, Eingabe().EinkNsa225);
}

double clsBerechnung::KZ3226_aktiv()
{
    return AktivSumme(*this, Eingabe().EinkNsa226);
}

double clsBerechnung::KZ3230_aktiv()
{
    return AktivSumme(*this, Eingabe().EinkNsa230);
}
