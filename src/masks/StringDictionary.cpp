#include "StringDictionary.h"

#include "MaskErrors.h"
#include "VbError.h"

void StringDictionary::Add(const QString& key, const vb::Variant& value)
{
    // One look-up: a new key's place is made empty, then filled; a key that was there keeps
    // its value.
    const qsizetype vorher = values_.size();
    vb::Variant& platz = values_[key];
    if (values_.size() == vorher)
        vb::Raise(masks::ErrKeyExists, masks::KeyExistsText(key));
    platz = value;
}

void StringDictionary::AddIfMissing(const QString& key, const vb::Variant& value)
{
    // One look-up: a new key's place is made empty, then filled.
    const qsizetype vorher = values_.size();
    vb::Variant& platz = values_[key];
    if (values_.size() != vorher)
        platz = value;
}

const vb::Variant* StringDictionary::Find(const QString& key) const
{
    const auto it = values_.constFind(key);
    return it == values_.cend() ? nullptr : &*it;
}

QStringList StringDictionary::Keys() const
{
    QStringList keys = values_.keys();
    keys.sort();
    return keys;
}
