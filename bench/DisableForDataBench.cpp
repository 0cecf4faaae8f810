// The rebuild of the enable states after a client file was opened, on a full client: the family
// client of the calculator's fixtures (two children, a wage slip, a business) with a second
// wage slip and a second business under the agricultural flat rate. Goal: at most 2 ms per
// rebuild, unnoticeable in the opening of a file.

#include "CalcInput.h"
#include "DisableForData.h"
#include "MaskData.h"
#include "modDaten.h"
#include "modMain.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const char* const kZusatz = R"(
EinkNsaAg|2=Zweite GmbH
EinkNsa210|2=8.000,00
ZZ3Lohnsteuer|2=400,00
ZZ6Pension|2=1
BetriebName|2=Hof
BetriebLuFCheck|2=1
BetriebPauschLuF|2=1
AusgedingePauschJa|2=1
)";

bool Prepared(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_rules";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QString why;
    static const bool ready = [] {
        QFile file(QStringLiteral(PELLINOR_BENCH_CLIENT));
        if (!file.open(QIODevice::ReadOnly)) {
            why = file.errorString();
            return false;
        }
        if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), why))
            return false;
        const calc::ParsedInput input =
            calc::Parse(modMain::DecodeText(file.readAll()) + QString::fromUtf8(kZusatz));
        const auto problems = calc::Store(input.assignments);
        if (!input.problems.empty() || !problems.empty()) {
            why = QStringLiteral("the client has bad lines");
            return false;
        }
        return true;
    }();
    if (!ready)
        state.SkipWithError(why.toStdString().c_str());
    return ready;
}

void BM_DisableForData(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    const QStringList keys = modDaten::FelderAktiv.Keys();
    modDaten::LadeVorgang = true;
    for (auto _ : state) {
        modValidation::DisableForData();
        benchmark::DoNotOptimize(modDaten::FelderAktiv.Count());
    }
    modDaten::LadeVorgang = false;
    state.counters["states"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_DisableForData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
