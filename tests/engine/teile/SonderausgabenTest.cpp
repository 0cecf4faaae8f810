// Special expenses of the common ceiling: quarter, raised ceilings, flat amount and phase-out.

#include "AbzuegeTestBasis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using vb::Variant;
using namespace abzuege_test;

namespace {

// One row of the parametrised table: the typed entries, how many children draw family allowance
// all year, the total income written straight onto the engine, and three expectations: the step's
// return value, KatalogSonderausgabenVorES and Topfsonderausgaben.
struct SonderFall {
    const char* grund;
    std::vector<Eingabe> eingaben;
    int kinder;           // children with family allowance the whole year
    double einkommen;     // GesamtbEink of the pass
    double vorES;         // KatalogSonderausgabenVorES
    double topf;          // Topfsonderausgaben
    double ergebnis;
};

// GoogleTest prints a parameter through this operator when a case fails, so the report names the
// case's reason rather than a dump of the struct.
std::ostream& operator<<(std::ostream& os, const SonderFall& f)
{
    return os << f.grund;
}

class SonderausgabenTest : public AbzuegeTestBasis, public ::testing::WithParamInterface<SonderFall> {
protected:
    // The child mask has to exist with f.kinder instances before its keys "|1" to "|n" can be
    // filled. Each child runs from Jänner to Dezember. The income goes onto the engine directly
    // rather than through a field, so the step reads it as given.
    double Rechne(const SonderFall& f)
    {
        Maske(QStringLiteral("Kind"), {"FBVon", "FBBis"}, f.kinder);
        for (int i = 1; i <= f.kinder; ++i)
            Fuelle({{"FBVon", Variant(T("Jänner"))}, {"FBBis", Variant("Dezember")}}, QStringLiteral("|%1").arg(i));
        Fuelle(f.eingaben);
        b->GesamtbEink = f.einkommen;
        return Sonderausgaben(*b);
    }
    // The step is protected: the official sequence is its only caller.
    struct Zugang : clsBerechnung {
        // A class derived from clsBerechnung may name the protected member, so the member pointer
        // is formed here and then applied to any clsBerechnung object.
        static double Rufe(clsBerechnung& b) { return (b.*(&Zugang::SonderausgabenGesamt))(); }
    };
    static double Sonderausgaben(clsBerechnung& b) { return Zugang::Rufe(b); }
};

// Besides the return value, the two members are checked: the quarter after the ceiling and before
// the phase-out, and the whole amount that goes into the common ceiling.
TEST_P(SonderausgabenTest, Topf)
{
    const SonderFall& f = GetParam();
    EXPECT_DOUBLE_EQ(Rechne(f), f.ergebnis);
    EXPECT_DOUBLE_EQ(b->KatalogSonderausgabenVorES, f.vorES);
    EXPECT_DOUBLE_EQ(b->Topfsonderausgaben, f.topf);
}

// In these expectations, 4,000 gives a quarter of 1,000, which stops at 730. With a sole earner
// the quarter of 4,000 stays 1,000, below 1,460. Halfway between the limits, at 48,200 between
// 36,400 and 60,000, the result is 60 + (730 − 60) / 2 = 395. The partner edition's 2,000 yields a
// quarter of 500 but adds nothing to Topfsonderausgaben.
const SonderFall SonderFaelle[] = {
    {"no special expenses: the flat amount", {}, 0, 20000, 60, 0, 60},
    {"a quarter of 100 is raised to the flat amount", {{"VersHoeherV", Variant("100")}}, 0, 20000, 60, 100, 60},
    {"4,000 are limited to the ceiling quarter 730", {{"VersHoeherV", Variant("4000")}}, 0, 20000, 730, 4000, 730},
    {"a sole earner's ceiling quarter is 1,460", {{"VersHoeherV", Variant("4000")}, {"AVAB", Variant(true)}}, 1, 20000,
     1000, 4000, 1000},
    {"a single parent's too", {{"VersHoeherV", Variant("8000")}, {"AEAB", Variant(true)}}, 0, 20000, 1460, 8000, 1460},
    {"three children and the raise claimed: 1,825",
     {{"VersHoeherV", Variant("10000")}, {"AVAB", Variant(true)}, {"SA3Kind", Variant(true)}}, 3, 20000, 1825, 10000,
     1825},
    {"three children without the claim: no raise", {{"VersHoeherV", Variant("10000")}, {"AVAB", Variant(true)}}, 3, 20000,
     1460, 10000, 1460},
    {"the partner edition's raise", {{"VersHoeherV", Variant("10000")}, {"Kep_SA3Kind", Variant(true)}}, 0, 20000, 1095,
     10000, 1095},
    {"the partner edition's amount counts for the quarter only", {{"Kep_SondAGSumme", Variant("2000")}}, 0, 20000, 500, 0,
     500},
    {"at the lower limit nothing is phased out", {{"VersHoeherV", Variant("4000")}}, 0, 36400, 730, 4000, 730},
    {"halfway between the limits", {{"VersHoeherV", Variant("4000")}}, 0, 48200, 730, 4000, 395},
    {"at the upper limit: the flat amount", {{"VersHoeherV", Variant("4000")}}, 0, 60000, 730, 4000, 60},
    {"above the upper limit: the flat amount", {{"VersHoeherV", Variant("4000")}}, 0, 90000, 730, 4000, 60},
    {"a text that is no number counts 0", {{"Kep_SondAGSumme", Variant("viel")}}, 0, 20000, 60, 0, 60},
};

// Each row becomes its own test, named by its index under the prefix Faelle.
INSTANTIATE_TEST_SUITE_P(Faelle, SonderausgabenTest, ::testing::ValuesIn(SonderFaelle));

}  // namespace
