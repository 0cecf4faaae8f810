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

// ---- Form-code accessors, cross-border values, one-sixth rule (BerechnungKennzahlen.inc) ----

// NOT YET BUILT: Arbeitslosengeld
double clsBerechnung::Arbeitslosengeld()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ496
double clsBerechnung::KZ496()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Bezug_KV
double clsBerechnung::Bezug_KV()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Bezug_TUE
double clsBerechnung::Bezug_TUE()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Bezug_SV
double clsBerechnung::Bezug_SV()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Bezug_DLScheck
double clsBerechnung::Bezug_DLScheck()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ210s
double clsBerechnung::KZ210s()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ274
double clsBerechnung::KZ274()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ341
double clsBerechnung::KZ341()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ342
double clsBerechnung::KZ342()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ346
double clsBerechnung::KZ346()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ752
double clsBerechnung::KZ752()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ758
double clsBerechnung::KZ758()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ759
double clsBerechnung::KZ759()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3225
double clsBerechnung::KZ3225()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3230
double clsBerechnung::KZ3230()
{
    NochNichtGebaut();
}

// NOT YET BUILT: AlleinverdienerEheg
bool clsBerechnung::AlleinverdienerEheg()
{
    NochNichtGebaut();
}

// NOT YET BUILT: BerechneKZ747
double clsBerechnung::BerechneKZ747(double)
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ2277
double clsBerechnung::KZ2277()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ347
double clsBerechnung::KZ347()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ351
double clsBerechnung::KZ351()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ357
double clsBerechnung::KZ357()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ358
double clsBerechnung::KZ358()
{
    NochNichtGebaut();
}

// NOT YET BUILT: GrenzBasisSechstel
double clsBerechnung::GrenzBasisSechstel()
{
    NochNichtGebaut();
}

// NOT YET BUILT: GrenzSechstelUeberhang
double clsBerechnung::GrenzSechstelUeberhang()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ2465
double clsBerechnung::KZ2465()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ2466
double clsBerechnung::KZ2466()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ2666
double clsBerechnung::KZ2666()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ2667
double clsBerechnung::KZ2667()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ309
double clsBerechnung::KZ309()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ331
double clsBerechnung::KZ331()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ332
double clsBerechnung::KZ332()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ361
double clsBerechnung::KZ361()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ364
double clsBerechnung::KZ364()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ365
double clsBerechnung::KZ365()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ366
double clsBerechnung::KZ366()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ367
double clsBerechnung::KZ367()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ369
double clsBerechnung::KZ369()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ375
double clsBerechnung::KZ375()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ377
double clsBerechnung::KZ377()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ386
double clsBerechnung::KZ386()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ395
double clsBerechnung::KZ395()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ396
double clsBerechnung::KZ396()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ409
double clsBerechnung::KZ409()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ423
double clsBerechnung::KZ423()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ440
double clsBerechnung::KZ440()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ442
double clsBerechnung::KZ442()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ444
double clsBerechnung::KZ444()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ448
double clsBerechnung::KZ448()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ450
double clsBerechnung::KZ450()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ451
double clsBerechnung::KZ451()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ455
double clsBerechnung::KZ455()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ456
double clsBerechnung::KZ456()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ458
double clsBerechnung::KZ458()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ459
double clsBerechnung::KZ459()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ460
double clsBerechnung::KZ460()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ465
double clsBerechnung::KZ465()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ562
double clsBerechnung::KZ562()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ563
double clsBerechnung::KZ563()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ725
double clsBerechnung::KZ725()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ754
double clsBerechnung::KZ754()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ755
double clsBerechnung::KZ755()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ756
double clsBerechnung::KZ756()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ757
double clsBerechnung::KZ757()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ760
double clsBerechnung::KZ760()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ781
double clsBerechnung::KZ781()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ783
double clsBerechnung::KZ783()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ785
double clsBerechnung::KZ785()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ792
double clsBerechnung::KZ792()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ793
double clsBerechnung::KZ793()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ796
double clsBerechnung::KZ796()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ799
double clsBerechnung::KZ799()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ858
double clsBerechnung::KZ858()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ859
double clsBerechnung::KZ859()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ860
double clsBerechnung::KZ860()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ861
double clsBerechnung::KZ861()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ899
double clsBerechnung::KZ899()
{
    NochNichtGebaut();
}

// NOT YET BUILT: Kep_KZ899
double clsBerechnung::Kep_KZ899()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ900
double clsBerechnung::KZ900()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ901
double clsBerechnung::KZ901()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ931
double clsBerechnung::KZ931()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ934
double clsBerechnung::KZ934()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ935
double clsBerechnung::KZ935()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3226
double clsBerechnung::KZ3226()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3260
double clsBerechnung::KZ3260()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KZ3389
double clsBerechnung::KZ3389()
{
    NochNichtGebaut();
}

// NOT YET BUILT: E1kv_SaldoAusland
double clsBerechnung::E1kv_SaldoAusland()
{
    NochNichtGebaut();
}

// NOT YET BUILT: E1kv_SaldoInland
double clsBerechnung::E1kv_SaldoInland()
{
    NochNichtGebaut();
}

// NOT YET BUILT: KapErtrInlandNeu
double clsBerechnung::KapErtrInlandNeu()
{
    NochNichtGebaut();
}

// NOT YET BUILT: SelbstFBMonate
std::int16_t clsBerechnung::SelbstFBMonate()
{
    NochNichtGebaut();
}
