// The boxes 9690 and 9700 of a farm taxed at a flat rate follow its total unit value and the
// social-insurance option after any of their inputs changed.

#include "RulesFixture.h"

using vb::Variant;

namespace {

struct Fall {
    const char* option;    // OptionSVBauernJa
    const char* kz9610;    // the unit value (KZ9620 and KZ9630 stay empty)
    const char* antrTP;
    const char* kz9640;
    const char* kz9690;
    const char* kz9700;
};

class EinheitswertTest : public RulesProgram, public ::testing::WithParamInterface<Fall> {};

TEST_P(EinheitswertTest, TheBoxesFollowTheTotalUnitValueAfterAnAmountOrABoxChanged)
{
    const Fall& f = GetParam();
    const Variant k(QStringLiteral("|1"));
    Ef().OptionSVBauernJa.SetValue(Variant(QString::fromLatin1(f.option)), k);
    Ef().KZ9610.SetValue(Variant(QString::fromLatin1(f.kz9610)), k);
    Ef().ANTR_TP.SetValue(Variant(QString::fromLatin1(f.antrTP)), k);
    Ef().KZ9640.SetValue(Variant(QString::fromLatin1(f.kz9640)), k);
    // An amount stored by a text box, and a box changed by a click, both reach the lock.
    modValidation::BetragGespeichert(QStringLiteral("KZ9610|1"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9690|1")), QString::fromLatin1(f.kz9690));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9700|1")), QString::fromLatin1(f.kz9700));
    modDaten::FelderAktiv.RemoveAll();
    modValidation::ValidateField(QStringLiteral("OptionSVBauernJa|1"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9690|1")), QString::fromLatin1(f.kz9690));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9700|1")), QString::fromLatin1(f.kz9700));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinheitswertTest,
    ::testing::Values(Fall{"0", "50.000,00", "1", "", "1", "1"}, Fall{"0", "50.000,00", "0", "12.000,00", "0", "1"},
                      Fall{"0", "50.000,00", "0", "11.000,00", "0", "0"}, Fall{"0", "100.000,00", "0", "", "0", "0"},
                      Fall{"0", "100.000,01", "0", "", "1", "1"}, Fall{"", "50.000,00", "0", "", "1", "1"},
                      Fall{"1", "50.000,00", "0", "", "1", "1"}));

}  // namespace
