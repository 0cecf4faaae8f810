#include "RunMemo.h"

#include "MaskDirectory.h"
#include "modDaten.h"

namespace RunMemo {

namespace detail {
quint64 g_writes = 0;
}  // namespace detail

namespace {
using detail::g_writes;
bool g_engineState = false;   // the computation under way touched the engine's state
}  // namespace

void NoteWrite()
{
    ++g_writes;
}

void NoteEngineState()
{
    g_engineState = true;
}

Computation::Computation() : outerEngine_(g_engineState), logLines_(modDaten::ErrorLog.Added())
{
    g_engineState = false;
}

Computation::~Computation()
{
    g_engineState = g_engineState || outerEngine_;
}

bool Computation::Rememberable() const
{
    return !g_engineState && modDaten::ErrorLog.Added() == logLines_;
}

}  // namespace RunMemo
