#pragma once
// What the field store needs to know of the masks: the mask records with their controls, and
// the keys of the nodes of the tree of masks. The masks model implements it; the value objects
// of repeatable and computed fields find their instances through it.

#include "ControlType.h"
#include "clsKeys.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    // The keys of the tree's nodes, in the order they were added.
    virtual QStringList TreeNodeKeys() const = 0;
    // The entries of all combo lists, in load order.
    virtual QList<ComboItem> ComboEntries() const { return {}; }
};

namespace MaskInstances {

// The mask a field is bound on: the Name (up to its first "|") of the first record with a
// control whose Variable is the field name; "" when no mask binds it.
QString MaskOfField(const QString& field, Qt::CaseSensitivity cs);

// The instance keys ("|1", "|2" …) of the mask's instance nodes in the tree, leaving out the
// definition record of a repeatable mask. Read from the tree at every call: an assessment run
// keeps the answers for its own length (src/engine/Instanztabelle.h).
clsKeys InstanceKeys(const QString& maskName);

}  // namespace MaskInstances
