// The section 11a re-taxation typed on its mask: a yearly amount offers to fill the codes 794
// and 795 again from the engine, as the user meets it, key by key.

#include "MaskFensterFixture.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

namespace {

// The re-taxation's mask shown, every message answered by script.
class Nachversteuerung : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        modMaske::MacheSichtbarKnoten(QStringLiteral("NaverMaske"));
        Zeigen();
        Waehle(QStringLiteral("NaverMaske"));
    }
};

TEST_F(Nachversteuerung, TypingAYearlyAmountAsksWhetherTheCodesAreFilledAgain)
{
    // A client whose profit code was typed before, on the profit side.
    clsEingabefelder& f = modDaten::AktuelleEingabefelderGeprueft();
    f.KZ794 = vb::Variant(QStringLiteral("5,00"));
    f.P11aGewinnCheck = true;
    QLineEdit* jahr1 = Textfeld(QStringLiteral("P11aNVerStBetragJ1"));
    QLineEdit* jahr2 = Textfeld(QStringLiteral("P11aNVerStBetragJ2"));
    ASSERT_NE(jahr1, nullptr);
    ASSERT_NE(jahr2, nullptr);

    // "Nein" keeps the code the user typed.
    prompts.AnswerMsgBox(prompt::vbNo);
    jahr1->setFocus();
    QTest::keyClicks(jahr1, QStringLiteral("1.000"));
    QTest::keyClick(jahr1, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Wollen Sie die Werte in KZ795 bzw. KZ794 überschreiben?"));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo);
    EXPECT_EQ(vb::TextOf(f.KZ794), QStringLiteral("5,00"));

    // "Ja" fills it from the amounts of all years.
    prompts.AnswerMsgBox(prompt::vbYes);
    jahr2->setFocus();
    QTest::keyClicks(jahr2, QStringLiteral("500"));
    QTest::keyClick(jahr2, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 2);
    EXPECT_EQ(vb::TextOf(f.KZ794), QStringLiteral("1.500,00"));
    EXPECT_TRUE(vb::TextOf(f.KZ795).isEmpty());
}

TEST_F(Nachversteuerung, WithoutCodesNothingIsAsked)
{
    QLineEdit* jahr1 = Textfeld(QStringLiteral("P11aNVerStBetragJ1"));
    ASSERT_NE(jahr1, nullptr);
    jahr1->setFocus();
    QTest::keyClicks(jahr1, QStringLiteral("1.000"));
    QTest::keyClick(jahr1, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelderGeprueft().P11aNVerStBetragJ1), QStringLiteral("1.000,00"));
}

}  // namespace
