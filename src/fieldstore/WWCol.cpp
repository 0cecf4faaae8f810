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

int WWCol::FindKey(const QString& key) const
{
    const byname::CaseInsensitiveEqual same;
    for (int i = 0; i < entries_.size(); ++i)
        if (same(entries_[i].key, key))
            return i;
    return -1;
}

void WWCol::Add(const vb::Variant& item, const vb::Variant& Key)
{
    const QString key = vb::TextOf(Key);
    if (FindKey(key) >= 0)
        return;
    entries_.append({item, key});
}

void WWCol::Remove(const vb::Variant& IndexOrKey)
{
    if (IsPosition(IndexOrKey)) {
        const int pos = static_cast<int>(vb::CDbl(IndexOrKey));
        if (pos >= 1 && pos <= entries_.size())
            entries_.removeAt(pos - 1);
        return;
    }
    const int i = FindKey(vb::TextOf(IndexOrKey));
    if (i >= 0)
        entries_.removeAt(i);
}

void WWCol::SetValue(const vb::Variant& item, const vb::Variant& Key)
{
    Remove(Key);
    if (!item.isNull())
        Add(item, Key);
    // The flag of the current registry, which is this field's own in practice.
    MarkCurrentRegistryChanged();
}

vb::Variant WWCol::item(const vb::Variant& IndexOrKey) const
{
    if (vb::IsEmptyText(IndexOrKey) || entries_.isEmpty())
        return vb::Variant();
    int index = -1;
    int number = vb::ErrInvalidCall;
    if (IsPosition(IndexOrKey)) {
        const double pos = vb::CDbl(IndexOrKey);
        if (pos >= 1 && pos <= entries_.size())
            index = static_cast<int>(pos) - 1;
        else
            number = vb::ErrSubscript;
    } else if (IndexOrKey.isString()) {
        index = FindKey(IndexOrKey.stringValue());   // its own text, without a copy
    } else {
        index = FindKey(vb::TextOf(IndexOrKey));
    }
    if (index >= 0)
        return entries_[index].value;
    // A pension slip often holds nothing for an instance; that is no error worth a line.
    if (ObjectName != QLatin1String("ZZ6Pension"))
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in WWCol.Item: ") + ObjectName + QStringLiteral(" - ")
                                    + QString::number(number) + QStringLiteral(" - ") + vb::ErrorText(number));
    return vb::Variant();
}

const vb::Variant* WWCol::Stored(const QString& key) const
{
    const int i = FindKey(key);
    return i < 0 ? nullptr : &entries_[i].value;
}

const vb::Variant& WWCol::ItemRef(const QString& key) const
{
    static const vb::Variant empty;
    if (key.isEmpty() || entries_.isEmpty())
        return empty;
    const int index = FindKey(key);
    if (index >= 0)
        return entries_[index].value;
    item(vb::Variant(key));   // the same log line
    return empty;
}

QString WWCol::Index2Key(int index) const
{
    if (index == 0)
        return QString();
    if (index < 0 || index > entries_.size())
        vb::Raise(vb::ErrSubscript);
    return entries_[index - 1].key;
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
    for (const QString& key : keys.Items())
        sum += V2D(item(vb::Variant(key)));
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
