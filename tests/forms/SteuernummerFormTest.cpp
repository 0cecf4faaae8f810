// Tax numbers on the forms as people type them on the masks: with the office in front of the
// number, and the VAT returns' number in its two fields however the user filled them.

#include "BuildFixture.h"

namespace {

using std::nullopt;

#define MIT_AMT "03 345/6781"
// One participation, for annex E11.
#define BETEILIGUNG "BetEinkGeName|1=Huber OG\nBetEKArt|1=Beteiligungseinkünfte Gewerbebetrieb\nBetEinkGe|1=100\n"

// Each form that shows the number's two parts reads them through the one parse of a typed tax
// number: a routine that cut the text by characters again would put the office's digits (and
// the blank) into the first part.
using Fall = BoxFall;
class MitFinanzamt : public BoxFaelle {};

TEST_P(MitFinanzamt, TheNumbersPartsWithoutTheOffice)
{
    Pruefe();
}

INSTANTIATE_TEST_SUITE_P(
    Formulare, MitFinanzamt,
    ::testing::Values(
        Fall{"E6, first part", "E6FAAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nE6Steuernummer=" MIT_AMT, 27,
             "Steuernummer1", T("345")},
        Fall{"E6, second part", "E6FAAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nE6Steuernummer=" MIT_AMT, 27,
             "Steuernummer2", T("6781")},
        Fall{"K1, first part", "K1FaAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nK1Steuernummer=" MIT_AMT, 47,
             "Steuernummer1", T("345")},
        Fall{"K1, second part", "K1FaAdresse=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nK1Steuernummer=" MIT_AMT, 47,
             "Steuernummer2", T("6781")},
        Fall{"U1, first part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 18, "Steuernummer1",
             T("345")},
        Fall{"U1, second part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 18, "Steuernummer2",
             T("6781")},
        Fall{"U30, first part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 20, "STNR1", T("345")},
        Fall{"U30, second part", "UFA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nUStNr=" MIT_AMT, 20, "STNR2", T("6781")},
        Fall{"E11, first part", BETEILIGUNG "FA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nStNr=" MIT_AMT, 11001,
             "Steuernummer1", T("345")},
        Fall{"E11, second part", BETEILIGUNG "FA=03 - Wien 3/6/7/11/15 Schwechat Gerasdorf\nStNr=" MIT_AMT, 11001,
             "Steuernummer2", T("6781")}));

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
