#include "InstanceAdd.h"

#include "ByName.h"
#include "Conversion.h"
#include "Instances.h"
#include "MaskData.h"
#include "MaskErrors.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "MaskTree.h"
#include "TreeNodes.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QRegularExpression>
#include <algorithm>

namespace modMaske {

namespace {

const BaumKnoten* Record(const QString& key)
{
    const int i = ErmittleBKArrInd(key);
    return i < 0 ? nullptr : &modDaten::Maskentabelle()[i];
}

void Let(const QString& field, const QString& tag, const QString& suffix, const vb::Variant& value)
{
    const vb::Variant k(suffix);
    modMain::RegistryLet(field, tag, &k, value);
}

// The records an add made (from index `from` on) that are instances: the new one and its
// sub-masks. The templates of masks repeated inside it (names ending in "|") get their states
// when they become instances themselves.
void SetzeAnfangszustaende(int from, bool first)
{
    QStringList keys;
    for (int i = from; i < modDaten::Maskentabelle().Count(); ++i) {
        const QString& name = modDaten::Maskentabelle()[i].Name;
        if (!name.endsWith(QLatin1Char('|')))
            keys.append(name);
    }
    for (const QString& key : keys) {
        QString mask;
        QString suffix;
        ZerlegeKey(key, mask, suffix);
        SetzeAnfangszustand(mask, suffix, first);
    }
}

// The instance nodes of a template in tree order: for "Kind" the nodes Kind|n, for the
// per-instance template "BEAbschreib|1|" the nodes BEAbschreib|1|m.
QStringList InstanceNodes(const QString& templateKey)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString prefix = templateKey.endsWith(QLatin1Char('|')) ? templateKey : templateKey + QLatin1Char('|');
    QStringList keys;
    for (const QString& key : modDaten::MaskenBaum().Keys())
        if (key.startsWith(prefix) && digits.match(key.mid(prefix.size())).hasMatch())
            keys.append(key);
    return keys;
}

int InstanceNumber(const QString& key)
{
    return key.mid(key.lastIndexOf(QLatin1Char('|')) + 1).toInt();
}

std::function<bool(const QString&)>& Vorbehalten()
{
    static std::function<bool(const QString&)> vorbehalten;
    return vorbehalten;
}

// The key itself, or, when a kept instance holds it, the next number that is neither kept nor
// in the table.
QString Frei(const QString& key)
{
    const std::function<bool(const QString&)>& vorbehalten = Vorbehalten();
    if (!vorbehalten || !vorbehalten(key))
        return key;
    const QString stamm = key.left(key.lastIndexOf(QLatin1Char('|')) + 1);
    int nummer = InstanceNumber(key);
    QString frei = key;
    while (vorbehalten(frei) || ErmittleBKArrInd(frei) >= 0)
        frei = stamm + QString::number(++nummer);
    return frei;
}

}  // namespace

void SetzeVorbehalteneSchluessel(std::function<bool(const QString&)> vorbehalten)
{
    Vorbehalten() = std::move(vorbehalten);
}

QString InstanceSuffix(const QList<int>& numbers)
{
    QString s;
    for (int n : numbers)
        s += QLatin1Char('|') + QString::number(n);
    return s;
}

QString InstanzHinzufuegen(const QString& selectedKey)
{
    MaskTree& tree = modDaten::MaskenBaum();
    const int index = ErmittleBKArrInd(selectedKey);
    if (index < 0)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Maske nicht gefunden: ") + selectedKey);
    if (!modDaten::Maskentabelle()[index].Multiple)
        vb::Raise(vb::ErrInvalidCall, QStringLiteral("Die Maske %1 wiederholt sich nicht").arg(selectedKey));
    if (!tree.Exists(selectedKey))
        vb::Raise(masks::ErrNodeNotFound, QStringLiteral("Maske %1 steht nicht im Baum").arg(selectedKey));
    const int before = modDaten::Maskentabelle().Count();
    if (IstMultipleVorlage(index)) {
        // The template turns into instance 1 where it stands. A template inside an instance
        // ("Inner|2|") keeps its parent; a top-level one has none, even under a parent node.
        const bool nested = selectedKey.endsWith(QLatin1Char('|'));
        QString newKey = selectedKey + (nested ? QStringLiteral("1") : QStringLiteral("|1"));
        // A template node that stands beside instances (a file whose tree held both) would
        // take instance 1 a second time: it takes the next free number instead.
        if (ErmittleBKArrInd(newKey) >= 0)
            newKey = KeyOhneSuffix(selectedKey, true) + NeuerMultipleKey(newKey);
        newKey = Frei(newKey);
        // A refused instance leaves the client unchanged.
        PruefeMultipleMax(selectedKey, newKey);
        modDaten::SetzeDatenGeaendert(true);
        MyBaumKnotenNewEntry(selectedKey, newKey, nested ? tree.Parent(selectedKey) : QString(), false);
        tree.Rekey(selectedKey, newKey);
        SpeichereVorgaben(newKey, true);
        SetzeAnfangszustaende(before, true);
        return newKey;
    }

    // A further instance is always made from the mask database's definition.
    const QString base = KeyOhneSuffix(selectedKey, false);
    const QString newKey = Frei(base + NeuerMultipleKey(selectedKey));
    PruefeMultipleMax(base, newKey);
    modDaten::SetzeDatenGeaendert(true);
    MyBaumKnotenNewEntry(base, newKey, tree.Parent(selectedKey), false);
    SpeichereVorgaben(newKey, false);
    const QString caption = Record(selectedKey)->Caption;
    tree.Add(selectedKey, MaskTree::tvwNext, newKey, caption, GrafikIndex(Record(newKey)->Grafik));
    SetzeAnfangszustaende(before, false);
    return newKey;
}

void SpeichereVorgaben(const QString& newKey, bool first)
{
    const BaumKnoten* r = Record(newKey);
    if (r == nullptr)
        return;
    // The stores may call the engine and the masks; keep a copy of the controls.
    const std::vector<MaskenControl> controls(r->Controls.begin(), r->Controls.end() - 1);
    for (const MaskenControl& control : controls) {
        if (control.Variable.isEmpty() || vb::TextOf(control.Vorgabe).trimmed().isEmpty())
            continue;
        QString tag;
        switch (control.ControlType) {
        case ControlType::TextBox:
            tag = first ? QStringLiteral("cmd_Hinzufuegen_Click 1") : QStringLiteral("cmd_Hinzufuegen_Click 4");
            break;
        case ControlType::ComboBox:
            if (first && control.NurWerteAusListe)
                tag = QStringLiteral("cmd_Hinzufuegen_Click 2");
            break;
        case ControlType::CheckBox:
            tag = first ? QStringLiteral("cmd_Hinzufuegen_Click 3") : QStringLiteral("cmd_Hinzufuegen_Click 5");
            break;
        default:
            break;
        }
        if (tag.isEmpty())
            continue;
        QString name;
        QString suffix;
        ZerlegeKey(control.Variable, name, suffix);
        Let(name, tag, suffix, control.Vorgabe);
    }
}

void SetzeAnfangszustand(const QString& mask, const QString& suffix, bool first)
{
    for (const Anfangszustand& z : modDaten::Anfangszustaende) {
        if (z.Maske != mask || !(first ? z.ErsteInstanz : z.WeitereInstanz))
            continue;
        switch (z.art) {
        case Anfangszustand::Art::Gesperrt:
            modDaten::FelderAktiv.SetItem(z.Name + suffix, vb::Variant::Integer(0));
            break;
        case Anfangszustand::Art::GesperrtText:
            modDaten::FelderAktiv.SetItem(z.Name + suffix, vb::Variant(QStringLiteral("0")));
            break;
        case Anfangszustand::Art::Wert:
            Let(z.Name, QStringLiteral("SetzeAnfangszustand"), suffix, vb::Variant(z.Wert));
            break;
        case Anfangszustand::Art::Knoten:
            MacheSichtbarKnoten(z.Name + suffix);
            break;
        }
    }
}

InstanceOwner OwnerOf(const QString& mask)
{
    const BaumKnoten* r = Record(mask);
    if (r == nullptr)
        return {};
    if (r->MultipleMultiple) {
        const InstanceOwner outer = OwnerOf(r->Parent);
        return outer.depth == 0 ? InstanceOwner{} : InstanceOwner{mask, outer.depth + 1};
    }
    if (r->Multiple)
        return {mask, 1};
    if (r->KindofMultipe)
        return OwnerOf(r->Parent);
    return {};
}

QString EnsureInstance(const QString& mask, const QList<int>& numbers)
{
    const InstanceOwner owner = OwnerOf(mask);
    if (owner.depth == 0 || owner.depth != numbers.size())
        vb::Raise(vb::ErrSubscript, QStringLiteral("Maske %1 hat keine Instanz %2").arg(mask, InstanceSuffix(numbers)));
    QString templateKey = owner.mask;
    if (owner.depth == 2) {
        templateKey = owner.mask + InstanceSuffix(numbers.mid(0, 1)) + QLatin1Char('|');
        // The inner instances are checked against the limit before the outer instance is made,
        // so that a refusal leaves nothing behind.
        int innerHighest = 0;
        for (const QString& k : InstanceNodes(templateKey))
            innerHighest = std::max(innerHighest, InstanceNumber(k));
        PruefeInstanzAnzahl(owner.mask, templateKey, numbers.last() - innerHighest);
        // A copy: making the outer instance grows the mask table under any reference into it.
        const QString outer = Record(owner.mask)->Parent;
        EnsureInstance(outer, numbers.mid(0, 1));
    }
    const int wanted = numbers.last();
    // The instance nodes are read once: each add below makes the next number, so the loop counts
    // instead of walking the tree again per instance.
    int highest = 0;
    QString selected;
    for (const QString& k : InstanceNodes(templateKey)) {
        if (InstanceNumber(k) > highest) {
            highest = InstanceNumber(k);
            selected = k;
        }
    }
    if (highest < wanted) {
        // All instances up to the wanted one are refused before the first is made when the mask
        // cannot hold them.
        const QString prefix = templateKey.endsWith(QLatin1Char('|')) ? templateKey : templateKey + QLatin1Char('|');
        PruefeInstanzAnzahl(templateKey, prefix, wanted - highest);
        if (selected.isEmpty()) {
            // The template node shows once the mask is switched on; a value entered on the mask
            // means that it was.
            MacheSichtbarKnoten(templateKey);
            selected = templateKey;
        }
        while (highest < wanted) {
            selected = InstanzHinzufuegen(selected);
            const int number = InstanceNumber(selected);
            if (number <= highest)
                vb::Raise(vb::ErrSubscript, QStringLiteral("Maske %1 hat keine Instanz %2").arg(mask, InstanceSuffix(numbers)));
            highest = number;
        }
    }
    const QString key = mask + InstanceSuffix(numbers);
    // A sub-mask's record comes with its parent's instance; its node shows the fields whose
    // values the engine sums over the tree's instances.
    if (mask != owner.mask)
        MacheSichtbarKnoten(key);
    return key;
}

}  // namespace modMaske
