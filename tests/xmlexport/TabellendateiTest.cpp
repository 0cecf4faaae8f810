// The reader of the tables that ship inside the program: what it refuses, with file and line.

#include "Tabellendatei.h"

#include <gtest/gtest.h>

namespace {

// Expected outcome of reading one table text under the header "kuerzel langbez".
struct Lesefall {
    const char* text;
    int zeilen;
    // Rows expected when reading succeeds; a refusal must return none.
    const char* fehler;   // the start of the reason; "" when the table is read
};

class TabellendateiTest : public ::testing::TestWithParam<Lesefall> {};

// Success and an empty error must agree. A refusal must return no rows and a reason that starts
// with the file name and line.
TEST_P(TabellendateiTest, RefusesWhatItCannotReadNamingTheLine)
{
    const Lesefall& f = GetParam();
    QList<xmlexport::Tabellenzeile> zeilen;
    QString fehler;
    const bool gut = xmlexport::LiesTabelle(QByteArray(f.text), QStringLiteral("Laender.tsv"),
                                            {QStringLiteral("kuerzel"), QStringLiteral("langbez")}, zeilen, fehler);
    EXPECT_EQ(gut, *f.fehler == 0) << f.text;
    EXPECT_EQ(zeilen.size(), f.zeilen);
    if (*f.fehler) {
        EXPECT_TRUE(fehler.startsWith(QString::fromUtf8(f.fehler))) << f.text << " -> " << fehler.toStdString();
    } else {
        EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    }
}

// Comment lines and blank lines are skipped, CRLF is read, and so is a last row with no newline.
// The line numbers count these skipped lines too. Each row needs exactly two filled columns, so a
// trailing tab or an empty first column is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TabellendateiTest,
    ::testing::Values(Lesefall{"kuerzel\tlangbez\nD\tDeutschland\n", 1, ""},
                      Lesefall{"# x\n\nkuerzel\tlangbez\r\nD\tDeutschland\r\n# y\nA\tÖsterreich", 2, ""},
                      Lesefall{"code\tname\n", 0, "Laender.tsv, Zeile 1: Kopfzeile „kuerzel langbez“ erwartet"},
                      Lesefall{"kuerzel\tlangbez\nD\n", 0, "Laender.tsv, Zeile 2: 2 gefüllte Spalten erwartet"},
                      Lesefall{"kuerzel\tlangbez\nD\tDeutschland\t\n", 0, "Laender.tsv, Zeile 2: 2 gefüllte"},
                      Lesefall{"kuerzel\tlangbez\n\tDeutschland\n", 0, "Laender.tsv, Zeile 2: 2 gefüllte"},
                      Lesefall{"# nur Kommentar\n", 0, "Laender.tsv: keine Kopfzeile"}));

// The overload that takes a path opens the resource itself, and a missing file is reported with
// its path first.
TEST(Tabellendatei, AResourceThatIsNotThereIsNamed)
{
    QList<xmlexport::Tabellenzeile> zeilen;
    QString fehler;
    EXPECT_FALSE(xmlexport::LiesTabelle(QStringLiteral(":/xmlexport/fehlt.tsv"), {QStringLiteral("a")}, zeilen, fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral(":/xmlexport/fehlt.tsv: ")));
}

}  // namespace
