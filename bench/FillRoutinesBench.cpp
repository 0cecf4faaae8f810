// The form build with every further form and every appendix section, after one assessment run:
// two cash-basis businesses with 200 receipts and 30 assets, eight children, nine
// participations, and the Werbungskosten, insurance and burdens of the appendix fixture.
// Goal: at most 25 ms median per build on one core.

#include "BenchMandant.h"
#include "FillTaxForms.h"
#include "FormsInput.h"
#include "modDaten.h"

#include <benchmark/benchmark.h>

namespace {

// Returns the extra client lines and also fills `belege`. For each of two businesses it writes 15
// assets and 50 receipts each way, which gives the 30 assets and 200 receipts in all.
QString Erweiterung(formstool::SpeicherBelege& belege)
{
    QString s;
    for (int b = 1; b <= 2; ++b) {
        // Business 1 gets the net flag set to 1, business 2 gets 0.
        s += QStringLiteral("BetriebName|%1=Betrieb %1\nBetriebGewerbeCheck|%1=1\nBetriebGewinnB43|%1=1\n"
                            "BetriebBelegCheck|%1=1\nBetriebNettoCheck|%1=%2\n")
                 .arg(b)
                 .arg(b == 1 ? 1 : 0);
        // Example for a = 1: month 02, year 2011, costs 1000, giving "01.02.2011". Assets 1 to 15
        // cost 1000 to 15000.
        for (int a = 1; a <= 15; ++a)
            s += QStringLiteral("BEWirtschaftsgut|%1|%2=Anlage %2\nBELieferant|%1|%2=Lieferant %2\n"
                                "BEAnschaffungsdatum|%1|%2=01.%3.20%4\nBEInbetriebnahme|%1|%2=01.%3.20%4\n"
                                "BENutzungsdauer|%1|%2=5\nBEAnschaffungskosten|%1|%2=%5\nBEProzentBE|%1|%2=80\n"
                                "BEAnschaffungskostenUStProz|%1|%2=20\n")
                     .arg(b)
                     .arg(a)
                     .arg(a % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(10 + a % 5)
                     .arg(1000 * a);
        for (int r = 1; r <= 50; ++r) {
            // r % 28 + 1 keeps the day between 1 and 28, so every month has it. For r = 1 the date
            // is "02.02.2014".
            const QString datum = QStringLiteral("%1.%2.2014").arg(r % 28 + 1, 2, 10, QLatin1Char('0')).arg(r % 12 + 1, 2, 10, QLatin1Char('0'));
            belege.ein.push_back({datum, QStringLiteral("20%"), QStringLiteral("%1,00").arg(120 + r),
                                  QString::number(101 - r), QStringLiteral("Erlöse"), QStringLiteral("Verkauf %1").arg(r),
                                  QString::number(b)});
            belege.aus.push_back({datum, QStringLiteral("20%"), QStringLiteral("Keiner"),
                                  QStringLiteral("%1,00").arg(60 + r), QStringLiteral("%1,00").arg(50 + r),
                                  QString::number(r), QStringLiteral("Büro"), QStringLiteral("Einkauf %1").arg(r),
                                  QString::number(b)});
        }
    }
    // Children are born from 2002 (k = 1) to 2009 (k = 8). Children 1–4 get support payments and
    // children 5–8 a disability.
    for (int k = 1; k <= 8; ++k)
        s += QStringLiteral("NameKind|%1=Kind %1\nGebJahrKind|%1=01.01.20%2\nCheckUnterhaltsleistg|%1=%3\n"
                            "UnterhaltsleistgBetrag|%1=500\nHabeKindBehinderung|%1=%4\nAgBelKiSchul|%1=100\n")
                 .arg(k)
                 .arg(k + 1, 2, 10, QLatin1Char('0'))
                 .arg(k <= 4 ? 1 : 0)
                 .arg(k > 4 ? 1 : 0);
    const char* arten[] = {"Beteiligungseinkünfte Land-/Forstwirtschaft", "Beteiligungseinkünfte Freiberufler",
                           "Beteiligungseinkünfte Gewerbebetrieb"};
    // arten[p % 3] cycles the kinds, for example p = 1 is freelancer and p = 3 is agriculture, so
    // there are three of each. The BetEKBV flag alternates 1, 0.
    for (int p = 1; p <= 9; ++p)
        s += QStringLiteral("BetEinkGeName|%1=Gesellschaft %1, Ring %1\nBetEKArt|%1=%2\nBetEinkGe|%1=%3\nBetEKBV|%1=%4\n")
                 .arg(p)
                 .arg(QString::fromUtf8(arten[p % 3]))
                 .arg(100 * p)
                 .arg(p % 2);
    s += QStringLiteral("U30UeberAntrag=1\nU30SelbstZeit|1=01/2014\nU30SelbstBetrag|1=100\n");
    return s;
}

bool Prepared(benchmark::State& state)
{
    // Static, because SetzeBelegJournale keeps a pointer to it. Bereit calls both lambdas only on
    // its first call in the process.
    static formstool::SpeicherBelege belege;
    return benchmandant::Bereit(
        state, QStringLiteral(PELLINOR_BENCH_CLIENT), [] { return Erweiterung(belege); },
        [] { modDaten::SetzeBelegJournale(&belege); });
}

void BM_FillTaxFormsGross(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    int failures = 0;
    for (auto _ : state) {
        const modFormulare::FormBuildErgebnis e = modFormulare::FillTaxForms();
        failures += e.Erfolg ? 0 : 1;
        benchmark::DoNotOptimize(e.Erfolg);
    }
    // Failures are counted over all rounds and reported once, so one failed build skips the whole
    // result.
    if (failures > 0)
        state.SkipWithError("the build failed");
}
BENCHMARK(BM_FillTaxFormsGross)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
