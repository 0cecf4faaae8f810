// A combo box whose entries are wider than the box the mask gives it grows into the free room
// beside it, and stops before what stands right of it in its row: a box that ran over the next
// element would hide it, or the text typed into it. A mask made in memory puts the tax offices'
// list (entries far wider than the box) before a text box, in the cases that decide.

#include "MaskFensterFixture.h"

#include <QComboBox>

using namespace maskui;

namespace {

// What stays free between a widened box and the element after it, in twips.
constexpr int kAbstand = 90;
// The combo box of every case: at the mask's left, 1000 twips wide, in the row at 300.
constexpr int kComboX = 300;
constexpr int kComboY = 300;
constexpr int kComboBreite = 1000;

struct Fall {
    const char* name;
    int nachbarX;        // the text box's left
    int nachbarY;        // its top
    bool nachbarSichtbar;
    bool haelt;          // the text box stops the combo box
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class ComboBreite : public MaskFensterMitAntwortenTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(ComboBreite, AWidenedBoxStopsBeforeTheElementRightOfItInItsRow)
{
    const Fall& f = GetParam();
    MaskenControl combo = Zeile(ControlType::ComboBox, QString(), QStringLiteral("Amt"), kComboX, kComboY, kComboBreite);
    combo.Combo = 1;
    MaskenControl nachbar =
        Zeile(ControlType::TextBox, QString(), QStringLiteral("Daneben"), f.nachbarX, f.nachbarY, 1200);
    nachbar.EVisible = f.nachbarSichtbar;
    NeueMaske(QStringLiteral("T"), {combo, nachbar});
    Zeigen();
    Waehle(QStringLiteral("T"));

    QComboBox* box = Pic().ACombo[0];
    QLineEdit* daneben = Pic().ATextbox[0];
    ASSERT_GT(box->count(), 1);
    ASSERT_EQ(daneben->isVisible(), f.nachbarSichtbar);
    const QRect b = Pic().AufFlaeche(*box);
    const QRect n = Pic().AufFlaeche(*daneben);
    // The offices' names need more than the room up to the text box: the stop decides the width.
    int breitester = 0;
    for (int i = 0; i < box->count(); ++i)
        breitester = std::max(breitester, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    ASSERT_GT(breitester, Px(f.nachbarX - kComboX));

    EXPECT_GT(b.width(), Px(kComboBreite)) << "the box grows into the room beside it";
    if (f.haelt) {
        EXPECT_LE(b.right() + 1, n.left() - Px(kAbstand) + 1)
            << "the box ends at " << b.right() + 1 << " px, the text box begins at " << n.left() << " px";
        EXPECT_GE(b.right() + 1, n.left() - Px(kAbstand) - 1) << "the box takes the room up to the text box";
        EXPECT_FALSE(b.intersects(n));
    } else {
        EXPECT_GT(b.right() + 1, n.left()) << "a text box in another row leaves the box its room";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, ComboBreite,
    ::testing::Values(Fall{"DanebenSichtbar", 2000, kComboY, true, true},
                      // A rule may show it later: the box may not lie under it then.
                      Fall{"DanebenVerborgen", 2000, kComboY, false, true},
                      // Its top within the box's height: the same row.
                      Fall{"DanebenEtwasTiefer", 2000, kComboY + 150, true, true},
                      Fall{"InDerNaechstenZeile", 2000, kComboY + 400, true, false}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
