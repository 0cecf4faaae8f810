#include "clsWF.h"

#include "Conversion.h"
#include "MaskDirectory.h"
#include "VariantOps.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <typeinfo>

vb::Variant WFGetter::Read(const QString& objectName, const QString& tag, const vb::Variant* key)
{
    if (name_.isEmpty() || of_ != objectName) {
        name_ = QStringLiteral("ZZZ_") + objectName;
        of_ = objectName;
        entry_ = nullptr;
    }
    byname::ByNameObject* object = modDaten::Eingabefelder;
    using Entry = byname::NameTable<clsEingabefelder>::Entry;
    if (object != nullptr && typeid(*object) == typeid(clsEingabefelder)) {
        if (entry_ == nullptr)
            entry_ = clsEingabefelder::Table().Find(name_);
        const auto* entry = static_cast<const Entry*>(entry_);
        if (entry != nullptr && entry->get != nullptr) {
            auto& registry = *static_cast<clsEingabefelder*>(object);
            return modMain::MyCallGet(name_, tag, key,
                                      [&registry, entry](byname::Args args) { return entry->get(registry, *entry, args); });
        }
    }
    // Another object, or a name the table lacks: the general way, which logs the failure.
    return modMain::MyCallByName(object, name_, byname::VbGet, tag, key);
}

namespace {

// Reads a value afresh and says whether it may be remembered under `before`: nothing the value
// depends on changed while it was read.
template <class Read>
vb::Variant ReadAfresh(const RunMemo::Stamp& before, bool& rememberable, Read read)
{
    const RunMemo::Computation computation;
    vb::Variant value = read();
    rememberable = before.Valid() && computation.Rememberable() && RunMemo::Now() == before;
    return value;
}
}  // namespace

vb::Variant clsWFsimple::Value()
{
    const RunMemo::Stamp now = RunMemo::Now();
    if (now.Valid() && memoHas_ && now == memoStamp_)
        return memo_;
    bool rememberable = false;
    vb::Variant value = ReadAfresh(now, rememberable, [&] {
        return getter_.Read(ObjectName, QStringLiteral("Value 1"), nullptr);
    });
    memoHas_ = rememberable;
    if (rememberable) {
        memoStamp_ = now;
        memo_ = value;
    }
    return value;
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
        return Read(key, QStringLiteral("Item 1"));
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsWFmultiple.Item: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description());
        return vb::Variant();
    }
}

vb::Variant clsWFmultiple::Read(const vb::Variant& key, const QString& tag)
{
    const RunMemo::Stamp now = RunMemo::Now();
    if (!now.Valid())
        return getter_.Read(ObjectName, tag, &key);
    if (now != memoStamp_) {
        memo_.clear();
        memoStamp_ = now;
    }
    const QString text = vb::TextOf(key);
    for (const Remembered& r : memo_)
        if (r.key == text)
            return r.value;
    bool rememberable = false;
    vb::Variant value = ReadAfresh(now, rememberable, [&] {
        return getter_.Read(ObjectName, tag, &key);
    });
    if (rememberable)
        memo_.push_back({text, value});
    return value;
}

clsKeys clsWFmultiple::GetMaskKeys()
{
    // The mask of a computed field is found by its exact name.
    const quint64 generation = MaskInstances::AnswersGeneration();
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
        const vb::Variant v = Read(vb::Variant(key), QStringLiteral("NumericMaskSum 1"));
        sum = vb::Add(sum, v);
    }
    return vb::CDbl(sum);
}

vb::Variant clsWFmultiple::DefaultMember(const vb::Variant* arg)
{
    return arg != nullptr ? item(*arg) : vb::Variant();
}
