#pragma once
// The instances of a repeated form (E1a, E1b, E1c, E11, L1k), numbered from 1 in the order of
// insertion, each with the label the forms window shows, the key by which the build finds it
// again, and its content. One further content object answers every access outside 1..Count:
// it belongs to no instance and keeps what is written into it, also across Clear.

#include "clsTaxFormSpecific.h"

#include <QString>
#include <memory>
#include <vector>

class clsTaxFromMultiple {
public:
    clsTaxFromMultiple();
    clsTaxFromMultiple(const clsTaxFromMultiple&) = delete;
    clsTaxFromMultiple& operator=(const clsTaxFromMultiple&) = delete;

    // Appends an instance with empty content (and empty key and label); returns its number.
    long AddSubForm();
    long AddSubFormWithKeyAndLabel(const QString& strKey, const QString& strLabel);
    int Count() const { return static_cast<int>(instances_.size()); }
    // Releases every instance; the numbering starts again at 1. The spare object stays.
    void Clear();

    // Instance lngIndex, or the spare object outside 1..Count.
    clsTaxFormSpecific* GetSpecificObject(long lngIndex);
    // The first instance whose key matches (letter case ignored); nullptr when none does,
    // never the spare object.
    clsTaxFormSpecific* GetSpecificObjectByKey(const QString& strKey);
    // The number of that instance; 0 when none.
    int GetIndexByKey(const QString& strKey) const;
    // Writes a box into the first instance with that key; nothing when none has it.
    void AddKeyValueByObjectKey(const QString& ObjectKey, const QString& Key, const QString& Value);
    // The label of instance lngIndex; "" for 0; 9 outside 0..Count.
    QString GetLabelByIndex(long lngIndex) const;
    // The key of instance lngIndex; "" for 0; 9 outside 0..Count.
    QString GetKeyByIndex(long lngIndex) const;

private:
    struct Instance {
        QString label;
        QString key;
        std::unique_ptr<clsTaxFormSpecific> content;
    };
    int Find(const QString& key) const;   // 1-based, 0 when absent

    std::vector<Instance> instances_;
    clsTaxFormSpecific spare_;
};
