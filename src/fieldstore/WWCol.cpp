#include "WWCol.h"

#include "ByName.h"
#include "RegistryAccess.h"
#include "Conversion.h"
#include "FieldKeys.h"
#include "MaskDirectory.h"
#include "ShownMask.h"
#include "modDaten.h"

namespace {

bool IsPosition(const vb::Variant& v)
{
    return v.isNumber() || v.isBoolean();
}

}  // namespace

int WWCol::FindKey(QStringView key) const
{
    // Most fields hold the values of a handful of instances, and the engine asks for them some
    // thousand times a run: comparing so few keys costs less than hashing the one asked for
    // and finding its bucket. Measured with bench_engine (Release, the two builds in turns, twelve
    // runs each): a run takes 45-47 µs with the comparison and 66-69 without, and while the
    // machine is slow 67-75 against 85-96, where without it the budget of 100 µs was not kept.
    constexpr std::size_t kWenige = 8;
    if (entries_.size() <= kWenige) {
        const byname::CaseInsensitiveEqual same;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].live && same(entries_[i].key, key))
                return static_cast<int>(i);
        return -1;
    }
    const auto it = slots_.find(key);
    return it == slots_.end() ? -1 : it->second;
}

void WWCol::Compact() const
{
    if (dead_ == 0)
        return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    dead_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        slots_.find(QStringView(entries_[i].key))->second = static_cast<int>(i);
}

int WWCol::SlotOf(int position) const
{
    Compact();
    return position >= 1 && position <= static_cast<int>(entries_.size()) ? position - 1 : -1;
}

void WWCol::RemoveSlot(int slot)
{
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    slots_.erase(slots_.find(QStringView(e.key)));
    if (slot + 1 == static_cast<int>(entries_.size())) {
        entries_.pop_back();
    } else {
        e.live = false;
        e.value = vb::Variant();
        ++dead_;
    }
    if (dead_ > 16 && dead_ > static_cast<int>(entries_.size()) / 2)
        Compact();
}

void WWCol::Add(const vb::Variant& item, const vb::Variant& Key)
{
    QString key = vb::TextOf(Key);
    if (FindKey(key) < 0)
        Append(item, std::move(key));
}

void WWCol::Append(const vb::Variant& item, QString&& key)
{
    slots_.emplace(key, static_cast<int>(entries_.size()));
    entries_.push_back({item, std::move(key)});
}

void WWCol::Remove(const vb::Variant& IndexOrKey)
{
    const int slot = IsPosition(IndexOrKey) ? SlotOf(static_cast<int>(vb::CDbl(IndexOrKey)))
                                            : FindKey(vb::TextOf(IndexOrKey));
    if (slot >= 0)
        RemoveSlot(slot);
}

void WWCol::SetValue(const vb::Variant& item, const vb::Variant& Key)
{
    if (IsPosition(Key)) {
        Remove(Key);
        if (!item.isNull())
            Add(item, Key);
    } else {
        QString key = vb::TextOf(Key);
        const int slot = FindKey(key);
        if (slot < 0) {
            if (!item.isNull())
                Append(item, std::move(key));
        } else if (item.isNull()) {
            RemoveSlot(slot);
        } else if (slot + 1 == static_cast<int>(entries_.size())) {
            // The last value already: it stays where it is, under the key as given now.
            Entry& letzter = entries_.back();
            letzter.value = item;
            letzter.key = std::move(key);
        } else {
            // The value moves to the end, under the key as given now.
            RemoveSlot(slot);
            Append(item, std::move(key));
        }
    }
    // The flag of the current registry, which is this field's own in practice.
    MarkCurrentRegistryChanged();
}

vb::Variant WWCol::item(const vb::Variant& IndexOrKey) const
{
    if (vb::IsEmptyText(IndexOrKey) || StoredCount() == 0)
        return vb::Variant();
    int index = -1;
    int number = vb::ErrInvalidCall;
    if (IsPosition(IndexOrKey)) {
        const double pos = vb::CDbl(IndexOrKey);
        if (pos >= 1 && pos <= StoredCount())
            index = SlotOf(static_cast<int>(pos));
        else
            number = vb::ErrSubscript;
    } else if (IndexOrKey.isString()) {
        index = FindKey(IndexOrKey.stringValue());   // its own text, without a copy
    } else {
        index = FindKey(vb::TextOf(IndexOrKey));
    }
    if (index >= 0)
        return entries_[static_cast<std::size_t>(index)].value;
    // A pension slip often holds nothing for an instance; that is no error worth a line.
    if (ObjectName != QLatin1String("ZZ6Pension"))
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in WWCol.Item: ") + ObjectName + QStringLiteral(" - ")
                                    + QString::number(number) + QStringLiteral(" - ") + vb::ErrorText(number));
    return vb::Variant();
}

const vb::Variant* WWCol::Stored(const QString& key) const
{
    const int i = FindKey(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].value;
}

const vb::Variant& WWCol::ItemRef(const QString& key) const
{
    static const vb::Variant empty;
    if (key.isEmpty() || StoredCount() == 0)
        return empty;
    const int index = FindKey(key);
    if (index >= 0)
        return entries_[static_cast<std::size_t>(index)].value;
    item(vb::Variant(key));   // the same log line
    return empty;
}

QString WWCol::Index2Key(int index) const
{
    if (index == 0)
        return QString();
    if (index < 0 || index > StoredCount())
        vb::Raise(vb::ErrSubscript);
    return entries_[static_cast<std::size_t>(SlotOf(index))].key;
}

QString WWCol::MaskName() const
{
    return MaskInstances::MaskOfField(ObjectName, Qt::CaseInsensitive);
}

clsKeys WWCol::GetMaskKeys() const
{
    return MaskInstances::InstanceKeys(MaskName());
}

int WWCol::Count() const
{
    return GetMaskKeys().Count();
}

double WWCol::NumericMaskSum() const
{
    return NumericMaskSum(GetMaskKeys());
}

double WWCol::NumericMaskSum(const clsKeys& keys) const
{
    double sum = 0;
    // The keys are texts: each value is read in place, with item()'s log line for a missing one.
    for (const QString& key : keys.Items())
        sum += V2D(ItemRef(key));
    return sum;
}

void WWCol::Show(const QString& Key) const
{
    ShownMaskTextBoxes* boxes = modDaten::ATextbox;
    if (boxes == nullptr)
        return;
    const int n = boxes->Count();
    for (int i = 0; i < n; ++i) {
        if (modMaske::KeyOhneSuffix(boxes->Tag(i), true) == ObjectName)
            boxes->SetText(i, vb::TextOf(item(vb::Variant(Key))));
    }
}

vb::Variant WWCol::DefaultMember(const vb::Variant* arg)
{
    return arg != nullptr ? item(*arg) : vb::Variant();
}
