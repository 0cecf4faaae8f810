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
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using vb::Variant;

// The program as it starts (the start sequence of the model, the shipped masks).
using StartStates = CalcProgram;
using modValidation::IstAktiv;

const QSet<QString> kOffen = {"PersStaatanderer", "UCheckStaat", "TbBetrag", "TbAusgleichsquote"};

// The controls a new client starts with, in the order they are set: the four above enabled, the
// other 126 disabled.
const QStringList kStartListe = {
    "E6KZ9010", "E6KZ9020", "KZ805", "KZ806", "K1KZ805", "SteBemMaskInfolabel3", "kEinkEheg", "hEinkEheg",
    "EinkEheg", "AVAB", "AVABEheg", "AEAB", "ERH_PAB", "SA3Kind", "MehrkindzuB", "MehrkindzuE", "TitelEheg",
    "VornameEheg", "NameEheg", "SVNrEheg", "PartnerGebDatum2", "StNrEheg", "FAEheg", "BerufEheg",
    "FBStPflMonate", "famstandseit", "BankKonto", "BankLZ", "Bankverb", "PersStaatanderer",
    "PersStaatandererAngabe", "OptionStPflichtUnbeschr", "UCheckStaat", "UCheckStaatAngabe", "KZ780", "KZ917",
    "KZ918", "KZ919", "KZ500", "KZ784", "KZ502", "KZ782", "KZ501", "HabeEinkLfEABelegeNetto",
    "EinkLfEARechnungTitel", "KZ311", "KZ312", "KZ315", "EinkSaEARechnungTitel", "HabeEinkSAEABelege",
    "HabeEinkSaEABelegeNetto", "KZ321", "KZ322", "KZ316", "SumPosEink", "EinkGwEARechnungTitel",
    "HabeEinkGWEABelege", "HabeEinkGwEABelegeNetto", "KZ327", "KZ328", "KZ317", "KZ9010", "KZ9020",
    "BetriebKZ9010", "BetriebKZ9020", "TbAufGrundText", "TbBetrag", "TbAusgleichsquote", "HabeEheBehinderung",
    "AmtsbeschBeh", "OpferauswBeh", "FbBH", "UAnzEnth", "URegelErstmaligUeberschr", "Inflab80_1",
    "URegelbestAm", "KUBetrag", "UAnzZweigst", "U30ZeitrMonat", "U30ZeitrQuartal", "U30AnzEnth",
    "U30UeberrKonto", "U31Bank", "U31BLZ", "U31BIC", "U31IBAN", "U31KtoNr", "U31KtoWortlaut", "U31RueBetrag",
    "U30UeberAbgKonto", "U31Behoerde", "U31UmbBetrag", "K1SchuldnachlassGrundAngabe", "K1111cAndereAngabe",
    "K1GenehmigungJaAngabe", "P11aGewinnCheck", "P11aVerlustCheck", "KZ794", "KZ795", "KZ796",
    "NaverMaskeInfolabel2", "KZ725", "Check359", "EinkNsaOLst", "KZ377", "EinkNsaKrGeldH", "ZZ8EinkNsaKrTag",
    "ZZ8EinkNsaBHTag", "EinkNsaBhH", "ArbeitslosUntH", "ArbeitslosUntTag", "KZ3907", "DLScheck",
    "WohnsitzAufentJaGG", "WohnsitzAufentJaAusl", "WohnsitzAufentJaUnido", "WohnsitzAufentJaPens", "INL_BON",
    "DBANRECH", "lbl1_DBANRECH", "WohnsitzAufentNeinAG", "WohnsitzAufentNeinPension",
    "WohnsitzAufentNeinAusl", "AUSL_BON", "AntragsveranlBezP99", "AntragsveranlBezand", "SteuerentlNein",
    "SteuerentlErh", "SteuerentAntr", "KZ775",
};

// Every control of the list has the state it starts with: the list as the program holds it must not
// name another control, nor leave one out, nor spell one differently.
void ErwarteStartZustaende()
{
    ASSERT_EQ(kStartListe.size(), 130);
    for (const QString& key : kStartListe)
        EXPECT_EQ(IstAktiv(key), kOffen.contains(key)) << key.toStdString();
}

// Starting the program leaves the four keys enabled and the other 126 of the new client's table
// disabled; a control the table does not name keeps the state loading the masks gave it.
TEST_F(StartStates, StartingDisablesTheDependentFields)
{
    ErwarteStartZustaende();
    QStringList tabelle;
    for (const auto& z : modValidation::tabellen::StartZustaende()) {
        tabelle << z.key.toString();
        EXPECT_EQ(z.aktiv, kOffen.contains(z.key.toString())) << z.key.toString().toStdString();
    }
    EXPECT_EQ(tabelle, kStartListe);
    // The start's two locks: an empty client's turnover keeps both standard-taxation boxes open,
    // and without a credit box the second income field is closed.
    EXPECT_TRUE(IstAktiv(QStringLiteral("URegelbest")));
    EXPECT_TRUE(IstAktiv(QStringLiteral("URegelbesteuerung")));
    EXPECT_FALSE(IstAktiv(QStringLiteral("UnbStpflEK2")));
    // Controls the table does not name, nor the two locks, stay enabled.
    for (const char* key : {"Namestpfl", "FBStPfl", "Eheg", "ZBinAllein"})
        EXPECT_TRUE(IstAktiv(QString::fromUtf8(key))) << key;
}

// A new client starts the same way, whatever the previous one had opened or closed.
TEST_F(StartStates, ANewClientStartsFromTheTable)
{
    for (const QString& k : modDaten::FelderAktiv.Keys())
        modDaten::FelderAktiv.SetItem(k, Variant(kOffen.contains(k) ? QStringLiteral("0") : QStringLiteral("1")));
    modDaten::AktuelleEingabefelder().KZ775 = Variant(QStringLiteral("12"));
    modValidation::DisableDependentFields();
    ErwarteStartZustaende();
    // Controls outside the list keep what they had; the value of a field is never touched.
    EXPECT_TRUE(IstAktiv(QStringLiteral("Namestpfl")));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().KZ775), QStringLiteral("12"));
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
