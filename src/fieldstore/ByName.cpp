#include "ByName.h"

namespace byname {

void RequireArgs(Args args, std::size_t n)
{
    if (args.size() != n)
        vb::Raise(vb::ErrWrongArgCount);
}

std::size_t CaseInsensitiveHash::operator()(QStringView s) const noexcept
{
    // FNV-1a over the case-folded UTF-16 units.
    std::size_t h = 1469598103934665603ull;
    for (QChar c : s) {
        h ^= c.toCaseFolded().unicode();
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace byname
