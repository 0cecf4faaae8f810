/*
 * Shows the main window, waits until it is exposed, and checks its title against what
 * ProgramTitle(2014) gives.
 */
#include "frmApplication.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(frmApplication, ShowsTheProgramTitle)
{
    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015"));
    EXPECT_EQ(frmApplication::ProgramTitle(2014), QStringLiteral("Pellinor 2015"));
}
