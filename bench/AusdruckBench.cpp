// The official printout of every form the forms window offers, written as PDF as the PDF command
// writes it, on the "familie" client with foreign income: L1 with its appendix, L1i and the L1k
// of each of the two children. Each round builds the four reports and writes the four files.
// Goal: at most 300 ms median for all of them.

#include "Ausdruck.h"
#include "BenchMandant.h"
#include "FillTaxForms.h"
#include "FormularModell.h"
#include "clsTaxFormSpecific.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Formular {
    FormularModell modell;
    const QTextDocument* anhang = nullptr;
};

// The four forms, each shown in a model of its own as the window shows it.
bool Formulare(std::vector<Formular>& formulare, QString& why)
{
    if (!modFormulare::FillTaxForms().Erfolg) {
        why = QStringLiteral("the form build failed");
        return false;
    }
    FormularModell m;
    if (!m.Oeffne()) {
        why = QStringLiteral("the forms database cannot be read");
        return false;
    }
    const std::pair<long, int> eintraege[] = {{1, 0}, {2, 0}, {3, 1}, {3, 2}};
    for (const auto& [nummer, instanz] : eintraege) {
        if ((nummer != 1 || instanz != 0) && !m.GenericTaxFromClick(nummer, instanz)) {
            why = QStringLiteral("form %1 cannot be shown").arg(nummer);
            return false;
        }
        Formular f{m, nullptr};
        if (m.AnhangMenue)
            if (clsTaxFormSpecific* inhalt = modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(nummer, instanz))
                f.anhang = &inhalt->RTF();
        formulare.push_back(std::move(f));
    }
    if (formulare.front().anhang == nullptr) {
        why = QStringLiteral("L1 has no appendix");
        return false;
    }
    return true;
}

void BM_AlleFormulareAlsPdf(benchmark::State& state)
{
    if (!benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_CLIENT)))
        return;
    static std::vector<Formular> formulare;
    static QString why;
    static const bool bereit = Formulare(formulare, why);
    if (!bereit) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    QTemporaryDir ordner;
    int fehler = 0;
    for (auto _ : state) {
        int n = 0;
        for (const Formular& f : formulare) {
            const druck::Ausdruck a = druck::CreateAusdruck(f.modell, false, modDaten::SeitenEinrichtung);
            QString grund;
            if (!druck::SchreibePdf(ordner.filePath(QStringLiteral("Formular%1.pdf").arg(++n)), a, f.anhang, grund))
                ++fehler;
        }
    }
    if (fehler > 0)
        state.SkipWithError("a PDF could not be written");
}
BENCHMARK(BM_AlleFormulareAlsPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
