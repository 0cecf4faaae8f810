// The checking mode of remembered values: a value served from memory that a fresh computation
// contradicts names itself and both values, and ends the program.

#include "CacheCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(CacheCheckDeathTest, ADifferenceNamesTheValueAndBothFiguresAndEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CacheCheck::Differs(CacheCheck::Pure::InstanceKeys, u"Kind", QStringLiteral("[|1]"),
                                     QStringLiteral("[|1, |2]")),
                 "PELLINOR_CACHE_CHECK: InstanceKeys\\(Kind\\) remembered \\[\\|1\\], "
                 "computed afresh \\[\\|1, \\|2\\]");
}

// Every test runs with the check on (the test environment sets PELLINOR_CACHE_CHECK=1): then a
// remembered value is served only when it agrees with a fresh computation.
TEST(CacheCheckDeathTest, InCheckingModeAStaleValueEndsTheProgram)
{
    if (!CacheCheck::On())
        GTEST_SKIP() << "PELLINOR_CACHE_CHECK=1 is not set";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    clsKeys remembered;
    remembered.AddKeyToList(QStringLiteral("|1"));
    const auto same = [&] { return remembered; };
    EXPECT_EQ(CacheCheck::Served(CacheCheck::Pure::InstanceKeys, u"Kind", remembered, same).Items(), remembered.Items());
    const auto none = [] { return clsKeys(); };
    EXPECT_DEATH(CacheCheck::Served(CacheCheck::Pure::InstanceKeys, u"Kind", remembered, none),
                 "InstanceKeys\\(Kind\\) remembered \\[\\|1\\], computed afresh \\[\\]");
}

}  // namespace
