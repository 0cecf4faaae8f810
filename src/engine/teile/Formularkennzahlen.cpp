// The boxes of the return that take more than a read of the registry: a ceiling, a conversion, a
// selection of instances. A box read straight from fields (one field, the field plus its
// counterpart of the partner edition's masks, a sum over instances) is a row of
// data/engine/accessors.tsv, generated. Nothing is rounded here; the run rounds where the law
// says so.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

#include <algorithm>

// Months of family allowance of the taxpayer, as a 16-bit count: halves go to the even
// neighbour, and a number that does not fit raises the overflow error (6) to the caller.
std::int16_t clsBerechnung::SelbstFBMonate()
{
    return vb::CInt(vb::Variant(V2D(Eingabe().FBStPflMonate)));
}

// ---- own entry plus the partner edition's ----------------------------------------------------

// Church contributions count up to the yearly ceiling (§ 18 Abs. 1 Z 5 EStG 1988).
double clsBerechnung::KZ458()
{
    const double beitrag = V2D(Eingabe().SoAuKirch) + V2D(Eingabe().Kep_KZ458);
    return std::min(beitrag, Parameter(modKonstante::P_SoAKircheFB));
}

// ---- wage tax ---------------------------------------------------------------------------------

// The wage tax of the slips, plus the tax that sickness benefit and military pay would have
// borne above their tax-free days: those are paid out without wage tax but are credited as if
// it had been withheld.
double clsBerechnung::KZ3260()
{
    auto& f = Eingabe();
    double summe = Summe(f.ZZ3Lohnsteuer);
    // The rate that the wage tax would have taken from them (§ 69 Abs. 2 and 3 EStG 1988).
    const double satz = Parameter(modKonstante::P_LStSatzBezuege);
    const double krank
        = V2D(f.EinkNsaKrGeldH) - V2D(f.ZZ8EinkNsaKrTag) * Parameter(modKonstante::P_KrankGFB);
    if (krank > 0.0)
        summe += krank * satz;
    const double heer
        = V2D(f.EinkNsaBhH) - V2D(f.ZZ8EinkNsaBHTag) * Parameter(modKonstante::P_HeerGFB);
    if (heer > 0.0)
        summe += heer * satz;
    return summe;
}

// ---- family home trips --------------------------------------------------------------------------

// The creditable amounts of the income-related expenses of the kind "Familienheimfahrten".
// A creditable amount that is no number counts 0, as every other input does.
double clsBerechnung::KZ300ohneLimit()
{
    auto& f = Eingabe();
    const clsKeys keys = Instanzen(f.WBKAnrb);
    const int anzahl = keys.Count();
    double summe = 0.0;
    for (int i = 1; i <= anzahl; ++i) {
        const vb::Variant key(keys.getItem(i));
        if (vb::TextOf(f.WbkArt.item(key)).trimmed() == QStringLiteral("Familienheimfahrten"))
            summe += V2D(f.WBKAnrb.item(key));
    }
    return summe;
}

// Home trips count up to the highest commuter allowance of the year (§ 20 Abs. 1 Z 2 lit. e
// EStG 1988).
double clsBerechnung::KZ300()
{
    return std::min(KZ300ohneLimit(), Parameter(modKonstante::P_PendlerG60));
}
