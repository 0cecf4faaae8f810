// The forms window offscreen switches L1 → the L1k of the first child → L1 on the "familie"
// client: each switch reads the definition from the forms database, creates and fills the boxes
// and shows the page. Goal: at most 40 ms median for the round of two switches.

#include "CalcInput.h"
#include "CalcRun.h"
#include "FillTaxForms.h"
#include "frmFormulare.h"
#include "modMain.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

frmFormulare* g_fenster = nullptr;

void BM_FormularWechsel(benchmark::State& state)
{
    for (auto _ : state) {
        g_fenster->GenericTaxFromClick(3, 1, false);
        g_fenster->GenericTaxFromClick(1, 0, false);
    }
}
BENCHMARK(BM_FormularWechsel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each switch saves the form shown in the settings: those of this run, never the user's.
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    QString grund;
    if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund))
        return 1;
    QFile f(QStringLiteral(PELLINOR_BENCH_CLIENT));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const calc::ParsedInput p = calc::Parse(QString::fromUtf8(f.readAll()));
    if (!p.problems.empty() || !calc::Store(p.assignments).empty())
        return 1;
    calc::RunAssessment();
    if (!modFormulare::FillTaxForms().Erfolg)
        return 1;
    frmFormulare fenster;
    if (!fenster.Form_Load())
        return 1;
    fenster.show();
    g_fenster = &fenster;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
