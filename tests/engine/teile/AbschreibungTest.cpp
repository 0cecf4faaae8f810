// Straight-line depreciation of one asset item in the tax year 2014, with the half-year rule.

#include "GewinnTestBasis.h"

#include "FieldEngine.h"
#include "Rounding.h"
#include "VbError.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using vb::Variant;

// Every output starts at this value, so a test can tell which outputs the computation wrote and
// which it left as given.
constexpr double kUnberuehrt = -7;   // an output the computation must leave as the caller gave it

// These are the inputs as Variants, then the expected write-off for 2014 with the book values at
// the start and end of 2014 and the addition in 2014.
struct AfAFall {
    const char* grund;
    Variant kosten;
    Variant datum;
    Variant dauer;
    double afa;
    double buchBeginn;
    double buchEnde;
    double zugang;
};

class AfATest : public GewinnTestBasis, public ::testing::WithParamInterface<AfAFall> {};

TEST_P(AfATest, AbschreibungUndBuchwerte)
{
    SCOPED_TRACE(GetParam().grund);
    const AfAFall& f = GetParam();
    clsBerechnung::AfAWerte w{kUnberuehrt, kUnberuehrt, kUnberuehrt, kUnberuehrt, kUnberuehrt};
    // The return value is the 2014 write-off. The book values and the addition come back through
    // w, and the addition is 0 for assets put into service before 2014.
    EXPECT_DOUBLE_EQ(b->BerechneAfAWerte(f.kosten, f.datum, f.dauer, w), f.afa);
    EXPECT_DOUBLE_EQ(w.BuchBeginn, f.buchBeginn);
    EXPECT_DOUBLE_EQ(w.BuchEnde, f.buchEnde);
    EXPECT_DOUBLE_EQ(w.Zugang, f.zugang);
    EXPECT_DOUBLE_EQ(w.AfAKorr, 0);   // whole use
    // The registry's depreciation fields reach the same amount.
    EXPECT_DOUBLE_EQ(modDaten::EngineForFields().BerechneAfA(f.kosten, f.datum, f.dauer), f.afa);
}

const double U = kUnberuehrt;

// Worked examples with cost 1000 over 5 years are 200 a year. A second-half start in 2012 gives
// 100 + 200 before 2014, so the book value runs from 700 to 500. With 1000 over 3 years the annual
// amount is 333.33, and the last year takes the remaining 333.34. A second-half start in 2013
// writes off 166.67 first, so 2014 runs from 833.33 to 500.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AfATest,
    ::testing::Values(
        AfAFall{"first half of the first year: a whole year", Variant(1000.0), Variant("15.03.2014"), Variant(5), 200,
                1000, 800, 1000},
        AfAFall{"second half of the first year: half", Variant(1000.0), Variant("15.07.2014"), Variant(5), 100, 1000,
                900, 1000},
        AfAFall{"30 June still counts as the first half", Variant(1000.0), Variant("30.06.2014"), Variant(5), 200,
                1000, 800, 1000},
        AfAFall{"1 July is the second half", Variant(1000.0), Variant("01.07.2014"), Variant(5), 100, 1000, 900, 1000},
        AfAFall{"a year in between", Variant(1000.0), Variant("15.07.2012"), Variant(5), 200, 700, 500, 0},
        AfAFall{"last year after a second-half start: half", Variant(1000.0), Variant("15.07.2009"), Variant(5), 100,
                100, 0, 0},
        AfAFall{"last year after a first-half start: whole", Variant(1000.0), Variant("15.03.2010"), Variant(5), 200,
                200, 0, 0},
        AfAFall{"the year after the last: nothing, book values 0", Variant(1000.0), Variant("15.07.2008"), Variant(5),
                0, 0, 0, U},
        AfAFall{"put into service after the tax year: nothing, book values untouched", Variant(1000.0),
                Variant("02.01.2015"), Variant(5), 0, U, U, U},
        AfAFall{"without useful life: written off at once", Variant(1000.0), Variant("15.03.2013"), Variant(), 1000, U,
                U, U},
        AfAFall{"a useful life of 0 is written off at once too", Variant(1000.0), Variant("15.03.2014"), Variant(0),
                1000, U, U, U},
        AfAFall{"useful life 1 in the first half: whole", Variant(1000.0), Variant("15.03.2014"), Variant(1), 1000, 1000,
                0, 1000},
        AfAFall{"a useful life under a year in the first half: whole in the first year", Variant(1000.0),
                Variant("15.03.2014"), Variant("0,5"), 1000, 1000, 0, 1000},
        AfAFall{"a useful life under a year in the second half: whole too", Variant(1000.0), Variant("15.09.2014"),
                Variant(0.25), 1000, 1000, 0, 1000},
        AfAFall{"a useful life under a year: nothing the year after", Variant(1000.0), Variant("15.03.2013"),
                Variant("0,5"), 0, 0, 0, 0},
        AfAFall{"the last year takes the cents the annual amounts lost", Variant(1000.0), Variant("15.03.2012"),
                Variant(3), 333.34, 333.34, 0, 0},
        AfAFall{"the annual amount rounded to cents", Variant(1000.0), Variant("15.03.2013"), Variant(3), 333.33,
                666.67, 333.34, 0},
        AfAFall{"second-half start, second year: from the cost less the half amount", Variant(1000.0),
                Variant("15.07.2013"), Variant(3), 333.33, 833.33, 500, 0},
        AfAFall{"second-half start, last year: exactly the book value left", Variant(1000.0), Variant("15.07.2011"),
                Variant(3), 166.67, 166.67, 0, 0},
        AfAFall{"no cost: nothing", Variant(""), Variant("15.03.2014"), Variant(5), 0, U, U, U},
        AfAFall{"no date: nothing", Variant(1000.0), Variant(), Variant(5), 0, U, U, U},
        AfAFall{"cost as a text in the Austrian format", Variant("1.000,00"), Variant("15.03.2014"), Variant("5"), 200,
                1000, 800, 1000},
        AfAFall{"a date value", Variant(1000.0), vb::CDate(Variant("15.07.2014")), Variant(5), 100, 1000, 900, 1000}));

// Over the whole useful life the write-offs add up to the cost, to the cent: under the half-year
// rule and the full-year rule, for every useful life from 1 to 10 years and costs whose annual
// amount does not come out in whole cents. Each year starts from the book value the year before
// ended with, never writes off more than it, and the year after the last writes off nothing.
struct AfALaufzeit {
    // The cost is a double so that amounts like 0.05 test cent rounding.
    double kosten;
    const char* inbetriebnahme;   // day and month; the year moves back so that 2014 is each year
    int dauer;
};

std::ostream& operator<<(std::ostream& os, const AfALaufzeit& f)
{
    return os << f.kosten << " ab " << f.inbetriebnahme << " über " << f.dauer << " Jahre";
}

class AfALaufzeitTest : public GewinnTestBasis, public ::testing::WithParamInterface<AfALaufzeit> {};

TEST_P(AfALaufzeitTest, AbschreibungenErgebenZusammenDieAnschaffungskosten)
{
    const AfALaufzeit& f = GetParam();
    // Characters 3 and 4 of "dd.mm." are the month. After June the half-year rule adds one tax
    // year, so 5 years from 01.07. span six tax years.
    const bool halbjahr = QString::fromLatin1(f.inbetriebnahme).mid(3, 2).toInt() > 6;
    const int jahre = f.dauer + (halbjahr ? 1 : 0);
    double summe = 0;
    double buchwert = f.kosten;
    // Year k places the start k years before 2014, so 2014 plays each year in turn. k == jahre is
    // the year after the last, which must write off nothing.
    for (int k = 0; k <= jahre; ++k) {
        SCOPED_TRACE("Jahr " + std::to_string(k + 1));
        const Variant datum(QString::fromLatin1(f.inbetriebnahme) + QString::number(2014 - k));
        clsBerechnung::AfAWerte w;
        const double afa = b->BerechneAfAWerte(Variant(f.kosten), datum, Variant(f.dauer), w);
        if (k == jahre) {
            EXPECT_DOUBLE_EQ(afa, 0) << "the year after the last";
            break;
        }
        // Each year must begin with the book value the previous year ended with.
        EXPECT_DOUBLE_EQ(w.BuchBeginn, buchwert);
        EXPECT_GE(afa, 0);
        EXPECT_LE(afa, buchwert);
        EXPECT_DOUBLE_EQ(modMaske::Runden(afa, 2), afa) << "whole cents";
        summe += afa;
        buchwert = w.BuchEnde;
        // A tolerance of 1e-6 absorbs the binary rounding of summed cent amounts. An exact
        // comparison would fail on doubles like 0.1.
        EXPECT_NEAR(buchwert, f.kosten - summe, 1e-6);
    }
    EXPECT_NEAR(summe, f.kosten, 1e-6);
    EXPECT_NEAR(buchwert, 0, 1e-6);
}

// 6 costs × 4 start days × 10 useful lives give 240 cases. The days lie on both sides of the
// half-year boundary.
std::vector<AfALaufzeit> AfALaufzeiten()
{
    std::vector<AfALaufzeit> faelle;
    for (const double kosten : {1000.0, 999.99, 1234.57, 100.01, 0.15, 0.05})
        for (const char* tag : {"15.03.", "30.06.", "01.07.", "20.11."})
            for (int dauer = 1; dauer <= 10; ++dauer)
                faelle.push_back({kosten, tag, dauer});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Laufzeiten, AfALaufzeitTest, ::testing::ValuesIn(AfALaufzeiten()));

TEST_F(AfATest, PrivatanteilUndUmsatzsteuer)
{
    clsBerechnung::AfAWerte w;
    // With the share "80" the correction is -40, that is 20 % of the 200 write-off. The VAT is 20
    // % of the cost, 200, in the year of acquisition.
    const double afa = b->BerechneAfAWerte(Variant(1000.0), Variant("15.03.2014"), Variant(5), w, Variant("80"), 20);
    EXPECT_DOUBLE_EQ(afa, 200);   // before the private correction
    EXPECT_DOUBLE_EQ(w.AfAKorr, -40);
    EXPECT_DOUBLE_EQ(w.USt, 200);

    // VAT only in the year of the acquisition.
    clsBerechnung::AfAWerte spaeter;
    // For an asset acquired in 2013 with no share given, both the VAT and the correction stay 0.
    b->BerechneAfAWerte(Variant(1000.0), Variant("15.03.2013"), Variant(5), spaeter, Variant(), 20);
    EXPECT_DOUBLE_EQ(spaeter.USt, 0);
    EXPECT_DOUBLE_EQ(spaeter.AfAKorr, 0);
}

TEST_F(AfATest, EinDatumDasKeinesIstWirdGemeldet)
{
    // A date that cannot be read must throw a type-mismatch VbError. Reaching FAIL means it was
    // silently accepted.
    try {
        b->BerechneAfA(Variant(1000.0), Variant("irgendwann"), Variant(5));
        FAIL() << "a date that is none has no year";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrTypeMismatch);
    }
}

TEST_F(AfATest, DasAbschreibungsfeldDerRegistryRechnetJeWirtschaftsgut)
{
    // Item |1 starts in the second half of 2014: 1000 / 5 / 2 = 100. Item |2 is 600 over 3 years
    // from February 2013, a whole year at 200.
    Maske(QStringLiteral("AfA"),
          {QStringLiteral("Anschaffungskosten"), QStringLiteral("Inbetriebnahme"), QStringLiteral("Nutzungsdauer"),
           QStringLiteral("AfA")},
          2);
    Fuelle({{"Anschaffungskosten", "|1", Variant(1000.0)},
            {"Inbetriebnahme", "|1", Variant("15.07.2014")},
            {"Nutzungsdauer", "|1", Variant(5)},
            {"Anschaffungskosten", "|2", Variant(600.0)},
            {"Inbetriebnahme", "|2", Variant("01.02.2013")},
            {"Nutzungsdauer", "|2", Variant(3)}});
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld(QStringLiteral("AfA"), QStringLiteral("|1"))), 100);
    EXPECT_DOUBLE_EQ(vb::CDbl(Feld(QStringLiteral("AfA"), QStringLiteral("|2"))), 200);
}

}  // namespace

// ---- totals of the asset lists ------------------------------------------------------------------

namespace {

class AfASummenTest : public GewinnTestBasis {};

// Each item writes off 333.33. Only |1 (whole use) and |2 (50 %, 166.665 rounded to 166.67) count,
// giving 500 in total.
TEST_F(AfASummenTest, ArbeitsmittelMitNutzungsanteil)
{
    Maske(QStringLiteral("AfA"),
          {QStringLiteral("Anschaffungskosten"), QStringLiteral("Inbetriebnahme"), QStringLiteral("Nutzungsdauer"),
           QStringLiteral("AfA"), QStringLiteral("VerwendeLoGePe"), QStringLiteral("LoGePeProzentLoGePe")},
          4);
    const char* keys[] = {"|1", "|2", "|3", "|4"};
    for (const char* k : keys)
        Fuelle({{"Anschaffungskosten", k, Variant(1000.0)},
                {"Inbetriebnahme", k, Variant("15.03.2013")},
                {"Nutzungsdauer", k, Variant(3)}});   // 333.33 each
    Fuelle({{"VerwendeLoGePe", "|1", Variant("1")},                // whole use
            {"LoGePeProzentLoGePe", "|2", Variant(50)},            // half: 166.665 → 166.67
            {"VerwendeLoGePe", "|3", Variant("0")},                // no share entered: nothing
            {"LoGePeProzentLoGePe", "|4", Variant("kein Anteil")}}); // no number: nothing
    EXPECT_DOUBLE_EQ(b->AfAgesamt(), 333.33 + 166.67);
    // The explanations read it by name, in any letter case.
    EXPECT_DOUBLE_EQ(vb::CDbl(Ergebnis("AfAGesamt")), 333.33 + 166.67);
}

TEST_F(AfASummenTest, ProBetriebNurDessenWirtschaftsgueter)
{
    // The business list is repeated inside each business: keys "|business|item".
    const QStringList felder{QStringLiteral("BEAnschaffungskosten"), QStringLiteral("BEInbetriebnahme"),
                             QStringLiteral("BENutzungsdauer"), QStringLiteral("BEAfa"),
                             QStringLiteral("BEVerwendeBE"), QStringLiteral("BEProzentBE")};
    FakeMasks::Record vorlage{QStringLiteral("BEAnlage"), true, {}};
    for (const QString& f : felder)
        vorlage.controls.append({f, ControlType::TextBox});
    masks.records.append(vorlage);
    masks.tree.append(vorlage.name);
    // Business 1 has two items and business 2 has one. Each item is 500 over 5 years from January,
    // 100 a year, so the totals are 200, 100, and 0 for a business with none.
    for (const char* k : {"|1|1", "|1|2", "|2|1"}) {
        masks.records.append({vorlage.name + QString::fromLatin1(k), false, {}});
        masks.tree.append(vorlage.name + QString::fromLatin1(k));
        Fuelle({{"BEAnschaffungskosten", k, Variant(500.0)},
                {"BEInbetriebnahme", k, Variant("10.01.2014")},
                {"BENutzungsdauer", k, Variant(5)},
                {"BEVerwendeBE", k, Variant(1)}});
    }
    EXPECT_DOUBLE_EQ(b->BEAfaGesamt(QStringLiteral("1")), 200);
    EXPECT_DOUBLE_EQ(b->BEAfaGesamt(QStringLiteral("2")), 100);
    EXPECT_DOUBLE_EQ(b->BEAfaGesamt(QStringLiteral("3")), 0);
}

TEST_F(AfASummenTest, UmsatzsteuerDerAnschaffungenDesJahres)
{
    // Only acquisitions dated in 2014 count: 1000 × 20 % = 200 and 300 × 10 % = 30. The item from
    // 31.12.2013 is left out. The LF list is empty, so its VAT total is 0.
    Maske(QStringLiteral("GWAnlage"),
          {QStringLiteral("GWAnschaffungskosten"), QStringLiteral("GWInbetriebnahme"),
           QStringLiteral("GWAnschaffungsdatum"), QStringLiteral("GWAnschaffungskostenUStProz"),
           QStringLiteral("GWAnschaffungskostenUSt")},
          3);
    Fuelle({{"GWAnschaffungskosten", "|1", Variant(1000.0)},
            {"GWAnschaffungskostenUStProz", "|1", Variant(20)},
            {"GWAnschaffungsdatum", "|1", Variant("03.02.2014")},
            {"GWAnschaffungskosten", "|2", Variant(500.0)},
            {"GWAnschaffungskostenUStProz", "|2", Variant(20)},
            {"GWAnschaffungsdatum", "|2", Variant("31.12.2013")},
            {"GWAnschaffungskosten", "|3", Variant(300.0)},
            {"GWAnschaffungskostenUStProz", "|3", Variant(10)},
            {"GWAnschaffungsdatum", "|3", Variant("01.01.2014")}});
    EXPECT_DOUBLE_EQ(b->GWAfaUStGesamt(), 200 + 30);
    EXPECT_DOUBLE_EQ(b->LFAfaUStGesamt(), 0);
}

}  // namespace
