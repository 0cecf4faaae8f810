// One mask switch as the tree's click runs it (clear, build, field states, computed fields; the
// status line set to follow only the computation), offscreen: the largest shipped mask and the
// personal data. Budget: the switch to the largest mask at most 16 ms (one frame).

#include "MaskData.h"
#include "MaskTree.h"
#include "StartUp.h"
#include "TreeNodes.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    if (!modMain::StartModel())
        return 1;
    frmApplication fenster;
    fenster.show();
    g_fenster = &fenster;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
