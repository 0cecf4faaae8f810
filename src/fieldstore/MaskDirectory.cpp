#include "MaskDirectory.h"

#include "CacheCheck.h"
#include "modDaten.h"

#include <QHash>

#include <algorithm>
#include <vector>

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

bool MaskDirectory::RecordIs(int record, const QString& name, bool multipleTemplate) const
{
    return record >= 0 && record < RecordCount() && RecordName(record) == name
           && IsMultipleTemplate(record) == multipleTemplate;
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

// `looked`, when given, receives the nodes of the mask whose records were looked up.
clsKeys FindInstanceKeys(const MaskDirectory* masks, const QString& maskName,
                         std::vector<RememberedKeys::Record>* looked = nullptr)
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
        const bool multipleTemplate = record >= 0 && masks->IsMultipleTemplate(record);
        // The record's own name, which shares its text: the check before each use finds it
        // unchanged without comparing the characters.
        if (looked != nullptr)
            looked->push_back({record >= 0 ? masks->RecordName(record) : key, record, multipleTemplate});
        if (record < 0 || multipleTemplate)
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

// The answer holds while the masks are the same, their tree's keys have the same generation (no
// change of the keys keeps it, see MaskTree::KeyOrder) and every record it looked up is still
// where it was, with its name and kind. Record names are unique (the loader refuses a second
// record of a name, a new instance one whose key is taken), so the record found at its old
// position is the first of its name. An answer that met a node without a record is not kept.
bool RememberedKeys::Holds(const MaskDirectory* masks, const QString& maskName) const
{
    if (generation_ == 0 || masks != masks_ || masks->TreeKeysGeneration() != generation_ || maskName != maskName_)
        return false;
    // Asked at every read of a sum over the instances, about 1,500 times per engine run: one
    // call per record.
    for (const Record& r : records_) {
        if (!masks->RecordIs(r.record, r.node, r.multipleTemplate))
            return false;
    }
    return true;
}

namespace {
// The last answer for each mask, whichever value object asked: a new client's registry brings
// new value objects, and the twenty fields of a mask would each walk the tree once more.
QHash<QString, RememberedKeys>& LastAnswers()
{
    static QHash<QString, RememberedKeys> answers;
    static const bool hooked = [] {
        modDaten::AddResetHook([] { LastAnswers().clear(); });
        return true;
    }();
    (void)hooked;
    return answers;
}
}  // namespace

clsKeys RememberedKeys::Get(const QString& maskName)
{
    const MaskDirectory* masks = modDaten::Masken;
    if (masks == nullptr || maskName.isEmpty())
        return clsKeys();
    if (!Holds(masks, maskName)) {
        const auto last = LastAnswers().constFind(maskName);
        if (last == LastAnswers().cend() || !last->Holds(masks, maskName)) {
            Remember(masks, maskName);
            if (generation_ != 0)
                LastAnswers().insert(maskName, *this);
            return keys_;
        }
        *this = *last;
    }
    return CacheCheck::Served(CacheCheck::Pure::InstanceKeys, maskName, keys_,
                              [&] { return FindInstanceKeys(masks, maskName); });
}

void RememberedKeys::Remember(const MaskDirectory* masks, const QString& maskName)
{
    records_.clear();
    keys_ = FindInstanceKeys(masks, maskName, &records_);
    const bool complete =
        std::all_of(records_.cbegin(), records_.cend(), [](const Record& r) { return r.record >= 0; });
    masks_ = masks;
    maskName_ = maskName;
    generation_ = complete ? masks->TreeKeysGeneration() : 0;
}

}  // namespace MaskInstances
