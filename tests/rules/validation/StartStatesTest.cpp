// The states of a new client and the program start, and the section 11a question.

#include "LoadStateTables.h"
#include "MaskData.h"
#include "Prompt.h"
#include "StartStates.h"
#include "StartUp.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using vb::Variant;

class StartStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    static bool Aktiv(const QString& key)
    {
        const Variant v = modDaten::FelderAktiv.Item(key);
        return v.isString() ? v.stringValue() == QLatin1String("1") : vb::AmountOrZero(v) == 1.0;
    }

    prompt::ScriptedPrompt prompts;
};

const QSet<QString> kOffen = {"PersStaatanderer", "UCheckStaat", "TbBetrag", "TbAusgleichsquote"};

// Starting the program leaves the four keys enabled and the other 126 of the new client's table
// disabled; a control the table does not name keeps the state loading the masks gave it.
TEST_F(StartStates, StartingDisablesTheDependentFields)
{
    ASSERT_TRUE(modMain::StartModel());
    int offen = 0, gesperrt = 0;
    QSet<QString> genannt;
    for (const auto& z : modValidation::tabellen::StartZustaende()) {
        const QString key = z.key.toString();
        genannt.insert(key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(Aktiv(key), kOffen.contains(key));
        (Aktiv(key) ? offen : gesperrt)++;
    }
    EXPECT_EQ(offen, 4);
    EXPECT_EQ(gesperrt, 126);
    // The start's two locks: an empty client's turnover keeps both standard-taxation boxes open,
    // and without a credit box the second income field is closed.
    EXPECT_TRUE(Aktiv(QStringLiteral("URegelbest")));
    EXPECT_TRUE(Aktiv(QStringLiteral("URegelbesteuerung")));
    EXPECT_FALSE(Aktiv(QStringLiteral("UnbStpflEK2")));
    // Controls the table does not name, nor the two locks, stay enabled.
    for (const char* key : {"Namestpfl", "FBStPfl", "Eheg", "ZBinAllein"})
        EXPECT_TRUE(Aktiv(QString::fromUtf8(key))) << key;
}

// A new client starts the same way, whatever the previous one had opened.
TEST_F(StartStates, ANewClientStartsFromTheTable)
{
    ASSERT_TRUE(modMain::StartModel());
    for (const QString& k : modDaten::FelderAktiv.Keys())
        modDaten::FelderAktiv.SetItem(k, Variant(QStringLiteral("1")));
    modValidation::DisableDependentFields();
    EXPECT_FALSE(Aktiv(QStringLiteral("KZ775")));
    EXPECT_FALSE(Aktiv(QStringLiteral("HabeEinkSAEABelege")));
    EXPECT_TRUE(Aktiv(QStringLiteral("TbBetrag")));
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
    ASSERT_TRUE(modMain::StartModel());
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    f.P11aNVerStBetragJ1 = Variant(QStringLiteral("60"));
    f.P11aNVerStBetragJ3 = Variant(QStringLiteral("40"));
    f.KZ794 = Variant(QString::fromUtf8(c.kz794));
    f.KZ795 = Variant(QString::fromUtf8(c.kz795));
    f.P11aGewinnCheck = c.gewinn;
    f.P11aVerlustCheck = c.verlust;
    modDaten::LadeVorgang = c.laden;
    if (c.answer != 0)
        prompts.AnswerMsgBox(c.answer);
    modValidation::AskOverwriteKZ794();
    modDaten::LadeVorgang = false;
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), c.answer != 0 ? 1 : 0);
    if (c.answer != 0) {
        EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Wollen Sie die Werte in KZ795 bzw. KZ794 überschreiben?"));
        EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo);
        EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Pellinor 2015"));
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
