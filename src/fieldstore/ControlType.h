#pragma once
// The kinds of control on a mask, numbered as the mask database's column ControlType stores them.

#include <cstdint>

enum class ControlType : std::int16_t {
    None = 0,        // the spare record's empty entry
    TextBox = 1,
    ComboBox = 2,    // list-only when NurWerteAusListe is set
    InfoLabel = 3,
    CheckBox = 4,
    Frame = 5,
};

// Whether a control of this kind shows a field's value and stores what the user enters (info
// labels and frames show nothing of a field).
constexpr bool HoldsValue(ControlType t)
{
    return t == ControlType::TextBox || t == ControlType::ComboBox || t == ControlType::CheckBox;
}

