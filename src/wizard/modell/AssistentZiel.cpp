/*
 * Passes the dependency rules of a field key and its mask switch straight on to the program's
 * validation and mask modules.
 */
#include "AssistentZiel.h"

#include "Dispatcher.h"
#include "MaskVisibility.h"

namespace assistent {

void AssistentZiel::ValidateField(const QString& key)
{
    modValidation::ValidateField(key);
}

void AssistentZiel::Maskensichtbarkeit(const QString& key, bool wert)
{
    modMaske::Maskensichtbarkeit(key, wert);
}

}  // namespace assistent
