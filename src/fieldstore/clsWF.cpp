#include "clsWF.h"

#include "Conversion.h"
#include "MaskDirectory.h"
#include "VariantOps.h"
#include "modDaten.h"
#include "modMain.h"

namespace {
// The getter's name is built once per field name, not on every read.
const QString& GetterName(const QString& objectName, QString& getter, QString& getterOf)
{
    if (getter.isEmpty() || getterOf != objectName) {
        getter = QStringLiteral("ZZZ_") + objectName;
        getterOf = objectName;
    }
    return getter;
}
}  // namespace

vb::Variant clsWFsimple::Value()
{
    return modMain::MyCallByName(modDaten::Eingabefelder, GetterName(ObjectName, getter_, getterOf_), byname::VbGet,
                                 QStringLiteral("Value 1"));
}

vb::Variant clsWFsimple::DefaultMember(const vb::Variant*)
{
    return Value();
}

vb::Variant clsWFmultiple::item(const vb::Variant& key)
{
    try {
        if (key.isNull() || vb::IsEmptyText(key))
            return vb::Variant();
        return modMain::MyCallByName(modDaten::Eingabefelder, Getter(), byname::VbGet,
                                     QStringLiteral("Item 1"), &key);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsWFmultiple.Item: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description());
        return vb::Variant();
    }
}

const QString& clsWFmultiple::Getter()
{
    return GetterName(ObjectName, getter_, getterOf_);
}

clsKeys clsWFmultiple::GetMaskKeys()
{
    // The mask of a computed field is found by its exact name.
    const quint64 generation = MaskInstances::Generation();
    if (generation != 0 && generation == keysGeneration_)
        return keys_;
    if (maskName_.isEmpty())
        maskName_ = MaskInstances::MaskOfField(ObjectName, Qt::CaseSensitive);
    clsKeys keys = MaskInstances::InstanceKeys(maskName_);
    if (generation != 0) {
        keys_ = keys;
        keysGeneration_ = generation;
    }
    return keys;
}

int clsWFmultiple::Count()
{
    return GetMaskKeys().Count();
}

double clsWFmultiple::NumericMaskSum()
{
    const clsKeys keys = GetMaskKeys();
    vb::Variant sum(0.0);
    for (const QString& key : keys.Items()) {
        const vb::Variant k(key);
        const vb::Variant v = modMain::MyCallByName(modDaten::Eingabefelder, Getter(),
                                                    byname::VbGet, QStringLiteral("NumericMaskSum 1"), &k);
        sum = vb::Add(sum, v);
    }
    return vb::CDbl(sum);
}

vb::Variant clsWFmultiple::DefaultMember(const vb::Variant* arg)
{
    return arg != nullptr ? item(*arg) : vb::Variant();
}
