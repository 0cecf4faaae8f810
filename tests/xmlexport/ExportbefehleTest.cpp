// The one table of the exported returns: what its reader refuses, naming the file and the line,
// and that the shipped table and the drivers match one to one.

#include "Exportbefehle.h"
#include "Exporttreiber.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The header names seven columns, so each data row must fill exactly seven tab-separated cells;
// the "an empty cell" and "a cell too many" cases below both fail on that count.
const char* const kKopf = "code\tbeschriftung\tformular\tportalart\tschema\ttreiber\tbedingung\n";

// One case of the reading test: a label printed with every failed expectation, the data rows
// appended after the fixed header, and the text the reader's error must start with.
struct Lesefall {
    const char* grund;
    const char* zeilen;   // after the header
    const char* fehler;   // the start of the reason; "" when the table is read
};

// Runs the single test body once for each Lesefall given in the instantiation below.
class ExportbefehleLesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(ExportbefehleLesen, RefusesWhatItDoesNotKnowNamingTheRow)
{
    const Lesefall& f = GetParam();
    std::vector<xmlexport::Exportbefehl> befehle;
    QString fehler;
    const QByteArray text = QByteArray("# Kommentar\n") + kKopf + f.zeilen;
    const bool gut = xmlexport::LiesExportbefehle(text, QStringLiteral("Befehle.tsv"), befehle, fehler);
    // The first character of the expected text decides the case: an empty text means the read must
    // succeed, any other text means it must fail.
    EXPECT_EQ(gut, *f.fehler == 0) << f.grund;
    if (*f.fehler) {
        EXPECT_TRUE(fehler.startsWith(QString::fromUtf8(f.fehler))) << f.grund << ": " << fehler.toStdString();
        // On a refused table the output vector must stay empty, so the reader hands back none of
        // the rows it read before the faulty one.
        EXPECT_TRUE(befehle.empty()) << f.grund;
    } else {
        EXPECT_TRUE(fehler.isEmpty()) << f.grund << ": " << fehler.toStdString();
        // Only the "two good rows" case succeeds, and it holds exactly two rows.
        EXPECT_EQ(befehle.size(), 2u) << f.grund;
    }
}

// Besides the refusals these cases show what passes: "-" as a portal kind and both "immer" and
// "nie" as conditions. Driver names are matched with their case and codes without it, so
// "xmlexportl1" names no driver while "l1" after "L1" is a duplicate. In that code case the second
// row uses another driver, so the repeated code alone fails it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ExportbefehleLesen,
    ::testing::Values(
        Lesefall{"two good rows",
                 "L1\tL1 speichern\t1\tL1\tL1\tXMLExportL1\timmer\n"
                 "AS30\tAS30 speichern\t22\t-\tAS30\tXMLExportAS30\tnie\n",
                 ""},
        Lesefall{"an unknown driver",
                 "L1\tL1 speichern\t1\tL1\tL1\tXMLExportL1\timmer\nE9\tE9\t7\t-\tE9\tXMLExportE9\timmer\n",
                 "Befehle.tsv, Zeile 4: einen Treiber „XMLExportE9“ gibt es nicht"},
        Lesefall{"a driver in another letter case",
                 "L1\tL1 speichern\t1\tL1\tL1\txmlexportl1\timmer\n", "Befehle.tsv, Zeile 3: einen Treiber"},
        Lesefall{"one driver for two returns",
                 "L1\tL1\t1\tL1\tL1\tXMLExportL1\timmer\nL2\tL2\t2\t-\tL2\tXMLExportL1\tnie\n",
                 "Befehle.tsv, Zeile 4: der Treiber „XMLExportL1“ steht zweimal"},
        Lesefall{"a code twice, whatever its case",
                 "L1\tL1\t1\tL1\tL1\tXMLExportL1\timmer\nl1\tL1\t1\t-\tL1\tXMLExportE1\timmer\n",
                 "Befehle.tsv, Zeile 4: der Code „l1“ steht zweimal"},
        Lesefall{"a form number out of range", "L1\tL1\t52\tL1\tL1\tXMLExportL1\timmer\n",
                 "Befehle.tsv, Zeile 3: die Formularnummer „52“"},
        Lesefall{"a form number that is no number", "L1\tL1\teins\tL1\tL1\tXMLExportL1\timmer\n",
                 "Befehle.tsv, Zeile 3: die Formularnummer „eins“"},
        Lesefall{"an unknown condition", "L1\tL1\t1\tL1\tL1\tXMLExportL1\twenn:x\n",
                 "Befehle.tsv, Zeile 3: die Bedingung „wenn:x“ ist unbekannt"},
        Lesefall{"a portal kind that is no name", "L1\tL1\t1\tJahr Erkl\tL1\tXMLExportL1\timmer\n",
                 "Befehle.tsv, Zeile 3: die Portalart „Jahr Erkl“"},
        Lesefall{"a schema that is no plain name", "L1\tL1\t1\tL1\t../L1\tXMLExportL1\timmer\n",
                 "Befehle.tsv, Zeile 3: das Schema „../L1“"},
        Lesefall{"an empty cell", "L1\tL1\t1\tL1\t\tXMLExportL1\timmer\n", "Befehle.tsv, Zeile 3: 7 gefüllte Spalten"},
        Lesefall{"a cell too many", "L1\tL1\t1\tL1\tL1\tXMLExportL1\timmer\tx\n",
                 "Befehle.tsv, Zeile 3: 7 gefüllte Spalten"}));

// A header with a column the reader does not know (or without one it needs) is refused.
TEST(Exportbefehle, RefusesAHeaderItDoesNotKnow)
{
    // The first header adds an unknown column "farbe", the second lacks "portalart"; the reader
    // must refuse both.
    for (const char* kopf : {"code\tbeschriftung\tformular\tportalart\tschema\ttreiber\tbedingung\tfarbe\n",
                             "code\tbeschriftung\tformular\tschema\ttreiber\tbedingung\n"}) {
        std::vector<xmlexport::Exportbefehl> befehle;
        QString fehler;
        EXPECT_FALSE(xmlexport::LiesExportbefehle(QByteArray(kopf), QStringLiteral("Befehle.tsv"), befehle, fehler));
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Befehle.tsv, Zeile 1: Kopfzeile"))) << fehler.toStdString();
    }
}

// The table the program ships reads cleanly, and every return in it has a driver and every
// driver a return.
TEST(Exportbefehle, TheShippedTableAndTheDriversMatchOneToOne)
{
    // Opens the table from the Qt resource system, so the check covers the copy built into the
    // program.
    QFile datei(QStringLiteral(":/xmlexport/Befehle.tsv"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    std::vector<xmlexport::Exportbefehl> befehle;
    QString fehler;
    ASSERT_TRUE(xmlexport::LiesExportbefehle(datei.readAll(), QStringLiteral("Befehle.tsv"), befehle, fehler))
        << fehler.toStdString();
    // The command list from Exportbefehle() must have as many entries as the rows read here.
    EXPECT_EQ(xmlexport::Exportbefehle().size(), befehle.size());
    QSet<QString> benannt;
    for (const xmlexport::Exportbefehl& b : befehle) {
        // The assertion ends the test at the first row without a driver, before its name is read
        // through the null pointer.
        ASSERT_NE(b.Treiber, nullptr) << b.Code.toStdString();
        benannt.insert(QString::fromLatin1(b.Treiber->Name));
    }
    for (const xmlexport::Exporttreiber& t : xmlexport::Treiber())
        EXPECT_TRUE(benannt.contains(QString::fromLatin1(t.Name))) << t.Name << " has no row";
    // Every driver is in the set, and the set is no larger than the driver list, so no row names a
    // driver outside that list; with the reader's refusal of a driver used twice, rows and drivers
    // match one to one.
    EXPECT_EQ(static_cast<std::size_t>(benannt.size()), xmlexport::Treiber().size());
}

}  // namespace
