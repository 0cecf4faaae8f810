/*
 * Keeps the instances of one repeated form in a vector of entries, each owning its content through
 * a unique_ptr. A content pointer handed out therefore stays valid while further instances are
 * appended, and until Clear releases it. Index lookups map 1..Count onto the vector. Key lookups
 * go through Find, which compares upper-cased keys and yields the 1-based number or 0.
 */
#include "clsTaxFromMultiple.h"

#include "VbError.h"

#include <cstdint>
#include <limits>

clsTaxFromMultiple::clsTaxFromMultiple() = default;

long clsTaxFromMultiple::AddSubForm()
{
    return AddSubFormWithKeyAndLabel(QString(), QString());
}

long clsTaxFromMultiple::AddSubFormWithKeyAndLabel(const QString& strKey, const QString& strLabel)
{
    // The braces follow the member order of Instance, label before key, so the label argument
    // comes first here. The returned Count is the new instance's number, 1 for the first.
    instances_.push_back({strLabel, strKey, std::make_unique<clsTaxFormSpecific>()});
    return Count();
}

void clsTaxFromMultiple::Clear()
{
    instances_.clear();
}

clsTaxFormSpecific* clsTaxFromMultiple::GetSpecificObject(long lngIndex)
{
    // Index 0, negative numbers and numbers past Count all land on spare_, so callers get a
    // writable object in every case.
    if (lngIndex < 1 || lngIndex > Count())
        return &spare_;
    return instances_[static_cast<std::size_t>(lngIndex - 1)].content.get();
}

int clsTaxFromMultiple::Find(const QString& key) const
{
    // The readers number instances in 16 bits; a search that would count past that fails
    // rather than answer with a wrapped number.
    const QString upper = key.toUpper();
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        if (i + 1 > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            vb::Raise(vb::ErrOverflow);
        if (instances_[i].key.toUpper() == upper)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

clsTaxFormSpecific* clsTaxFromMultiple::GetSpecificObjectByKey(const QString& strKey)
{
    const int i = Find(strKey);
    return i == 0 ? nullptr : instances_[static_cast<std::size_t>(i - 1)].content.get();
}

int clsTaxFromMultiple::GetIndexByKey(const QString& strKey) const
{
    return Find(strKey);
}

void clsTaxFromMultiple::AddKeyValueByObjectKey(const QString& ObjectKey, const QString& Key, const QString& Value)
{
    if (clsTaxFormSpecific* content = GetSpecificObjectByKey(ObjectKey))
        content->AddKeyValue(Key, Value);
}

QString clsTaxFromMultiple::GetLabelByIndex(long lngIndex) const
{
    if (lngIndex < 0 || lngIndex > Count())
        vb::Raise(vb::ErrSubscript);
    return lngIndex == 0 ? QString() : instances_[static_cast<std::size_t>(lngIndex - 1)].label;
}

QString clsTaxFromMultiple::GetKeyByIndex(long lngIndex) const
{
    if (lngIndex < 0 || lngIndex > Count())
        vb::Raise(vb::ErrSubscript);
    return lngIndex == 0 ? QString() : instances_[static_cast<std::size_t>(lngIndex - 1)].key;
}
