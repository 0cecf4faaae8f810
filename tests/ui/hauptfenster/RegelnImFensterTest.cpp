// The dependency rules reached from the mask: a click on a check box opens or closes the fields
// that depend on it, on the shown mask at once.

#include "MaskFensterFixture.h"

#include "MaskBuilderHilfen.h"
#include "Conversion.h"

using namespace maskui;

namespace {

class RegelnImFensterTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        Zeigen();
    }
    QCheckBox* Box(const QString& tag)
    {
        for (int i = 0; i < modDaten::AktMaske.AnzahlCheckbox; ++i)
            if (Tag(Pic().ACheckbox[i]) == tag)
                return Pic().ACheckbox[i];
        return nullptr;
    }
    static void Klick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    }

};

TEST_F(RegelnImFensterTest, TheBankBoxOpensAndClosesTheAccountOnTheShownMask)
{
    Waehle(QStringLiteral("PersBankverb"));
    QCheckBox* bank = Box(QStringLiteral("ZHabeBank"));
    QLineEdit* konto = Textfeld(QStringLiteral("BankKonto"));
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
