// Every field of the registry read and written once by name, as opening and saving a client
// file does.

#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadAndWriteEveryFieldByName(benchmark::State& state)
{
    clsEingabefelder reg;
    modDaten::Eingabefelder = &reg;
    std::vector<std::pair<QString, bool>> accessors;   // name, keyed
    for (const RegistryField& f : RegistryFields()) {
        const QString kind = QString::fromLatin1(f.kind);
        if (qstrcmp(f.accessor, "-") == 0 || kind == QLatin1String("simple") || kind == QLatin1String("multi")
            || kind == QLatin1String("accessor"))
            continue;   // computed fields have nothing to store
        // Fields of kind "repeat" are marked as keyed, and they get the key "|1" in both the Let
        // and the Get call.
        accessors.emplace_back(QString::fromLatin1(f.accessor), kind == QLatin1String("repeat"));
    }
    const vb::Variant key(QStringLiteral("|1"));
    for (auto _ : state) {
        for (const auto& [name, keyed] : accessors) {
            // Each round writes the value 1 into each kept field by name and then reads it back,
            // so one item is one write plus one read.
            vb::Variant value(1);
            if (keyed)
                modMain::MyCallByName(&reg, vb::Variant(name), byname::VbLet, QStringLiteral("Bench 1"), &key, &value);
            else
                modMain::MyCallByName(&reg, vb::Variant(name), byname::VbLet, QStringLiteral("Bench 2"), &value);
            benchmark::DoNotOptimize(modMain::MyCallByName(&reg, vb::Variant(name), byname::VbGet,
                                                           QStringLiteral("Bench 3"), keyed ? &key : nullptr));
        }
    }
    // Items are iterations times fields. For example, 1,000 iterations over 300 kept fields report
    // 300,000 items, so the rate is per field round trip.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(accessors.size()));
    modDaten::Eingabefelder = nullptr;
}
BENCHMARK(BM_ReadAndWriteEveryFieldByName)->Unit(benchmark::kMicrosecond);

}  // namespace
