// One mask switch as the tree's click runs it (clear, build, field states, computed fields; the
// status line set to follow only the computation), offscreen: the largest shipped mask and the
// personal data. Budget: the switch to the largest mask at most 16 ms (one frame).

#include "MaskData.h"
#include "MaskTree.h"
#include "TreeNodes.h"
#include "HauptfensterMain.h"
#include "modDaten.h"

#include <benchmark/benchmark.h>

namespace {

frmApplication* g_fenster = nullptr;

void Wechsel(benchmark::State& state, const QString& key)
{
    if (!modDaten::MaskenBaum().Exists(key))
        modMaske::MacheSichtbarKnoten(key);
    // Every round switches from another mask, so each one clears a built mask first.
    for (auto _ : state) {
        state.PauseTiming();
        g_fenster->trvTree_NodeClick(QStringLiteral("Start"));
        state.ResumeTiming();
        g_fenster->trvTree_NodeClick(key);
    }
}

void BM_MaskeEraenzendeAn(benchmark::State& state)
{
    Wechsel(state, QStringLiteral("EraenzendeAn"));
}
void BM_MaskePersDaten(benchmark::State& state)
{
    Wechsel(state, QStringLiteral("PersDaten"));
}

BENCHMARK(BM_MaskeEraenzendeAn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskePersDaten)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return HauptfensterBenchmarks(argc, argv, g_fenster, [](frmApplication&) { return true; });
}
