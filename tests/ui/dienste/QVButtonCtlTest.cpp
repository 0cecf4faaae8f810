// The flat push button driven by real mouse input: its state table, its events, its lines.

#include "OleFarbe.h"
#include "QVButtonCtl.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using B = QVButtonCtl;

// Bild returns a 16×16 pixmap of one solid colour, so a grabbed button image shows by its pixels
// where the picture was drawn.
QPixmap Bild(const QColor& farbe)
{
    QPixmap p(16, 16);
    p.fill(farbe);
    return p;
}

// The fixture places the button at (50,50), 100×30, in a 300×200 window. Every mouse signal is
// logged as "Name(button,shift)" and its position kept. After SetUp the pointer rests outside the
// button and the log is empty.
class QVButtonCtlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.resize(300, 200);
        knopf = new QVButtonCtl(&fenster);
        knopf->setGeometry(50, 50, 100, 30);
        knopf->SetCaption(QStringLiteral("&OK"));
        // merke builds one slot per signal name. The name is a string literal, so the pointer
        // captured by the inner lambda stays valid.
        auto merke = [this](const char* name) {
            return [this, name](int b, int s, float x, float y) {
                // Only button and shift go into the log; the position goes into letztesX and
                // letztesY, so tests check it apart from the log text.
                protokoll << QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(b).arg(s);
                letztesX = x;
                letztesY = y;
            };
        };
        QObject::connect(knopf, &B::MouseIn, merke("MouseIn"));
        QObject::connect(knopf, &B::MouseOut, merke("MouseOut"));
        QObject::connect(knopf, &B::MouseDown, merke("MouseDown"));
        QObject::connect(knopf, &B::MouseUp, merke("MouseUp"));
        QObject::connect(knopf, &B::Click, [this] { protokoll << QStringLiteral("Click"); });
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        // The point (5,5) is inside the window but left of and above the button at (50,50), so the
        // pointer starts outside the button.
        QTest::mouseMove(&fenster, QPoint(5, 5));
        protokoll.clear();
    }

    // Everything but the moves, which come in numbers the platform decides.
    QStringList Ereignisse()
    {
        QStringList e = protokoll;
        protokoll.clear();
        return e;
    }

    // In window coordinates (100,65) is the button's local point (50,15), the centre of its 100×30
    // area. (250,150) lies beyond its right edge at 150 and bottom edge at 80.
    QPoint Innen() const { return QPoint(100, 65); }  // in the window
    QPoint Aussen() const { return QPoint(250, 150); }

    QWidget fenster;
    // The button is a child of fenster, whose destructor deletes it, so the raw pointer needs no
    // delete.
    QVButtonCtl* knopf = nullptr;
    QStringList protokoll;
    float letztesX = 0;
    float letztesY = 0;
};

TEST_F(QVButtonCtlTest, HoverRaisesPressPushesLeavingFlattens)
{
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    QTest::mouseMove(&fenster, Innen());
    EXPECT_EQ(knopf->BorderState(), B::Raised);
    EXPECT_TRUE(knopf->MouseCaptured());
    EXPECT_EQ(Ereignisse(), QStringList{QStringLiteral("MouseIn(0,0)")});
    // Positions are reported in twips at 15 per pixel: local x 50 becomes 50 × 15 = 750.
    EXPECT_FLOAT_EQ(letztesX, 50 * 15.0f) << "positions in twips";

    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(knopf->BorderState(), B::Pressed);
    EXPECT_TRUE(knopf->LeftButtonDown());
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(knopf->BorderState(), B::Raised);
    // A release inside wraps Click in a MouseOut and MouseIn pair. That pair carries -1 for button
    // and shift, and -1 as position, as letztesX shows below.
    EXPECT_EQ(Ereignisse(), (QStringList{QStringLiteral("MouseDown(1,0)"), QStringLiteral("MouseUp(1,0)"),
                                         QStringLiteral("MouseOut(-1,-1)"), QStringLiteral("Click"),
                                         QStringLiteral("MouseIn(-1,-1)")}));
    EXPECT_FLOAT_EQ(letztesX, -1.0f);

    // Leaving without a button held flattens the button, ends the capture and raises a plain
    // MouseOut with zeros.
    QTest::mouseMove(&fenster, Aussen());
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    EXPECT_FALSE(knopf->MouseCaptured());
    EXPECT_EQ(Ereignisse(), QStringList{QStringLiteral("MouseOut(0,0)")});
}

TEST_F(QVButtonCtlTest, DraggingOutWithTheLeftButtonStaysRaisedAndBackInIsPressed)
{
    QTest::mouseMove(&fenster, Innen());
    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    Ereignisse();
    // Local (-20,15) is left of the button. With the left button held it shows Raised instead of
    // Flat and keeps following the pointer.
    QTest::mouseMove(knopf, QPoint(-20, 15));
    EXPECT_EQ(knopf->BorderState(), B::Raised);
    EXPECT_TRUE(knopf->MouseCaptured()) << "the pointer is still followed";
    EXPECT_FALSE(knopf->MouseInside());
    // Local (30,10) is back inside, so the state returns to Pressed.
    QTest::mouseMove(knopf, QPoint(30, 10));
    EXPECT_EQ(knopf->BorderState(), B::Pressed);
    EXPECT_TRUE(Ereignisse().isEmpty()) << "no MouseIn or MouseOut while the button is held";
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(30, 10));
}

TEST_F(QVButtonCtlTest, ReleasingOutsideRaisesNoClickAndTheNextMoveOutsideFlattens)
{
    QTest::mouseMove(&fenster, Innen());
    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    // Local (200,90) is past both the right edge at 100 and the bottom edge at 30.
    QTest::mouseMove(knopf, QPoint(200, 90));
    Ereignisse();
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(200, 90));
    QTest::mouseMove(&fenster, Aussen());
    const QStringList e = Ereignisse();
    EXPECT_FALSE(e.contains(QStringLiteral("Click")));
    ASSERT_FALSE(e.isEmpty());
    // After the clear above, the release's MouseUp is the first event logged. Without a Click
    // there is also no -1 out/in pair.
    EXPECT_EQ(e.first(), QStringLiteral("MouseUp(1,0)"));
    EXPECT_TRUE(e.contains(QStringLiteral("MouseOut(0,0)")));
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    EXPECT_FALSE(knopf->MouseCaptured());
}

TEST_F(QVButtonCtlTest, TheRightAndBottomEdgesCountAsInsideBelowZeroIsOutside)
{
    // With the left button held every move reaches the button, so its own test decides.
    struct Fall {
        QPoint pos;
        bool innen;
    };
    // For a 100×30 button, x = 100 and y = 30, one past the last pixel, still count as inside, as
    // does (0,0). Points at -1, x = 101 and y = 31 are outside, so the test includes the width and
    // height themselves.
    const Fall faelle[] = {{{100, 15}, true},  {{50, 30}, true},    {{100, 30}, true}, {{0, 0}, true},
                           {{-1, 15}, false},  {{50, -1}, false},   {{101, 15}, false}, {{50, 31}, false}};
    // The press comes first so each move below reaches the button, and Pressed versus Raised then
    // mirrors inside versus outside.
    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    for (const Fall& f : faelle) {
        QTest::mouseMove(knopf, f.pos);
        EXPECT_EQ(knopf->MouseInside(), f.innen) << f.pos.x() << "," << f.pos.y();
        EXPECT_EQ(knopf->BorderState(), f.innen ? B::Pressed : B::Raised) << f.pos.x() << "," << f.pos.y();
    }
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(50, 15));
}

TEST_F(QVButtonCtlTest, ADisabledButtonRaisesNoClickYetTheMouseEventsStayFlatAndGrey)
{
    knopf->SetEnabled(false);
    QTest::mouseMove(&fenster, Innen());
    // The disabled button still raises MouseDown and MouseUp, but no Click and no -1 out/in pair.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseMove(&fenster, Aussen());
    EXPECT_EQ(Ereignisse(), (QStringList{QStringLiteral("MouseIn(0,0)"), QStringLiteral("MouseDown(1,0)"),
                                         QStringLiteral("MouseUp(1,0)"), QStringLiteral("MouseOut(0,0)")}));
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    // The grab is searched for any pixel in the grey-text colour, resolved against the button's
    // own palette; the loops stop at the first match.
    const QImage bild = knopf->grab().toImage();
    const QColor grau = OleFarbe::Farbe(OleFarbe::vbGrayText, knopf->palette());
    bool grauerText = false;
    for (int y = 0; y < bild.height() && !grauerText; ++y)
        for (int x = 0; x < bild.width() && !grauerText; ++x)
            grauerText = bild.pixelColor(x, y).rgb() == grau.rgb();
    EXPECT_TRUE(grauerText) << "the caption is drawn in grey text";
}

TEST_F(QVButtonCtlTest, DisablingReleasesThePointerAndFlattens)
{
    QTest::mouseMove(&fenster, Innen());
    ASSERT_EQ(knopf->BorderState(), B::Raised);
    knopf->SetEnabled(false);
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    EXPECT_FALSE(knopf->MouseCaptured());
    // SetBorderState takes its argument by reference and writes back the state actually applied. A
    // disabled button turns a request for Pressed into Flat.
    int zustand = B::Pressed;
    knopf->SetBorderState(zustand);
    EXPECT_EQ(zustand, B::Flat) << "a forced Flat reaches the caller";
}

TEST_F(QVButtonCtlTest, AClickWhileTheWindowStillHandlesTheLastOneIsIgnored)
{
    int klicks = 0;
    QObject::connect(knopf, &B::Click, [&] {
        ++klicks;
        // This nested click runs while the first Click is still being handled, so the button drops
        // it and the count stays 1.
        knopf->click();  // a second click from inside the handler
    });
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(klicks, 1);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    // The second mouse click counts because the first handler has ended. Its own nested click is
    // dropped again, so the total is 2, not 3.
    EXPECT_EQ(klicks, 2) << "the next click after the handler ended counts again";
}

TEST_F(QVButtonCtlTest, RightButtonRaisesItsEventsWithoutChangingTheState)
{
    QTest::mouseMove(&fenster, Innen());
    Ereignisse();
    QTest::mousePress(knopf, Qt::RightButton, {}, QPoint(50, 15));
    // The right button leaves the state Raised from the hover; only the left button presses.
    EXPECT_EQ(knopf->BorderState(), B::Raised);
    QTest::mouseRelease(knopf, Qt::RightButton, Qt::ShiftModifier, QPoint(50, 15));
    // The button codes are 2 for the right button and shift 1 for the Shift modifier, and no Click
    // follows.
    EXPECT_EQ(Ereignisse(), (QStringList{QStringLiteral("MouseDown(2,0)"), QStringLiteral("MouseUp(2,1)")}));
}

TEST_F(QVButtonCtlTest, BevelColoursOfRaisedAndPressedOnScreen)
{
    const QPalette& pal = knopf->palette();
    QTest::mouseMove(&fenster, Innen());
    EXPECT_EQ(knopf->lnTop().Farbe, OleFarbe::vb3DHighlight);
    EXPECT_EQ(knopf->lnLeft().Farbe, OleFarbe::vb3DHighlight);
    EXPECT_EQ(knopf->lnBottom().Farbe, OleFarbe::vbButtonShadow);
    EXPECT_EQ(knopf->lnRight().Farbe, OleFarbe::vbButtonShadow);
    EXPECT_EQ(knopf->lnTop().Breite, 2);
    QImage bild = knopf->grab().toImage();
    // In the grab, vb3DHighlight is drawn in the palette's Light colour and vbButtonShadow in its
    // Dark colour. (1,1) lies in the 2-pixel top-left border and (98,28) in the bottom-right
    // border of the 100×30 button.
    EXPECT_EQ(bild.pixelColor(1, 1).rgb(), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(bild.pixelColor(98, 28).rgb(), pal.color(QPalette::Dark).rgb());

    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    // Pressing swaps the pair: shadow at the top and left, highlight at the right and bottom, so
    // the two sampled pixels swap colours.
    EXPECT_EQ(knopf->lnTop().Farbe, OleFarbe::vbButtonShadow);
    EXPECT_EQ(knopf->lnRight().Farbe, OleFarbe::vb3DHighlight);
    bild = knopf->grab().toImage();
    EXPECT_EQ(bild.pixelColor(1, 1).rgb(), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(bild.pixelColor(98, 28).rgb(), pal.color(QPalette::Light).rgb());
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(50, 15));
}

TEST_F(QVButtonCtlTest, IdleButtonShowsAThinBorderInTheColoursOfItsLastState)
{
    // Before the first hover: the colours the lines were placed with.
    EXPECT_TRUE(knopf->lnLeft().Sichtbar);
    EXPECT_EQ(knopf->lnLeft().Breite, 1);
    EXPECT_EQ(knopf->lnLeft().Farbe, OleFarbe::vb3DHighlight);
    // Before any hover, the right line still has Grau, the colour it was placed with.
    EXPECT_EQ(knopf->lnRight().Farbe, OleFarbe::Grau);
    QTest::mouseMove(&fenster, Innen());
    QTest::mouseMove(&fenster, Aussen());
    EXPECT_EQ(knopf->lnRight().Breite, 1);
    // After a hover and a leave, the line is thin again but keeps vbButtonShadow, the colour of
    // the Raised state it came from.
    EXPECT_EQ(knopf->lnRight().Farbe, OleFarbe::vbButtonShadow);
}

TEST_F(QVButtonCtlTest, RaiseBorderOffNeverShowsTheLinesAndNoFlatWaitsForTheNextState)
{
    knopf->SetRaiseBorder(false);
    EXPECT_TRUE(knopf->lnTop().Sichtbar) << "changes show only when a state is next applied";
    QTest::mouseMove(&fenster, Innen());
    EXPECT_FALSE(knopf->lnTop().Sichtbar);
    QTest::mousePress(knopf, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_FALSE(knopf->lnTop().Sichtbar);
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(50, 15));

    knopf->SetRaiseBorder(true);
    knopf->SetNoFlat(false);
    // Moving one pixel off the earlier point makes this a move to a new position, which applies
    // the hovered state again.
    QTest::mouseMove(&fenster, Innen() + QPoint(1, 0));
    EXPECT_TRUE(knopf->lnTop().Sichtbar);
    knopf->RePaint();
    // RePaint applies the idle state: BorderState becomes Flat, and with NoFlat off the lines
    // hide.
    EXPECT_EQ(knopf->BorderState(), B::Flat);
    EXPECT_FALSE(knopf->lnTop().Sichtbar) << "idle without NoFlat: no lines";
}

TEST_F(QVButtonCtlTest, PicturesIdleAndDisabledShowPictureDisabledHoverShowsPicture)
{
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::Beschriftung);
    // With only PictureDisabled set, the idle button shows that picture instead of its caption.
    knopf->SetPictureDisabled(Bild(Qt::red));
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::BildDeaktiviert);
    QTest::mouseMove(&fenster, Innen());
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::Beschriftung) << "only PictureDisabled: caption on hover";
    knopf->SetPicture(Bild(Qt::blue));
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::Bild);
    const QImage bild = knopf->grab().toImage();
    // At about 0.44 of the free width and height, at about its natural size.
    EXPECT_EQ(bild.pixelColor(43, 9).rgb(), QColor(Qt::blue).rgb());
    EXPECT_NE(bild.pixelColor(20, 9).rgb(), QColor(Qt::blue).rgb());
    QTest::mouseMove(&fenster, Aussen());
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::BildDeaktiviert);
    knopf->SetPicture(QPixmap());
    knopf->SetPictureDisabled(QPixmap());
    // A null pixmap counts as no picture, so clearing both falls back to the caption.
    EXPECT_EQ(knopf->Zeichnung(), B::Gesicht::Beschriftung) << "an empty picture is none";
}

TEST_F(QVButtonCtlTest, TheCaptionIsNoAccessKeyAndKeysDoNothing)
{
    int klicks = 0;
    QObject::connect(knopf, &B::Click, [&] { ++klicks; });
    // Alt+O would be the access key if the "&OK" caption were one; like Space and Return, it
    // raises no Click.
    QTest::keyClick(&fenster, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(knopf, Qt::Key_Space);
    QTest::keyClick(knopf, Qt::Key_Return);
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(knopf->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(knopf->text().isEmpty());
}

TEST_F(QVButtonCtlTest, StoredSettingsWriteOnlyWhatDiffersFromTheDefaults)
{
    QVButtonCtl neu(&fenster);
    PropertyBag leer;
    neu.WriteProperties(leer);
    // A new button writes nothing, because every value equals its default.
    EXPECT_TRUE(leer.Werte().isEmpty());
    EXPECT_TRUE(neu.Enabled());
    EXPECT_TRUE(neu.NoFlat());
    EXPECT_EQ(neu.ForeColor(), OleFarbe::vbButtonText);

    neu.SetCaption(QStringLiteral("Schließen"));
    neu.SetSound(true);
    neu.SetEnabled(false);
    PropertyBag bag;
    neu.WriteProperties(bag);
    // Only the three changed settings are written. Enabled is among them because false differs
    // from the default true.
    EXPECT_EQ(bag.Werte().keys(), (QStringList{QStringLiteral("Caption"), QStringLiteral("Enabled"),
                                               QStringLiteral("Sound")}));
    QVButtonCtl geladen(&fenster);
    geladen.ReadProperties(bag);
    EXPECT_EQ(geladen.Caption(), QStringLiteral("Schließen"));
    EXPECT_TRUE(geladen.Sound());
    EXPECT_FALSE(geladen.Enabled());
    // The loaded button is disabled, so it does not show the 2-pixel raised border.
    EXPECT_FALSE(geladen.lnTop().Sichtbar && geladen.lnTop().Breite == 2);
}

TEST_F(QVButtonCtlTest, APlacedButtonIsDisabledAndCaptionedWithItsName)
{
    QVButtonCtl neu(&fenster);
    neu.setObjectName(QStringLiteral("cmdOK"));
    QStringList gemeldet;
    QObject::connect(&neu, &B::PropertyChanged, [&](const QString& n) { gemeldet << n; });
    // InitProperties sets the values for a newly placed button, which differ from the
    // constructor's defaults checked in the previous test. Of the changes, only Font is reported
    // through PropertyChanged.
    neu.InitProperties();
    EXPECT_FALSE(neu.Enabled());
    EXPECT_FALSE(neu.NoFlat());
    EXPECT_TRUE(neu.RaiseBorder());
    EXPECT_EQ(neu.Caption(), QStringLiteral("cmdOK"));
    EXPECT_EQ(neu.ForeColor(), OleFarbe::Schwarz);
    EXPECT_EQ(neu.BorderState(), B::Flat) << "Raised is forced to Flat while disabled";
    EXPECT_EQ(gemeldet, QStringList{QStringLiteral("Font")});
}

}  // namespace
