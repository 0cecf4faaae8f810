#pragma once
// What the field store needs to know of the masks: the mask records with their controls, and
// the keys of the nodes of the tree of masks. The masks model implements it; the value objects
// of repeatable and computed fields find their instances through it.

#include "clsKeys.h"
#include "modDaten.h"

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

    // The mask records in table order (mask definitions and instances), without the spare
    // record the table keeps at its end.
    virtual int RecordCount() const = 0;
    virtual QString RecordName(int record) const = 0;
    virtual int ControlCount(int record) const = 0;
    // The bound field of a control ("" for none), with the instance suffix on an instance.
    virtual QString ControlVariable(int record, int control) const = 0;
    // 1 text box, 2 combo box, 3 info label, 4 check box, 5 frame.
    virtual int ControlType(int record, int control) const = 0;
    // The first record named exactly `name` (letter case counts), -1 when there is none.
    virtual int FindRecord(const QString& name) const = 0;
    // Whether the record is the definition of a repeatable mask.
    virtual bool IsMultipleTemplate(int record) const = 0;
    // The keys of the tree's nodes, in the order they were added.
    virtual QStringList TreeNodeKeys() const = 0;
    virtual qsizetype TreeNodeCount() const { return TreeNodeKeys().size(); }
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

// While one is alive, MaskOfField and InstanceKeys remember their answers: an assessment run
// asks for the same masks thousands of times, and each answer walks the whole tree or every
// control of every mask. The answers stay from run to run while the masks stay the same: the
// masks model reports every change of its records and tree nodes (NoteChange), and a run that
// finds other masks installed, or other numbers of records or nodes than the last run left,
// starts afresh. Scopes nest.
// Records or tree nodes came, went or were renamed.
void NoteChange();

namespace detail {
// What Generation() answers from on its short way (it is asked for on every read of a value
// object): the run's generation, 0 between runs, and the masks and change count it belongs to.
struct RunState {
    quint64 generation = 0;
    quint64 answers = 0;   // the set of remembered answers; another one after each forgetting
    const MaskDirectory* masks = nullptr;
    quint64 changes = 0;
};
extern RunState g_run;
extern quint64 g_changes;
quint64 GenerationChecked();
}  // namespace detail

// The generation of the remembered answers: 0 outside a scope, otherwise a number that no other
// run or set of answers had, so a caller may keep what it derived from them as long as it stays.
inline quint64 Generation()
{
    const detail::RunState& r = detail::g_run;
    if (r.generation != 0 && r.masks != nullptr && r.masks == modDaten::Masken && r.changes == detail::g_changes)
        return r.generation;
    return detail::GenerationChecked();
}

// The set of remembered answers: 0 outside a scope, otherwise a number that changes whenever
// the answers are forgotten and stays from run to run while the masks stay. A caller may keep
// what it derived from the answers alone (the instance keys of a field) as long as it stays.
inline quint64 AnswersGeneration()
{
    return Generation() != 0 ? detail::g_run.answers : 0;
}

class RunScope {
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

}  // namespace MaskInstances
