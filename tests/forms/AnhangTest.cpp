// The explanation appendix's primitives: lines and their cells, the five styles, tab stops, the
// format kept from one writer to the next, and cutting a text to its column.

#include "Anhang.h"
#include "FormsOutput.h"
#include "TextMessung.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace modFormulare;

// Every character 100 twips wide, a bold one 120: widths a test can count.
class FesteBreite : public TextMessung {
public:
    double BreiteTwips(const Schrift& s, const QString& text) const override
    {
        return static_cast<double>(text.size()) * (s.Fett ? 120.0 : 100.0);
    }
};

class Anhang : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::NeueTaxFormsContent();
        SetzeTextmessung(std::make_shared<FesteBreite>());
    }
    void TearDown() override
    {
        SetzeTextmessung(nullptr);
        modDaten::Reset();
    }
    // The appendix of E1 (form 7) as the developer tool prints it, without the "ja" line.
    QStringList E1()
    {
        QStringList zeilen = formstool::Zeilen(*modDaten::TaxFormsContent, {QStringLiteral("E1")}, true);
        QStringList anhang;
        for (const QString& z : zeilen)
            if (z.startsWith(QLatin1String("E1@Anhang.")))
                anhang << z.mid(z.indexOf(QLatin1Char('=')) + 1);
        return anhang;
    }
    bool UseAnhang() { return modDaten::TaxFormsContent->E1.UseAnhang; }
};

struct ZeilenFall {
    const char* grund;
    void (*schreibe)();
    QStringList erwartet;
};

class AnhangZeilen : public Anhang, public ::testing::WithParamInterface<ZeilenFall> {};

TEST_P(AnhangZeilen, Absaetze)
{
    GetParam().schreibe();
    EXPECT_EQ(E1().join(QLatin1Char('\n')).toStdString(), GetParam().erwartet.join(QLatin1Char('\n')).toStdString())
        << GetParam().grund;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnhangZeilen,
    ::testing::Values(
        ZeilenFall{"one cell: no Tab",
                   [] { AnhangZeile(7, 1, {QStringLiteral("Eins")}); },
                   {QStringLiteral("[10pt] Eins"), QStringLiteral("[10pt] ")}},
        ZeilenFall{"an omitted middle cell keeps the third one's column",
                   [] { AnhangZeile(7, 1, {QStringLiteral("A"), Ausgelassen, QStringLiteral("C")}); },
                   {QStringLiteral("[10pt] A\\t\\tC"), QStringLiteral("[10pt] ")}},
        ZeilenFall{"style 2 after the small style: 8 pt bold, indent 500",
                   [] {
                       AnhangStilKlein(7);
                       AnhangZeile(7, 2, {QStringLiteral("Summe")});
                   },
                   {QStringLiteral("[8pt fett Einzug 500] Summe"), QStringLiteral("[8pt fett Einzug 500] ")}},
        ZeilenFall{"style 1 after the title style: 14 pt regular",
                   [] {
                       AnhangStilTitel(7);
                       AnhangZeile(7, 1, {QStringLiteral("Titel")});
                   },
                   {QStringLiteral("[14pt] Titel"), QStringLiteral("[14pt] ")}},
        ZeilenFall{"tab stops from pairs; a line break keeps them, bold and size",
                   [] {
                       AnhangStilKleinFett(7);
                       AnhangTabulatoren(7, {1500, 0, 7000, 1});
                       AnhangNeueZeile(7);
                       AnhangZeile(7, 2, {QStringLiteral("a"), QStringLiteral("b")});
                   },
                   {QStringLiteral("[8pt fett Einzug 500 Tabs 1500,7000] "),
                    QStringLiteral("[8pt fett Einzug 500 Tabs 1500,7000] a\\tb"),
                    QStringLiteral("[8pt fett Einzug 500 Tabs 1500,7000] ")}},
        ZeilenFall{"a cell's own line breaks make paragraphs",
                   [] {
                       AnhangStilUeberschrift(7);
                       AnhangZeile(7, 1, {QStringLiteral("\r\nTitel")});
                   },
                   {QStringLiteral("[10pt] "), QStringLiteral("[10pt] Titel"), QStringLiteral("[10pt] ")}},
        ZeilenFall{"the format persists from one writer to the next",
                   [] {
                       AnhangStilText(7);
                       AnhangZeile(7, 2, {QStringLiteral("fett")});
                       AnhangText(7, QStringLiteral("weiter"));
                   },
                   {QStringLiteral("[10pt fett Einzug 500] fett"), QStringLiteral("[10pt fett Einzug 500] weiter")}}));

TEST_F(Anhang, OnlyATableLineMarksTheAppendixAsUsed)
{
    AnhangStilTitel(7);
    AnhangText(7, QStringLiteral("Erläuterung"));
    AnhangNeueZeile(7);
    EXPECT_FALSE(UseAnhang());
    AnhangZeile(7, 1, {QStringLiteral("Zeile")});
    EXPECT_TRUE(UseAnhang());
}

// Widths as a proportional font gives them: a blank narrower than a digit, letters between.
class Proportional : public TextMessung {
public:
    double BreiteTwips(const Schrift&, const QString& text) const override
    {
        double b = 0;
        for (const QChar c : text)
            b += c == QLatin1Char(' ') ? 55.0 : c.isDigit() ? 110.0 : 90.0;
        return b;
    }
};

// A cell padded with blanks gives up the fewest blanks that let it end 150 twips before the next
// tab stop, and all of them when even that is too wide. Counted against giving up one blank at
// a time, in two measurements.
TEST_F(Anhang, APaddedCellGivesUpTheFewestBlanksThatLetItEndBeforeTheNextStop)
{
    for (const auto& messung : {std::shared_ptr<TextMessung>(std::make_shared<FesteBreite>()),
                                std::shared_ptr<TextMessung>(std::make_shared<Proportional>())}) {
        SetzeTextmessung(messung);
        AnhangTabulatoren(7, {1000, 0, 3000, 1});   // the middle cell ends by 3000 - 1000 - 150
        for (const int blanks : {0, 1, 2, 3, 7, 14, 16, 30}) {
            for (const char* rest : {"12,00", "1.234.567,00", "Ersatz der Krankenkasse", ""}) {
                const QString zelle = QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(rest);
                qsizetype weg = 0;
                while (weg < blanks && messung->BreiteTwips({}, zelle.sliced(weg)) > 1850)
                    ++weg;
                AnhangZeile(7, 1, {QStringLiteral("a"), zelle, QStringLiteral("b")});
                const QStringList zeilen = E1();
                ASSERT_GE(zeilen.size(), 2);
                const QString zeile = zeilen[zeilen.size() - 2];
                EXPECT_EQ(zeile.mid(zeile.indexOf(QLatin1Char(']')) + 2).toStdString(),
                          (QStringLiteral("a\\t") + zelle.sliced(weg) + QStringLiteral("\\tb")).toStdString())
                    << blanks << " " << rest;
            }
        }
        modDaten::TaxFormsContent->Clear();
    }
}

struct KuerzenFall {
    const char* text;
    long breite;
    const char* erwartet;
};
class AnhangKuerzung : public Anhang, public ::testing::WithParamInterface<KuerzenFall> {};

TEST_P(AnhangKuerzung, LaengsterAnfangDerPasst)
{
    AnhangStilKlein(7);
    EXPECT_EQ(AnhangKuerzen(7, QString::fromUtf8(GetParam().text), GetParam().breite),
              QString::fromUtf8(GetParam().erwartet));
}

INSTANTIATE_TEST_SUITE_P(Faelle, AnhangKuerzung,
                         ::testing::Values(KuerzenFall{"Hallo", 600, "Hallo"}, KuerzenFall{"Hallo", 500, "Hallo"},
                                           KuerzenFall{"Hallo", 499, "Hall"}, KuerzenFall{"Hallo", 250, "Ha"},
                                           KuerzenFall{"Hallo", 50, ""}, KuerzenFall{"", 0, ""}));

// Right after bold column headings and a blank line the current format is bold: the first entry
// is measured bold although it is written regular; the next one is measured regular.
TEST_F(Anhang, FirstEntryAfterBoldHeadingsIsMeasuredBold)
{
    AnhangStilKlein(7);
    AnhangZeile(7, 2, {QStringLiteral("Kopf")});
    AnhangNeueZeile(7);
    EXPECT_EQ(AnhangKuerzen(7, QStringLiteral("ABCDE"), 500), QStringLiteral("ABCD"));
    AnhangZeile(7, 1, {QStringLiteral("ABCD")});
    EXPECT_EQ(AnhangKuerzen(7, QStringLiteral("ABCDE"), 500), QStringLiteral("ABCDE"));
}

TEST_F(Anhang, ANewBuildStartsWithAnEmptyAppendix)
{
    AnhangZeile(7, 2, {QStringLiteral("alt")});
    modDaten::TaxFormsContent->Clear();
    AnhangZeile(7, 1, {QStringLiteral("neu")});
    EXPECT_EQ(E1().join(QLatin1Char('\n')).toStdString(), "[10pt] neu\n[10pt] ");
}

}  // namespace
