#pragma once
// What the field store needs to know of the masks: the mask records with their controls, and
// the keys of the nodes of the tree of masks. The masks model implements it; the value objects
// of repeatable and computed fields find their instances through it.

#include "ControlType.h"
#include "clsKeys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// One entry of a combo list of the masks.
struct ComboItem {
    int ID = 0;          // the number of the list
    int ItemData = 0;
    QString Text;
    QString Text1;
};

class MaskDirectory {
public:
    virtual ~MaskDirectory() = default;

    // The mask records in table order (mask definitions and instances).
    virtual int RecordCount() const = 0;
    virtual QString RecordName(int record) const = 0;
    virtual int ControlCount(int record) const = 0;
    // The bound field of a control ("" for none), with the instance suffix on an instance.
    virtual QString ControlVariable(int record, int control) const = 0;
    virtual ::ControlType ControlType(int record, int control) const = 0;
    // The first record named exactly `name` (letter case counts), -1 when there is none.
    virtual int FindRecord(const QString& name) const = 0;
    // The first record with a control bound to the field (letter case as cs says), -1 when
    // there is none. By default a walk over the records' controls.
    virtual int FieldRecord(const QString& field, Qt::CaseSensitivity cs) const;
    // Whether the record is the definition of a repeatable mask.
    virtual bool IsMultipleTemplate(int record) const = 0;
    // Whether `record` is a record (0 <= record < RecordCount()) named exactly `name` whose
    // IsMultipleTemplate() is `multipleTemplate`. By default through those three functions.
    virtual bool RecordIs(int record, const QString& name, bool multipleTemplate) const;
    // The keys of the tree's nodes, in the order they were added.
    virtual QStringList TreeNodeKeys() const = 0;
    // A number that changes with every change of TreeNodeKeys() and that no earlier state of them
    // had; 0 when there is none, and then nothing derived from the keys is remembered.
    virtual quint64 TreeKeysGeneration() const { return 0; }
    // The entries of all combo lists, in load order.
    virtual QList<ComboItem> ComboEntries() const { return {}; }
};

namespace MaskInstances {

// The mask a field is bound on: the Name (up to its first "|") of the first record with a
// control whose Variable is the field name; "" when no mask binds it.
QString MaskOfField(const QString& field, Qt::CaseSensitivity cs);

// The instance keys ("|1", "|2" …) of the mask's instance nodes in the tree, leaving out the
// definition record of a repeatable mask.
clsKeys InstanceKeys(const QString& maskName);

// InstanceKeys of one mask, remembered by the value object that asks for them (a run asks about
// a thousand times) under a key that covers everything the answer was read from: the masks, the
// generation of the tree's keys, and the position, name and kind of each record looked up.
class RememberedKeys {
public:
    clsKeys Get(const QString& maskName);

    // A node of the mask whose record the answer looked up.
    struct Record {
        QString node;
        int record = -1;
        bool multipleTemplate = false;
    };

private:
    bool Holds(const MaskDirectory* masks, const QString& maskName) const;
    // Finds the keys afresh and remembers them with what they were read from.
    void Remember(const MaskDirectory* masks, const QString& maskName);

    const MaskDirectory* masks_ = nullptr;
    quint64 generation_ = 0;   // 0: nothing remembered
    QString maskName_;
    std::vector<Record> records_;
    clsKeys keys_;
};

}  // namespace MaskInstances
