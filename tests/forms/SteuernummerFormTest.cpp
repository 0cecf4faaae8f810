// The VAT returns' tax number on the forms as people type it into its two fields on the masks.

#include "BuildFixture.h"

namespace {

using std::nullopt;

#define MIT_AMT "03 345/6781"

// The VAT returns keep the number in two fields. Whole in the first, whole in both, or in its two
// parts (as the proposal from the income-tax data fills them): the same parts and page headers
// on U30, U1 and U31. Typed with the office in front, the headers keep the office, so that an
// export still compares it with the chosen one.
struct UStNrWeise {
    const char* name;
    const char* erster;
    const char* zweiter;
    const char* kopf;   // the page headers' text
};

class UStNrEingabe : public FormBuild, public ::testing::WithParamInterface<UStNrWeise> {};

TEST_P(UStNrEingabe, SamePartsAndHeadersOnEveryVatForm)
{
    const UStNrWeise& w = GetParam();
    Store(QStringLiteral("UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=%1\nUStNr2=%2\nU30UeberAntrag=1\n")
              .arg(QString::fromUtf8(w.erster), QString::fromUtf8(w.zweiter)));
    Build();
    const QString kopf = QString::fromUtf8(w.kopf);
    const std::pair<long, const char*> teile[] = {{20, "STNR1"}, {18, "Steuernummer1"}};
    for (const auto& [form, box] : teile) {
        EXPECT_EQ(Box(form, box), T("345")) << box;
    }
    EXPECT_EQ(Box(20, "STNR2"), T("6781"));
    EXPECT_EQ(Box(18, "Steuernummer2"), T("6781"));
    EXPECT_EQ(Box(20, "STNRNEU"), nullopt);
    for (const char* box : {"SteuernummerSeite2", "SteuernummerSeite3", "SteuernummerSeite4"})
        EXPECT_EQ(Box(20, box), kopf) << "U30 " << box;
    for (const char* box : {"SteuernummerSeite1", "SteuernummerSeite2", "SteuernummerSeite3"})
        EXPECT_EQ(Box(18, box), kopf) << "U1 " << box;
    EXPECT_EQ(Box(21, "UStNr"), kopf) << "U31";
}

INSTANTIATE_TEST_SUITE_P(
    Weisen, UStNrEingabe,
    ::testing::Values(UStNrWeise{"WholeInTheFirst", "345/6781", "", "3456781"},
                      UStNrWeise{"WholeInBoth", "345/6781", "345/6781", "3456781"},
                      UStNrWeise{"TwoParts", "345", "6781", "3456781"},
                      UStNrWeise{"DigitsOnlyInBoth", "3456781", "3456781", "3456781"},
                      UStNrWeise{"OfficeInFront", MIT_AMT, "", "03 3456781"},
                      UStNrWeise{"OfficeInFrontInBoth", MIT_AMT, MIT_AMT, "03 3456781"}),
    [](const ::testing::TestParamInfo<UStNrWeise>& i) { return std::string(i.param.name); });

}  // namespace
