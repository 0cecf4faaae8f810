// The tooltip of the mask captions: where its box goes, its lines, and balloon help off.

#include "MaskFensterFixture.h"
#include "MaskTooltip.h"
#include "frmApplication.h"
#include "modDaten.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test uses a fresh 400 by 300 widget with a hidden label as the tooltip box. Captions carry
// MaskArray and MaskIndex, from which the tooltip text is formed, for example "ATextboxLabel(3)".
class Tooltip : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        fenster.resize(400, 300);
        box = new QLabel(&fenster);
        box->hide();
    }
    void TearDown() override
    {
        // Hiding the tooltip and resetting modDaten keeps one test's shown tooltip from carrying
        // over into the next.
        modVonPallik::HideMaskTooltip();
        modDaten::Reset();
    }
    QLabel* Beschriftung(int x, int y, int index)
    {
        auto* l = new QLabel(QStringLiteral("Kennzahl"), &fenster);
        l->setGeometry(x, y, 80, 20);
        l->setProperty("MaskArray", QStringLiteral("ATextboxLabel"));
        l->setProperty("MaskIndex", index);
        return l;
    }
    QWidget fenster;
    QLabel* box = nullptr;
};

TEST_F(Tooltip, BelowTheCaptionCentredAndShown)
{
    QLabel* l = Beschriftung(100, 50, 3);
    modVonPallik::ShowMaskTooltip(l, box, QStringLiteral("Hilfe"));
    EXPECT_TRUE(box->isVisibleTo(&fenster));
    EXPECT_EQ(modVonPallik::TooltipText(), QStringLiteral("ATextboxLabel(3)"));
    // The caption spans y 50 to 70, so 71 puts the box one pixel below it.
    EXPECT_EQ(box->y(), 71);   // 15 twips below the caption
    // The caption's centre is 100 + 80 / 2 = 140, and the box is centred on it within one pixel.
    EXPECT_NEAR(box->x() + box->width() / 2, 140, 1);
    modVonPallik::HideMaskTooltip();
    EXPECT_FALSE(box->isVisibleTo(&fenster));
    EXPECT_TRUE(modVonPallik::TooltipText().isEmpty());
}

TEST_F(Tooltip, NearTheRightEdgeEndsBeforeIt)
{
    QLabel* l = Beschriftung(360, 50, 1);
    modVonPallik::ShowMaskTooltip(l, box, QStringLiteral("Ein längerer Hilfetext für den Rand"));
    // Left to itself, the caption would end at 440. Instead the box ends at 399, just inside the
    // 400-pixel width.
    EXPECT_EQ(box->x() + box->width(), 399);
}

TEST_F(Tooltip, NearTheBottomFlipsAbove)
{
    QLabel* l = Beschriftung(100, 270, 2);
    modVonPallik::ShowMaskTooltip(l, box, QStringLiteral("Hilfe"));
    // It ends 15 twips below the caption's top edge.
    EXPECT_EQ(box->y() + box->height(), 271);
}

TEST_F(Tooltip, ABarMakesTwoLines)
{
    QLabel* l = Beschriftung(100, 50, 4);
    modVonPallik::ShowMaskTooltip(l, box, QStringLiteral("erste Zeile"));
    const int eineZeile = box->height();
    modVonPallik::HideMaskTooltip();
    modVonPallik::ShowMaskTooltip(l, box, QStringLiteral("erste Zeile|zweite Zeile"));
    EXPECT_EQ(box->text(), QStringLiteral("erste Zeile\nzweite Zeile"));
    // A bar becomes a line break, and the extra line adds more than 5 pixels of height.
    EXPECT_GT(box->height(), eineZeile + 5);
}

TEST_F(Tooltip, BalloonHelpOffShowsNothing)
{
    modDaten::Optionen.Ballonhilfe = true;
    modVonPallik::ShowMaskTooltip(Beschriftung(100, 50, 5), box, QStringLiteral("Hilfe"));
    EXPECT_FALSE(box->isVisibleTo(&fenster));
    EXPECT_TRUE(modVonPallik::TooltipText().isEmpty());
}

TEST_F(Tooltip, TheMainWindowHasItsBoxConnected)
{
    frmApplication w;
    // The main window's tooltip box is found by the object name PicToolTip.
    auto* pic = w.findChild<QLabel*>(QStringLiteral("PicToolTip"));
    ASSERT_NE(pic, nullptr);
    auto* l = new QLabel(QStringLiteral("x"), &w);
    l->setGeometry(100, 200, 50, 20);
    l->setProperty("MaskArray", QStringLiteral("ACheckbox"));
    l->setProperty("MaskIndex", 7);
    // The box is driven only through the window's signals, so showing and hiding it proves they
    // are connected.
    Q_EMIT w.maskTooltipZeigen(l, QStringLiteral("Hilfe"));
    EXPECT_TRUE(pic->isVisibleTo(&w));
    Q_EMIT w.maskTooltipVerbergen();
    EXPECT_FALSE(pic->isVisibleTo(&w));
}

// The shipped masks in a main window.
using TooltipFenster = MaskFensterTest;

TEST_F(TooltipFenster, TheCaptionsTooltipGoesWithItsMask)
{
    Zeigen();
    modDaten::Optionen.Ballonhilfe = false;
    Waehle(QStringLiteral("PersDaten"));
    // The pointer comes to rest on a caption with a help text.
    for (int i = 0; i <= Pic().ATextboxLabel.UBound() && modVonPallik::TooltipText().isEmpty(); ++i) {
        // Missing or hidden captions are skipped. The loop ends at the first caption whose Enter
        // event produces a tooltip text.
        if (!Pic().ATextboxLabel.Exists(i) || Pic().ATextboxLabel[i]->isHidden())
            continue;
        QEvent betreten(QEvent::Enter);
        QApplication::sendEvent(Pic().ATextboxLabel[i], &betreten);
    }
    ASSERT_FALSE(modVonPallik::TooltipText().isEmpty());
    auto* box = fenster->findChild<QLabel*>(QStringLiteral("PicToolTip"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // F7 leaves PersDaten, as the name check shows, and the tooltip goes with the mask.
    QTest::keyClick(fenster.get(), Qt::Key_F7);
    EXPECT_NE(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    EXPECT_TRUE(modVonPallik::TooltipText().isEmpty());
    EXPECT_FALSE(box->isVisible());
}

}  // namespace
