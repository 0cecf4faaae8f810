#pragma once
// A dictionary of values keyed by text, letter case counting ("FBBezug" and "fbbezug" are two
// keys): the field dictionaries of the masks. No reader of the program depends on the order of
// the keys; Keys() lists them sorted, so that two dictionaries with the same entries list them
// alike.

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
    // The value in place, nullptr for a missing key; valid until the dictionary changes.
    const vb::Variant* Find(const QString& key) const;
    // Replaces the value, or adds the key.
    void SetItem(const QString& key, const vb::Variant& value) { values_.insert(key, value); }
    // Removes the key; a missing key is no error.
    void Remove(const QString& key) { values_.remove(key); }
    void RemoveAll() { values_.clear(); }
    // Room for n keys, for a dictionary filled in one go.
    void Reserve(qsizetype n) { values_.reserve(n); }
    int Count() const { return static_cast<int>(values_.size()); }
    QStringList Keys() const;

    friend bool operator==(const StringDictionary& a, const StringDictionary& b) { return a.values_ == b.values_; }

private:
    QHash<QString, vb::Variant> values_;
};
