#pragma once
// Stores into and reads from a registry by field name, as the masks and the client files reach
// the fields ("ZZZ_" + name through MyCallByName, with the instance key of a repeatable field).
// A name the registry does not know is logged and refused, as in the program.

#include "modMain.h"

#include <QString>

namespace testsupport {

inline void StoreByName(byname::ByNameObject* registry, const QString& field, const vb::Variant& value)
{
    vb::Variant v = value;
    modMain::MyCallByName(registry, vb::Variant(QStringLiteral("ZZZ_") + field), byname::VbLet,
                          QStringLiteral("Test 2"), &v);
}

inline void StoreByName(byname::ByNameObject* registry, const QString& field, const QString& key,
                        const vb::Variant& value)
{
    const vb::Variant k(key);
    vb::Variant v = value;
    modMain::MyCallByName(registry, vb::Variant(QStringLiteral("ZZZ_") + field), byname::VbLet,
                          QStringLiteral("Test 3"), &k, &v);
}

// A plain field when key is null; the empty key "" reads a repeatable field without instance.
inline vb::Variant ReadByName(byname::ByNameObject* registry, const QString& field, const QString& key = QString())
{
    const vb::Variant k(key);
    return modMain::MyCallByName(registry, vb::Variant(QStringLiteral("ZZZ_") + field), byname::VbGet,
                                 QStringLiteral("Test 1"), key.isNull() ? nullptr : &k);
}

}  // namespace testsupport
