// The E1 export of the client with three businesses and two rentals, from the built form
// content to the file checked against its schema and written: the pre-step, some 600 element
// calls, the document, the schema check and the atomic write. The findings of the client (no
// tax office) are overridden, as the user would, so that every run writes its file.
// Goal: at most 25 ms median per export on one core.

#include "BenchMandant.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "FillTaxForms.h"
#include "Formularquelle.h"
#include "clsError.h"
#include "clsTaxFormsContent.h"
#include "frmXMLok.h"
#include "modDaten.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class Trotzdem : public modPlausible::Fehlerfenster {
public:
    bool Execute(bool, bool) override { return false; }
    bool ExecuteE1U1K1(const clsError&, const QString&, bool& RetVal) override
    {
        RetVal = true;
        return true;
    }
};

void BM_E1Export(benchmark::State& state)
{
    if (!benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_CLIENT)))
        return;
    if (!modFormulare::FillTaxForms().Erfolg) {
        state.SkipWithError("die Formulare ließen sich nicht bauen");
        return;
    }
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<Trotzdem>(); });
    frmXMLok::SetzeAnzeige([](const QString&, long, const QString&) {});
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("e1.xml"));
    int ungeschrieben = 0;
    for (auto _ : state) {
        InhaltsFormularquelle quelle(modDaten::AktuellerTaxFormsContent());
        const modXML::Exportergebnis e = modXML::XMLExportE1(datei, quelle);
        ungeschrieben += e.Geschrieben ? 0 : 1;
        benchmark::DoNotOptimize(e.Geschrieben);
    }
    state.counters["not_written"] = ungeschrieben;
    modPlausible::SetzeFehlerfensterFabrik({});
    frmXMLok::SetzeAnzeige({});
}
BENCHMARK(BM_E1Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
