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
//
// The E6 export of a partnership with every annex, all three kinds and ten E6b sheets of one
// property, every box the tables read filled with a valid text (some 3,000 values), from the
// box reads to the file checked against its schema and written.
// Goal: at most 40 ms median per export on one core.

#include "BenchMandant.h"
#include "CheckDigits.h"
#include "Elementtabellen.h"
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
    bool executeL1(const XmlPruefergebnis&) override { return false; }
};

// What the user would be asked while a file is written, answered silently for a benchmark's
// lifetime: the findings ("Trotzdem exportieren"), the done dialog and the L1 tax number.
struct OhneFragen {
    OhneFragen()
    {
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<Trotzdem>(); });
        frmXMLok::SetzeAnzeige([](const QString&, long, const QString&) {});
        frmL1XMLStnr::SetzeAbfrage([](QString& stNr) {
            stNr = QStringLiteral("345/6789");
            return true;
        });
    }
    ~OhneFragen()
    {
        modPlausible::SetzeFehlerfensterFabrik({});
        frmXMLok::SetzeAnzeige({});
        frmL1XMLStnr::SetzeAbfrage({});
    }
};

// Runs one export per iteration into a scratch file and counts the runs that wrote nothing.
template <typename Export>
void Exportiere(benchmark::State& state, const QString& name, Export exportiere)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(name);
    int ungeschrieben = 0;
    for (auto _ : state) {
        const bool geschrieben = exportiere(datei);
        ungeschrieben += geschrieben ? 0 : 1;
        benchmark::DoNotOptimize(geschrieben);
    }
    state.counters["not_written"] = ungeschrieben;
    // A run that wrote no file measured a refusal, not an export.
    if (ungeschrieben > 0)
        state.SkipWithError("ein Export schrieb keine Datei");
}

void BM_E1Export(benchmark::State& state)
{
    if (!benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_CLIENT)))
        return;
    if (!modFormulare::FillTaxForms().Erfolg) {
        state.SkipWithError("die Formulare ließen sich nicht bauen");
        return;
    }
    const OhneFragen still;
    Exportiere(state, QStringLiteral("e1.xml"), [](const QString& datei) {
        InhaltsFormularquelle quelle(modDaten::AktuellerTaxFormsContent());
        return modXML::XMLExportE1(datei, quelle).Geschrieben;
    });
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
    const OhneFragen still;
    Exportiere(state, QStringLiteral("l1.xml"), [](const QString& datei) {
        InhaltsFormularquelle quelle(modDaten::AktuellerTaxFormsContent());
        quelle.GenericTaxFromClick(1, 0, false);
        return modXML::XMLExportL1(datei, quelle).Geschrieben;
    });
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
    const OhneFragen still;
    Exportiere(state, QStringLiteral("u30.xml"), [&inhalt](const QString& datei) {
        InhaltsFormularquelle quelle(inhalt);
        quelle.GenericTaxFromClick(20, 0, false);
        return modXML::XMLExportU30(datei, quelle).Geschrieben;
    });
}
BENCHMARK(BM_U30Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A U31 of a quarter with the seven lines the form prints, as the forms window holds it: the
// driver, the check, the file and its schema. Budget: 10 ms.
void BM_U31Export(benchmark::State& state)
{
    modDaten::Reset();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    clsTaxFormsContent inhalt;
    const std::pair<const char*, const char*> kaesten[] = {
        {"UFA", "FA 09 Wien"}, {"UStNr", "123/4567"}, {"U31Jahr", "2015"}, {"U30ZeitrQuartal", "2. Quartal"}};
    for (const auto& [name, wert] : kaesten)
        inhalt.U31.AddKeyValue(QString::fromLatin1(name), QString::fromUtf8(wert));
    const char* const arten[] = {"U", "L", "DB", "DZ", "KO", "WA - Werbeabgabe", "N"};
    for (int n = 1; n <= 7; ++n) {
        const QString i = QString::number(n);
        inhalt.U31.AddKeyValue(QStringLiteral("U30SelbstAbg") + i, QString::fromUtf8(arten[n - 1]));
        inhalt.U31.AddKeyValue(QStringLiteral("U30SelbstZeit") + i, QStringLiteral("04062015"));
        inhalt.U31.AddKeyValue(QStringLiteral("U30SelbstBetrag") + i, QStringLiteral("1.234,%1").arg(n * 11));
    }
    const OhneFragen still;
    Exportiere(state, QStringLiteral("u31.xml"), [&inhalt](const QString& datei) {
        InhaltsFormularquelle quelle(inhalt);
        quelle.GenericTaxFromClick(21, 0, false);
        return modXML::XMLExportU31(datei, quelle).Geschrieben;
    });
}
BENCHMARK(BM_U31Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A valid box text for a row, as the forms show it.
QString Musterwert(const xmlexport::ElementZeile& z)
{
    if (QLatin1String(z.Umwandlung) == QLatin1String("datumausziffern"))
        return QStringLiteral("31122013");
    switch (z.Typ) {
    case xmlexport::Werttyp::Betrag:
    case xmlexport::Werttyp::Betrag0: return QStringLiteral("1.234,56");
    case xmlexport::Werttyp::Kennzeichen: return QStringLiteral("X");
    case xmlexport::Werttyp::Datum: return QStringLiteral("31.12.2013");
    case xmlexport::Werttyp::TagMonat: return QStringLiteral("01.03.");
    case xmlexport::Werttyp::Zahl: return QStringLiteral("7");
    case xmlexport::Werttyp::Code: return QStringLiteral("FA 09 Wien");
    case xmlexport::Werttyp::Prozent: return QStringLiteral("25");
    case xmlexport::Werttyp::Text: return QStringLiteral("Huber OG");
    case xmlexport::Werttyp::Aktenzeichen: return QStringLiteral("12 345-6-7890/1");
    }
    return {};
}

void Fuelle(clsTaxFormsContent& inhalt, long formNr, const char* code)
{
    clsTaxFormSpecific* f = inhalt.GetSpecificFormObject(formNr, 0);
    long i = 0;
    for (const xmlexport::ElementZeile& z : xmlexport::FindeUnterformular(QStringLiteral("E6"), QLatin1String(code))->Zeilen)
        if (!f->KeyExists(QLatin1String(z.Kasten), i))
            f->AddKeyValue(QLatin1String(z.Kasten), Musterwert(z));
}

void BM_E6Export(benchmark::State& state)
{
    if (!benchmandant::Bereit(state, QStringLiteral(PELLINOR_BENCH_CLIENT)))
        return;
    clsTaxFormsContent inhalt;
    QString stNr;
    for (int d = 0; d <= 9 && stNr.isEmpty(); ++d)
        if (modPlausible::CheckSteuernummer(9, QStringLiteral("123456") + QString::number(d)))
            stNr = QStringLiteral("123456") + QString::number(d);
    inhalt.E6.AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
    inhalt.E6.AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
    Fuelle(inhalt, 27, "E6");
    Fuelle(inhalt, 44, "E61");
    for (const long n : {28L, 30L, 32L})
        Fuelle(inhalt, n, "E6AGW");
    for (const long n : {29L, 31L, 33L})
        Fuelle(inhalt, n, "E6A-1GW");
    for (long n = 34; n <= 43; ++n)
        Fuelle(inhalt, n, "E6b");
    Fuelle(inhalt, 45, "E6c");
    const OhneFragen still;
    int befunde = 0;
    Exportiere(state, QStringLiteral("e6.xml"), [&inhalt, &befunde](const QString& datei) {
        InhaltsFormularquelle quelle(inhalt);
        const modXML::Exportergebnis e = modXML::XMLExportE6(datei, quelle);
        befunde += e.Befunde ? 1 : 0;
        return e.Geschrieben;
    });
    state.counters["with_findings"] = befunde;
}
BENCHMARK(BM_E6Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
