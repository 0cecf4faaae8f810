// The path helpers and the Schilling/euro conversions.

#include "modVonPallik.h"

#include <gtest/gtest.h>

namespace {

TEST(Pfade, AddBackslashJoinPathAndCutAtNul)
{
    EXPECT_EQ(modVonPallik::AddBackslash(QStringLiteral("/daten")), QStringLiteral("/daten/"));
    EXPECT_EQ(modVonPallik::AddBackslash(QStringLiteral("/daten/")), QStringLiteral("/daten/"));
    EXPECT_EQ(modVonPallik::AddBackslash(QString()), QStringLiteral("/"));
    EXPECT_EQ(modVonPallik::JoinPath(QStringLiteral("/prog"), QStringLiteral("start.html")),
              QStringLiteral("/prog/start.html"));
    EXPECT_EQ(modVonPallik::JoinPath(QStringLiteral("/prog/"), QStringLiteral("start.html")),
              QStringLiteral("/prog/start.html"));
    EXPECT_EQ(modVonPallik::CutAtNul(QStringLiteral("ohne Ende")), QString());
    EXPECT_EQ(modVonPallik::CutAtNul(QStringLiteral("Service Pack 1") + QChar(0) + QStringLiteral("xyz")),
              QStringLiteral("Service Pack 1"));
}

struct Umrechnung {
    bool inSchilling;
    double wert;
    int stellen;
    double erwartet;
};

class Umrechnungen : public ::testing::TestWithParam<Umrechnung> {};

TEST_P(Umrechnungen, RoundHalfToEvenByTheDecimalValue)
{
    const Umrechnung& u = GetParam();
    const double r = u.inSchilling ? modVonPallik::EuroToSchilling(u.wert, u.stellen)
                                   : modVonPallik::SchillingToEuro(u.wert, u.stellen);
    EXPECT_DOUBLE_EQ(r, u.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Umrechnungen,
                         ::testing::Values(Umrechnung{true, 100, 6, 1376.03}, Umrechnung{false, 1000, 2, 72.67},
                                           Umrechnung{false, 13.7603, 6, 1},
                                           Umrechnung{false, 1376.03, 6, 100},
                                           // 0,125 € are 1,7200375 S: the half goes up to the even 8
                                           Umrechnung{true, 0.125, 6, 1.720038},
                                           // 20,64045 S: the even 4 stays (away from zero would give 20,6405)
                                           Umrechnung{true, 1.5, 4, 20.6404},
                                           // 0,5 × 13,7603 = 6,88015: half to even at 4 places
                                           Umrechnung{true, 0.5, 4, 6.8802},
                                           Umrechnung{true, -100, 2, -1376.03}));

}  // namespace
