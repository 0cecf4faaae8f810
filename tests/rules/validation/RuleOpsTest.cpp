// The shared operations of the rules: what counts as ticked and enabled, what they write.

#include "RulesFixture.h"

using vb::Variant;

namespace {

struct Lesart {
    Variant wert;
    bool eins;
    const char* warum;
};

class RuleOpsLesart : public ::testing::TestWithParam<Lesart> {};

// Each case checks both readers against one expectation, so being ticked and being enabled must
// agree on every value: only the text "1" and the number 1 as integer, long or double count as
// set, while a Boolean true, "2", " 1" and 1.5 do not.
TEST_P(RuleOpsLesart, TickedAndEnabledReadTheTextAndTheNumberOne)
{
    EXPECT_EQ(modValidation::IstAngehakt(GetParam().wert), GetParam().eins) << GetParam().warum;
    EXPECT_EQ(modValidation::IstAktivWert(GetParam().wert), GetParam().eins) << GetParam().warum;
}

INSTANTIATE_TEST_SUITE_P(
    Werte, RuleOpsLesart,
    ::testing::Values(Lesart{Variant(QStringLiteral("1")), true, "a rule or a client file"},
                      Lesart{Variant::Integer(1), true, "a click"},
                      Lesart{Variant::Long(1), true, "the loader's state"},
                      Lesart{Variant(1.0), true, "a number as double"},
                      Lesart{Variant(QStringLiteral("0")), false, "cleared"},
                      Lesart{Variant::Integer(0), false, "cleared by a click"},
                      Lesart{Variant(), false, "never set"},
                      Lesart{Variant(QString()), false, "the empty text"},
                      Lesart{Variant(true), false, "a Boolean is -1"},
                      Lesart{Variant(QStringLiteral("2")), false, "greyed"},
                      Lesart{Variant(QStringLiteral(" 1")), false, "not the exact text"},
                      Lesart{Variant(1.5), false, "no other number"},
                      Lesart{Variant::Null(), false, "Null"}));

class RuleOpsTest : public RulesProgram {};

// The instance "|7" is never written, so reading it must give an empty value and add nothing to
// the error log.
TEST_F(RuleOpsTest, AnUnsetInstanceReadsEmptyWithoutALogLine)
{
    EXPECT_TRUE(modValidation::InstanzWert(Ef().FBBezug, QStringLiteral("|7")).isEmpty());
    EXPECT_FALSE(modValidation::IstAngehakt(Ef().FBBezug, QStringLiteral("|7")));
    // On failure, the log lines are joined into the message so the unexpected entry can be seen.
    EXPECT_TRUE(LogZeilen().isEmpty()) << LogZeilen().join(u'\n').toStdString();
}

TEST_F(RuleOpsTest, BoxesAreWrittenAsTextAndMarkTheClientChanged)
{
    // Changed is cleared first so that the check below shows it was Anhaken that set it, not the
    // fixture's start.
    Ef().Changed = false;
    modValidation::Anhaken(Ef().FBBezug, QStringLiteral("|2"));
    // A tick is stored as the text "1" rather than a number, and Abhaken stores the text "0".
    EXPECT_EQ(modValidation::InstanzWert(Ef().FBBezug, QStringLiteral("|2")), Variant(QStringLiteral("1")));
    EXPECT_TRUE(Ef().Changed);
    modValidation::Abhaken(Ef().FBBezug, QStringLiteral("|2"));
    EXPECT_EQ(modValidation::InstanzWert(Ef().FBBezug, QStringLiteral("|2")), Variant(QStringLiteral("0")));
    // Another instance is not touched.
    EXPECT_EQ(Ef().FBBezug.Stored(QStringLiteral("|1")), nullptr);
}

TEST_F(RuleOpsTest, StatesAreWrittenAsTextAndReadInBothForms)
{
    // Aktivieren writes the text form into FelderAktiv, and Deaktivieren overwrites the same key
    // with "0".
    modValidation::Aktivieren(QStringLiteral("FBVon|2"));
    EXPECT_EQ(modDaten::FelderAktiv.Item(QStringLiteral("FBVon|2")), Variant(QStringLiteral("1")));
    modValidation::Deaktivieren(QStringLiteral("FBVon|2"));
    EXPECT_EQ(modDaten::FelderAktiv.Item(QStringLiteral("FBVon|2")), Variant(QStringLiteral("0")));
    // The integer 1 is stored directly to show that IstAktiv also accepts the numeric form.
    modDaten::FelderAktiv.SetItem(QStringLiteral("FBBis|2"), Variant::Integer(1));
    EXPECT_TRUE(modValidation::IstAktiv(QStringLiteral("FBBis|2")));
    // A key that is absent from FelderAktiv reads as disabled.
    EXPECT_FALSE(modValidation::IstAktiv(QStringLiteral("KeinSolcherKey|9")));
    // Keys keep their letter case.
    modValidation::Aktivieren(QStringLiteral("HabeEinkSAEABelege"));
    EXPECT_FALSE(modValidation::IstAktiv(QStringLiteral("HabeEinkSaEABelege")));
}

TEST_F(RuleOpsTest, MessagesGoThroughThePromptWithTheTitleAndCrLf)
{
    // The answers are used in the order the prompts come: OK for the message, then No for the
    // question, so FrageJa returns false.
    prompts.AnswerMsgBox(prompt::vbOK);
    prompts.AnswerMsgBox(prompt::vbNo);
    // The lines are joined with CR LF, so the empty middle line gives two CR LF pairs in a row.
    modValidation::Meldung({QStringLiteral("Zeile eins,"), QString(), QStringLiteral("Zeile drei.")});
    EXPECT_FALSE(modValidation::FrageJa(QStringLiteral("Wirklich?")));
    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Zeile eins,\r\n\r\nZeile drei."));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly);
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Pellinor 2015"));
    // The question is asked with the yes/no style, while the message before it had only OK.
    EXPECT_EQ(prompts.asked()[1].style, prompt::vbYesNo);
}

}  // namespace
