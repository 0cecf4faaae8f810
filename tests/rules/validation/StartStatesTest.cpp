// The states of a new client and the program start, and the section 11a question.

#include "CalcFixture.h"
#include "LoadStateTables.h"
#include "MaskData.h"
#include "Prompt.h"
#include "RuleOps.h"
#include "StartStates.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using vb::Variant;

// The program as it starts (the start sequence of the model, the shipped masks).
using StartStates = CalcProgram;
using modValidation::IstAktiv;

const QSet<QString> kOffen = {"PersStaatanderer", "UCheckStaat", "TbBetrag", "TbAusgleichsquote"};

// Starting the program leaves the four keys enabled and the other 126 of the new client's table
// disabled; a control the table does not name keeps the state loading the masks gave it.
TEST_F(StartStates, StartingDisablesTheDependentFields)
{
    int offen = 0, gesperrt = 0;
    for (const auto& z : modValidation::tabellen::StartZustaende()) {
        const QString key = z.key.toString();
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(IstAktiv(key), kOffen.contains(key));
        (IstAktiv(key) ? offen : gesperrt)++;
    }
    EXPECT_EQ(offen, 4);
    EXPECT_EQ(gesperrt, 126);
    // The start's two locks: an empty client's turnover keeps both standard-taxation boxes open,
    // and without a credit box the second income field is closed.
    EXPECT_TRUE(IstAktiv(QStringLiteral("URegelbest")));
    EXPECT_TRUE(IstAktiv(QStringLiteral("URegelbesteuerung")));
    EXPECT_FALSE(IstAktiv(QStringLiteral("UnbStpflEK2")));
    // Controls the table does not name, nor the two locks, stay enabled.
    for (const char* key : {"Namestpfl", "FBStPfl", "Eheg", "ZBinAllein"})
        EXPECT_TRUE(IstAktiv(QString::fromUtf8(key))) << key;
}

// A new client starts the same way, whatever the previous one had opened.
TEST_F(StartStates, ANewClientStartsFromTheTable)
{
    for (const QString& k : modDaten::FelderAktiv.Keys())
        modDaten::FelderAktiv.SetItem(k, Variant(QStringLiteral("1")));
    modValidation::DisableDependentFields();
    EXPECT_FALSE(IstAktiv(QStringLiteral("KZ775")));
    EXPECT_FALSE(IstAktiv(QStringLiteral("HabeEinkSAEABelege")));
    EXPECT_TRUE(IstAktiv(QStringLiteral("TbBetrag")));
    // The value of a field is never touched.
    EXPECT_TRUE(modDaten::AktuelleEingabefelder().KZ775.isEmpty());
}

struct AskCase {
    const char* name;
    const char* kz794;
    const char* kz795;
    bool gewinn, verlust, laden;
    int answer;               // 0: no question expected
    const char* expected794;
    const char* expected795;
};

class AskOverwrite : public StartStates, public ::testing::WithParamInterface<AskCase> {};

// The yearly amounts are 100 in total: the profit code gets 100,00, the loss code twice that.
TEST_P(AskOverwrite, AsksAndFillsTheCodes)
{
    const AskCase& c = GetParam();
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    f.P11aNVerStBetragJ1 = Variant(QStringLiteral("60"));
    f.P11aNVerStBetragJ3 = Variant(QStringLiteral("40"));
    f.KZ794 = Variant(QString::fromUtf8(c.kz794));
    f.KZ795 = Variant(QString::fromUtf8(c.kz795));
    f.P11aGewinnCheck = c.gewinn;
    f.P11aVerlustCheck = c.verlust;
    modDaten::LadeVorgang = c.laden;
    if (c.answer != 0)
        prompts_.AnswerMsgBox(c.answer);
    modValidation::AskOverwriteKZ794();
    modDaten::LadeVorgang = false;
    ASSERT_EQ(prompts_.count(QStringLiteral("MsgBox")), c.answer != 0 ? 1 : 0);
    if (c.answer != 0) {
        EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Wollen Sie die Werte in KZ795 bzw. KZ794 überschreiben?"));
        EXPECT_EQ(prompts_.asked()[0].style, prompt::vbYesNo);
        EXPECT_EQ(prompts_.asked()[0].title, QStringLiteral("Pellinor 2015"));
    }
    EXPECT_EQ(vb::TextOf(f.KZ794), QString::fromUtf8(c.expected794));
    EXPECT_EQ(vb::TextOf(f.KZ795), QString::fromUtf8(c.expected795));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AskOverwrite,
    ::testing::Values(AskCase{"BothEmpty", "", "", true, true, false, 0, "", ""},
                      AskCase{"BothZeroTexts", "0", "0,00", true, true, false, 0, "0", "0,00"},
                      AskCase{"No", "5", "7", true, true, false, prompt::vbNo, "5", "7"},
                      AskCase{"YesLossOnly", "5", "7", false, true, false, prompt::vbYes, "5", "200,00"},
                      AskCase{"YesProfitOnly", "", "7", true, false, false, prompt::vbYes, "100,00", "7"},
                      AskCase{"NotAmountsCountZero", "abc", "", true, true, false, 0, "abc", ""},
                      // Reading a client file asks nothing and keeps the stored codes.
                      AskCase{"WhileLoading", "5", "7", true, true, true, 0, "5", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
