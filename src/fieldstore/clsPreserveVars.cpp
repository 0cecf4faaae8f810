/*
 * Records and restores the values of a mask's fields through the input-field registry.
 * AddMaskVariables reads each field's getter "ZZZ_" + name, with its instance suffix as the key,
 * and appends a Record. WriteBack later sets the same members with key and value. Records from
 * several calls accumulate, since nothing here clears the list.
 */
#include "clsPreserveVars.h"

#include "FieldKeys.h"
#include "MaskDirectory.h"
#include "modDaten.h"
#include "modMain.h"

void clsPreserveVars::AddMaskVariables(const QString& maskKey)
{
    const MaskDirectory* masks = modDaten::Masken;
    // No mask directory, or an unknown mask, records nothing.
    if (masks == nullptr)
        return;
    const int record = masks->FindRecord(maskKey);
    if (record < 0)
        return;
    const int n = masks->ControlCount(record);
    for (int c = 0; c < n; ++c) {
        const QString variable = masks->ControlVariable(record, c);
        if (variable.isEmpty())
            continue;
        if (!HoldsValue(masks->ControlType(record, c)))
            continue;
        QString name, suffix;
        modMaske::ZerlegeKey(variable, name, suffix);
        const vb::Variant key(suffix);
        const vb::Variant value = modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + name,
                                                        byname::VbGet, QStringLiteral("AddMaskVariables 1"), &key);
        records_.append({name, suffix, value});
    }
}

void clsPreserveVars::WriteBack()
{
    for (const Record& r : records_) {
        const vb::Variant key(r.Key);
        vb::Variant value = r.Value;
        modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + r.Name, byname::VbLet,
                              QStringLiteral("WriteBack 1"), &key, &value);
    }
}
