/*
 * Reads computed fields through the registry getter "ZZZ_" + field name. Both field classes hand
 * their reads to a WFGetter, which keeps the member name and the table entry found for it. It
 * calls the entry's getter directly when the current registry is a plain one, and otherwise goes
 * the general MyCallByName way. clsWFmultiple adds the instance key of a repeatable mask and sums
 * over the keys its mask has.
 */
#include "clsWF.h"

#include "CacheCheck.h"
#include "Conversion.h"
#include "MaskDirectory.h"
#include "VariantOps.h"
#include "RegistryAccess.h"
#include "modDaten.h"
#include "modMain.h"


vb::Variant WFGetter::Read(const QString& objectName, const QString& tag, const vb::Variant* key)
{
    // A new object name drops the kept entry, so an entry found for one field is never used for
    // another.
    if (name_.isEmpty() || of_ != objectName) {
        name_ = QStringLiteral("ZZZ_") + objectName;
        of_ = objectName;
        entry_ = nullptr;
    }
    using Entry = byname::NameTable<clsEingabefelder>::Entry;
    if (clsEingabefelder* registry = CurrentPlainRegistry()) {
        const auto find = [this]() -> const void* { return RegistryTable().Find(name_); };
        // The first read looks the name up; later reads pass the kept entry through
        // CacheCheck::Served together with the lookup.
        entry_ = entry_ == nullptr ? find() : CacheCheck::Served(CacheCheck::Pure::TableEntry, name_, entry_, find);
        const auto* entry = static_cast<const Entry*>(entry_);
        if (entry != nullptr && entry->get != nullptr)
            return modMain::MyCallGet(name_, tag, key,
                                      [registry, entry](byname::Args args) { return entry->get(*registry, *entry, args); });
    }
    // Another object, or a name the table lacks: the general way, which logs the failure.
    return modMain::MyCallByName(modDaten::Eingabefelder, name_, byname::VbGet, tag, key);
}

vb::Variant clsWFsimple::Value()
{
    return getter_.Read(ObjectName, QStringLiteral("Value 1"), nullptr);
}

vb::Variant clsWFsimple::DefaultMember(const vb::Variant*)
{
    return Value();
}

vb::Variant clsWFmultiple::item(const vb::Variant& key)
{
    try {
        // A VbError raised while reading is logged and read as Empty, so it never leaves Item.
        if (key.isNull() || vb::IsEmptyText(key))
            return vb::Variant();
        return Read(key, QStringLiteral("Item 1"));
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsWFmultiple.Item: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description());
        return vb::Variant();
    }
}

vb::Variant clsWFmultiple::Read(const vb::Variant& key, const QString& tag)
{
    return getter_.Read(ObjectName, tag, &key);
}

QString clsWFmultiple::MaskName() const
{
    return MaskInstances::MaskOfField(ObjectName, Qt::CaseSensitive);
}

clsKeys clsWFmultiple::GetMaskKeys() const
{
    return MaskInstances::InstanceKeys(MaskName());
}

int clsWFmultiple::Count()
{
    return GetMaskKeys().Count();
}

double clsWFmultiple::NumericMaskSum()
{
    return NumericMaskSum(GetMaskKeys());
}

double clsWFmultiple::NumericMaskSum(const clsKeys& keys)
{
    // The sum starts as the number 0, so a mask without instance keys gives 0; for example, values
    // 2 and 3.5 give 5.5.
    vb::Variant sum(0.0);
    for (const QString& key : keys.Items()) {
        const vb::Variant v = Read(vb::Variant(key), QStringLiteral("NumericMaskSum 1"));
        sum = vb::Add(sum, v);
    }
    return vb::CDbl(sum);
}

vb::Variant clsWFmultiple::DefaultMember(const vb::Variant* arg)
{
    return arg != nullptr ? item(*arg) : vb::Variant();
}
