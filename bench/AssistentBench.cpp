// The wizard opened over a client as the menu command opens it, offscreen: the window built, the
// client's answers loaded and the welcome page shown. The client has three wage slips, every
// expense kind and four purchases. Budget: at most 60 ms (median), before the user sees the
// window.

#include "AssistentAnbindung.h"
#include "CalcInput.h"
#include "HauptfensterMain.h"
#include "frmAssistent.h"
#include "modDaten.h"

#include <benchmark/benchmark.h>

namespace {

frmApplication* g_fenster = nullptr;

const char* const kMandant =
    "Eheg=1\nkEinkEheg=1\nAVAB=1\nNameKind|1=Anna\nFBBezug|1=1\nNameKind|2=Ben\nFBBezug|2=1\n"
    "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeWBK|1=1\nEntfernung20|1=1\nKZ916|1=24\nEinkNsaAg|2=B\nEinkNsaAg|3=C\n"
    "HabeKM=1\nKmg08=1500\nHabeSAW=1\n"
    "WbkArt|1=Reisekosten\nWBKAufwBrutto|1=100\nWbkArt|2=Telefongebühren\nWBKAufwBrutto|2=50\n"
    "WbkArt|3=Internetkosten\nWBKAufwBrutto|3=40\nWbkArt|4=Geringwertige Wirtschaftsgüter\nWBKAufwBrutto|4=300\n"
    "WbkArt|5=Fachliteratur und Fachzeitschriften\nWBKAufwBrutto|5=80\nWbkArt|6=Büromaterial und Porti\nWBKAufwBrutto|6=30\n"
    "WbkArt|7=Fortbildungsaufwand\nWBKAufwBrutto|7=900\n"
    "HabeAbsetz=1\nWirtschaftsgut|1=PC\nAnschaffungskosten|1=1200\nWirtschaftsgut|2=Drucker\nAnschaffungskosten|2=450\n"
    "Wirtschaftsgut|3=Tisch\nAnschaffungskosten|3=700\nWirtschaftsgut|4=Lampe\nAnschaffungskosten|4=500\n"
    "HabeSoSonst=1\nSoAuKirch=120\nHabeSoWohnr=1\nWohnrFirma|1=Bau AG\nWohnrArt|1=Hausbau\nWohnrZahl|1=5000\n"
    "DWohnrBank|1=Bank (Fenster)\nDWohnrRueckz|1=1500\nHabeKrankh=1\nArtDerBelastung|1=Krankheitskosten\nAgBelErs|1=450\n";

void BM_AssistentOeffnen(benchmark::State& state)
{
    AssistentAnbindung ziel(*g_fenster);
    for (auto _ : state) {
        frmAssistent assistent(&ziel, QStringLiteral("Pellinor 2015"));
        assistent.Laden();
        assistent.show();
        benchmark::DoNotOptimize(assistent.Modell().Seite());
    }
}

BENCHMARK(BM_AssistentOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return HauptfensterBenchmarks(argc, argv, g_fenster, [](frmApplication& fenster) {
        fenster.trvTree_NodeClick(QStringLiteral("Start"));
        return calc::Store(calc::Parse(QString::fromUtf8(kMandant)).assignments, calc::Eingabe::Gespeichert).empty();
    });
}
