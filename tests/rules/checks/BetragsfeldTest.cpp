// The amount box's check of a typed text (validation type "5", and "15" for text or amount) over
// the table of typed texts: what the one amount rule takes is stored as the box shows it, the
// rest is refused with the box's message.

#include "Betragstexte.h"
#include "Format.h"
#include "Jahrestexte.h"
#include "TextfeldPruefung.h"

#include <gtest/gtest.h>

namespace {

using betragstexte::Ergebnis;

const QString kKeineZahl = QStringLiteral("Dies ist keine gültige Zahl!");
const QString kZuGross = QStringLiteral("Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf.");

class Betragsfeld : public ::testing::TestWithParam<betragstexte::Zeile> {};

TEST_P(Betragsfeld, TakesWhatTheAmountRuleTakes)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    if (text.isEmpty())
        GTEST_SKIP() << "an empty box clears its field";
    const modFeldValidierung::Textpruefung p = modFeldValidierung::PruefeTextfeld(QStringLiteral("KZ245"), "5", text, nullptr);
    switch (z.ergebnis) {
    case Ergebnis::Betrag:
        EXPECT_FALSE(p.abgelehnt) << p.Meldung().toStdString();
        EXPECT_EQ(p.text, vb::Format(vb::Variant(z.wert), u"##,##0.00"));
        break;
    case Ergebnis::KeinBetrag:
        EXPECT_TRUE(p.abgelehnt);
        EXPECT_EQ(p.Meldung(), kKeineZahl);
        break;
    case Ergebnis::ZuGross:
        EXPECT_TRUE(p.abgelehnt);
        EXPECT_EQ(p.Meldung(), kZuGross);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Texte, Betragsfeld, ::testing::ValuesIn(betragstexte::kZeilen));

// A box for a text or an amount keeps any text, but what reads as a number must be an amount.
TEST(TextOderBetrag, ATextStaysAndANumberMustBeAnAmount)
{
    const struct {
        const char* text;
        const char* gespeichert;   // nullptr: refused
    } faelle[] = {
        {"Werkstatt (5)", "Werkstatt (5)"}, {"1234,5", "1.234,50"}, {"60.000,-", "60.000,00"},
        {"5-", nullptr},                    {"(5)", nullptr},       {"1e308", nullptr},
        {"31.02.2014", nullptr},            {"0.123", nullptr},
    };
    for (const auto& f : faelle) {
        const auto p = modFeldValidierung::PruefeTextfeld(QStringLiteral("KZ245"), "15", QString::fromUtf8(f.text), nullptr);
        EXPECT_EQ(p.abgelehnt, f.gespeichert == nullptr) << f.text;
        if (f.gespeichert != nullptr)
            EXPECT_EQ(p.text, QString::fromUtf8(f.gespeichert)) << f.text;
    }
}

// The box for a date or a year takes a year by the one year rule, and says which years it takes.
class Jahresfeld : public ::testing::TestWithParam<jahrestexte::Zeile> {};

TEST_P(Jahresfeld, TakesWhatTheYearRuleTakes)
{
    const jahrestexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    const modFeldValidierung::Textpruefung p = modFeldValidierung::PruefeTextfeld(QStringLiteral("Namestpfl"), "14", text, nullptr);
    EXPECT_EQ(p.abgelehnt, z.jahr == 0) << p.Meldung().toStdString();
    if (z.jahr != 0)
        return;
    const QString befund = QString::fromUtf8(z.befund);
    const QString meldung = QStringLiteral("Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl!");
    EXPECT_EQ(p.Meldung(), befund.startsWith(QStringLiteral("Das Jahr")) ? meldung + u' ' + befund : meldung);
}

INSTANTIATE_TEST_SUITE_P(Texte, Jahresfeld, ::testing::ValuesIn(jahrestexte::kZeilen));

}  // namespace
