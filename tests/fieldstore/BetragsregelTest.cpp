// The one amount rule over the table of typed texts.

#include "Betragsregel.h"
#include "Betragstexte.h"
#include "Conversion.h"

#include <gtest/gtest.h>

namespace {

using betragstexte::Ergebnis;

class Betragsregel : public ::testing::TestWithParam<betragstexte::Zeile> {};

TEST_P(Betragsregel, ReadsTheTextAsTheAmountBoxTakesIt)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    const betrag::Lesung l = betrag::Lies(text);
    switch (z.ergebnis) {
    case Ergebnis::Betrag:
        ASSERT_EQ(l.fehler, betrag::Fehler::Keiner);
        // The value the rest of the program reads from the same text.
        EXPECT_EQ(l.wert, *vb::ParseNumber(text));
        EXPECT_DOUBLE_EQ(l.wert, z.wert);
        break;
    case Ergebnis::KeinBetrag:
        EXPECT_EQ(l.fehler, betrag::Fehler::KeinBetrag);
        break;
    case Ergebnis::ZuGross:
        EXPECT_EQ(l.fehler, betrag::Fehler::ZuGross);
        break;
    }
    if (!l.ok())
        EXPECT_EQ(l.wert, 0);
}

INSTANTIATE_TEST_SUITE_P(Texte, Betragsregel, ::testing::ValuesIn(betragstexte::kZeilen));

}  // namespace
