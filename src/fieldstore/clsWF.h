#pragma once
// The value objects of computed fields. A computed field stores nothing: its object asks the
// registry's getter "ZZZ_" + field name each time it is read, so code that holds the object
// reads it like a stored value.

#include "MaskDirectory.h"
#include "Variant.h"
#include "clsKeys.h"

#include <QString>

// The registry's getter "ZZZ_" + field name of a computed field, looked up once per field name.
class WFGetter {
public:
    // Reads the getter (with the instance key, when one is given) of the current registry, as
    // MyCallByName reads it: the same empty texts, objects and logged failures.
    vb::Variant Read(const QString& objectName, const QString& tag, const vb::Variant* key);

private:
    QString name_;
    QString of_;
    const void* entry_ = nullptr;   // the registry table's entry of name_
};

// A computed field with one value. Used as a value, it gives Value().
class clsWFsimple : public vb::VbObject {
public:
    QString ObjectName;

    vb::Variant Value();
    vb::Variant DefaultMember(const vb::Variant* arg) override;

private:
    WFGetter getter_;
};

// A computed field with one value per instance of a repeatable mask.
class clsWFmultiple : public vb::VbObject {
public:
    QString ObjectName;

    // The value for the instance key ("|2"); Empty for an empty or Null key.
    vb::Variant item(const vb::Variant& key);
    int Count();
    // The sum over the instances in the tree. A value that is no number fails to the caller.
    double NumericMaskSum();
    // The sum over the given instance keys (the keys of this field's mask).
    double NumericMaskSum(const clsKeys& keys);
    clsKeys GetMaskKeys() const;
    // The mask of the field, found by its exact name ("" when no mask binds it).
    QString MaskName() const;

    vb::Variant DefaultMember(const vb::Variant* arg) override;

private:
    // The value for a key that is neither empty nor Null; `tag` names the caller in log lines.
    vb::Variant Read(const vb::Variant& key, const QString& tag);

    WFGetter getter_;
};
