// The start as the user meets it: BM_StartMitSplash launches the program's start with the
// splash's 2.5 s and times, from the launch, the moment its work behind the splash is done (the
// masks loaded, the main window complete; budget: before the splash's end), the moment the main
// window is on screen and the start done, and the end of the run, which adds the teardown of a
// program that ends right after its start. BM_ProgrammStart launches the start with the splash's
// wait 0 and a bare Qt main window with a tree in turns, as information (goal: at most twice the
// baseline).
// In-process, offscreen: the start's work without the splash's wait and the baseline window
// (BM_Start, BM_QtHauptfenster), and the load of the mask database alone.

#include "BasisFenster.h"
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
        frmApplication fenster;
        frmStartL splash;
        if (!modMain::StartFormLoad(splash, fenster, std::chrono::milliseconds(0)))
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

    // Wall times in ms from the launch: to the lines "bereit" and "gezeigt" on the program's
    // output (-1 when it wrote none) and to its end; the end is -1 when it failed.
    struct Zeiten {
        double bereit = -1;
        double gezeigt = -1;
        double ende = -1;
    };
    Zeiten Starten(const QString& programm, const QStringList& argumente, QString& ausgabe) const
    {
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer uhr;
        uhr.start();
        prozess.start(programm, argumente);
        Zeiten zeiten;
        QByteArray gelesen;
        while (prozess.waitForReadyRead(60000)) {
            gelesen += prozess.readAll();
            if (zeiten.bereit < 0 && gelesen.contains("bereit\n"))
                zeiten.bereit = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
            if (zeiten.gezeigt < 0 && gelesen.contains("gezeigt\n"))
                zeiten.gezeigt = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        }
        // The reading above ends when the program's output ends, mostly with the program.
        const bool fertig = prozess.state() == QProcess::NotRunning || prozess.waitForFinished(60000);
        const double ende = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        ausgabe = QString::fromLocal8Bit(gelesen + prozess.readAll());
        if (fertig && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0)
            zeiten.ende = ende;
        return zeiten;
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
// program's; the counters give both medians and the median of the ratios of each turn's two
// starts. This machine's speed changes by a third from one second to the next: the ratio of the
// two medians then took one median from the fast starts and the other from the slow ones and
// swung between 1.7 and 2.1 from run to run, where the ratio within a turn stays at 1.7 to 1.8.
void BM_ProgrammStart(benchmark::State& state)
{
    Startumgebung start;
    const QString programm = QStringLiteral(PELLINOR_START_PROGRAMM);
    const QString basis = QStringLiteral(PELLINOR_START_BASIS);
    QString ausgabe;
    // One start of each first: the disk cache and the font cache are warm for every timed one.
    start.EinstellungenErneuern();
    if (start.Starten(programm, {}, ausgabe).ende < 0 || start.Starten(basis, {}, ausgabe).ende < 0) {
        state.SkipWithError(("a start failed: " + ausgabe).toStdString().c_str());
        return;
    }
    std::vector<double> programmZeiten;
    std::vector<double> basisZeiten;
    std::vector<double> verhaeltnisse;
    for (auto _ : state) {
        start.EinstellungenErneuern();
        const double p = start.Starten(programm, {}, ausgabe).ende;
        const double b = p < 0 ? -1 : start.Starten(basis, {}, ausgabe).ende;
        if (p < 0 || b < 0) {
            state.SkipWithError(("a start failed: " + ausgabe).toStdString().c_str());
            break;
        }
        programmZeiten.push_back(p);
        basisZeiten.push_back(b);
        verhaeltnisse.push_back(p / b);
        state.SetIterationTime(p / 1000);
    }
    const double programmMedian = Median(programmZeiten);
    const double basisMedian = Median(basisZeiten);
    state.counters["Programm_ms"] = programmMedian;
    state.counters["Basis_ms"] = basisMedian;
    state.counters["Verhaeltnis"] = Median(verhaeltnisse);
}

// The program's start with the splash's while: the counters give the medians from the launch to
// the start's work done behind the splash (Bereit_ms, budget: under Splash_ms), to the main window
// on screen with the start done (Gezeigt_ms) and to the end of the run (Ende_ms).
void BM_StartMitSplash(benchmark::State& state)
{
    constexpr int kSplash = 2500;
    Startumgebung start;
    const QString programm = QStringLiteral(PELLINOR_START_PROGRAMM);
    const QStringList argumente{QString::number(kSplash)};
    std::vector<double> bereit;
    std::vector<double> gezeigt;
    std::vector<double> ende;
    QString ausgabe;
    for (auto _ : state) {
        start.EinstellungenErneuern();
        const Startumgebung::Zeiten z = start.Starten(programm, argumente, ausgabe);
        if (z.bereit < 0 || z.gezeigt < 0 || z.ende < 0) {
            state.SkipWithError(("the start failed: " + ausgabe).toStdString().c_str());
            break;
        }
        bereit.push_back(z.bereit);
        gezeigt.push_back(z.gezeigt);
        ende.push_back(z.ende);
        state.SetIterationTime(z.ende / 1000);
    }
    state.counters["Bereit_ms"] = Median(bereit);
    state.counters["Gezeigt_ms"] = Median(gezeigt);
    state.counters["Ende_ms"] = Median(ende);
    state.counters["Splash_ms"] = kSplash;
}

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtHauptfenster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskenLaden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Whether the run is the tests' short one (a minimal time): the programs are then launched once.
bool KurzerLauf(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--benchmark_min_time="))
            return arg.mid(int(qstrlen("--benchmark_min_time="))).toDouble() < 0.1;
    }
    return false;
}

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
    const bool kurz = KurzerLauf(argc, argv);
    benchmark::RegisterBenchmark("BM_ProgrammStart", BM_ProgrammStart)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kurz ? 1 : 21);
    benchmark::RegisterBenchmark("BM_StartMitSplash", BM_StartMitSplash)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kurz ? 1 : 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
