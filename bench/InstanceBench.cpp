// Adding an instance of a repeatable mask to a client that already has n − 1 children and n − 1
// wage slips, with the shipped masks: the add command's work on the masks model (records, rule
// rows, defaults, initial states, tree node). The 200th child or wage slip should cost about
// what the second costs. The masks' own limits (20 children, 30 wage slips) are lifted for the
// measurement.

#include "CalcInput.h"
#include "InstanceAdd.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "Prompt.h"
#include "modDaten.h"

#include <benchmark/benchmark.h>

namespace {

void OhneGrenze(const QString& maske)
{
    const int i = modMaske::ErmittleBKArrInd(maske);
    if (i < 0)
        std::abort();
    modDaten::MyBaumKnoten[static_cast<std::size_t>(i)].MultipleMax = 0;
}

void Hinzufuegen(benchmark::State& state, const QString& maske)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scoped(prompts);
    QString grund;
    if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund))
        std::abort();
    OhneGrenze(QStringLiteral("Kind"));
    OhneGrenze(QStringLiteral("Arbeitsgeber"));
    const int n = static_cast<int>(state.range(0));
    modMaske::EnsureInstance(QStringLiteral("Kind"), {n - 1});
    modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {n - 1});
    const QString letzte = maske + QStringLiteral("|") + QString::number(n - 1);
    for (auto _ : state) {
        const QString neu = modMaske::InstanzHinzufuegen(letzte);
        state.PauseTiming();
        modMaske::LoescheAlleDatenZuMaske(neu);
        // The removal moved records: the lookup index is built again here, not in the next add.
        benchmark::DoNotOptimize(modMaske::ErmittleBKArrInd(letzte));
        state.ResumeTiming();
    }
    modDaten::Reset();
}

void BM_KindHinzufuegen(benchmark::State& state)
{
    Hinzufuegen(state, QStringLiteral("Kind"));
}
BENCHMARK(BM_KindHinzufuegen)->Arg(2)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_LohnzettelHinzufuegen(benchmark::State& state)
{
    Hinzufuegen(state, QStringLiteral("Arbeitsgeber"));
}
BENCHMARK(BM_LohnzettelHinzufuegen)->Arg(2)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
