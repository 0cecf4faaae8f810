#pragma once
// Adding an instance of a repeatable mask, as the add command of the main window does it to the
// masks model: the instance's records (Instances.h), the defaults of its controls, its node in
// the tree of masks and the initial states of its fields (modDaten::Anfangszustaende, from the
// mask database). The window then selects and shows the new instance. The tools that enter a
// client by field keys make their instances the same way.

#include <QList>
#include <QString>
#include <functional>

namespace modMaske {

// Adds an instance of the repeatable mask whose node selectedKey is. On the template node
// ("Kind", or "Inner|2|" inside an instance) the template becomes instance 1: node and key stay
// in place and take the suffix. On an instance node the next instance (NeuerMultipleKey) gets a
// node of its own right after the selected one. Marks the client as changed and returns the new
// key. Raises, changing nothing, for a key without a record (9) or node (35601), and for a mask
// that does not repeat (5).
QString InstanzHinzufuegen(const QString& selectedKey);

// The keys of instances the tree does not show but the client keeps for its file (an asset list
// whose switch was off in the opened file): a new instance never takes one of them, so that the
// kept instance and the new one stay two, each with its own values. Set by the client's open.
void SetzeVorbehalteneSchluessel(std::function<bool(const QString&)> vorbehalten);

// Stores the defaults (Vorgabe) of the new instance's controls through the registry's accessors:
// those of text boxes and check boxes, and on a first instance also those of list-only combo
// boxes. An editable combo box already got its default when the record was made.
void SpeichereVorgaben(const QString& newKey, bool first);

// Gives the fields of a new record of the mask the initial states of the table for a first
// (template turned instance 1) or a further instance; suffix is the record's ("|2", "|1|3").
void SetzeAnfangszustand(const QString& mask, const QString& suffix, bool first);

// The instance suffix of the numbers: "|2", "|1|3"; "" for none.
QString InstanceSuffix(const QList<int>& numbers);

// The repeatable mask whose instances carry the fields of mask (the mask itself, or for a
// sub-mask the repeatable mask above it) and how many instance numbers its keys have: 0 for a
// mask that does not repeat, 1 for a repeatable mask, 2 for one repeated inside another.
struct InstanceOwner {
    QString mask;
    int depth = 0;
};
InstanceOwner OwnerOf(const QString& mask);

// Makes sure the instance with the given numbers of the mask's repeatable mask exists, adding
// the instances up to it one after the other as the add command does (a template without
// instances is switched on first). For a mask repeated inside another, numbers holds the outer
// instance first. Returns the instance's key with the mask's own name ("Kind|2",
// "BEAbschreib|1|3"); a sub-mask's node is shown. Raises 9 when the numbers do not fit the mask.
QString EnsureInstance(const QString& mask, const QList<int>& numbers);

}  // namespace modMaske
