#include "ByName.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace byname {

void RequireArgs(Args args, std::size_t n)
{
    if (args.size() != n)
        vb::Raise(vb::ErrWrongArgCount);
}

std::size_t CaseInsensitiveHash::operator()(QStringView s) const noexcept
{
    // Over the length and the name's last 16 units (the names of a table share long beginnings
    // and differ at their ends; equality decides), four units at a time, only as many fours as
    // the text fills (an instance key such as "|12" takes one). Each unit is taken with its 0x20
    // bit set: that folds ASCII letters to one case, and names that are equal without regard to
    // case hash alike. Units beyond ASCII are case-folded first.
    constexpr std::uint64_t kFold = 0x0020002000200020ull;
    const qsizetype n = s.size();
    const qsizetype k = std::min<qsizetype>(n, 16);
    const char16_t* p = s.utf16() + (n - k);
    char16_t units[16] = {};
    bool ascii = true;
    for (qsizetype i = 0; i < k; ++i) {
        units[i] = p[i];
        ascii = ascii && p[i] < 0x80;
    }
    if (!ascii) {
        for (qsizetype i = 0; i < k; ++i)
            if (units[i] >= 0x80)
                units[i] = QChar(units[i]).toCaseFolded().unicode();
    }
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(n);
    const qsizetype woerter = (k + 3) / 4;
    for (qsizetype w = 0; w < woerter; ++w) {
        std::uint64_t word;
        std::memcpy(&word, units + 4 * w, sizeof word);
        h = (h ^ (word | kFold)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    // The last round mixes the bits of the last units into the low bits only weakly, and the keys
    // of a field's instances ("|1" … "|200") differ only there: all bits are mixed once more, so
    // that such keys spread over the buckets of an index like any other names.
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

}  // namespace byname
