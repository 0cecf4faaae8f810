#include "Conversion.h"
#include "Format.h"
#include "Rounding.h"

#include <gtest/gtest.h>

using vb::Variant;

TEST(Smoke, Basics)
{
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant("1.234,56")), 1234.56);
    EXPECT_EQ(vb::Format(Variant(1234.5), u"#,##0.00"), QStringLiteral("1.234,50"));
    EXPECT_DOUBLE_EQ(modMaske::Runden(42.5 * 0.19, 2), 8.08);
}
