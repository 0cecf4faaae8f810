#include "Instances.h"

#include "InstanceEntries.h"
#include "MaskData.h"
#include "MaskErrors.h"
#include "MaskIndex.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "RegistryAccess.h"
#include "RegistryLet.h"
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
    return modDaten::MyBaumKnoten[static_cast<std::size_t>(i)];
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
    for (const int k : IndexRecordsUnter(source)) {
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

// The registry members of the fields of the controls of each record, by record and control
// index, found when an instance was made from the record: the next instance copied from it stores
// its start values without looking the names up again (the instances of a nested mask are copied
// from its per-instance template, which is made anew with every client, so a new record keeps the
// members of its source). A look-up aid only: each is served after its name was compared with the
// field's (modMain::RegistryEntryOf), so a record that moved or changed is served its own members.
std::vector<std::vector<const RegistryEntry*>>& GemerkteFelder()
{
    static std::vector<std::vector<const RegistryEntry*>> felder;
    return felder;
}

const bool registered = [] {
    modDaten::AddResetHook([] { GemerkteFelder().clear(); });
    return true;
}();

std::vector<const RegistryEntry*>& FelderVon(int record, int controls)
{
    auto& felder = GemerkteFelder();
    if (felder.size() <= static_cast<std::size_t>(record))
        felder.resize(static_cast<std::size_t>(record) + 1);
    auto& von = felder[static_cast<std::size_t>(record)];
    if (von.size() < static_cast<std::size_t>(controls))
        von.resize(static_cast<std::size_t>(controls), nullptr);
    return von;
}

// Gives the field of the instance's control c its start value under the instance key; entry is
// the field's registry member (nullptr for a name the registry does not know).
void SetInitialValue(const MaskenControl& c, const RegistryEntry* entry, const vb::Variant& key)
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
    modMain::RegistryLet(entry, NameOhneSuffix(c.Variable), tag, &key, value, true);
}

void CreateRecord(const Copy& copy)
{
    const int quelle = ErmittleBKArrInd(copy.source);
    BaumKnoten neu = Record(quelle);
    std::vector<const RegistryEntry*> felder = FelderVon(quelle, neu.ControlCount());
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
        if (!c.Variable.isEmpty()) {
            const RegistryEntry*& entry = felder[static_cast<std::size_t>(j)];
            entry = modMain::RegistryEntryOf(NameOhneSuffix(c.Variable), entry);
            if (!copy.keepValues)
                SetInitialValue(c, entry, key);
        }
    }
    InstanzEintraege(neu, name, suffix);

    // The spare becomes the new record, and a new spare follows it.
    const int neuerIndex = HaengeRecordAn(std::move(neu));
    FelderVon(quelle, 0) = felder;
    FelderVon(neuerIndex, 0) = std::move(felder);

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
        return QLatin1Char('|') + NextNumber(IndexHoechsteNummer(prefix));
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
        const QString joined = prefix + NextNumber(IndexHoechsteNummer(prefix));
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
