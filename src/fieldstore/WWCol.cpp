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
    if (!indexed_) {
        // A few values (the instances of one client) are found faster by looking at each.
        const byname::CaseInsensitiveEqual same;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].live && same(entries_[i].key, key))
                return static_cast<int>(i);
        return -1;
    }
    const std::ptrdiff_t cell = Cell(key, byname::CaseInsensitiveHash()(key));
    return cell < 0 ? -1 : cells_[static_cast<std::size_t>(cell)].slot;
}

std::ptrdiff_t WWCol::Cell(QStringView key, std::size_t h) const
{
    const byname::CaseInsensitiveEqual same;
    const std::size_t mask = cells_.size() - 1;
    const std::uint32_t tag = Tag(h);
    // Half of the cells at least are free, so the search ends. A value is looked at only when
    // its cell's part of the hash matches: a key not stored yet (each value of a new instance)
    // is then told from the others by the index alone.
    for (std::size_t c = h & mask;; c = (c + 1) & mask) {
        const Zelle z = cells_[c];
        if (z.slot == kFrei)
            return -1;
        if (z.slot >= 0 && z.tag == tag) {
            const Entry& e = entries_[static_cast<std::size_t>(z.slot)];
            if (e.hash == h && same(e.key, key))
                return static_cast<std::ptrdiff_t>(c);
        }
    }
}

void WWCol::IndexSlot(int slot) const
{
    if (2 * (usedCells_ + 1) > cells_.size()) {
        Index();   // holds the slot too: it is stored already
        return;
    }
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.hash = byname::CaseInsensitiveHash()(e.key);
    const std::size_t mask = cells_.size() - 1;
    std::size_t c = e.hash & mask;
    while (cells_[c].slot >= 0)
        c = (c + 1) & mask;
    if (cells_[c].slot == kFrei)
        ++usedCells_;
    cells_[c] = {slot, Tag(e.hash)};
}

void WWCol::Index() const
{
    std::size_t live = 0;
    for (const Entry& e : entries_)
        live += e.live ? 1 : 0;
    std::size_t size = 16;
    while (size < 4 * (live + 1))
        size *= 2;
    cells_.assign(size, Zelle{});
    usedCells_ = 0;
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.live)
            continue;
        e.hash = byname::CaseInsensitiveHash()(e.key);
        std::size_t c = e.hash & mask;
        while (cells_[c].slot != kFrei)
            c = (c + 1) & mask;
        cells_[c] = {static_cast<int>(i), Tag(e.hash)};
        ++usedCells_;
    }
    indexed_ = true;
}

void WWCol::Compact() const
{
    if (dead_ == 0)
        return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    dead_ = 0;
    if (indexed_)
        Index();
}

int WWCol::SlotOf(int position) const
{
    Compact();
    return position >= 1 && position <= static_cast<int>(entries_.size()) ? position - 1 : -1;
}

void WWCol::RemoveSlot(int slot)
{
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (indexed_)
        cells_[static_cast<std::size_t>(Cell(e.key, e.hash))].slot = kFort;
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
    entries_.push_back({item, std::move(key)});
    if (indexed_)
        IndexSlot(static_cast<int>(entries_.size()) - 1);
    else if (entries_.size() > kOhneIndex)
        Index();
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
            // The last value already: it stays where it is, under the key as given now (whose
            // hash, letter case ignored, is the one its cell was found by).
            Entry& letzter = entries_.back();
            letzter.value = item;
            letzter.key = std::move(key);
        } else {
            // The value moves to the end; its key keeps its cell in the index.
            const std::ptrdiff_t cell = indexed_ ? Cell(key, entries_[static_cast<std::size_t>(slot)].hash) : -1;
            Entry& alt = entries_[static_cast<std::size_t>(slot)];
            alt.live = false;
            alt.value = vb::Variant();
            ++dead_;
            const int neu = static_cast<int>(entries_.size());
            const std::size_t hash = alt.hash;
            entries_.push_back({item, std::move(key), true, hash});
            if (indexed_)
                cells_[static_cast<std::size_t>(cell)].slot = neu;
            if (dead_ > 16 && dead_ > static_cast<int>(entries_.size()) / 2)
                Compact();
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

clsKeys WWCol::GetMaskKeys() const
{
    if (maskName_.isEmpty())
        maskName_ = MaskInstances::MaskOfField(ObjectName, Qt::CaseInsensitive);
    return keys_.Get(maskName_);
}

int WWCol::Count() const
{
    return GetMaskKeys().Count();
}

double WWCol::NumericMaskSum() const
{
    double sum = 0;
    const clsKeys keys = GetMaskKeys();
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
