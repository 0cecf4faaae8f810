// The start's work without the splash's fixed wait, offscreen: the objects, the settings of a
// fixture file, the mask database, the main window shown with the node "Start" built; against a
// bare Qt main window with a tree in the same run. And the load of the mask database alone.

#include "MaskDatabase.h"
#include "MaskLoader.h"
#include "Start.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "frmStartL.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

void BM_Start(benchmark::State& state)
{
    for (auto _ : state) {
        modDaten::Reset();
        modMain::CreateProgramObjects();
        // As the program's entry does: the mask database is read while the window is built.
        MaskLoader::Vorlauf vorlauf(MaskDatabase::Path());
        frmApplication fenster;
        frmStartL splash;
        if (!modMain::StartFormLoad(splash, fenster, vorlauf, std::chrono::milliseconds(0)))
            state.SkipWithError("the masks could not be loaded");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(fenster.isVisible());
    }
}

// What any Qt program does to show a main window with a tree of about the program's size.
void BM_QtHauptfenster(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow fenster;
        fenster.resize(1024, 768);
        auto* teilung = new QSplitter(&fenster);
        auto* baum = new QTreeView(teilung);
        QStandardItemModel modell;
        for (int i = 0; i < 130; ++i) {
            auto* knoten = new QStandardItem(QStringLiteral("Maske %1").arg(i));
            for (int j = 0; j < 3; ++j)
                knoten->appendRow(new QStandardItem(QStringLiteral("Teil %1").arg(j)));
            modell.appendRow(knoten);
        }
        baum->setModel(&modell);
        baum->expandAll();
        fenster.setCentralWidget(teilung);
        fenster.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(fenster.isVisible());
    }
}

void BM_MaskenLaden(benchmark::State& state)
{
    modDaten::Reset();
    modMain::CreateProgramObjects();
    for (auto _ : state) {
        modMain::CreateGlobalObjects();
        benchmark::DoNotOptimize(modMain::GetDataFromMDB());
    }
}

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtHauptfenster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskenLaden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    // The settings of the fixture, in a folder of this run.
    QTemporaryDir ordner;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    QDir().mkpath(ordner.filePath(QStringLiteral("Pelnor15")));
    QFile::copy(QStringLiteral(PELLINOR_BENCH_SETTINGS), ordner.filePath(QStringLiteral("Pelnor15/Pelnor15.ini")));
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
