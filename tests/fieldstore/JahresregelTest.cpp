// The one year rule over the table of typed years.

#include "Jahresregel.h"
#include "Jahrestexte.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a typed text with the year it must give; a year of 0 marks a text the rule
// rejects, whose reading holds 0 and whose finding text must equal the row's befund, while an
// accepted text gives an empty finding.
class Jahresregel : public ::testing::TestWithParam<jahrestexte::Zeile> {};

TEST_P(Jahresregel, TakesFourDigitsWithinTheRange)
{
    const jahrestexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    const jahr::Lesung l = jahr::Lies(text);
    if (z.jahr != 0) {
        ASSERT_TRUE(l.ok());
        EXPECT_EQ(l.wert, z.jahr);
        EXPECT_TRUE(jahr::Befund(text, l.fehler).isEmpty());
    } else {
        EXPECT_FALSE(l.ok());
        EXPECT_EQ(l.wert, 0);
        EXPECT_EQ(jahr::Befund(text, l.fehler), QString::fromUtf8(z.befund));
    }
}

INSTANTIATE_TEST_SUITE_P(Texte, Jahresregel, ::testing::ValuesIn(jahrestexte::kZeilen));

}  // namespace
