// The E1 export of the client with three businesses and two rentals, from the built form
// content to the file checked against its schema and written: the pre-step, some 600 element
// calls, the document, the schema check and the atomic write. The findings of the client (no
// tax office) are overridden, as the user would, so that every run writes its file.
// Goal: at most 25 ms median per export on one core.
//
// The L1 export of the family client with its two children through the program's own writer:
// the tax-number prompt answered, the boxes of L1, L1k and L1i, the plausibility rules, the
// document in ISO-8859-1, the schema check and the atomic write. The client names no tax
// office, so its findings are overridden as well. Goal: at most 10 ms median per export.

#include "BenchMandant.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "FillTaxForms.h"
#include "Formularquelle.h"
#include "clsError.h"
#include "clsTaxFormsContent.h"
#include "frmL1XMLStnr.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"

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
    bool executeL1() override { return false; }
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

void BM_L1Export(benchmark::State& state)
{
    if (!benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_L1_CLIENT)))
        return;
    if (!modFormulare::FillTaxForms().Erfolg) {
        state.SkipWithError("die Formulare ließen sich nicht bauen");
        return;
    }
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<Trotzdem>(); });
    frmXMLok::SetzeAnzeige([](const QString&, long, const QString&) {});
    frmL1XMLStnr::SetzeAbfrage([](QString& stNr) {
        stNr = QStringLiteral("345/6789");
        return true;
    });
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("l1.xml"));
    int ungeschrieben = 0;
    for (auto _ : state) {
        InhaltsFormularquelle quelle(modDaten::AktuellerTaxFormsContent());
        quelle.GenericTaxFromClick(1, 0, false);
        const xmlexport::Treiberergebnis e = modXML::XMLExportL1(datei, quelle);
        ungeschrieben += e.Geschrieben ? 0 : 1;
        benchmark::DoNotOptimize(e.Geschrieben);
    }
    state.counters["not_written"] = ungeschrieben;
    modPlausible::SetzeFehlerfensterFabrik({});
    frmXMLok::SetzeAnzeige({});
    frmL1XMLStnr::SetzeAbfrage({});
}
BENCHMARK(BM_L1Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A balanced U30 of a quarter as the forms window holds it: the driver, the check, the file and
// its schema. Budget: 10 ms.
void BM_U30Export(benchmark::State& state)
{
    modDaten::Reset();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    clsTaxFormsContent inhalt;
    const std::pair<const char*, const char*> kaesten[] = {
        {"FaKuerzel", "09"},         {"SteuernummerSeite2", "123/4567"}, {"Kalendervierteljahr", "04"},
        {"KalendervierteljahrBis", "06"}, {"KZ000", "12.500,00"},        {"KZ001", "500,00"},
        {"KZ019", "1.000,00"},       {"KZ020", "2.000,00"},              {"KZ020Ziffer", "8a"},
        {"KZ022BG", "8.000,00"},     {"KZ029BG", "2.000,00"},            {"KZ070", "1.500,00"},
        {"KZ072BG", "1.500,00"},     {"KZ060", "1.234,56"},              {"KZ065", "300,00"},
        {"KZ090", "-12,34"},         {"ARE", "X"}};
    for (const auto& [name, wert] : kaesten)
        inhalt.U30.AddKeyValue(QString::fromLatin1(name), QString::fromUtf8(wert));
    frmXMLok::SetzeAnzeige([](const QString&, long, const QString&) {});
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("u30.xml"));
    int ungeschrieben = 0;
    for (auto _ : state) {
        InhaltsFormularquelle quelle(inhalt);
        quelle.GenericTaxFromClick(20, 0, false);
        const xmlexport::Treiberergebnis e = modXML::XMLExportU30(datei, quelle);
        ungeschrieben += e.Geschrieben ? 0 : 1;
        benchmark::DoNotOptimize(e.Geschrieben);
    }
    state.counters["not_written"] = ungeschrieben;
    frmXMLok::SetzeAnzeige({});
    modMain::SetProgramFolder(QString());
}
BENCHMARK(BM_U30Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
