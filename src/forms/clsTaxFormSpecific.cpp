/*
 * Keeps the boxes in a vector, beside a hash from the upper-cased box name to the 0-based
 * position. AddKeyValue, GetValueByKey and KeyExists all look up through that hash, while
 * GetByIndex reads the vector by a 1-based number. RTF creates the appendix document at its first
 * use, in the appendix font at 10 points; HasRTFText and Clear work without creating it.
 */
#include "clsTaxFormSpecific.h"

#include "VbError.h"

#include <QFont>
#include <QTextDocument>

clsTaxFormSpecific::clsTaxFormSpecific() = default;
clsTaxFormSpecific::~clsTaxFormSpecific() = default;

QString clsTaxFormSpecific::AnhangSchrift()
{
    return QStringLiteral("DejaVu Sans");
}

int clsTaxFormSpecific::Find(const QString& key) const
{
    // The key is upper-cased as AddKeyValue stores it, so "kz428" finds a box written as "KZ428".
    const auto it = index_.constFind(key.toUpper());
    return it == index_.constEnd() ? -1 : it.value();
}

void clsTaxFormSpecific::GetByIndex(long lngIndex, QString& Key, QString& Value) const
{
    // Count itself is a valid number: with 3 entries, 0 to 3 are accepted and 4 raises
    // ErrSubscript.
    if (lngIndex < 0 || lngIndex > Count())
        vb::Raise(vb::ErrSubscript);
    if (lngIndex == 0) {
        Key.clear();
        Value.clear();
        return;
    }
    const Entry& e = entries_[static_cast<std::size_t>(lngIndex - 1)];
    Key = e.key;
    Value = e.value;
}

void clsTaxFormSpecific::AddKeyValue(const QString& Key, const QString& Value)
{
    const QString upper = Key.toUpper();
    const auto it = index_.constFind(upper);
    if (it != index_.constEnd()) {
        entries_[static_cast<std::size_t>(it.value())].value = Value;
        return;
    }
    // Count before the push_back is the 0-based position the new entry takes.
    index_.insert(upper, Count());
    entries_.push_back({Key, Value});
}

QString clsTaxFormSpecific::GetValueByKey(const QString& Key) const
{
    const int i = Find(Key);
    return i < 0 ? QString() : entries_[static_cast<std::size_t>(i)].value;
}

bool clsTaxFormSpecific::KeyExists(const QString& Key, long& EntryIndex) const
{
    const int i = Find(Key);
    if (i < 0)
        return false;
    // Converts the 0-based position to the 1-based number that GetByIndex takes.
    EntryIndex = i + 1;
    return true;
}

void clsTaxFormSpecific::Clear()
{
    entries_.clear();
    index_.clear();
    // Empties an existing document instead of destroying it, so a reference taken from RTF stays
    // usable and HasRTFText becomes false.
    if (rtf_)
        rtf_->clear();
    UseAnhang = false;
}

QTextDocument& clsTaxFormSpecific::RTF()
{
    if (!rtf_) {
        rtf_ = std::make_unique<QTextDocument>();
        QFont font(AnhangSchrift());
        font.setPointSizeF(10.0);
        rtf_->setDefaultFont(font);
    }
    return *rtf_;
}

bool clsTaxFormSpecific::HasRTFText() const
{
    return rtf_ && !rtf_->isEmpty();
}
