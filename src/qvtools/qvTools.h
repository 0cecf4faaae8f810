#pragma once
// qvTools: helper functions for callers that pass raw machine words. Exported with C linkage;
// addresses are machine words (uintptr_t), the other words 32 bits.

#include <cstdint>

extern "C" {

// CRC-32 (zlib, start value 0) of a length-prefixed string: s points at the first byte, the
// 32-bit byte length stands in the four bytes before it. A null pointer gives 0.
std::uint32_t crc32(const void* s);
// Copies length bytes; overlapping ranges are copied correctly. Returns destination.
std::uintptr_t copydata(std::uintptr_t source, std::uintptr_t destination, std::uint32_t length);
// The word stored at the given address (the string pointer of a string variable).
std::uintptr_t stringaddress(std::uintptr_t addressOfStringVariable);
// Its argument, unchanged.
std::uintptr_t objectaddress(std::uintptr_t word);
// Exchanges the two bytes of the low 16 bits; the high 16 bits of the result are 0.
std::uint32_t swapbytes(std::uint32_t x);
// Reverses the four bytes.
std::uint32_t swapword(std::uint32_t x);
}
