// Values of the input registry as the engine reads them: one field, one check box or one sum
// over the wage-slip instances. Every read goes to the registry anew, so a value changed
// between two calls is seen at the second one.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

namespace {

clsEingabefelder& Felder()
{
    return modDaten::AktuelleEingabefelder();
}

}  // namespace

double clsBerechnung::Arbeitslosengeld()
{
    return V2D(Felder().ArbeitslosUntH);
}

double clsBerechnung::KZ496()
{
    return V2D(Felder().TbAusgleichsquote);
}

// Sickness benefit, military pay, refunded social insurance and the service cheque.
double clsBerechnung::Bezug_KV()
{
    return V2D(Felder().EinkNsaKrGeldH);
}

double clsBerechnung::Bezug_TUE()
{
    return V2D(Felder().EinkNsaBhH);
}

double clsBerechnung::Bezug_SV()
{
    return V2D(Felder().SVPflRueckHoehe);
}

double clsBerechnung::Bezug_DLScheck()
{
    return V2D(Felder().DLScheck);
}

double clsBerechnung::KZ274()
{
    return V2D(Felder().PfBtGeringBesch);
}

double clsBerechnung::KZ341()
{
    return V2D(Felder().KZ341);
}

double clsBerechnung::KZ342()
{
    return V2D(Felder().KZ342);
}

double clsBerechnung::KZ346()
{
    return V2D(Felder().KZ346);
}

// A computed field of the registry: its value is computed at this read.
double clsBerechnung::KZ752()
{
    return V2D(Felder().KZ752.Value());
}

double clsBerechnung::KZ758()
{
    return V2D(Felder().KZ758);
}

double clsBerechnung::KZ759()
{
    return V2D(Felder().KZ759);
}

// Wage-slip totals: only the slips that are instances in the tree count.
double clsBerechnung::KZ210s()
{
    return Felder().EinkNsa210.NumericMaskSum();
}

double clsBerechnung::KZ3225()
{
    return Felder().EinkNsa225.NumericMaskSum();
}

double clsBerechnung::KZ3230()
{
    return Felder().EinkNsa230.NumericMaskSum();
}

bool clsBerechnung::AlleinverdienerEheg()
{
    return Felder().AVABEheg;
}

// The registry calls this when its code 747 changes; the engine derives nothing from it.
double clsBerechnung::BerechneKZ747(double /*wert*/)
{
    return 0.0;
}

// ---- flags ------------------------------------------------------------------------------------

bool clsBerechnung::Amtsbescheinigung() { return Felder().Amtsbesch; }
bool clsBerechnung::KZ2060() { return Felder().Amtsbesch; }
bool clsBerechnung::Opferausweis() { return Felder().Opferausw; }
bool clsBerechnung::EigBeh_Pauschale() { return Felder().AgBelEigPau; }
bool clsBerechnung::EheBeh_Pauschale() { return Felder().AgBelEhePau; }
bool clsBerechnung::SonderErhBetrag() { return Felder().SA3Kind; }

// Any entry counts, a stored 0 included: the box asks whether a vehicle is used at all.
bool clsBerechnung::EigBeh_PauschaleKFZ() { return !vb::TextOf(Felder().AgBelEigKfz).isEmpty(); }
bool clsBerechnung::EheBeh_PauschaleKFZ() { return !vb::TextOf(Felder().AgBelEheKfz).isEmpty(); }

// Check boxes as numbers: a set box is −1, as the forms and the notice have always read it.
double clsBerechnung::Check359() { return V2D(vb::Variant(Felder().Check359)); }
double clsBerechnung::DbaAndStaatPension() { return V2D(vb::Variant(Felder().DbaAndStaatPension)); }
double clsBerechnung::hEinkEheg() { return V2D(vb::Variant(Felder().hEinkEheg)); }
double clsBerechnung::kEinkEheg() { return V2D(vb::Variant(Felder().kEinkEheg)); }

// ---- one field ----------------------------------------------------------------------------------

double clsBerechnung::EigBeh_TatsaechlKosten() { return V2D(Felder().AgBelEigKost); }
double clsBerechnung::EheBeh_TatsaechlKosten() { return V2D(Felder().AgBelEheKost); }
double clsBerechnung::EhegEink() { return V2D(Felder().EinkEheg); }
double clsBerechnung::KZ334() { return V2D(Felder().KZ334); }
double clsBerechnung::KZ344() { return V2D(Felder().KZ344); }
double clsBerechnung::KZ371() { return V2D(Felder().KZ371); }
double clsBerechnung::KZ372() { return V2D(Felder().KZ372); }
double clsBerechnung::KZ475() { return V2D(Felder().KatastropheH); }
double clsBerechnung::KZ3906() { return V2D(Felder().ArbeitslosUntTag); }
double clsBerechnung::KZ3907() { return V2D(Felder().KZ3907); }

// ---- wage-slip totals ---------------------------------------------------------------------------

double clsBerechnung::KZ215s() { return Felder().EinkNsa215.NumericMaskSum(); }
double clsBerechnung::KZ220s() { return Felder().EinkNsa220.NumericMaskSum(); }
double clsBerechnung::KZ225s() { return Felder().EinkNsa225.NumericMaskSum(); }
double clsBerechnung::KZ226s() { return Felder().EinkNsa226.NumericMaskSum(); }
double clsBerechnung::KZ230s() { return Felder().EinkNsa230.NumericMaskSum(); }
double clsBerechnung::KZ243s() { return Felder().EinkNsa243.NumericMaskSum(); }
double clsBerechnung::KZ260s() { return Felder().ZZ3Lohnsteuer.NumericMaskSum(); }
double clsBerechnung::AuslandsBezS() { return Felder().EinkNsaAuslTaetigkeit.NumericMaskSum(); }

// Boxes of the wage slip that this year's return no longer fills.
double clsBerechnung::KZ3210() { return 0.0; }
double clsBerechnung::KZ3243() { return 0.0; }

// Kept for callers of earlier years; the income kinds have their own codes now.
double clsBerechnung::EinkGesamt(const QString& /*EinkArt*/) { return 0.0; }
