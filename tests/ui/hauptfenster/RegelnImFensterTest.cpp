// The dependency rules reached from the mask: a click on a check box opens or closes the fields
// that depend on it, on the shown mask at once.

#include "MaskFensterFixture.h"

#include "MaskBuilderHilfen.h"
#include "Conversion.h"

using namespace maskui;

namespace {

class RegelnImFensterTest : public MaskFensterTest {
protected:
    void SetUp() override
    {
        MaskFensterTest::SetUp();
        scope = std::make_unique<prompt::ScopedPrompt>(prompts);
        Zeigen();
    }
    void TearDown() override
    {
        scope.reset();
        MaskFensterTest::TearDown();
    }
    QCheckBox* Box(const QString& tag)
    {
        for (int i = 0; i < modDaten::AktMaske.AnzahlCheckbox; ++i)
            if (Tag(Pic().ACheckbox[i]) == tag)
                return Pic().ACheckbox[i];
        return nullptr;
    }
    QLineEdit* Text(const QString& tag)
    {
        for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i)
            if (Tag(Pic().ATextbox[i]) == tag)
                return Pic().ATextbox[i];
        return nullptr;
    }
    static void Klick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<prompt::ScopedPrompt> scope;
};

TEST_F(RegelnImFensterTest, TheBankBoxOpensAndClosesTheAccountOnTheShownMask)
{
    Waehle(QStringLiteral("PersBankverb"));
    QCheckBox* bank = Box(QStringLiteral("ZHabeBank"));
    QLineEdit* konto = Text(QStringLiteral("BankKonto"));
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(konto, nullptr);
    ASSERT_FALSE(bank->isChecked());
    Klick(bank);
    EXPECT_TRUE(konto->isEnabled());
    EXPECT_EQ(vb::TextOf(modDaten::FelderAktiv.Item(QStringLiteral("BankKonto"))), QStringLiteral("1"));
    EXPECT_FALSE(modDaten::Beschaeftigt);
    Klick(bank);
    EXPECT_FALSE(konto->isEnabled());
    EXPECT_EQ(vb::TextOf(modDaten::FelderAktiv.Item(QStringLiteral("BankKonto"))), QStringLiteral("0"));
}

}  // namespace
