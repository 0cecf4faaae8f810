#include "Instances.h"

#include "MaskData.h"
#include "MaskErrors.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "RegistryAccess.h"
#include "RuleTables.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace modMaske {

namespace {

const BaumKnoten& Record(int i)
{
    return modDaten::Maskentabelle()[i];
}

// Built in one piece: an instance's copy names every control and field of its masks anew.
QString Verbunden(QStringView a, QStringView b)
{
    // One allocation of the exact size, filled by copying: reserving and appending checked the
    // room and the sharing twice per name.
    QString s(a.size() + b.size(), Qt::Uninitialized);
    QChar* p = s.data();
    std::copy_n(a.data(), a.size(), p);
    std::copy_n(b.data(), b.size(), p + a.size());
    return s;
}

QString Suffixed(const QString& name, const QString& suffix)
{
    return Verbunden(NameOhneSuffix(name), suffix);
}

QString NextNumber(int highest)
{
    if (highest >= std::numeric_limits<std::int16_t>::max())
        vb::Raise(vb::ErrOverflow);
    return QString::number(highest + 1);
}

// One record to create: a copy of `source` named `newKey` under `parent`.
struct Copy {
    QString source;
    QString newKey;
    QString parent;
    bool keepValues = false;
};

// The records a creation makes, the new one first and then its sub-masks depth first, in the
// order in which they are created.
void PlanCopies(const QString& source, const QString& newKey, const QString& parent, bool keepValues,
                QList<Copy>& plan)
{
    if (ErmittleBKArrInd(source) < 0)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Maske nicht gefunden: ") + source);
    plan.append({source, newKey, parent, keepValues});
    QString name, suffix;
    ZerlegeKey(newKey, name, suffix);
    for (const int k : modDaten::Maskentabelle().RecordsUnter(source)) {
        const BaumKnoten& sub = Record(k);
        // The copy takes the new record's suffix in place of the one its source carries: under a
        // per-instance template Inner|2| the sub-mask InnerSub|2| becomes InnerSub|2|1 for the
        // instance Inner|2|1 (appending the suffix to the whole name gave InnerSub|2||2|1).
        const QString base = KeyOhneSuffix(sub.Name, true);
        if (sub.KindofMultipe)
            PlanCopies(sub.Name, base + suffix, newKey, false, plan);
        else if (sub.MultipleMultiple)
            PlanCopies(sub.Name, base + suffix + QLatin1Char('|'), newKey, true, plan);
    }
}

// The field dictionaries' entries of a new instance record: one per control in FelderAktiv,
// BetriebFelderAktiv and FeldEVisible under the control's name, and for a control with a field
// in VariableMultiple, VariableValidationType and VariableControlType under the field's name and
// in BezeichnungZuVariable (the control's name to the field's). Every name carries the
// instance's suffix; a key that is there already keeps its entry.
void InstanzEintraege(const BaumKnoten& record)
{
    const vb::Variant eins = vb::Variant::Integer(1);
    for (int j = 0; j < record.ControlCount(); ++j) {
        const MaskenControl& c = record.Controls[static_cast<std::size_t>(j)];
        modDaten::FelderAktiv.AddIfMissing(c.Bezeichnung, eins);
        modDaten::BetriebFelderAktiv.AddIfMissing(c.Bezeichnung, eins);
        modDaten::FeldEVisible.AddIfMissing(c.Bezeichnung, vb::Variant::Integer(c.EVisible ? 1 : 0));
        if (c.Variable.isEmpty())
            continue;
        modDaten::VariableMultiple.AddIfMissing(c.Variable, eins);
        modDaten::VariableValidationType.AddIfMissing(c.Variable, vb::Variant::Integer(c.ValidationType));
        modDaten::VariableControlType.AddIfMissing(c.Variable,
                                                   vb::Variant::Integer(static_cast<std::int16_t>(c.ControlType)));
        modDaten::BezeichnungZuVariable.AddIfMissing(c.Bezeichnung, vb::Variant(c.Variable));
    }
}

// Gives the field of the instance's control c its start value under the instance key.
void SetInitialValue(const MaskenControl& c, const vb::Variant& key)
{
    vb::Variant value;
    QString tag;
    switch (c.ControlType) {
    case ControlType::TextBox:
        value = vb::Variant(QString());
        tag = QStringLiteral("MyBaumKnotenNewEntry 1");
        break;
    case ControlType::ComboBox:
        value = c.Vorgabe;
        tag = QStringLiteral("MyBaumKnotenNewEntry 2");
        break;
    case ControlType::CheckBox:
        value = vb::Variant(QStringLiteral("0"));
        tag = QStringLiteral("MyBaumKnotenNewEntry 3");
        break;
    default:
        return;
    }
    // A field whose accessor has no let (the months of a child's allowance and maintenance
    // together, computed for every instance) holds nothing to empty: the call was refused and
    // logged on every add of a child. A name the registry does not know still goes to the
    // by-name access, which logs it.
    modMain::RegistryLet(NameOhneSuffix(c.Variable), tag, &key, value, true);
}

void CreateRecord(const Copy& copy)
{
    const int quelle = ErmittleBKArrInd(copy.source);
    BaumKnoten neu = Record(quelle);
    QString name, suffix;
    ZerlegeKey(copy.newKey, name, suffix);
    const vb::Variant key = suffix;
    neu.Name = copy.newKey;
    if (!neu.MultipleCountCaption.isEmpty())
        neu.MultipleCountCaption = Suffixed(neu.MultipleCountCaption, suffix);
    neu.Parent = copy.parent;

    for (int j = 0; j < neu.ControlCount(); ++j) {
        MaskenControl& c = neu.Controls[static_cast<std::size_t>(j)];
        // Nearly every control is named like its field: the two new names are then one text.
        const bool wieFeld = c.Bezeichnung == c.Variable;
        c.Bezeichnung = Suffixed(c.Bezeichnung, suffix);
        if (!c.Variable.isEmpty())
            c.Variable = wieFeld ? c.Bezeichnung : Suffixed(c.Variable, suffix);
        if (!c.Container.isEmpty())
            c.Container = Suffixed(c.Container, suffix);

        // A control without a field has no value to set.
        if (!c.Variable.isEmpty() && !copy.keepValues)
            SetInitialValue(c, key);
    }
    InstanzEintraege(neu);

    modDaten::Maskentabelle().Anhaengen(std::move(neu));

    modFormeln::AddXA_FelderAktivSichtbar(name, suffix);
    modFormeln::ChangeXA_MaskeSichtbar(name, suffix);
}

}  // namespace

QString NeuerMultipleKey(const QString& key)
{
    const int index = ErmittleBKArrInd(key);
    if (index < 0)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Maske nicht gefunden: ") + key);
    const BaumKnoten& r = Record(index);
    if (r.KindofMultipe)
        return QString();

    if (r.Multiple && !r.MultipleMultiple) {
        // "Kind|" alone is too short to carry a number.
        const QString prefix = KeyOhneSuffix(key, true) + QLatin1Char('|');
        return QLatin1Char('|') + NextNumber(modDaten::Maskentabelle().HoechsteNummer(prefix));
    }
    if (r.MultipleMultiple) {
        // The instances of a nested mask share their key up to the last "|" (Inner|2| for
        // Inner|2|1). The last character is not looked at; the first instance of a template
        // Inner|2| is made by the add command itself (Inner|2|1), not from here.
        QString prefix;
        for (qsizetype p = key.size() - 2; p >= 0; --p) {
            if (key.at(p) == QLatin1Char('|')) {
                prefix = key.left(p + 1);
                break;
            }
        }
        const QString joined = prefix + NextNumber(modDaten::Maskentabelle().HoechsteNummer(prefix));
        const qsizetype bar = joined.indexOf(QLatin1Char('|'));
        return bar < 0 ? QString() : joined.mid(bar);
    }
    return QString();
}

void MyBaumKnotenNewEntry(const QString& templateKey, const QString& newKey, const QString& parentKey,
                          bool keepValues)
{
    // Everything that could refuse the creation is checked before the first record changes, so a
    // refused creation leaves the tables as they were: an existing key used to give a second
    // record of that name and doubled rule rows.
    if (!newKey.contains(QLatin1Char('|')))
        vb::Raise(vb::ErrInvalidCall, QStringLiteral("Kein Instanzschlüssel: ") + newKey);
    QList<Copy> plan;
    PlanCopies(templateKey, newKey, parentKey, keepValues, plan);
    PruefeMultipleMax(templateKey, newKey);
    QSet<QString> keys;
    for (const Copy& c : plan) {
        if (ErmittleBKArrInd(c.newKey) >= 0 || keys.contains(c.newKey))
            vb::Raise(masks::ErrKeyExists, QStringLiteral("Die Maske \"") + c.newKey + QStringLiteral("\" gibt es bereits."));
        keys.insert(c.newKey);
    }
    for (const Copy& c : plan)
        CreateRecord(c);
}

}  // namespace modMaske
