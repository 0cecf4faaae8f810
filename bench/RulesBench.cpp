// The dependency rules on a shown business: ticking the income-expense account switches off a
// balance-sheet method (its masks go, the values of the sub-masks are kept) and runs the closing
// pass of the business mask.

#include "CalcInput.h"
#include "FieldInput.h"
#include "MaskData.h"
#include "ScriptedPrompt.h"
#include "modDaten.h"
#include "modValidation.h"

#include <benchmark/benchmark.h>

namespace {

void Eingabe(const QString& feld, const QList<int>& nummern, const QString& wert)
{
    FieldInput::Target t;
    if (!FieldInput::Check(feld, nummern, wert, t).isEmpty() || !FieldInput::Store(t, wert).isEmpty())
        std::abort();
}

void BM_ValidateFieldEinnahmenAusgabenRechnung(benchmark::State& state)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scoped(prompts);
    QString grund;
    if (!calc::Start(QStringLiteral(PELLINOR_PROGRAM_DIR), grund))
        std::abort();
    Eingabe(QStringLiteral("HabeEinkBetriebl"), {}, QStringLiteral("1"));
    Eingabe(QStringLiteral("BetriebName"), {1}, QStringLiteral("Handel"));
    Eingabe(QStringLiteral("BetriebName"), {2}, QStringLiteral("Werkstatt"));
    Eingabe(QStringLiteral("BetriebGewerbeCheck"), {1}, QStringLiteral("1"));
    Eingabe(QStringLiteral("KZ9040"), {1}, QStringLiteral("12.000,00"));
    modDaten::AktMaske.Name = QStringLiteral("Betrieb|1");
    for (auto _ : state) {
        state.PauseTiming();
        Eingabe(QStringLiteral("BetriebGewinnB43"), {1}, QStringLiteral("0"));
        Eingabe(QStringLiteral("BetriebGewinnB41"), {1}, QStringLiteral("1"));
        modValidation::ValidateField(QStringLiteral("BetriebGewinnB41|1"));
        Eingabe(QStringLiteral("BetriebGewinnB43"), {1}, QStringLiteral("1"));
        state.ResumeTiming();
        modValidation::ValidateField(QStringLiteral("BetriebGewinnB43|1"));
    }
    modDaten::Reset();
}
BENCHMARK(BM_ValidateFieldEinnahmenAusgabenRechnung)->Unit(benchmark::kMicrosecond);

}  // namespace
