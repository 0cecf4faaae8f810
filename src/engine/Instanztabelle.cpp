/*
 * Caches, for one run, each mask's instance keys under the mask's name and each field's link to
 * its mask's entry, so a field asked again skips the name lookup. Both public overloads share one
 * template, because the two field types only need MaskName and GetMaskKeys.
 */
#include "Instanztabelle.h"

#include "CacheCheck.h"
#include "MaskDirectory.h"

template <class Feld>
const clsKeys& Instanztabelle::Nachschlagen(const Feld& feld)
{
    // A known field reaches its entry by its own address. Its stored name and keys go to
    // CacheCheck::Served, together with a way to read the keys afresh from the field.
    const auto bekannt = jeFeld_.find(&feld);
    if (bekannt != jeFeld_.end()) {
        const Maske& m = *bekannt->second;
        return CacheCheck::Served(CacheCheck::Pure::InstanceKeys, m.first, m.second,
                                  [&] { return feld.GetMaskKeys(); });
    }
    // The mask of a field is looked up by the field's name: once per field and run.
    const QString name = feld.MaskName();
    auto maske = jeMaske_.find(name);
    if (maske == jeMaske_.end())
        maske = jeMaske_.emplace(name, MaskInstances::InstanceKeys(name)).first;
    // The pointer stays valid because nodes of an unordered_map do not move when it rehashes.
    jeFeld_.emplace(&feld, &*maske);
    return maske->second;
}

const clsKeys& Instanztabelle::Instanzen(const WWCol& feld)
{
    return Nachschlagen(feld);
}

const clsKeys& Instanztabelle::Instanzen(const clsWFmultiple& feld)
{
    return Nachschlagen(feld);
}
