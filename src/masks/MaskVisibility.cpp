#include "MaskVisibility.h"

#include "Conversion.h"
#include "InstanceRemoval.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "RuleTables.h"
#include "TreeNodes.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

namespace modMaske {

namespace {

using masks::ChkboxName;
using masks::MName;

vb::Variant Lies(const QString& member, const QString& tag, const vb::Variant* key = nullptr)
{
    return modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet, tag, key);
}

void Schreibe(const QString& member, const QString& tag, const vb::Variant& value, const QString& suffix = QString())
{
    vb::Variant v = value;
    if (suffix.isEmpty()) {
        modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbLet, tag, &v);
    } else {
        const vb::Variant key = suffix;
        modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbLet, tag, &key, &v);
    }
}

// Whether any business instance has the repeatable check field set.
bool IrgendeinBetriebMit(const QString& field)
{
    const clsKeys keys = MaskInstances::InstanceKeys(MaskInstances::MaskOfField(field, Qt::CaseSensitive));
    for (int i = 1; i <= keys.Count(); ++i) {
        const vb::Variant key = keys.getItem(i);
        if (vb::IsTicked(Lies(QStringLiteral("ZZZ_") + field, QStringLiteral("Maskensichtbarkeit 6"), &key)))
            return true;
    }
    return false;
}

// Whether the mask m must stay although one of its switches was cleared.
bool Bleibt(const QString& m)
{
    if (m == QLatin1String("Werbungskost")) {
        for (const char* field : {"ZZZ_HabeEinkNsa", "ZZZ_CheckSonstSEEK", "ZZZ_AuslEK"})
            if (vb::IsTicked(Lies(QString::fromLatin1(field), QStringLiteral("Maskensichtbarkeit 5"))))
                return true;
        return false;
    }
    if (m == QLatin1String("LandForst"))
        return IrgendeinBetriebMit(QStringLiteral("BetriebLuFCheck"));
    if (m == QLatin1String("Freiberuf"))
        return IrgendeinBetriebMit(QStringLiteral("BetriebSaCheck"));
    if (m == QLatin1String("Gewerbebetri"))
        return IrgendeinBetriebMit(QStringLiteral("BetriebGewerbeCheck"));
    return false;
}

const BaumKnoten& RecordOfNode(const QString& key, int& index)
{
    index = ErmittleBKArrInd(key);
    if (index < 0)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Kein Maskeneintrag zum Knoten ") + key);
    return modDaten::Maskentabelle()[index];
}

bool IstInstanz(int index)
{
    return !IstMultipleVorlage(index) && modDaten::Maskentabelle()[index].Multiple;
}

// Takes the node out of the tree: an instance together with its record and rules; the node of
// a mask of the mask database after emptying its input fields (the record stays, so that the
// mask can come back). The log tags are the procedure's own ("<procedure> 1" … "4"). Below a
// removed parent (descendants), the field kinds come from the field dictionary and KZ9840 keeps
// its value.
void EntferneOderLeere(const QString& node, int b, const QString& procedure, bool descendant)
{
    MaskTree& tree = modDaten::MaskenBaum();
    if (IstInstanz(b)) {
        const QString name = modDaten::Maskentabelle()[b].Name;
        tree.Remove(node);
        LoescheAlleDatenZuMaske(name);
        return;
    }
    const auto tag = [&procedure](int n) { return procedure + QStringLiteral(" %1").arg(n); };
    const BaumKnoten& record = modDaten::Maskentabelle()[b];
    const bool plain = !record.Multiple && !record.KindofMultipe;
    for (int j = 0; j < record.ControlCount(); ++j) {
        const MaskenControl& c = record.Controls[static_cast<std::size_t>(j)];
        if (c.Variable.isEmpty())
            continue;
        ControlType type = c.ControlType;
        if (descendant) {
            if (!modDaten::VariableControlType.Exists(c.Variable))
                continue;
            type = static_cast<ControlType>(vb::CInt(modDaten::VariableControlType.Item(c.Variable)));
        }
        if (!HoldsValue(type))
            continue;
        const bool check = c.ControlType == ControlType::CheckBox;
        if (plain) {
            Schreibe(QStringLiteral("ZZZ_") + c.Variable, tag(check ? 3 : 4),
                     check ? vb::Variant(false) : vb::Variant(QString()));
        } else {
            QString name, suffix;
            ZerlegeKey(c.Variable, name, suffix);
            // KZ9840 is the one field of these masks that keeps its value when they go.
            if (descendant && !check && name == QLatin1String("KZ9840"))
                continue;
            Schreibe(QStringLiteral("ZZZ_") + name, tag(check ? 1 : 2),
                     check ? vb::Variant(0) : vb::Variant(QString()), suffix);
        }
    }
    tree.Remove(node);
}

// Takes the node m out: its descendants first, then an instance with its record, or a mask of
// the mask database with its fields emptied (its record stays, so that it can come back).
void NimmHeraus(const QString& m)
{
    MaskTree& tree = modDaten::MaskenBaum();
    int b = -1;
    RecordOfNode(m, b);
    const QString child = tree.Child(m);
    if (!child.isEmpty())
        KinderDatenLoeschen(child);
    // Deleting instances below may have moved the record.
    RecordOfNode(m, b);

    EntferneOderLeere(m, b, QStringLiteral("Maskensichtbarkeit"), false);
}

// Whether a repeatable mask shows its instances ("Betrieb|1"): its empty template then stays out
// of the tree. An opened client with businesses used to get a blank "Betrieb" beside them.
bool HatInstanzknoten(const QString& m)
{
    const int b = ErmittleBKArrInd(m);
    if (b < 0 || !IstMultipleVorlage(b))
        return false;
    const QString prefix = m.endsWith(QLatin1Char('|')) ? m : m + QLatin1Char('|');
    for (const QString& k : modDaten::MaskenBaum().Keys())
        if (k.startsWith(prefix) && k.size() > prefix.size())
            return true;
    return false;
}

}  // namespace

bool HatMaskeSichtbarRegel(const QString& key)
{
    static const QStringList ohneNachfrage{
        QStringLiteral("HabeEinkBetriebl"), QStringLiteral("HabeEinkKv"),   QStringLiteral("HabeEinkVv"),
        QStringLiteral("HabeEinkSe"),       QStringLiteral("CheckBeteilEK"), QStringLiteral("HabeEinkKv2"),
        QStringLiteral("HabeEinkprivGStV")};
    if (ohneNachfrage.contains(key))
        return false;
    return !masks::ZeilenMit(modDaten::XA_MaskeSichtbar, ChkboxName, key).isEmpty();
}

void Maskensichtbarkeit(const QString& key, bool state)
{
    const XArrayDB& t = modDaten::XA_MaskeSichtbar;
    if (state) {
        // Adding nodes leaves the rule table as it is.
        for (const int r : masks::ZeilenMit(t, ChkboxName, key)) {
            const QString m = vb::TextOf(t.Value(r, MName));
            if (!KnotenExistiert(m) && !HatInstanzknoten(m))
                MacheSichtbarKnoten(m);
        }
        return;
    }
    // One mask at a time, then the rows from the start again: taking a mask out may take others
    // out with it (its descendants, the records of an instance) and shortens the rule table.
    // A mask that must stay is passed over, and the switch's other masks still go; it used to
    // stop the whole switch at "LandForst", "Freiberuf" and "Gewerbebetri".
    for (bool removed = true; removed;) {
        removed = false;
        for (int r = 0; r < t.Count(); ++r) {
            if (vb::TextOf(t.Value(r, ChkboxName)) != key)
                continue;
            const QString m = vb::TextOf(t.Value(r, MName));
            if (!KnotenExistiert(m) || Bleibt(m))
                continue;
            NimmHeraus(m);
            removed = true;
            break;
        }
    }
}

void KinderDatenLoeschen(const QString& k)
{
    MaskTree& tree = modDaten::MaskenBaum();
    const QString child = tree.Child(k);
    if (!child.isEmpty())
        KinderDatenLoeschen(child);
    const QString next = tree.Next(k);
    if (!next.isEmpty())
        KinderDatenLoeschen(next);

    int b = -1;
    RecordOfNode(k, b);
    EntferneOderLeere(k, b, QStringLiteral("KinderDatenLoeschen"), true);
}

void RemoveKoestPersges()
{
    for (const char* key : {"Koest", "PersGes"}) {
        try {
            if (KnotenExistiert(QString::fromLatin1(key)))
                modDaten::MaskenBaum().Remove(QString::fromLatin1(key));
        } catch (const vb::VbError& e) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modMaske.RemoveKoestPersges: ")
                                        + QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        }
    }
}

}  // namespace modMaske
