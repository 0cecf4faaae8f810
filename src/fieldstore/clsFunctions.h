#pragma once
// Check-box values (0 unchecked, 1 checked, 2 greyed) to Booleans and back.

#include <cstdint>

class clsFunctions {
public:
    static bool Chk2Bol(std::int16_t value) { return value != 0; }
    static std::int16_t Bol2Chk(bool value) { return value ? 1 : 0; }
};
