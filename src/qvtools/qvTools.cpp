/*
 * C-linkage exports with default visibility for callers that pass raw addresses and 32-bit words:
 * a CRC-32 of a string whose byte length is stored just before its data, a memory copy, reading
 * one machine word at an address, and byte swaps.
 */
#include "qvTools.h"

#include <cstddef>
#include <cstring>

// zlib's crc32 under its second name (zlib.h cannot be included: it declares crc32 itself).
extern "C" unsigned long crc32_z(unsigned long crc, const unsigned char* buf, std::size_t len);

extern "C" {

__attribute__((visibility("default"))) std::uint32_t crc32(const void* s)
{
    if (s == nullptr)
        return 0;
    std::uint32_t length = 0;
    // The length is copied byte by byte, so it needs no alignment; a length of 0 gives the start
    // value 0.
    std::memcpy(&length, static_cast<const unsigned char*>(s) - sizeof length, sizeof length);
    // zlib's crc32_z is its crc32 under the name that does not clash with this export.
    return static_cast<std::uint32_t>(::crc32_z(0UL, static_cast<const unsigned char*>(s), length));
}

__attribute__((visibility("default"))) std::uintptr_t copydata(std::uintptr_t source, std::uintptr_t destination,
                                                               std::uint32_t length)
{
    std::memmove(reinterpret_cast<void*>(destination), reinterpret_cast<const void*>(source), length);
    return destination;
}

__attribute__((visibility("default"))) std::uintptr_t stringaddress(std::uintptr_t addressOfStringVariable)
{
    std::uintptr_t word = 0;
    // Reads one machine word at the address with memcpy, so the address needs no particular
    // alignment.
    std::memcpy(&word, reinterpret_cast<const void*>(addressOfStringVariable), sizeof word);
    return word;
}

__attribute__((visibility("default"))) std::uintptr_t objectaddress(std::uintptr_t word)
{
    return word;
}

__attribute__((visibility("default"))) std::uint32_t swapbytes(std::uint32_t x)
{
    // Example: 0x12345678 gives 0x7856; the upper half of the input is dropped.
    return ((x & 0xFFu) << 8) | ((x >> 8) & 0xFFu);
}

__attribute__((visibility("default"))) std::uint32_t swapword(std::uint32_t x)
{
    // Swaps the bytes within each half, then exchanges the halves. Example: 0x12345678 gives
    // 0x78563412.
    return (swapbytes(x) << 16) | swapbytes(x >> 16);
}
}
