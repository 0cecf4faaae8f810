// The pointer and redraw guards: remember-and-restore of one application-wide value.

#include "ScopeGuards.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads only the top of Qt's application-wide override-cursor stack, so a test sees the shape the
// user would see. BitmapCursor in a result means the stack is empty.
Qt::CursorShape Overlay()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BitmapCursor;  // BitmapCursor: no pointer set for the application
}

// The mouse pointer and the locked window are application-wide. Every test therefore starts from
// the default pointer and ends with both reset, so a failed expectation cannot leave an hourglass
// or a lock to the next test.
class ScopeGuardsTest : public ::testing::Test {
protected:
    void SetUp() override { Bildschirm::SetMousePointer(Bildschirm::vbDefault); }
    void TearDown() override
    {
        Bildschirm::SetMousePointer(Bildschirm::vbDefault);
        Bildschirm::LockWindowUpdate(nullptr);
    }
};

TEST_F(ScopeGuardsTest, WaitCursorShowsTheHourglassAndSetsTheRememberedPointerBack)
{
    Bildschirm::SetMousePointer(Bildschirm::vbArrow);
    {
        // The guard remembers the pointer only when Show runs. Construction alone leaves the arrow
        // in place.
        clsWaitCursor wc;
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbArrow) << "creating the guard does nothing";
        wc.Show();
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbHourglass);
        EXPECT_EQ(Overlay(), Qt::WaitCursor);
    }
    // Release sets back the arrow remembered at Show. Qt shows that arrow as an ArrowCursor
    // override, not as an empty stack.
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbArrow);
    EXPECT_EQ(Overlay(), Qt::ArrowCursor);
    Bildschirm::SetMousePointer(Bildschirm::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the default pointer leaves nothing on Qt's stack";
}

TEST_F(ScopeGuardsTest, AGuardReleasedWithoutShowSetsTheDefaultPointer)
{
    Bildschirm::SetMousePointer(Bildschirm::vbHourglass);
    { clsWaitCursor wc; }
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
    Bildschirm::SetMousePointer(Bildschirm::vbHourglass);
    { clsNormalCursor nc; }
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ScopeGuardsTest, ShowTwiceRemembersTheHourglassAndLeavesItOn)
{
    {
        clsWaitCursor wc;
        wc.Show();
        // The second Show remembers the hourglass that the first one set, so the hourglass stays
        // after release. A guard keeps one remembered value, not a count.
        wc.Show();
    }
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbHourglass);
    EXPECT_EQ(Overlay(), Qt::WaitCursor);
}

TEST_F(ScopeGuardsTest, NormalCursorInsideAWaitCursorShowsTheArrowThenTheHourglassAgain)
{
    clsWaitCursor wc;
    wc.Show();
    {
        clsNormalCursor nc;
        // Show on the normal guard means vbDefault, which pops Qt's override entirely instead of
        // pushing an arrow.
        nc.Show();
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // Release sets back the hourglass that was current when nc.Show ran.
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbHourglass);
    EXPECT_EQ(Overlay(), Qt::WaitCursor);
}

TEST_F(ScopeGuardsTest, OverlappingGuardsReleasedOutOfOrderRestoreWhatTheyRemembered)
{
    // Not a stack: the guard released last sets back what it found, here the hourglass.
    auto erster = std::make_unique<clsWaitCursor>();
    erster->Show();
    auto zweiter = std::make_unique<clsWaitCursor>();
    zweiter->Show();
    // erster remembered vbDefault, so releasing it first sets the default although zweiter is
    // still alive.
    erster.reset();
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
    zweiter.reset();
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbHourglass);
}

TEST_F(ScopeGuardsTest, LockWindowUpdStopsRedrawingUntilReleased)
{
    QWidget fenster;
    {
        clsLockWindowUpd lw;
        EXPECT_TRUE(fenster.updatesEnabled());
        // Form disables updates on the widget and records it as the single locked window.
        lw.Form(&fenster);
        EXPECT_FALSE(fenster.updatesEnabled());
        EXPECT_EQ(Bildschirm::GesperrtesFenster(), &fenster);
    }
    EXPECT_TRUE(fenster.updatesEnabled());
    EXPECT_EQ(Bildschirm::GesperrtesFenster(), nullptr);
}

TEST_F(ScopeGuardsTest, LockWindowUpdReleasedWithoutFormUnlocksTheLockedWindow)
{
    QWidget fenster;
    // The lock comes straight from Bildschirm here, not from a guard.
    ASSERT_TRUE(Bildschirm::LockWindowUpdate(&fenster));
    { clsLockWindowUpd lw; }
    // A guard released without Form still unlocks. Release therefore clears whatever window is
    // locked, not only one the guard locked itself.
    EXPECT_TRUE(fenster.updatesEnabled());
}

TEST_F(ScopeGuardsTest, OverlappingLocksOnTwoWindowsTheFirstReleaseUnlocksTheFirstWindow)
{
    QWidget eins;
    QWidget zwei;
    auto a = std::make_unique<clsLockWindowUpd>();
    a->Form(&eins);
    auto b = std::make_unique<clsLockWindowUpd>();
    b->Form(&zwei);  // refused: one window at a time
    EXPECT_FALSE(eins.updatesEnabled());
    EXPECT_TRUE(zwei.updatesEnabled());
    // Releasing b, whose Form was refused, still unlocks eins. a's later release then finds
    // nothing locked and leaves both widgets enabled.
    b.reset();
    EXPECT_TRUE(eins.updatesEnabled());
    a.reset();
    EXPECT_TRUE(eins.updatesEnabled());
    EXPECT_TRUE(zwei.updatesEnabled());
}

TEST_F(ScopeGuardsTest, ALockedWindowThatIsDestroyedLeavesNoDanglingLock)
{
    clsLockWindowUpd lw;
    {
        QWidget kurz;
        // kurz is destroyed while locked. Afterwards the lock must not point at it, and a fresh
        // lock on another widget must succeed.
        lw.Form(&kurz);
    }
    EXPECT_EQ(Bildschirm::GesperrtesFenster(), nullptr);
    QWidget anderes;
    EXPECT_TRUE(Bildschirm::LockWindowUpdate(&anderes));
    // Unlocks anderes before it goes out of scope, ahead of lw's release.
    Bildschirm::LockWindowUpdate(nullptr);
}

}  // namespace
