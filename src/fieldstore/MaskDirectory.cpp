#include "MaskDirectory.h"

#include "modDaten.h"

#include <QHash>

namespace MaskInstances {

namespace detail {
RunState g_run;
quint64 g_changes = 0;
}  // namespace detail

namespace {

using detail::g_changes;

struct Memo {
    int depth = 0;
    // masks, changes: the masks and the NoteChange calls the answers have seen; generation: of
    // the run under way, 0 between runs.
    detail::RunState& run = detail::g_run;
    const MaskDirectory*& masks = run.masks;
    quint64& changes = run.changes;
    quint64& generation = run.generation;
    int records = -1;
    qsizetype nodes = -1;
    QHash<QString, QString> maskOf[2];   // by letter-case sensitivity
    QHash<QString, clsKeys> instances;
    quint64 lastGeneration = 0;

    void Forget()
    {
        maskOf[0].clear();
        maskOf[1].clear();
        instances.clear();
    }
    // Forgets the answers unless they came from these masks in this state.
    void Check(const MaskDirectory* m);
    // Whether answers may be remembered now.
    bool Usable(const MaskDirectory* m)
    {
        if (depth == 0 || m == nullptr)
            return false;
        if (m != masks || changes != g_changes)
            Check(m);
        return true;
    }
};

void Memo::Check(const MaskDirectory* m)
{
    const int r = m->RecordCount();
    const qsizetype n = m->TreeNodeCount();
    if (m != masks || changes != g_changes || r != records || n != nodes) {
        Forget();
        masks = m;
        changes = g_changes;
        records = r;
        nodes = n;
        generation = ++lastGeneration;
        run.answers = generation;
    }
}

Memo g_memo;

// modDaten::Reset() (a new start, the tests) forgets the answers.
void HookReset()
{
    static const bool hooked = [] {
        modDaten::AddResetHook([] {
            g_memo.Forget();
            g_memo.masks = nullptr;
            ++g_changes;
        });
        return true;
    }();
    (void)hooked;
}

Memo& TheMemo()
{
    return g_memo;
}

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
    if (masks == nullptr)
        return QString();
    Memo& memo = TheMemo();
    if (!memo.Usable(masks))
        return FindMaskOfField(masks, field, cs);
    auto& known = memo.maskOf[cs == Qt::CaseSensitive ? 1 : 0];
    auto it = known.constFind(field);
    if (it == known.cend())
        it = known.insert(field, FindMaskOfField(masks, field, cs));
    return it.value();
}

clsKeys InstanceKeys(const QString& maskName)
{
    const MaskDirectory* masks = modDaten::Masken;
    if (masks == nullptr || maskName.isEmpty())
        return clsKeys();
    Memo& memo = TheMemo();
    if (!memo.Usable(masks))
        return FindInstanceKeys(masks, maskName);
    auto it = memo.instances.constFind(maskName);
    if (it == memo.instances.cend())
        it = memo.instances.insert(maskName, FindInstanceKeys(masks, maskName));
    return it.value();
}

quint64 detail::GenerationChecked()
{
    Memo& memo = TheMemo();
    return memo.Usable(modDaten::Masken) ? memo.generation : 0;
}

void NoteChange()
{
    ++g_changes;
}

RunScope::RunScope()
{
    HookReset();
    Memo& memo = TheMemo();
    if (memo.depth++ == 0) {
        // Every run has a generation of its own: what callers derived from the answers may
        // also rest on input that changed between the runs.
        memo.generation = ++memo.lastGeneration;
        if (modDaten::Masken != nullptr)
            memo.Check(modDaten::Masken);
    }
}

RunScope::~RunScope()
{
    Memo& memo = TheMemo();
    if (--memo.depth == 0)
        memo.generation = 0;
}

}  // namespace MaskInstances
