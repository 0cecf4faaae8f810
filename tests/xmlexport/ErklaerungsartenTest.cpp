// What the web service is told of a file by its form number, and the connection test.

#include "Erklaerungsarten.h"
#include "Exportbefehle.h"
#include "modUpdate.h"

#include <gtest/gtest.h>

namespace {

struct Art {
    long formular;
    const char* art;
    const char* formName;
    const char* schema;   // of the return the form number stands for; "" none
};

class ErklaerungsartTest : public ::testing::TestWithParam<Art> {};

TEST_P(ErklaerungsartTest, FollowsTheKindTable)
{
    const Art& a = GetParam();
    const xmlexport::Erklaerungsart e = xmlexport::ErklaerungsartZu(a.formular);
    EXPECT_EQ(e.Art, QString::fromLatin1(a.art)) << a.formular;
    EXPECT_EQ(e.FormName, QString::fromLatin1(a.formName)) << a.formular;
    EXPECT_FALSE(e.Art.isNull()) << "an empty text, as the upload passes it on";
    const xmlexport::Exportbefehl* b = xmlexport::ExportbefehlDerNummer(a.formular);
    EXPECT_EQ(b ? b->Schema : QString(), QString::fromLatin1(a.schema)) << a.formular;
}

INSTANTIATE_TEST_SUITE_P(
    Formnummern, ErklaerungsartTest,
    ::testing::Values(Art{1, "L1", "L1", "L1"}, Art{7, "JAHR_ERKL", "JAHR_ERKL", "E1"},
                      Art{18, "JAHR_ERKL", "JAHR_ERKL", "U1"}, Art{20, "U30", "U30", "U30"},
                      Art{21, "SB", "U31", "U31"}, Art{22, "", "", "AS30"}, Art{23, "", "", "AS31"},
                      Art{24, "", "", "AS32"}, Art{26, "", "", "Verf60"}, Art{27, "JAHR_ERKL", "JAHR_ERKL", "E6"},
                      Art{47, "JAHR_ERKL", "JAHR_ERKL", "K1"},
                      // Annexes go inside their return's file: no export writes a file of theirs.
                      Art{11, "", "", ""}, Art{44, "", "", ""}, Art{45, "", "", ""}, Art{51, "", "", ""},
                      Art{12, "", "", ""}, Art{0, "", "", ""}, Art{52, "", "", ""}));

// A return's code names its form; a kind its first form; letter case does not count.
TEST(FormNrZu, ACodeBeforeAKind)
{
    const std::pair<const char*, long> faelle[] = {
        {"L1", 1},  {"u31", 21}, {"SB", 21}, {"E1", 7},  {"JAHR_ERKL", 7}, {"K1", 47},
        {"AS30", 22}, {"U30", 20}, {"E6", 27}, {"", 0}, {"X9", 0},
    };
    for (const auto& [text, nr] : faelle)
        EXPECT_EQ(xmlexport::FormNrZu(QString::fromLatin1(text)), nr) << text;
}

// Only a network the system reports as disconnected is offline; without any report the
// program assumes a connection.
TEST(IsOffline, OnlyADisconnectedNetworkIsOffline)
{
    using R = QNetworkInformation::Reachability;
    EXPECT_FALSE(modUpdate::IstOffline(std::nullopt));
    EXPECT_FALSE(modUpdate::IstOffline(R::Unknown));
    EXPECT_TRUE(modUpdate::IstOffline(R::Disconnected));
    EXPECT_FALSE(modUpdate::IstOffline(R::Local));
    EXPECT_FALSE(modUpdate::IstOffline(R::Site));
    EXPECT_FALSE(modUpdate::IstOffline(R::Online));
}

}  // namespace
