// Amounts that are no numbers, as an old or damaged client file can hold them where the masks
// store numbers, in the computed boxes of the children annex, L1k, E1b and E1c: such a value
// counts 0 in the computation and leaves a log line for each reading, and the build goes on.

#include "BuildFixture.h"
#include "CalcRun.h"
#include "FillRoutines.h"
#include "FillTaxForms.h"
#include "FormSektionen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

namespace {

using std::nullopt;

// The routine that fills the row's form.
enum class Routine { Kinderbeilage, L1k, E1b, E1c };

struct NichtZahlFall {
    const char* grund;
    Routine routine;
    const char* eingabe;   // as a client file stores it
    long form;
    const char* box;
    std::optional<QString> erwartet;
    // The values that are no numbers: the routine logs each at least once (once per reading).
    int nichtZahlen;
};

void PrintTo(const NichtZahlFall& f, std::ostream* os)
{
    *os << f.grund;
}

class NichtZahlen : public FormBuild, public ::testing::WithParamInterface<NichtZahlFall> {};

TEST_P(NichtZahlen, CountZeroAndAreLogged)
{
    const NichtZahlFall& c = GetParam();
    Store(QString::fromUtf8(c.eingabe), calc::Eingabe::Gespeichert);
    Build();
    EXPECT_EQ(Box(c.form, c.box), c.erwartet);

    // The routine once more on its own: the assessment and the other forms read the same values
    // and log them as well.
    modDaten::ErrorLog.Clear();
    FormBuildKontext k{modDaten::AktuelleEingabefelder(), *modDaten::Berechnung};
    k.Schluessel = QStringLiteral("|1");
    switch (c.routine) {
    case Routine::Kinderbeilage: modFormulare::FillKinderbeilage(k); break;
    case Routine::L1k: Inhalt().L1k.Clear(); formsektionen::L1k(k); break;
    case Routine::E1b: modFormulare::FillE1b(k); break;
    case Routine::E1c: modFormulare::FillE1c(k); break;
    }
    EXPECT_EQ(Box(c.form, c.box), c.erwartet);
    const QStringList log = modDaten::ErrorLog.Entries();
    for (const QString& zeile : log)
        EXPECT_TRUE(zeile.contains(QLatin1String("Variant2Double: 0 - "))) << zeile.toStdString();
    if (c.nichtZahlen == 0)
        EXPECT_TRUE(log.isEmpty());
    else
        EXPECT_GE(log.size(), c.nichtZahlen);
}

// A child with a disability takes slot 1 of the children annex (form 12) and has its own L1k
// (form 3, instance 1): each shows the two differences of the child's amounts.
#define KIND "NameKind|1=Anna\nVornameKind|1=Anna\nHabeKindBehinderung|1=1\n"

constexpr Routine kAnnex = Routine::Kinderbeilage;
constexpr Routine kL1k = Routine::L1k;

INSTANTIATE_TEST_SUITE_P(
    Kinder, NichtZahlen,
    ::testing::Values(
        NichtZahlFall{"aids that are no number count 0 against the reimbursement", kAnnex,
                      KIND "AgBelKiRoll|1=viel\nAgBelKiErs|1=100", 12, "KZ471", QStringLiteral("-100,00"), 1},
        NichtZahlFall{"a reimbursement that is no number counts 0", kAnnex, KIND "AgBelKiRoll|1=500\nAgBelKiErs|1=12a",
                      12, "KZ471", QStringLiteral("500,00"), 1},
        NichtZahlFall{"costs that are no number count 0 against the benefits", kAnnex,
                      KIND "AgBelKiKost|1=teuer\nAgBelKiGeld|1=30", 12, "KZ429", QStringLiteral("-30,00"), 1},
        NichtZahlFall{"both no number: 0, and the box stays empty", kAnnex, KIND "AgBelKiKost|1=a\nAgBelKiGeld|1=b",
                      12, "KZ429", nullopt, 2},
        NichtZahlFall{"L1k: aids that are no number count 0", kL1k, KIND "AgBelKiRoll|1=viel\nAgBelKiErs|1=100", 3001,
                      "KZ471", QStringLiteral("-100,00"), 1},
        NichtZahlFall{"L1k: benefits that are no number count 0", kL1k, KIND "AgBelKiKost|1=250\nAgBelKiGeld|1=-",
                      3001, "KZ429", QStringLiteral("250,00"), 1},
        NichtZahlFall{"L1k: both no number: 0, and the box stays empty", kL1k,
                      KIND "AgBelKiRoll|1=x\nAgBelKiErs|1=y", 3001, "KZ471", nullopt, 2}));

// A rented property: the surplus is the income less the expenses (code 9414 reduces them).
#define VERMIETUNG "VermBez|1=Haus\nKZ9460|1=9000\n"

INSTANTIATE_TEST_SUITE_P(
    E1b, NichtZahlen,
    ::testing::Values(
        NichtZahlFall{"an expense that is no number counts 0 in the surplus", Routine::E1b,
                      VERMIETUNG "KZ9470|1=abc\nKZ9480|1=500", 9001, "VermUeberschussVerlust",
                      QStringLiteral("8.500,00"), 1},
        NichtZahlFall{"and is shown as the text it is", Routine::E1b, VERMIETUNG "KZ9470|1=abc\nKZ9480|1=500", 9001,
                      "KZ9470", QStringLiteral("abc"), 1},
        NichtZahlFall{"an income that is no number counts 0", Routine::E1b, VERMIETUNG "KZ9955|1=1.2x", 9001,
                      "VermUeberschussVerlust", QStringLiteral("9.000,00"), 1},
        NichtZahlFall{"a reduction of the expenses that is no number counts 0", Routine::E1b,
                      VERMIETUNG "KZ9470|1=1000\nKZ9414|1=??", 9001, "VermUeberschussVerlust",
                      QStringLiteral("8.000,00"), 1}));

// A farm taxed at a flat rate, within the social-insurance limit: the base amount is 39 % of the
// unit value less its deductions.
#define HOF "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nBetriebPauschLuF|1=1\nOptionSVBauernJa|1=0\n"

INSTANTIATE_TEST_SUITE_P(
    E1c, NichtZahlen,
    ::testing::Values(
        NichtZahlFall{"a unit value that is no number counts 0: no base amount", Routine::E1c,
                      HOF "KZ9610|1=zwanzigtausend", 10001, "Grundbetrag", QStringLiteral("0,00"), 1},
        NichtZahlFall{"a deduction from the unit value that is no number counts 0", Routine::E1c,
                      HOF "KZ9610|1=20000\nKZ9640|1=abc", 10001, "Grundbetrag", QStringLiteral("7.800,00"), 1},
        NichtZahlFall{"and the unit value the base amount is taken on", Routine::E1c,
                      HOF "KZ9610|1=20000\nKZ9640|1=abc", 10001, "EHWGrundbetrag", QStringLiteral("20.000,00"), 1},
        NichtZahlFall{"a person count that is no number writes no retirement portion, and the annex does not "
                      "compute with it",
                      Routine::E1c, HOF "AusgedingePauschJa|1=1\nKZ9810Pers|1=zwei", 10001, "KZ9810", nullopt, 0}));

}  // namespace
