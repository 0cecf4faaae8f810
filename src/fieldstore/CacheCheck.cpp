/*
 * Reads the checking switch once per process and handles a mismatch between a remembered and a
 * freshly computed value by reporting the computation, the name and both values on stderr and
 * ending the program at once.
 */
#include "CacheCheck.h"

#include <cstdio>
#include <cstdlib>

namespace CacheCheck {

bool On()
{
    // The static is set on the first call, so a later change of the environment has no effect;
    // only the exact text "1" turns checking on.
    static const bool on = qEnvironmentVariable("PELLINOR_CACHE_CHECK") == QLatin1String("1");
    return on;
}

void Differs(Pure computation, QStringView name, const QString& remembered, const QString& fresh)
{
    const char* what = computation == Pure::InstanceKeys ? "InstanceKeys"
                       : computation == Pure::TableEntry ? "TableEntry"
                       : computation == Pure::MaskIndex  ? "MaskIndex"
                       : computation == Pure::Schema     ? "Schema"
                                                         : "Pruefberechnung";
    std::fprintf(stderr, "PELLINOR_CACHE_CHECK: %s(%s) remembered %s, computed afresh %s\n", what,
                 name.toUtf8().constData(), remembered.toUtf8().constData(), fresh.toUtf8().constData());
    // Flushed before aborting, so the report is not lost with the process.
    std::fflush(stderr);
    std::abort();
}

}  // namespace CacheCheck
