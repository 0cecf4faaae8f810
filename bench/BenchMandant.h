#pragma once
// The set-up the form benchmarks share: once per process the Qt application on the offscreen
// platform, the model of the program folder, a client file (with lines appended) stored in the
// registry, and the assessment run. One client per benchmark program: the first call decides.

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

namespace benchmandant {

// The client file `datei` and the lines `zusatz` gives, stored; `vorRechnung` runs just before the
// assessment. False, with the benchmark skipped and the reason given, when a step failed.
bool Bereit(benchmark::State& state, const QString& datei, const std::function<QString()>& zusatz = {},
            const std::function<void()>& vorRechnung = {});

}  // namespace benchmandant
