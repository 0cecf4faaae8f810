// The silent whole-client check (as after opening a client) on the full check fixture, its two
// assessment runs included: the one that brings the results up to date and the cross-mask
// check's own. Budget: at most 20 ms.

#include "CalcInput.h"
#include "CheckDriver.h"
#include "clsError.h"
#include "modMain.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The application object and the client, once; the benchmark is skipped when they fail.
bool Prepared(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_checks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QString why = [] {
        QFile file(QStringLiteral(PELLINOR_BENCH_CLIENT));
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        QString reason;
        if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), reason))
            return reason;
        const calc::ParsedInput input = calc::Parse(modMain::DecodeText(file.readAll()));
        // The fixture holds stored data no mask lets a user type (a distribution period below
        // its box's least value), as a client file can: it is taken as stored.
        if (!input.problems.empty() || !calc::Store(input.assignments, calc::Eingabe::Gespeichert).empty())
            return QStringLiteral("the client file has bad lines");
        return QString();
    }();
    if (why.isEmpty())
        return true;
    state.SkipWithError(why.toStdString().c_str());
    return false;
}

void BM_CheckPlausibleAll(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    for (auto _ : state) {
        modPlausible::Check_Plausible_All(false, false);
        benchmark::DoNotOptimize(modDaten::AktuelleFehlerliste().Count());
    }
    state.counters["messages"] = modDaten::AktuelleFehlerliste().Count();
}
BENCHMARK(BM_CheckPlausibleAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
