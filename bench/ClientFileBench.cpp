// Opening and saving a full client: every calculator client entered into one, each repeatable
// mask they use repeated to five instances (about 1,500 stored field values), and 600 receipts;
// and a new client in its place. Budgets: the open (model only), the atomic save (fsync included,
// in the build folder) and the new client at most 50 ms each.

#include "CalcInput.h"
#include "MandantDaten.h"
#include "ScriptedPrompt.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

prompt::ScriptedPrompt& Stumm()
{
    static prompt::ScriptedPrompt prompts;
    return prompts;
}

void Belege()
{
    for (XArrayDB* t : {&modDaten::XA_BelegeEin, &modDaten::XA_BelegeAus}) {
        for (int i = 0; i < 300; ++i) {
            t->AppendRow();
            const int r = t->Count() - 1;
            for (int c = 0; c + 1 < t->Columns(); ++c)
                t->SetValue(r, c, vb::Variant(QStringLiteral("%1,%2").arg(i).arg(c)));
            t->SetValue(r, t->Columns() - 1, vb::Variant(QStringLiteral("1")));
        }
    }
}

// The path of the full client, written once.
const QString& Datei(QString& reason)
{
    static QString path;
    static QString why;
    static bool tried = false;
    if (!tried) {
        tried = true;
        prompt::Install(&Stumm());
        modMandant::EinstellungenSchreiben(false);
        if (calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), why)) {
            modMandant::Mandant_Neu(false);
            const QDir daten(QStringLiteral(PELLINOR_CALC_DATA));
            std::vector<calc::Assignment> alle;
            for (const QString& name : daten.entryList({QStringLiteral("*.txt")})) {
                if (name.startsWith(QLatin1String("fehler")))
                    continue;
                QFile f(daten.filePath(name));
                f.open(QIODevice::ReadOnly);
                for (calc::Assignment a : calc::Parse(modMain::DecodeText(f.readAll())).assignments) {
                    // Five instances in a row for every instance of a repeatable mask: the
                    // input adds the instances up to the number it is given, as a user adds
                    // them, so the numbers must follow each other (n gives 5n-4 … 5n).
                    if (!a.numbers.isEmpty())
                        a.numbers[0] = 5 * (a.numbers[0] - 1) + 1;
                    alle.push_back(a);
                    if (a.numbers.size() == 1)
                        for (int k = 1; k <= 4; ++k) {
                            calc::Assignment b = a;
                            b.numbers[0] += k;
                            alle.push_back(b);
                        }
                }
            }
            for (const calc::Assignment& a : alle)
                calc::Store({a});
            Belege();
            path = QStringLiteral(PELLINOR_BENCH_FOLDER "/bench-mandant.qdr");
            if (!modMandant::SpeichernUnter(path)) {
                why = QStringLiteral("the client cannot be saved");
                path.clear();
            }
        }
    }
    reason = why;
    return path;
}

void BM_MandantOeffnen(benchmark::State& state)
{
    QString reason;
    const QString path = Datei(reason);
    if (path.isEmpty()) {
        state.SkipWithError(reason.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        if (!modMandant::Mandant_Oeffnen(path))
            state.SkipWithError("open failed");
    }
    state.counters["Belege"] = modDaten::XA_BelegeEin.Count() + modDaten::XA_BelegeAus.Count();
}
BENCHMARK(BM_MandantOeffnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MandantSpeichern(benchmark::State& state)
{
    QString reason;
    const QString path = Datei(reason);
    if (path.isEmpty() || !modMandant::Mandant_Oeffnen(path)) {
        state.SkipWithError("no client");
        return;
    }
    for (auto _ : state) {
        if (!modMandant::Mandant_Speichern())
            state.SkipWithError("save failed");
        Stumm().clear();
    }
}
BENCHMARK(BM_MandantSpeichern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// File ▸ New with the full client open and unchanged.
void BM_MandantNeu(benchmark::State& state)
{
    QString reason;
    const QString path = Datei(reason);
    if (path.isEmpty()) {
        state.SkipWithError(reason.toStdString().c_str());
        return;
    }
    Stumm().clear();
    for (auto _ : state) {
        state.PauseTiming();
        if (!modMandant::Mandant_Oeffnen(path))
            state.SkipWithError("open failed");
        state.ResumeTiming();
        modMandant::Mnu_Neu_Click();
    }
    if (!modDaten::MandantDatei.isEmpty() || !Stumm().asked().empty())
        state.SkipWithError("the new client asked or kept the file");
}
BENCHMARK(BM_MandantNeu)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    modMandant::Freigeben();
    prompt::Install(nullptr);
    return 0;
}
