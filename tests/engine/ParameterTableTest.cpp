// The parameter rows as data: the table the rows are generated from is complete (every
// parameter with all fourteen years and its legal source), the compiled rows match it, the rows
// the lookup by name reaches are exactly those the mask texts may quote, and the engine's
// initialisation sets the indexes.

#include "modDaten.h"
#include "VbError.h"
#include "modKonstante.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// One data row of the tab-separated parameter table: seven columns, plus the file line it came
// from, so messages can point to it.
struct TableRow {
    QString name;
    int year = 0;
    QString value;
    QString unit;
    QString byName;
    QString confidence;
    QString source;
    int line = 0;
};

// The path comes from the PELLINOR_PARAMETER_TABLE macro. Blank lines and lines starting with #
// are skipped, and the first remaining line is the header. A year that is not a number becomes 0
// through toInt, which the year-order check then rejects.
QList<TableRow> ReadTable()
{
    QFile file(QStringLiteral(PELLINOR_PARAMETER_TABLE));
    // A file that cannot be opened gives an empty list, which the tests' isEmpty assertion
    // reports.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QList<TableRow> rows;
    bool header = true;
    int line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList c = text.split(QLatin1Char('\t'));
        // One data row without exactly seven columns drops the whole table, so no test runs on a
        // partly read file.
        if (c.size() != 7)
            return {};
        rows.append({c[0], c[1].toInt(), c[2], c[3], c[4], c[5], c[6], line});
    }
    return rows;
}

// The rows that the mask texts may quote by name, and those only direct readers reach (the
// engine's formulas and the registry's computed fields).
const QStringList kPerNamen = {
    "P_WKP", "P_SoAP", "P_SoAHB", "P_SoAErh3Ki", "P_SoAEinschlOG", "P_SoAEinschlUG", "P_AVAB", "P_AEAB", "P_ANAB",
    "P_KindZu1", "P_KindZu2", "P_KindZu3", "P_KinderFreiB", "P_KinderFreiBSplitting", "P_KinderBetreuKosten",
    "P_ANABNegSt", "P_PendlerZuschlag", "P_AVABNegSt", "P_UABKi1", "P_UABKi2", "P_UABKi3", "P_VAB", "P_PAB",
    "P_PABEinschlUG", "P_PABEinschlOG", "P_PABGrenzeErhoeht", "P_KAB", "P_ArgeBelSB6", "P_ArgeBelSB8",
    "P_ArgeBelSB10", "P_ArgeBelFB25", "P_ArgeBelFB35", "P_ArgeBelFB45", "P_ArgeBelFB55", "P_ArgeBelFB65",
    "P_ArgeBelFB75", "P_ArgeBelFB85", "P_ArgeBelFB95", "P_ArgeBelDiaetPZ", "P_ArgeBelDiaetPG", "P_ArgeBelDiaetPM",
    "P_ArgeBelPKFZ", "P_ArgeBelPKi", "P_OpferFB", "P_AuswBerufKindFB", "P_VeranlFB", "P_SZFB", "P_SZFG",
    "P_PendlerK20", "P_PendlerK40", "P_PendlerK60", "P_PendlerG0", "P_PendlerG20", "P_PendlerG40", "P_PendlerG60",
    "P_PendlerK20alt", "P_PendlerK40alt", "P_PendlerK60alt", "P_PendlerG0alt", "P_PendlerG20alt",
    "P_PendlerG40alt", "P_PendlerG60alt", "P_NebenEinkFG", "P_AVABGKind", "P_AVABGoKind", "P_VeraeussGewFG",
    "P_KMG", "P_KMGBF", "P_KMGKRAD", "P_KMGKRAD250", "P_KMGFahrrad", "P_MKZG", "P_MKZ", "P_KrankGFB",
    "P_HeerGFB", "P_GWG", "P_SoAKircheFB", "P_UStKleinunternehmerFG", "P_UStKleinunternehmerFG15",
    "P_UStErklFG", "P_PauschGastMindest", "P_PauschLebensmittelMindest", "P_GrundFBMax", "P_GewinnFBMax",
    "P_GrenzGPensionsG"};
// The two lists hold 85 and 29 names, together the 114 rows the tests below count.
const QStringList kNurDirekt = {
    "P_PABErhoehtEinschlUG", "P_ArgeBelPTaxi", "P_KMG_2", "P_KMGBF_2", "P_KMGKRAD_2", "P_KMGKRAD250_2",
    "P_KMGFahrrad_2", "P_BerufsgrGemeindeMax", "P_BerufsgrGemeindeMin", "P_BerufsgrGemeindeSatz",
    "P_BerufsgrSatzJournalisten", "P_GrenzGPauschSatz", "P_GrenzGSonstBezG", "P_LStSatzBezuege", "P_LeistungenFG",
    "P_LuFAusgedinge", "P_LuFEinheitswertGrenze", "P_LuFGrundbetragSatz", "P_NegStErstattung",
    "P_NegStErstattungPendler", "P_SoBezHoechstSatz", "P_SondersteuerSatz", "P_SpekFG", "P_UStErmaessigt",
    "P_UStJungholz", "P_UStLuF", "P_UStNormal", "P_UStWein", "P_UStZusatzLuF"};

// There must be 114 distinct names. Each name must list every year from ErstesJahr to LetztesJahr
// exactly once, in file order, so a missing, doubled or misplaced year fails the comparison. Each
// source must contain §, and each confidence must be "sure" or "check".
TEST(ParameterTable, EveryParameterHasFourteenYearsAndASource)
{
    const QList<TableRow> rows = ReadTable();
    ASSERT_FALSE(rows.isEmpty()) << "cannot read " << PELLINOR_PARAMETER_TABLE;
    QHash<QString, QList<int>> years;
    for (const TableRow& r : rows) {
        years[r.name].append(r.year);
        EXPECT_TRUE(r.source.contains(QStringLiteral("§"))) << "line " << r.line << ": no § in the source";
        EXPECT_TRUE(r.confidence == u"sure" || r.confidence == u"check") << "line " << r.line;
    }
    EXPECT_EQ(years.size(), 114);
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        QList<int> expected;
        for (int y = modKonstante::ErstesJahr; y <= modKonstante::LetztesJahr; ++y)
            expected.append(y);
        EXPECT_EQ(it.value(), expected) << it.key().toStdString() << " needs each year 2001-2014 once, in order";
    }
}

// Every table row must have a compiled row of the same name. Its entry at index year minus
// ErstesJahr (2014 gives 13) must equal the table value read as a double, and its perNamen flag
// must be true exactly when the table says "yes".
TEST(ParameterTable, CompiledRowsMatchTheTable)
{
    const QList<TableRow> rows = ReadTable();
    ASSERT_FALSE(rows.isEmpty());
    for (const TableRow& r : rows) {
        const modKonstante::Jahreswerte* p = modKonstante::FindeParameter(r.name);
        ASSERT_NE(p, nullptr) << r.name.toStdString();
        EXPECT_EQ(QString::fromLatin1(p->name), r.name);
        EXPECT_EQ((*p)(r.year - modKonstante::ErstesJahr), r.value.toDouble())
            << r.name.toStdString() << " " << r.year;
        EXPECT_EQ(p->perNamen, r.byName == u"yes") << r.name.toStdString();
    }
    // Every table name was found above; the count also holds the compiled list to the table's 114
    // names.
    EXPECT_EQ(modKonstante::Parameterliste().size(), 114u);
}

// The compiled rows are split by their perNamen flag and compared as sets with the two lists, so a
// row moved from one group to the other fails both comparisons.
TEST(ParameterTable, TheLookupReachesExactlyTheQuotableRows)
{
    QSet<QString> perNamen;
    QSet<QString> nurDirekt;
    for (const modKonstante::Jahreswerte* p : modKonstante::Parameterliste())
        (p->perNamen ? perNamen : nurDirekt).insert(QString::fromLatin1(p->name));
    EXPECT_EQ(perNamen, QSet<QString>(kPerNamen.begin(), kPerNamen.end()));
    EXPECT_EQ(nurDirekt, QSet<QString>(kNurDirekt.begin(), kNurDirekt.end()));
}

// Entries of the law that the engine and the checks rely on, read directly as the engine reads them.
struct DirectCase {
    const modKonstante::Jahreswerte* row;
    int year;
    double expected;
    const char* reason;
};

class DirectReadTest : public ::testing::TestWithParam<DirectCase> {};

// The row is called with the year's index, the way the engine reads it directly.
TEST_P(DirectReadTest, ReadsTheYearsEntry)
{
    const DirectCase& c = GetParam();
    EXPECT_EQ((*c.row)(c.year - modKonstante::ErstesJahr), c.expected) << c.reason;
}

INSTANTIATE_TEST_SUITE_P(Entries, DirectReadTest, ::testing::ValuesIn(std::vector<DirectCase>{
    {&modKonstante::P_WKP, 2014, 132, "flat amount of income-related expenses"},
    {&modKonstante::P_PendlerK20, 2001, 5280, "schillings in 2001"},
    {&modKonstante::P_PendlerK20, 2006, 495, "raised in 2006"},
    {&modKonstante::P_KMG, 2007, 0.356, "the car rate before 2008"},
    {&modKonstante::P_KMG_2, 2004, 0, "the earlier rate set begins in 2005"},
    {&modKonstante::P_KMG_2, 2005, 0.376, "the earlier rate set"},
    {&modKonstante::P_KMGKRAD250_2, 2014, 0.212, "not reached by name, read directly"},
    {&modKonstante::P_PABGrenzeErhoeht, 2011, 13100, "the raised pensioner credit begins in 2011"},
    {&modKonstante::P_PABErhoehtEinschlUG, 2014, 19930, "phase-out of the raised pensioner credit"},
    {&modKonstante::P_GewinnFBMax, 2012, 100000, "before the 2013 reform"},
    {&modKonstante::P_GewinnFBMax, 2013, 45350, "after the 2013 reform"},
    {&modKonstante::P_UStKleinunternehmerFG15, 2002, 25300, "the 2002 entry"},
    {&modKonstante::P_UStKleinunternehmerFG15, 2014, 34500, "the tax year's entry"},
    {&modKonstante::P_GrenzGPensionsG, 2012, 11100, "cross-border pension limit"},
    {&modKonstante::P_UABKi3, 2014, 58.4, "a monthly credit with cents"},
    {&modKonstante::P_KMGBF_2, 2014, 0.045, "passenger supplement of the earlier set"},
    {&modKonstante::P_UStNormal, 2014, 0.2, "the standard VAT rate, a fraction"},
    {&modKonstante::P_GrenzGPauschSatz, 2014, 6, "the fixed rate of other payments, in per cent"},
    {&modKonstante::P_SpekFG, 2001, 6000, "the exemption limit of speculative gains in schillings"},
    {&modKonstante::P_SpekFG, 2014, 440, "the exemption limit of speculative gains"},
}));

// A direct read outside indexes 0 to 13 throws VbError with the subscript error; it does not log.
// Both one past the end (14) and -1 throw.
TEST(DirectRead, AnIndexOutsideTheTableRaisesNine)
{
    try {
        modKonstante::P_WKP(14);
        FAIL() << "index 14 read";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrSubscript);
    }
    EXPECT_THROW(modKonstante::P_WKP(-1), vb::VbError);
}

// The registry's computed fields read the rows at the tax year: a year outside the table is no
// value and a log line, never an exception.
TEST(DirectRead, TheTaxYearsEntryOutsideTheTableIsZeroAndLogged)
{
    // ImSteuerjahr reads the row at ParameterJahrIndex. Setting that index to 20 puts it outside
    // the table, so the read gives 0.0 and logs the row name with the year 2001 + 20 = 2021. Reset
    // then restores index 13.
    EXPECT_EQ(modKonstante::P_UStNormal.ImSteuerjahr(), 0.2);
    modKonstante::ParameterJahrIndex = 20;
    modDaten::ErrorLog.Clear();
    EXPECT_EQ(modKonstante::P_UStNormal.ImSteuerjahr(), 0.0);
    ASSERT_EQ(modDaten::ErrorLog.Entries().size(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().front().contains(QStringLiteral("P_UStNormal, 2021")));
    modDaten::Reset();
}

// One tax year, with the ParameterJahrIndex and RundungsStellen that InitFuerSteuerjahr should set
// for it.
struct InitCase {
    int year;
    int index;
    int stellen;
    const char* reason;
};

class InitTest : public ::testing::TestWithParam<InitCase> {
protected:
    void TearDown() override { modDaten::Reset(); }
};

// The index is the year minus 2001. RundungsStellen is 3 for the euro years and -2 for 2001.
TEST_P(InitTest, SetsTheIndexesOfTheYear)
{
    const InitCase& c = GetParam();
    modKonstante::InitFuerSteuerjahr(c.year);
    EXPECT_EQ(modKonstante::SteuerJahr(), c.year);
    EXPECT_EQ(modKonstante::ParameterJahrIndex, c.index);
    EXPECT_EQ(modKonstante::RundungsStellen, c.stellen) << c.reason;
}

INSTANTIATE_TEST_SUITE_P(Years, InitTest, ::testing::ValuesIn(std::vector<InitCase>{
    {2014, 13, 3, "the program's tax year"},
    {2002, 1, 3, "the first euro year rounds to the third decimal"},
    {2001, 0, -2, "schillings round to whole hundreds"},
}));

// A second InitFuerSteuerjahr with the same year changes neither the indexes nor the value read at
// them.
TEST(Init, ASecondEngineLeavesEverythingAsItWas)
{
    modKonstante::InitFuerSteuerjahr(2014);
    const double wkp = modKonstante::P_WKP(modKonstante::ParameterJahrIndex);
    modKonstante::InitFuerSteuerjahr(2014);
    EXPECT_EQ(modKonstante::ParameterJahrIndex, 13);
    EXPECT_EQ(modKonstante::RundungsStellen, 3);
    EXPECT_EQ(modKonstante::P_WKP(modKonstante::ParameterJahrIndex), wkp);
}

// Reset undoes InitFuerSteuerjahr, bringing back 2014, index 13 and 3 places.
TEST(Init, ResetReturnsToTheProgramsTaxYear)
{
    modKonstante::InitFuerSteuerjahr(2005);
    modDaten::Reset();
    EXPECT_EQ(modKonstante::SteuerJahr(), 2014);
    EXPECT_EQ(modKonstante::ParameterJahrIndex, 13);
    EXPECT_EQ(modKonstante::RundungsStellen, 3);
}

// The lookup by name uses the year set by InitFuerSteuerjahr, so with 2008 both SJ-1 and P_KMG
// resolve against 2008.
TEST(Init, TheLookupFollowsTheEnginesTaxYear)
{
    modKonstante::InitFuerSteuerjahr(2008);
    EXPECT_EQ(modKonstante::GetParameterValue(QStringLiteral("SJ-1"), std::nullopt, false),
              vb::Variant(QStringLiteral("2007")));
    EXPECT_EQ(modKonstante::GetParameterValue(QStringLiteral("P_KMG"), std::nullopt, false), vb::Variant(0.42));
    modDaten::Reset();
}

}  // namespace
