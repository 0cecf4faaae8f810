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
using detail::g_run;

// The remembered answers. g_run holds what Generation() reads on its short way: the masks and
// the NoteChange calls the answers have seen, the run's generation and the answers' own.
struct Memo {
    int depth = 0;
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
    void Check(const MaskDirectory* m)
    {
        const int r = m->RecordCount();
        const qsizetype n = m->TreeNodeCount();
        if (m != g_run.masks || g_run.changes != g_changes || r != records || n != nodes) {
            Forget();
            g_run.masks = m;
            g_run.changes = g_changes;
            records = r;
            nodes = n;
            g_run.generation = ++lastGeneration;
            g_run.answers = g_run.generation;
        }
    }
    // Whether answers may be remembered now.
    bool Usable(const MaskDirectory* m)
    {
        if (depth == 0 || m == nullptr)
            return false;
        if (m != g_run.masks || g_run.changes != g_changes)
            Check(m);
        return true;
    }
};

Memo g_memo;

// modDaten::Reset() (a new start, the tests) forgets the answers.
void HookReset()
{
    static const bool hooked = [] {
        modDaten::AddResetHook([] {
            g_memo.Forget();
            g_run.masks = nullptr;
            ++g_changes;
        });
        return true;
    }();
    (void)hooked;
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
    Memo& memo = g_memo;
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
    Memo& memo = g_memo;
    if (!memo.Usable(masks))
        return FindInstanceKeys(masks, maskName);
    auto it = memo.instances.constFind(maskName);
    if (it == memo.instances.cend())
        it = memo.instances.insert(maskName, FindInstanceKeys(masks, maskName));
    return it.value();
}

quint64 detail::GenerationChecked()
{
    Memo& memo = g_memo;
    return memo.Usable(modDaten::Masken) ? g_run.generation : 0;
}

void NoteChange()
{
    ++g_changes;
}

RunScope::RunScope()
{
    HookReset();
    Memo& memo = g_memo;
    if (memo.depth++ == 0) {
        // Every run has a generation of its own: what callers derived from the answers may
        // also rest on input that changed between the runs.
        g_run.generation = ++memo.lastGeneration;
        if (modDaten::Masken != nullptr)
            memo.Check(modDaten::Masken);
    }
}

RunScope::~RunScope()
{
    Memo& memo = g_memo;
    if (--memo.depth == 0)
        g_run.generation = 0;
}

}  // namespace MaskInstances
