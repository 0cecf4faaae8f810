// The start's work without the splash's fixed wait, offscreen: the objects, the settings of a
// fixture file, the mask database, the main window shown with the node "Start" built; against a
// bare Qt main window with a tree in the same run. And the load of the mask database alone.
// BM_ProgrammStart compares whole program starts (process launch to the shown window and the
// end): the program's start against the baseline program, launched in turns.

#include "BasisFenster.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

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
        QStandardItemModel modell;
        BasisFensterZeigen(fenster, modell);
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

// The folders the launched programs see instead of the user's: their settings (a fresh copy of
// the fixture for each start), their data and their caches; and a runtime folder in memory, as a
// desktop session has it, for the lock.
struct Startumgebung {
    QTemporaryDir ordner;
    QTemporaryDir laufzeit{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/pellinor-start-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/pellinor-start-XXXXXX")};
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();

    Startumgebung()
    {
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString pfad = ordner.filePath(QString::fromLatin1(name));
            QDir().mkpath(pfad);
            umgebung.insert(QString::fromLatin1(name), pfad);
        }
    }

    void EinstellungenErneuern() const
    {
        const QString ziel = ordner.filePath(QStringLiteral("XDG_CONFIG_HOME/Pelnor15/Pelnor15.ini"));
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(PELLINOR_BENCH_SETTINGS), ziel);
    }

    // Wall time in ms from the launch to the program's end; negative when it failed.
    double Starten(const QString& programm, QString& ausgabe) const
    {
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer uhr;
        uhr.start();
        prozess.start(programm, QStringList());
        const bool fertig = prozess.waitForFinished(60000);
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        ausgabe = QString::fromLocal8Bit(prozess.readAll());
        if (!fertig || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
            return -1;
        return ms;
    }
};

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    if (n == 0)
        return 0;
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// Both programs launched in turns, so that a busy machine weighs on both alike. The time is the
// program's; the counters give both medians and their ratio.
void BM_ProgrammStart(benchmark::State& state)
{
    Startumgebung start;
    const QString programm = QStringLiteral(PELLINOR_START_PROGRAMM);
    const QString basis = QStringLiteral(PELLINOR_START_BASIS);
    QString ausgabe;
    // One start of each first: the disk cache and the font cache are warm for every timed one.
    start.EinstellungenErneuern();
    if (start.Starten(programm, ausgabe) < 0 || start.Starten(basis, ausgabe) < 0) {
        state.SkipWithError(("a start failed: " + ausgabe).toStdString().c_str());
        return;
    }
    std::vector<double> programmZeiten;
    std::vector<double> basisZeiten;
    for (auto _ : state) {
        start.EinstellungenErneuern();
        const double p = start.Starten(programm, ausgabe);
        const double b = p < 0 ? -1 : start.Starten(basis, ausgabe);
        if (p < 0 || b < 0) {
            state.SkipWithError(("a start failed: " + ausgabe).toStdString().c_str());
            break;
        }
        programmZeiten.push_back(p);
        basisZeiten.push_back(b);
        state.SetIterationTime(p / 1000);
    }
    const double programmMedian = Median(programmZeiten);
    const double basisMedian = Median(basisZeiten);
    state.counters["Programm_ms"] = programmMedian;
    state.counters["Basis_ms"] = basisMedian;
    state.counters["Verhaeltnis"] = basisMedian > 0 ? programmMedian / basisMedian : 0;
}

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtHauptfenster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskenLaden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ProgrammStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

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
