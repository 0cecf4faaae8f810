#pragma once
// The values of one repeatable field over the instances of its mask: one value per child, wage
// slip, business … keyed by the instance key ("|2"). The instances themselves are the nodes of
// the tree of masks; Count and GetMaskKeys follow the tree, not the stored values.

#include "Conversion.h"
#include "MaskDirectory.h"
#include "Variant.h"
#include "clsKeys.h"

#include "ByName.h"

#include <QString>
#include <cstddef>
#include <unordered_map>
#include <vector>

class WWCol : public vb::VbObject {
public:
    QString ObjectName;

    // Stores item under Key (moving the key to the end); Null only removes the key. Sets the
    // current registry's Changed flag in every case.
    void SetValue(const vb::Variant& item, const vb::Variant& Key);
    // Appends; a key that is already stored is left alone.
    void Add(const vb::Variant& item, const vb::Variant& Key);
    // By instance key (a text, letter case ignored) or by 1-based position (a number). A key
    // or position that holds nothing gives Empty and a log line.
    vb::Variant item(const vb::Variant& IndexOrKey) const;
    // item() by instance key, without copying the value; a key that holds nothing gives an
    // Empty value (and item()'s log line).
    const vb::Variant& ItemRef(const QString& key) const;
    void Remove(const vb::Variant& IndexOrKey);
    int Count() const;
    // The key stored at a position (0 gives ""); 9 outside 0..n.
    QString Index2Key(int index) const;
    double NumericMaskSum() const;
    // The sum over the given instance keys (the keys of this field's mask).
    double NumericMaskSum(const clsKeys& keys) const;
    clsKeys GetMaskKeys() const;
    // The mask the field is bound on ("" when no mask binds it).
    QString MaskName() const;
    // Shows the value stored under Key in the shown mask's text boxes bound to this field.
    void Show(const QString& Key) const;
    // A value as an amount (vb::AmountOrZero): 0 for an empty text and anything that is no number.
    static double V2D(const vb::Variant& value) { return vb::AmountOrZero(value); }

    // The value stored under a key, or nullptr; unlike item() never a log line.
    const vb::Variant* Stored(const QString& key) const;

    // The number of stored values (not of instances).
    int StoredCount() const { return static_cast<int>(entries_.size()) - dead_; }

    vb::Variant DefaultMember(const vb::Variant* arg) override;

private:
    struct Entry {
        vb::Variant value;
        QString key;
        bool live = true;
    };
    int FindKey(QStringView key) const;   // the slot, -1 when not stored
    void Append(const vb::Variant& item, QString&& key);   // a key not stored yet
    // The slot of a position 1..n; -1 outside. Drops the slots of removed values first.
    int SlotOf(int position) const;
    void RemoveSlot(int slot);
    void Compact() const;

    // The values in the order of the positions 1..n. A removed value leaves a dead slot until a
    // position is asked for or the dead slots outnumber the live ones: storing a value again
    // moves it to the end, and every load of a client does that once per instance value, so a
    // removal must not shift every later value, nor a look-up walk them all.
    mutable std::vector<Entry> entries_;
    mutable int dead_ = 0;
    // The slot of each stored key, letter case ignored.
    mutable std::unordered_map<QString, int, byname::CaseInsensitiveHash, byname::CaseInsensitiveEqual> slots_;
};

// The value of a repeatable field for one instance (WWCol::ItemRef): what formulas and the
// engine read from an instance's boxes.
inline const vb::Variant& At(const WWCol& field, const QString& key)
{
    return field.ItemRef(key);
}
