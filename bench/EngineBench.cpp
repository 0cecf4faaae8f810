// The full assessment run on a realistic client (employee with two children, commuter
// allowance, special expenses, burdens, a business, capital income and a rental): the client is
// set up once through pellinor-calc's input side, each iteration runs on a fresh engine.
// Goal: at most 100 µs median per run on one core, far below what a user notices, with nothing
// of one run kept for the next but the instance keys under their checked key (CacheCheck.h).

#include "CalcInput.h"
#include "CalcRun.h"
#include "VbError.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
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

// The application object and the client, once; false, with the benchmark skipped, when the
// client cannot be set up.
bool Prepared(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_engine";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QString reason;
    if (ClientReady(reason))
        return true;
    state.SkipWithError(reason.toStdString().c_str());
    return false;
}

void BM_BerechnungHauptebene(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    int failures = 0;
    for (auto _ : state) {
        clsBerechnung& engine = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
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
BENCHMARK(BM_BerechnungHauptebene)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same run after the user changed an amount: every run reads the input afresh, so a change
// costs no more than the run itself.
void BM_BerechnungNachEingabe(benchmark::State& state)
{
    if (!Prepared(state))
        return;
    // The church contribution alternates between two amounts, stored as the mask stores it.
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const vb::Variant betraege[2] = {vb::Variant(QStringLiteral("180,00")), vb::Variant(QStringLiteral("181,00"))};
    int n = 0;
    for (auto _ : state) {
        ef.LetByName(u"ZZZ_SoAuKirch", std::span<const vb::Variant>(&betraege[++n % 2], 1));
        clsBerechnung& engine = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
        engine.BerechnungHauptebene();
        benchmark::DoNotOptimize(engine.SteuerNachzahlung);
    }
    ef.LetByName(u"ZZZ_SoAuKirch", std::span<const vb::Variant>(&betraege[0], 1));
}
BENCHMARK(BM_BerechnungNachEingabe)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
