// The full assessment run on a realistic client (employee with two children, commuter
// allowance, special expenses, burdens, a business, capital income and a rental): the client is
// set up once through pellinor-calc's input side, each iteration runs on a fresh engine.
// Goal: at most 20 µs median per run on one core.

#include "CalcInput.h"
#include "CalcRun.h"
#include "VbError.h"
#include "clsBerechnung.h"
#include "modMain.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

bool ClientReady(QString& reason)
{
    static bool ready = false;
    static QString why;
    static bool tried = false;
    if (!tried) {
        tried = true;
        QFile file(QStringLiteral(PELLINOR_BENCH_CLIENT));
        if (!file.open(QIODevice::ReadOnly)) {
            why = file.errorString();
        } else if (calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), why)) {
            const calc::ParsedInput input = calc::Parse(modMain::DecodeText(file.readAll()));
            const auto problems = calc::Store(input.assignments);
            ready = input.problems.empty() && problems.empty();
            if (!ready)
                why = QStringLiteral("the client file has bad lines");
        }
    }
    reason = why;
    return ready;
}

void BM_BerechnungHauptebene(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench_engine";
    char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QString reason;
    if (!ClientReady(reason)) {
        state.SkipWithError(reason.toStdString().c_str());
        return;
    }
    int failures = 0;
    for (auto _ : state) {
        clsBerechnung& engine = modDaten::NeueBerechnung();
        try {
            engine.BerechnungHauptebene();
        } catch (const vb::VbError&) {
            // An incomplete engine stops early; the time is then the time to the failure.
            ++failures;
        }
        benchmark::DoNotOptimize(engine.SteuerNachzahlung);
    }
    state.counters["failed_runs"] = failures;
}
BENCHMARK(BM_BerechnungHauptebene)->Unit(benchmark::kMicrosecond);

}  // namespace
