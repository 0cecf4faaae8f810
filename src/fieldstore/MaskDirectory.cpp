#include "MaskDirectory.h"

#include "modDaten.h"


namespace MaskInstances {

namespace {

QString FindMaskOfField(const MaskDirectory* masks, const QString& field, Qt::CaseSensitivity cs)
{
    for (int r = 0; r < masks->RecordCount(); ++r) {
        const int n = masks->ControlCount(r);
        for (int c = 0; c < n; ++c) {
            if (masks->ControlVariable(r, c).compare(field, cs) == 0) {
                const QString name = masks->RecordName(r);
                const qsizetype bar = name.indexOf(QLatin1Char('|'));
                return bar < 0 ? name : name.left(bar);
            }
        }
    }
    return QString();
}

clsKeys FindInstanceKeys(const MaskDirectory* masks, const QString& maskName)
{
    clsKeys keys;
    const QString prefix = maskName + QLatin1Char('|');
    for (const QString& key : masks->TreeNodeKeys()) {
        if (key.size() < prefix.size() + 1 || !key.startsWith(prefix))
            continue;
        const int record = masks->FindRecord(key);
        // A node without a mask record is not an instance (nodes and records come and go
        // together, so this does not happen in a consistent tree).
        if (record < 0 || masks->IsMultipleTemplate(record))
            continue;
        keys.AddKeyToList(key.mid(maskName.size()));
    }
    return keys;
}

}  // namespace

QString MaskOfField(const QString& field, Qt::CaseSensitivity cs)
{
    const MaskDirectory* masks = modDaten::Masken;
    return masks == nullptr ? QString() : FindMaskOfField(masks, field, cs);
}

clsKeys InstanceKeys(const QString& maskName)
{
    const MaskDirectory* masks = modDaten::Masken;
    if (masks == nullptr || maskName.isEmpty())
        return clsKeys();
    return FindInstanceKeys(masks, maskName);
}

}  // namespace MaskInstances
