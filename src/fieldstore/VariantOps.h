#pragma once
// Comparison and arithmetic of two values with the platform's rules for variant operands:
// - Null on either side gives Null (comparisons: "not true").
// - Empty counts as 0 next to a number and as "" next to a text.
// - Two numbers (Booleans and dates included) compare and add numerically; two texts compare
//   binary (letter case counts) and "+" joins them.
// - A number compared with a text is the smaller one; a number added to a text adds the
//   number the text spells (13 "Typen unverträglich" when it spells none).

#include "Variant.h"

#include <optional>

namespace vb {

// -1, 0 or 1; nothing when either side is Null.
std::optional<int> Compare(const Variant& a, const Variant& b);

bool Eq(const Variant& a, const Variant& b);
bool Ne(const Variant& a, const Variant& b);
bool Lt(const Variant& a, const Variant& b);
bool Le(const Variant& a, const Variant& b);
bool Gt(const Variant& a, const Variant& b);
bool Ge(const Variant& a, const Variant& b);

Variant Add(const Variant& a, const Variant& b);
Variant Sub(const Variant& a, const Variant& b);
Variant Mul(const Variant& a, const Variant& b);
Variant Div(const Variant& a, const Variant& b);   // 11 "Division durch Null"
Variant Neg(const Variant& a);

// The "&" operator: both sides as text; Null counts as "", and Null & Null is Null.
Variant Concat(const Variant& a, const Variant& b);

}  // namespace vb
