#pragma once
// A dictionary of values keyed by text, letter case counting ("FBBezug" and "fbbezug" are two
// keys): the field dictionaries of the masks. Keys keep the order in which they were added.

#include "Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

class StringDictionary {
public:
    // Adding a key that is there already raises 457.
    void Add(const QString& key, const vb::Variant& value);
    // Adds the key unless it is there; an existing entry keeps its value.
    void AddIfMissing(const QString& key, const vb::Variant& value);
    bool Exists(const QString& key) const { return values_.contains(key); }
    // The value, Empty for a missing key (which is not added).
    vb::Variant Item(const QString& key) const { return values_.value(key); }
    // Replaces the value, or adds the key.
    void SetItem(const QString& key, const vb::Variant& value);
    // Removes the key; a missing key is no error.
    void Remove(const QString& key);
    void RemoveAll();
    // Room for n keys, for a dictionary filled in one go.
    void Reserve(qsizetype n);
    int Count() const { return static_cast<int>(values_.size()); }
    const QStringList& Keys() const { return keys_; }

    // Same keys in the same order with identical values.
    friend bool operator==(const StringDictionary& a, const StringDictionary& b);

private:
    QHash<QString, vb::Variant> values_;
    QStringList keys_;
};
