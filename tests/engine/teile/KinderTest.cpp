// The children values: counts over six months, the child allowance and the employer's
// childcare subsidy.

#include "PersonalTestBasis.h"

namespace {

using vb::Variant;

class PersonalKinderTest : public PersonalTestBasis {};

// Each row fills the same months into the allowance and the maintenance fields, so FB_6 and UH_6
// must agree; Jänner–Juli spans 7 months, Mai–Oktober is 10 − 5 = 5, and a text that is no month
// is month 0, so "bald"–Dezember counts while Jänner–"bald" does not.
TEST_F(PersonalKinderTest, KinderUeberSechsMonate)
{
    struct Fall {
        const char* von;
        const char* bis;
        std::int16_t zaehlt;
        const char* grund;
    } faelle[] = {
        {"Jänner", "Dezember", 1, "the whole year"},
        {"Jänner", "Juli", 1, "seven months"},
        {"Jänner", "Juni", 0, "six months are not more than six"},
        {"Mai", "Oktober", 0, "difference 5"},
        {"Jänner", "", 0, "no last month"},
        {"bald", "Dezember", 1, "a text that is no month name is month 0"},
        {"Jänner", "bald", 0, "... at either end"},
        {"jänner", "Dezember", 1, "letter case counts: month 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        Kinder(1);
        Fuelle(1, {{"FBVon", U(f.von)}, {"FBBis", U(f.bis)}, {"AlimVon", U(f.von)}, {"AlimBis", U(f.bis)}});
        EXPECT_EQ(b->KinderFB_6(), f.zaehlt);
        EXPECT_EQ(b->KinderUH_6(), f.zaehlt);
    }
}

TEST_F(PersonalKinderTest, NurKinderImBaumZaehlen)
{
    // Two children in the tree but three instances filled; UH_6 stays 0 because no maintenance
    // months are filled.
    Kinder(2);
    for (int i = 1; i <= 3; ++i)
        Fuelle(i, {{"FBVon", U("Jänner")}, {"FBBis", "Dezember"}});
    EXPECT_EQ(b->KinderFB_6(), 2) << "the value under |3 belongs to no child of the tree";
    EXPECT_EQ(b->KinderUH_6(), 0);
    // Read by name, the count must keep the Integer type.
    EXPECT_EQ(Mitglied("KinderFB_6").type(), vb::VarType::Integer);
}

// Rows: the box for the full amount gives 220 and the split box 132, so two children give 352;
// with both boxes ticked only 220 counts; maintenance gives 132 only with AlimBezahlt ticked; a
// stored number 1 counts like the text "1".
TEST_F(PersonalKinderTest, Kinderfreibetrag)
{
    struct Kind {
        Variant allein, stpfl, alimente, bezahlt;
    };
    struct Fall {
        std::vector<Kind> kinder;
        double erwartet;
        const char* grund;
    } faelle[] = {
        {{{"1", "0", "0", "0"}, {"0", "1", "0", "0"}}, 352, "full and split: 220 + 132"},
        {{{"1", "1", "0", "0"}}, 220, "both boxes: the full one"},
        {{{"0", "0", "1", "1"}}, 132, "maintenance paid"},
        {{{"0", "0", "1", "0"}}, 0, "maintenance not paid"},
        {{{Variant(1), Variant(), Variant(), Variant()}}, 220, "a stored number 1 counts"},
        {{{"0", "0", "0", "0"}, {Variant(), Variant(), Variant(), Variant()}}, 0, "nothing claimed"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Neustart();
        Kinder(static_cast<int>(f.kinder.size()));
        for (std::size_t i = 0; i < f.kinder.size(); ++i) {
            const Kind& k = f.kinder[i];
            Fuelle(static_cast<int>(i + 1), {{"NameKind", "Kind"},
                                             {"KinderFreiBAllein", k.allein},
                                             {"KinderFreiBStpfl", k.stpfl},
                                             {"AlimenteKFBCheck", k.alimente},
                                             {"AlimBezahlt", k.bezahlt}});
        }
        EXPECT_DOUBLE_EQ(b->Kinderfreibetrag(), f.erwartet);
    }
}

TEST_F(PersonalKinderTest, ArbeitgeberzuschussZurKinderbetreuungWirdGespeichert)
{
    Kinder(2);
    // 300 + 200.50 (the text with a decimal comma) + 100 for the partner = 600.5, and the call
    // also stores it in AGBeitrKindBetreuung.
    Setze("KindAGZuschuss", 1, 300.0);
    Setze("KindAGZuschuss", 2, "200,50");
    Setze("Kep_KiBetAG", "100");
    EXPECT_DOUBLE_EQ(b->Berechne_AGBeitrKindBetreuung(), 600.5);
    EXPECT_DOUBLE_EQ(b->AGBeitrKindBetreuung, 600.5);
    // A partner text that is no number counts 0, leaving 500.5.
    Setze("Kep_KiBetAG", "keiner");
    EXPECT_DOUBLE_EQ(b->Berechne_AGBeitrKindBetreuung(), 500.5);
    EXPECT_DOUBLE_EQ(b->AGBeitrKindBetreuung, 500.5) << "written anew on every call";
}

}  // namespace
