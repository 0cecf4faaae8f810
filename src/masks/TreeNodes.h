#pragma once
// Adding the node of a mask to the tree of masks after start-up, with its missing ancestors,
// placed among its siblings by their order numbers (Reihenfolge).

#include <QString>

namespace modMaske {

// Adds the node of the mask key unless the tree has it. A key without a record, or a record
// without a parent, logs a line and adds nothing; a record whose Lohnsteuer flag is clear is
// never added.
void MacheSichtbarKnoten(const QString& key);

// Gives a new node of a sub-mask of a repeatable mask the instance label of its parent node:
// its caption followed by the parent's text from its first ":" on.
void SetzeKnotenTextSuffix(const QString& key);

}  // namespace modMaske
