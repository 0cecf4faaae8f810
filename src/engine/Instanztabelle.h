#pragma once
// The instance keys of the masks as one assessment run meets them. A run asks for the instances
// of the same few masks some thousand times, through the fields bound on them; the table reads
// each mask's keys from the tree at the first ask and lives as long as the run, in which nothing
// adds, removes or renames an instance. Dropped with the run, it cannot outlive the tree it was
// read from.

#include "WWCol.h"
#include "clsKeys.h"
#include "clsWF.h"

#include <QString>
#include <unordered_map>

class Instanztabelle {
public:
    // The keys ("|1", "|2" …) of the instances of the field's mask.
    const clsKeys& Instanzen(const WWCol& feld);
    const clsKeys& Instanzen(const clsWFmultiple& feld);

private:
    using Maske = std::pair<const QString, clsKeys>;
    template <class Feld>
    const clsKeys& Nachschlagen(const Feld& feld);

    // Each mask's keys; the fields point at their mask's entry (a node: it does not move).
    std::unordered_map<QString, clsKeys> jeMaske_;
    std::unordered_map<const void*, Maske*> jeFeld_;
};
