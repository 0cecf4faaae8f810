// Adding the n-th instance of a repeatable mask to a client that has n − 1 children and n − 1
// wage slips, with the shipped masks: the add command's work on the masks model (records, rule
// rows, defaults, initial states, tree node). Budget: the 200th child or wage slip costs at most
// twice what the third costs (no add may scan all instances); 1,000 children are added one after
// the other in at most 1 s. The masks' own limits (20 children, 30 wage slips) are lifted for the
// measurement.
//
// Each measured add follows an add of the same mask, as in a run of adds by the user: the last
// two instances are removed (the removal walks every instance's rule rows and dictionary
// entries), the (n − 1)-th is added again unmeasured, then the n-th is measured. Measured
// straight after the removal, the 200th add paid for the caches that removing from 200
// instances had emptied. The third is the first add with an add from an instance before it
// (the first turns the template into instance 1, and removing that one takes the template's
// node with it).

#include "CalcInput.h"
#include "InstanceAdd.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "ScriptedPrompt.h"
#include "modDaten.h"

#include <benchmark/benchmark.h>

namespace {

void OhneGrenze(const QString& maske)
{
    const int i = modMaske::ErmittleBKArrInd(maske);
    if (i < 0)
        std::abort();
    modDaten::Maskentabelle().Aendern(i, [](BaumKnoten& r) { r.MultipleMax = 0; });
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
    const QString vorletzte = maske + QStringLiteral("|") + QString::number(n - 2);
    modMaske::LoescheAlleDatenZuMaske(maske + QStringLiteral("|") + QString::number(n - 1));
    for (auto _ : state) {
        state.PauseTiming();
        const QString davor = modMaske::InstanzHinzufuegen(vorletzte);
        state.ResumeTiming();
        const QString neu = modMaske::InstanzHinzufuegen(davor);
        state.PauseTiming();
        modMaske::LoescheAlleDatenZuMaske(neu);
        modMaske::LoescheAlleDatenZuMaske(davor);
        state.ResumeTiming();
    }
    modDaten::Reset();
}

void BM_KindHinzufuegen(benchmark::State& state)
{
    Hinzufuegen(state, QStringLiteral("Kind"));
}
BENCHMARK(BM_KindHinzufuegen)->Arg(3)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_LohnzettelHinzufuegen(benchmark::State& state)
{
    Hinzufuegen(state, QStringLiteral("Arbeitsgeber"));
}
BENCHMARK(BM_LohnzettelHinzufuegen)->Arg(3)->Arg(200)->Unit(benchmark::kMicrosecond);

// 1,000 children added one after the other, each after the one added last, to a new client.
void BM_TausendKinder(benchmark::State& state)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scoped(prompts);
    for (auto _ : state) {
        state.PauseTiming();
        QString grund;
        if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund))
            std::abort();
        OhneGrenze(QStringLiteral("Kind"));
        state.ResumeTiming();
        QString letztes = QStringLiteral("Kind");
        for (int i = 0; i < 1000; ++i)
            letztes = modMaske::InstanzHinzufuegen(letztes);
        state.PauseTiming();
        if (letztes != QStringLiteral("Kind|1000"))
            state.SkipWithError("the 1,000th child has another key");
        modDaten::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TausendKinder)->Unit(benchmark::kMillisecond);

}  // namespace
