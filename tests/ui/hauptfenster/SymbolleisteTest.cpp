// The main window's toolbar draws the face the style gives a main window's toolbar.

#include "Symbolleiste.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The bar in a main window of its own, with a button, the window's background in `grund`.
QImage Gesicht(QToolBar* leiste, const QColor& grund, bool beweglich = false)
{
    // The window exists only for this call: addToolBar makes it the bar's parent, so each bar
    // passed in is deleted with it once the picture is taken.
    QMainWindow fenster;
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, grund);
    fenster.setPalette(farben);
    fenster.addToolBar(leiste);
    leiste->setMovable(beweglich);
    leiste->addAction(QStringLiteral("Neu"));
    fenster.resize(480, 160);
    fenster.show();
    // This is an EXPECT, not an ASSERT, because gtest's ASSERT macros can only stand in a function
    // returning void; a window never exposed still gets grabbed and compared.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    return leiste->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Symbolleiste, DrawsTheFaceTheStyleGivesAMainWindowsToolbar)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    // Three backgrounds (the application's own, a light one and a dark one), each with a fixed and
    // a movable bar, give six comparisons of bars that must match pixel for pixel.
    for (const QColor& grund : {QApplication::palette().window().color(), QColor(200, 220, 240), QColor(60, 60, 60)}) {
        for (const bool beweglich : {false, true}) {
            SCOPED_TRACE(grund.name().toStdString() + (beweglich ? " movable" : " fixed"));
            const QImage eigen = Gesicht(new Symbolleiste(QStringLiteral("panSymbol"), nullptr), grund, beweglich);
            const QImage stil = Gesicht(new QToolBar(QStringLiteral("panSymbol")), grund, beweglich);
            ASSERT_EQ(eigen.size(), stil.size());
            int anders = 0;
            for (int y = 0; y < eigen.height(); ++y)
                for (int x = 0; x < eigen.width(); ++x)
                    anders += eigen.pixel(x, y) != stil.pixel(x, y) ? 1 : 0;
            EXPECT_EQ(anders, 0) << "of " << eigen.width() << " x " << eigen.height();
        }
    }
}

}  // namespace
