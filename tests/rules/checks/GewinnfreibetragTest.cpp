// The checks of the profit allowance.

#include "PruefTestBasis.h"

#include <gtest/gtest.h>

using vb::Variant;
using namespace pruef_test;

namespace {

const char* const kNurGewinn = "Ein Grundfreibetrag steht nur bei einem steuerlichen Gewinn zu. Bitte korrigieren Sie Ihre "
                               "Eingabe.";
const char* const kSumme = "Die Summe der zugeteilten Grundfreibeträge (KZ 9221) darf höchstens 3.900,- betragen. Bitte "
                           "korrigieren Sie Ihre Eingabe.";
const char* const kGrund = "Der Grundfreibetrag darf höchstens 3.900,- betragen. Bitte korrigieren Sie Ihre Eingabe.";
const char* const k13 = "Der Gewinnfreibetrag (Grundfreibetrag und investitionsbedingter Gewinnfreibetrag) darf insgesamt "
                        "höchstens 13% des (vorläufigen) steuerlichen Gewinns (ohne allfälligen Veräußerungsgewinn im Sinne "
                        "des § 24 EStG) betragen. Bitte korrigieren Sie Ihre Eingabe.";
const char* const kInvestitionen = "Die Investitionen übersteigen den Betrag von , 45.350,-. Bitte korrigieren Sie Ihre "
                                   "Eingabe.";
const char* const kAlleInvestitionen = "Die Summe aller Investitionen in den betrieblichen Einkünften übersteigen den Betrag "
                                       "von , 45.350,-. Bitte korrigieren Sie Ihre Eingabe.";

class GewinnFBTest : public PruefTest {
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        Maske("Betrieb", {"KZ9040", "KZ9221", "KZ9227", "KZ9229", "KZ9221Automat", "KZ9234"}, 2);
        Maske("E1cSonst", {"KZ9221VP"}, 2);
    }
    // The revenue (code 9040) that leaves the business a profit of g after the allowances entered
    // so far: the allowances of the business (9221, 9227, 9229 less 9234) are part of its profit.
    // The automatic allowance (9221Automat) is stored when a claim is entered and refreshed by a
    // run; the routines read it as stored: entered before the revenue, it is 0.
    void Gewinn(const char* key, double g)
    {
        const QString k = QString::fromLatin1(key);
        Setze(QStringLiteral("KZ9040"), k, Variant(g - clsBerechnung::V2D(ef->ZZZ_FBGewSumme(k))));
    }
};

TEST_F(GewinnFBTest, BaseAllowanceAndThirteenPercent)
{
    struct Fall {
        const char* grund;
        const char* fb;
        double gewinn;
        std::vector<Meldung> erwartet;
    } faelle[] = {
        {"allowance with a loss", "500", -1, {{"StMwRe|1", 0, T(kNurGewinn)}}},
        {"profit 0", "500", 0, {}},
        {"13 % of 7.000 is 910", "1000", 6000, {{"StMwRe|1", 0, T(k13)}}},
        {"13 % of 8.000 is 1.040", "1000", 7000, {}},
        {"above the maximum", "4000", 40000, {{"StMwRe|1", 0, T(kSumme)}, {"StMwRe|1", 0, T(kGrund)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        Leeren();
        Setze("KZ9040", "|1", Variant());
        Setze("KZ9221", "|1", Variant(f.fb));
        Gewinn("|1", f.gewinn);
        modPlausible::Check_StMwRe("|1");
        EXPECT_EQ(Meldungen(), f.erwartet);
    }
}

TEST_F(GewinnFBTest, SumOfBaseAllowancesForEveryBusiness)
{
    Setze("KZ9221", "|1", Variant("2000"));
    Setze("KZ9221", "|2", Variant("2000"));
    Gewinn("|1", 100000);
    Gewinn("|2", 100000);
    modPlausible::Check_StMwRe("|1");
    modPlausible::Check_StMwRe("|2");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"StMwRe|1", 0, T(kSumme)}, {"StMwRe|2", 0, T(kSumme)}}));
}

TEST_F(GewinnFBTest, Investments)
{
    Gewinn("|1", 1000000);
    Fuelle({{"KZ9227", Variant("40000")}, {"KZ9229", Variant("5351")}}, "|1");
    modPlausible::Check_StMwRe("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"StMwRe|1", 0, T(kInvestitionen)}, {"StMwRe|1", 0, T(kAlleInvestitionen)}}));

    // Over all businesses, with the allowances of the other mask.
    Leeren();
    Setze("KZ9229", "|1", Variant("5000"));
    Setze("KZ9227", "|2", Variant("300"));
    Setze("KZ9221VP", "|2", Variant("100"));
    modPlausible::Check_StMwRe("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"StMwRe|1", 0, T(kAlleInvestitionen)}}));

    // 13 % of the profit less the allowances already claimed.
    Leeren();
    Fuelle({{"KZ9227", Variant()}, {"KZ9229", Variant()}}, "|1");
    // The allowance sum of the business is 4.000 − 1.000: 13 % of 7.000 is 910.
    Fuelle({{"KZ9227", Variant("1000")}, {"KZ9221VP", Variant()}, {"KZ9234", Variant("4000")}}, "|2");
    Gewinn("|2", 10000);
    modPlausible::Check_StMwRe("|2");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"StMwRe|2", 0, T(k13)}}));
}

TEST_F(GewinnFBTest, AllowanceOnTheOtherMaskReportedTwice)
{
    Setze("KZ9221VP", "|1", Variant("4000"));
    Gewinn("|1", 100000);
    modPlausible::Check_StMwRe("|1");
    modPlausible::Check_E1cSonst("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"StMwRe|1", 0, T(kSumme)},
                                                 {"StMwRe|1", 0, T(kGrund)},
                                                 {"E1cSonst|1", 0, T(kGrund)},
                                                 {"E1cSonst|1", 0, T(kGrund)}}));
    // The sum less the allowances of the last run.
    Leeren();
    Setze("KZ9221VP", "|1", Variant("3000"));
    Setze("KZ9221VP", "|2", Variant("3000"));
    modPlausible::Check_E1cSonst("|1");
    EXPECT_EQ(Texte(), QStringList{T(kGrund)});
    Leeren();
    engine->GewinnFBGW = 2200;
    modPlausible::Check_E1cSonst("|1");
    EXPECT_TRUE(Meldungen().empty());
    Gewinn("|1", 10000);
    modPlausible::Check_E1cSonst("|1");
    EXPECT_EQ(Meldungen(), (std::vector<Meldung>{{"E1cSonst|1", 0, T(k13)}}));
}

}  // namespace
