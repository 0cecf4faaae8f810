// The one amount rule over the table of typed texts.

#include "Betragsregel.h"
#include "Betragstexte.h"
#include "Conversion.h"
#include "Format.h"
#include "Rounding.h"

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
    case Ergebnis::Betrag: {
        ASSERT_EQ(l.fehler, betrag::Fehler::Keiner);
        EXPECT_DOUBLE_EQ(l.wert, z.wert);
        // The box stores the amount as it shows it; the rest of the program reads that text back
        // as the same amount, rounded to cents.
        EXPECT_EQ(vb::CDbl(vb::Variant(vb::Format(vb::Variant(l.wert), u"##,##0.00"))), modMaske::Runden(z.wert, 2));
        // A door that keeps the text as typed stores one the rest of the program reads as the
        // same amount.
        const QString gespeichert = betrag::Speichertext(text, l);
        EXPECT_EQ(vb::ParseNumber(gespeichert), gespeichert == text ? l.wert : modMaske::Runden(l.wert, 2)) << gespeichert.toStdString();
        break;
    }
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

TEST(Betragsregel, ARefusalNamesTheBoxAndTheText)
{
    EXPECT_EQ(betrag::Ablehnung(QStringLiteral("KZ719"), QStringLiteral("1234.56"), betrag::Fehler::KeinBetrag),
              QStringLiteral("KZ719: „1234.56“ ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen "
                             "Dreiergruppen, Vorzeichen nur vorne, zum Beispiel 1.234,56 oder 60.000,-)"));
    EXPECT_EQ(betrag::Ablehnung(QStringLiteral("KZ245"), QStringLiteral("10.000.000.000.000"), betrag::Fehler::ZuGross),
              QStringLiteral("KZ245: „10.000.000.000.000“ ist zu groß (höchstens 9.999.999.999.999,99)"));
}

}  // namespace
