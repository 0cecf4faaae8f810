#pragma once
// Error numbers the masks raise besides the value layer's, with the platform's numbers so that
// log lines read as they always did.

#include <QString>

namespace masks {

// A key is already in a collection or dictionary.
inline constexpr int ErrKeyExists = 457;
// The tree holds no node of that key.
inline constexpr int ErrNodeNotFound = 35601;
// The tree holds a node of that key already.
inline constexpr int ErrNodeKeyNotUnique = 35602;
// A node key that the tree cannot take (the empty text).
inline constexpr int ErrNodeKeyInvalid = 35603;
// The mask database cannot be read, or its content breaks the rules of the definitions.
inline constexpr int ErrMaskDatabase = 3049;

inline QString KeyExistsText(const QString& key)
{
    return QStringLiteral("Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet: ") + key;
}

}  // namespace masks
