#include "MaskDirectory.h"

#include "modDaten.h"

int MaskDirectory::FieldRecord(const QString& field, Qt::CaseSensitivity cs) const
{
    for (int r = 0; r < RecordCount(); ++r) {
        const int n = ControlCount(r);
        for (int c = 0; c < n; ++c)
            if (ControlVariable(r, c).compare(field, cs) == 0)
                return r;
    }
    return -1;
}

namespace MaskInstances {

namespace {

QString FindMaskOfField(const MaskDirectory* masks, const QString& field, Qt::CaseSensitivity cs)
{
    const int r = masks->FieldRecord(field, cs);
    if (r < 0)
        return QString();
    const QString name = masks->RecordName(r);
    const qsizetype bar = name.indexOf(QLatin1Char('|'));
    return bar < 0 ? name : name.left(bar);
}

clsKeys FindInstanceKeys(const MaskDirectory* masks, const QString& maskName)
{
    clsKeys keys;
    const qsizetype n = maskName.size();
    const QStringList nodes = masks->TreeNodeKeys();
    // The nodes are compared in place, the cheap tests first (a const walk: the shared list is
    // not copied).
    for (const QString& key : nodes) {
        if (key.size() < n + 2 || key[n] != QLatin1Char('|') || QStringView(key).left(n) != maskName)
            continue;
        const int record = masks->FindRecord(key);
        // A node without a mask record is not an instance (nodes and records come and go
        // together, so this does not happen in a consistent tree).
        if (record < 0 || masks->IsMultipleTemplate(record))
            continue;
        keys.AddKeyToList(key.mid(n));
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
