// The form build alone, after one assessment run, on the family client of the form tests
// extended by a second business, two rentals and three participations.
// Goal: at most 5 ms median per build on one core.

#include "BenchMandant.h"
#include "FillTaxForms.h"

#include <benchmark/benchmark.h>

namespace {

// What the family client lacks for a build of every section that has instances.
constexpr const char* kErweiterung = R"(
BetriebName|2=Tischlerei
BetriebGewerbeCheck|2=1
EinkGwGe|2=24.000
VermBez|1=Zinshaus
KZ9460|1=8.000
VermBez|2=Wohnung
KZ9460|2=3.600
BetEinkGeName|1=Muster OG, Ring 1
BetEKArt|1=Beteiligungseinkünfte Gewerbebetrieb
BetEinkGe|1=1.200
BetEinkGeName|2=Acker KG, Feldweg 2
BetEKArt|2=Beteiligungseinkünfte Land-/Forstwirtschaft
BetEinkGe|2=800
BetEinkGeName|3=Praxis GesbR
BetEKArt|3=Beteiligungseinkünfte Freiberufler
BetEinkGe|3=2.500
)";

bool Prepared(benchmark::State& state)
{
    return benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_CLIENT),
                                [] { return QString::fromUtf8(kErweiterung); });
}

void BM_FillTaxForms(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    int failures = 0;
    for (auto _ : state) {
        const modFormulare::FormBuildErgebnis e = modFormulare::FillTaxForms();
        failures += e.Erfolg ? 0 : 1;
        benchmark::DoNotOptimize(e.Erfolg);
    }
    state.counters["failed_builds"] = failures;
}
BENCHMARK(BM_FillTaxForms)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
