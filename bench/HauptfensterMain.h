#pragma once
// The main of a benchmark on the real main window: offscreen, the model started, the window
// shown and handed to the benchmarks. `vorbereiten` may set up a client first; false ends the
// run with status 1.

#include "StartUp.h"
#include "frmApplication.h"
#include "modMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

template <typename Vorbereiten>
int HauptfensterBenchmarks(int argc, char** argv, frmApplication*& fensterZeiger, Vorbereiten vorbereiten)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    if (!modMain::StartModel())
        return 1;
    frmApplication fenster;
    fenster.show();
    fensterZeiger = &fenster;
    if (!vorbereiten(fenster))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
