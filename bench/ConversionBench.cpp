// The conversion layer runs for every field a mask shows and every value a form prints.

#include "Conversion.h"
#include "Format.h"
#include "Rounding.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseAmountText(benchmark::State& state)
{
    // German grouping: dots between thousands and a comma before the decimals.
    const vb::Variant text(QStringLiteral("1.234.567,89"));
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::CDbl(text));
}
BENCHMARK(BM_ParseAmountText);

void BM_IsNumericRejects(benchmark::State& state)
{
    // A word with no digits, so this times the rejecting path.
    const vb::Variant text(QStringLiteral("Tuberkulose"));
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::IsNumeric(text));
}
BENCHMARK(BM_IsNumericRejects);

void BM_FormatAmount(benchmark::State& state)
{
    const vb::Variant amount(1234567.891);
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::Format(amount, u"#,##0.00"));
}
BENCHMARK(BM_FormatAmount);

void BM_Runden(benchmark::State& state)
{
    // 42.5 × 0.19 is about 8.075, which puts the start on a third decimal.
    double x = 42.5 * 0.19;
    for (auto _ : state) {
        benchmark::DoNotOptimize(modMaske::Runden(x, 2));
        // The input moves by 0.01 each round, so rounding works on a new value every time and
        // cannot be hoisted out of the loop.
        x += 0.01;
    }
}
BENCHMARK(BM_Runden);

void BM_FormatDate(benchmark::State& state)
{
    // The date is converted once, outside the loop, so only the formatting is timed.
    const vb::Variant date = vb::CDate(vb::Variant(QStringLiteral("01.03.2014")));
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::Format(date, u"dd.mm.yyyy"));
}
BENCHMARK(BM_FormatDate);

}  // namespace
