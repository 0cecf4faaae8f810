#include "ByName.h"

#include <algorithm>

namespace byname {

void RequireArgs(Args args, std::size_t n)
{
    if (args.size() != n)
        vb::Raise(vb::ErrWrongArgCount);
}

std::size_t CaseInsensitiveHash::operator()(QStringView s) const noexcept
{
    // FNV-1a over the length and the case-folded UTF-16 units of the name's last 16 units (the
    // names of a table share long beginnings and differ at their ends; equality decides).
    std::size_t h = 1469598103934665603ull ^ static_cast<std::size_t>(s.size());
    h *= 1099511628211ull;
    for (QChar c : s.last(std::min<qsizetype>(s.size(), 16))) {
        const char16_t u = c.unicode();
        // ASCII folds to its lower case; only the rest needs the Unicode tables.
        h ^= u < 0x80 ? (u >= u'A' && u <= u'Z' ? u + 0x20 : u) : c.toCaseFolded().unicode();
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace byname
