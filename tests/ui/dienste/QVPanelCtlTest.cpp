// The bevel panel: its side styles, the places of its lines, and the events it passes on.

#include "OleFarbe.h"
#include "QVPanelCtl.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// H and S shorten the two bevel colours so that the style table below fits on a few lines.
constexpr quint32 H = OleFarbe::vb3DHighlight;
constexpr quint32 S = OleFarbe::vbButtonShadow;

using Seite = QVPanelCtl::Seite;

// StilFall holds one side-style number and the colours expected on the outer (index 0) and inner
// (index 1) line of each side.
struct StilFall {
    int stil;
    // index 0 / index 1 of right, left, top, bottom
    quint32 rechts0, rechts1, links0, links1, oben0, oben1, unten0, unten1;
};

class QVPanelStilTest : public ::testing::TestWithParam<StilFall> {};

TEST_P(QVPanelStilTest, EachSideTakesTheColoursOfItsStyle)
{
    const StilFall& f = GetParam();
    QVPanelCtl panel;
    panel.resize(200, 100);
    // All four sides get the same style, so one case checks the colours of every side for that
    // style.
    panel.SetBorderRight(f.stil);
    panel.SetBorderLeft(f.stil);
    panel.SetBorderTop(f.stil);
    panel.SetBorderBottom(f.stil);
    const auto pruefe = [](const Seite& s, quint32 f0, quint32 f1, const char* name) {
        EXPECT_TRUE(s[0].Sichtbar && s[1].Sichtbar) << name;
        EXPECT_EQ(s[0].Farbe, f0) << name << " index 0";
        EXPECT_EQ(s[1].Farbe, f1) << name << " index 1";
    };
    pruefe(panel.lnRight(), f.rechts0, f.rechts1, "right");
    pruefe(panel.lnLeft(), f.links0, f.links1, "left");
    pruefe(panel.lnTop(), f.oben0, f.oben1, "top");
    pruefe(panel.lnBottom(), f.unten0, f.unten1, "bottom");
}

// Style 2 swaps both colours of every side of style 1, and style 4 swaps those of style 3. Style 4
// puts H on the left and top and S on the right and bottom, a raised frame.
INSTANTIATE_TEST_SUITE_P(Stile, QVPanelStilTest,
                         ::testing::Values(StilFall{1, H, S, H, S, S, H, H, S}, StilFall{2, S, H, S, H, H, S, S, H},
                                           StilFall{3, H, H, S, S, S, S, H, H},
                                           StilFall{4, S, S, H, H, H, H, S, S}));

TEST(QVPanelCtlTest, StyleFourFramesRaisedAndStyleOneSunkenOnScreen)
{
    QWidget fenster;
    QVPanelCtl panel(&fenster);
    panel.setGeometry(0, 0, 100, 50);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const QColor hell = panel.palette().color(QPalette::Light);
    const QColor dunkel = panel.palette().color(QPalette::Dark);
    QImage bild = panel.grab().toImage();
    // Raised: light outside top-left, dark outside bottom-right.
    EXPECT_EQ(bild.pixelColor(0, 20).rgb(), hell.rgb());
    EXPECT_EQ(bild.pixelColor(20, 0).rgb(), hell.rgb());
    EXPECT_EQ(bild.pixelColor(99, 20).rgb(), dunkel.rgb());
    EXPECT_EQ(bild.pixelColor(20, 49).rgb(), dunkel.rgb());
    // Each pointer to a member setter is called on the panel with style 1, switching all four
    // sides to sunken.
    for (auto setze : {&QVPanelCtl::SetBorderLeft, &QVPanelCtl::SetBorderRight, &QVPanelCtl::SetBorderTop,
                       &QVPanelCtl::SetBorderBottom})
        (panel.*setze)(1);
    bild = panel.grab().toImage();
    // Sunken: dark outside and light inside at the top and left, the reverse at the bottom and right.
    EXPECT_EQ(bild.pixelColor(0, 20).rgb(), dunkel.rgb());
    // (1,20) is the inner left line and (98,20) the inner right line of the 100-pixel-wide panel.
    EXPECT_EQ(bild.pixelColor(1, 20).rgb(), hell.rgb());
    EXPECT_EQ(bild.pixelColor(20, 0).rgb(), dunkel.rgb());
    EXPECT_EQ(bild.pixelColor(99, 20).rgb(), hell.rgb());
    EXPECT_EQ(bild.pixelColor(98, 20).rgb(), dunkel.rgb());
    EXPECT_EQ(bild.pixelColor(20, 49).rgb(), hell.rgb());
}

TEST(QVPanelCtlTest, StyleZeroHidesASideOtherNumbersKeepThePreviousColours)
{
    QVPanelCtl panel;
    PropertyBag bag;
    // Neither stored value, 5 or -1, is a style that changes colours. So the left and top lines
    // keep the colours they were placed with, while the right side uses the default style 4.
    bag.WriteProperty(QStringLiteral("BorderLeft"), 5, 4);
    bag.WriteProperty(QStringLiteral("BorderTop"), -1, 4);
    panel.ReadProperties(bag);
    panel.resize(120, 60);
    panel.show();  // a hidden window gets its resize when it is shown
    // At first the colours the lines were placed with.
    EXPECT_TRUE(panel.lnLeft()[0].Sichtbar);
    EXPECT_EQ(panel.lnLeft()[0].Farbe, OleFarbe::vb3DHighlight);
    EXPECT_EQ(panel.lnLeft()[1].Farbe, OleFarbe::Grau);
    EXPECT_EQ(panel.lnTop()[1].Farbe, OleFarbe::Grau);
    EXPECT_EQ(panel.lnRight()[0].Farbe, S) << "style 4 on the right";

    // Style 0 hides both lines of the side.
    panel.SetBorderRight(0);
    EXPECT_FALSE(panel.lnRight()[0].Sichtbar);
    EXPECT_FALSE(panel.lnRight()[1].Sichtbar);
    panel.SetBorderRight(2);
    // Style 7 shows the lines again but sets no colours, so the highlight and shadow set by style
    // 2 remain.
    panel.SetBorderRight(7);
    EXPECT_TRUE(panel.lnRight()[0].Sichtbar);
    EXPECT_EQ(panel.lnRight()[0].Farbe, S) << "style 2's colours stay";
    EXPECT_EQ(panel.lnRight()[1].Farbe, H);
}

TEST(QVPanelCtlTest, LinesLieWhereTheLayoutPutsThem)
{
    QVPanelCtl panel;
    panel.resize(100, 40);  // W = 1490, H = 590 twips
    panel.show();
    const int W = 1490;
    const int Hh = 590;
    // The outer right line stands at x = W and runs from y = 16 to Hh - 15. The inner right line
    // is 15 twips, one pixel, further in at x = 1475 and runs the full height from 1 to 590.
    EXPECT_EQ(panel.lnRight()[0].Von, QPoint(W, 16));
    EXPECT_EQ(panel.lnRight()[0].Bis, QPoint(W, Hh - 15));
    EXPECT_EQ(panel.lnRight()[1].Von, QPoint(W - 15, 1));
    EXPECT_EQ(panel.lnRight()[1].Bis, QPoint(W - 15, Hh));
    EXPECT_EQ(panel.lnLeft()[1].Von, QPoint(1, 1));
    EXPECT_EQ(panel.lnLeft()[1].Bis, QPoint(1, Hh));
    EXPECT_EQ(panel.lnLeft()[0].Von, QPoint(16, 16));
    EXPECT_EQ(panel.lnLeft()[0].Bis, QPoint(16, Hh - 15));
    EXPECT_EQ(panel.lnTop()[0].Bis, QPoint(W, 1));
    EXPECT_EQ(panel.lnTop()[1].Von, QPoint(16, 16));
    EXPECT_EQ(panel.lnBottom()[0].Von, QPoint(1, Hh));
    EXPECT_EQ(panel.lnBottom()[1].Bis, QPoint(W - 15, Hh - 15));
}

TEST(QVPanelCtlTest, ResizeIsRaisedBeforeTheLinesMoveAndOnEverySideStyleChange)
{
    QVPanelCtl panel;
    panel.resize(100, 40);
    panel.show();
    int rechtsBeiResize = -1;
    int meldungen = 0;
    QObject::connect(&panel, &QVPanelCtl::Resize, [&] {
        ++meldungen;
        rechtsBeiResize = panel.lnRight()[0].Von.x();
    });
    panel.resize(200, 40);
    EXPECT_EQ(meldungen, 1);
    // Inside the Resize handler the right line is still at the old 1490, which proves the signal
    // comes before the layout moves the lines. After the layout it stands at 2990 for 200 pixels.
    EXPECT_EQ(rechtsBeiResize, 1490) << "the window is told before the lines move";
    EXPECT_EQ(panel.lnRight()[0].Von.x(), 2990);
    for (auto setze : {&QVPanelCtl::SetBorderLeft, &QVPanelCtl::SetBorderRight, &QVPanelCtl::SetBorderTop,
                       &QVPanelCtl::SetBorderBottom})
        (panel.*setze)(4);
    // The first resize raised 1 signal, and each of the four setters lays out and raises one more,
    // so 1 + 4 = 5.
    EXPECT_EQ(meldungen, 5) << "the size did not change, yet each setter lays out";
}

TEST(QVPanelCtlTest, MouseEventsAndADoubleClickReachTheWindow)
{
    QWidget fenster;
    QVPanelCtl panel(&fenster);
    panel.setGeometry(10, 10, 100, 40);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QStringList e;
    QObject::connect(&panel, &QVPanelCtl::MouseDown,
                     [&](int b, int s, float x, float y) { e << QStringLiteral("MouseDown(%1,%2,%3,%4)").arg(b).arg(s).arg(x).arg(y); });
    QObject::connect(&panel, &QVPanelCtl::MouseUp, [&](int b, int, float, float) { e << QStringLiteral("MouseUp(%1)").arg(b); });
    QObject::connect(&panel, &QVPanelCtl::Click, [&] { e << QStringLiteral("Click"); });
    QObject::connect(&panel, &QVPanelCtl::DblClick, [&] { e << QStringLiteral("DblClick"); });
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::ControlModifier, QPoint(4, 6));
    // Button 1 is the left button and shift 2 the Control modifier. Local (4,6) becomes 4 × 15 =
    // 60 and 6 × 15 = 90 twips.
    EXPECT_EQ(e, (QStringList{QStringLiteral("MouseDown(1,2,60,90)"), QStringLiteral("MouseUp(1)"),
                              QStringLiteral("Click")}));
    e.clear();
    // A double click as the platform reports it: a click, then the second press as a double click.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(4, 6));
    // The pair of presses yields exactly one Click and one DblClick, with the Click first. The
    // press reported as a double click raises DblClick and no second Click.
    EXPECT_EQ(e.count(QStringLiteral("Click")), 1) << e.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(e.count(QStringLiteral("DblClick")), 1);
    EXPECT_LT(e.indexOf(QStringLiteral("Click")), e.indexOf(QStringLiteral("DblClick")));
}

TEST(QVPanelCtlTest, StoredSettingsWriteOnlyWhatDiffersFromTheDefaults)
{
    QVPanelCtl panel;
    PropertyBag leer;
    panel.WriteProperties(leer);
    EXPECT_TRUE(leer.Werte().isEmpty());
    panel.SetBorderTop(1);
    panel.SetBackStyle(0);
    PropertyBag bag;
    panel.WriteProperties(bag);
    // Only the two changed settings are written, BackStyle set to 0 and BorderTop set to 1.
    EXPECT_EQ(bag.Werte().keys(), (QStringList{QStringLiteral("BackStyle"), QStringLiteral("BorderTop")}));
    QVPanelCtl geladen;
    geladen.ReadProperties(bag);
    EXPECT_EQ(geladen.BorderTop(), 1);
    EXPECT_EQ(geladen.BackStyle(), 0);
    // BorderLeft was not stored, so the loaded panel keeps its default style 4.
    EXPECT_EQ(geladen.BorderLeft(), 4);
}

}  // namespace
