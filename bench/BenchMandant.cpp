/*
 * Each benchmark process sets up its client once through Bereit. Bereit picks the offscreen
 * platform unless QT_QPA_PLATFORM is already set, then creates the GUI application. Vorbereiten
 * then reads the client file, starts the model, stores the parsed lines with the appended ones,
 * calls the hook and runs the assessment. The reason is kept in a static, so later calls get the
 * first call's outcome, whatever file they pass.
 */
#include "BenchMandant.h"

#include "CalcInput.h"
#include "CalcRun.h"
#include "modMain.h"

#include <QFile>
#include <QGuiApplication>

namespace benchmandant {

namespace {

QString Vorbereiten(const QString& datei, const std::function<QString()>& zusatz, const std::function<void()>& vorRechnung)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QString why;
    if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), why))
        return why.isEmpty() ? QStringLiteral("the model does not start") : why;
    const calc::ParsedInput input = calc::Parse(modMain::DecodeText(file.readAll()) + (zusatz ? zusatz() : QString()));
    if (!input.problems.empty() || !calc::Store(input.assignments).empty())
        return QStringLiteral("the client file has bad lines");
    if (vorRechnung)
        vorRechnung();
    calc::RunAssessment();
    return QString();
}

}  // namespace

bool Bereit(benchmark::State& state, const QString& datei, const std::function<QString()>& zusatz,
            const std::function<void()>& vorRechnung)
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // This must run before the QGuiApplication below is built, because Qt chooses the platform
    // plugin when the application is constructed.
    static const bool plattform = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    (void)plattform;
    static QGuiApplication app(argc, argv);
    // An empty reason means success; any text is the step that failed, shown again to every later
    // benchmark.
    static const QString why = Vorbereiten(datei, zusatz, vorRechnung);
    if (!why.isEmpty())
        state.SkipWithError(why.toStdString().c_str());
    return why.isEmpty();
}

}  // namespace benchmandant
