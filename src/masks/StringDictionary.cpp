#include "StringDictionary.h"

#include "MaskErrors.h"
#include "VbError.h"

void StringDictionary::Add(const QString& key, const vb::Variant& value)
{
    // One lookup: the slot of a key that is there already keeps its value.
    const qsizetype vorher = values_.size();
    vb::Variant& platz = values_[key];
    if (values_.size() == vorher)
        vb::Raise(masks::ErrKeyExists, masks::KeyExistsText(key));
    platz = value;
    keys_.append(key);
}

void StringDictionary::Reserve(qsizetype n)
{
    values_.reserve(n);
    keys_.reserve(n);
}

void StringDictionary::AddIfMissing(const QString& key, const vb::Variant& value)
{
    if (!values_.contains(key))
        Add(key, value);
}

void StringDictionary::SetItem(const QString& key, const vb::Variant& value)
{
    if (!values_.contains(key))
        keys_.append(key);
    values_.insert(key, value);
}

void StringDictionary::Remove(const QString& key)
{
    if (values_.remove(key))
        keys_.removeOne(key);
}

void StringDictionary::RemoveAll()
{
    // The next client fills the dictionary to about the same size: keep the room.
    const qsizetype platz = values_.capacity();
    values_.clear();
    values_.reserve(platz);
    keys_.clear();
}

bool operator==(const StringDictionary& a, const StringDictionary& b)
{
    if (a.keys_ != b.keys_)
        return false;
    for (const QString& k : a.keys_)
        if (!(a.values_.value(k) == b.values_.value(k)))
            return false;
    return true;
}
