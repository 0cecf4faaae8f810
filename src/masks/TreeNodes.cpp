#include "TreeNodes.h"

#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "VbError.h"
#include "modDaten.h"

#include <QSet>

namespace modMaske {

namespace {

// The record of a node of the tree; every node has one.
const BaumKnoten& RecordOfNode(const QString& key)
{
    const int i = ErmittleBKArrInd(key);
    if (i < 0)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Kein Maskeneintrag zum Knoten ") + key);
    return modDaten::Maskentabelle()[i];
}

void KnotenMitVorfahren(const QString& key, QSet<QString>& unterwegs);

struct KnotenDaten {
    QString Name;
    QString Caption;
    QString Grafik;
    QString Parent;
    std::int16_t Reihenfolge = 0;
};

}  // namespace

void MacheSichtbarKnoten(const QString& key)
{
    QSet<QString> unterwegs;
    KnotenMitVorfahren(key, unterwegs);
}

namespace {

// The node of key under its ancestors' nodes, which are made first. A file whose records name
// their parents in a circle ("Kind|1" under "Kind|2" under "Kind|1") used to recurse until the
// stack ran out: a record met again on the way up gets no node, as a parent without a record.
void KnotenMitVorfahren(const QString& key, QSet<QString>& unterwegs)
{
    MaskTree& tree = modDaten::MaskenBaum();
    if (KnotenExistiert(key))
        return;
    if (unterwegs.contains(key)) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("MacheSichtbarKnoten: die übergeordneten Masken von ") + key
                                    + QStringLiteral(" bilden einen Kreis"));
        return;
    }
    unterwegs.insert(key);
    const int b = ErmittleBKArrInd(key);
    if (b < 0) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("MacheSichtbarKnoten: BKArrInd = -1 !"));
        return;
    }
    const BaumKnoten& gefunden = modDaten::Maskentabelle()[b];
    if (!gefunden.Lohnsteuer)
        return;
    // What the node needs of its record, kept across the ancestors' nodes, without copying the
    // record's controls.
    const KnotenDaten record{gefunden.Name, gefunden.Caption, gefunden.Grafik, gefunden.Parent, gefunden.Reihenfolge};
    const QString& p = record.Parent;
    if (p.isEmpty()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("MacheSichtbarKnoten: empty parent"));
        return;
    }
    if (!KnotenExistiert(p))
        KnotenMitVorfahren(p, unterwegs);

    const int img = GrafikIndex(record.Grafik);
    const int r = record.Reihenfolge;
    const QString& name = record.Name;
    if (tree.Children(p) == 0) {
        tree.Add(p, MaskTree::tvwChild, name, record.Caption, img);
        tree.SetExpanded(p, true);
        SetzeKnotenTextSuffix(name);
        return;
    }
    const QString first = tree.Child(p);
    const QString last = tree.LastSibling(first);
    if (RecordOfNode(first).Reihenfolge > r) {
        tree.Add(first, MaskTree::tvwPrevious, name, record.Caption, img);
        tree.SetExpanded(name, true);
        SetzeKnotenTextSuffix(name);
        return;
    }
    if (RecordOfNode(last).Reihenfolge <= r) {
        tree.Add(last, MaskTree::tvwNext, name, record.Caption, img);
        tree.SetExpanded(name, true);
        SetzeKnotenTextSuffix(name);
        return;
    }
    // Somewhere in the middle: before the first sibling with a higher number, or right after
    // the first one with the same number.
    QString c = tree.Next(first);
    for (int step = 1; step < tree.Children(p) && !c.isEmpty(); ++step, c = tree.Next(c)) {
        const int k = RecordOfNode(c).Reihenfolge;
        if (k > r) {
            tree.Add(c, MaskTree::tvwPrevious, name, record.Caption, img);
            tree.SetExpanded(name, true);
            return;
        }
        if (k == r) {
            tree.Add(c, MaskTree::tvwNext, name, record.Caption, img);
            tree.SetExpanded(name, true);
            return;
        }
    }
}

}  // namespace

void SetzeKnotenTextSuffix(const QString& key)
{
    MaskTree& tree = modDaten::MaskenBaum();
    const QString parent = tree.Parent(key);
    if (parent.isEmpty())
        return;
    const QString t = tree.Text(parent);
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const BaumKnoten& k = RecordOfNode(key);
    if (k.KindofMultipe)
        tree.SetText(key, k.Caption + t.mid(colon));
}

}  // namespace modMaske
