/*
 * Lets a value be entered by field key. Check validates the field key, instance numbers and value
 * against the field registry and the mask definitions. On success it fills a Target. Store takes
 * that Target to make the instance, store the value through the by-name access, and report a
 * refusal it finds in the error log. Callers run Check first and pass its Target to Store.
 */
#include "FieldInput.h"

#include "ByName.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskVisibility.h"
#include "RegistryAccess.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <algorithm>

namespace FieldInput {

namespace {

// Every by-name store made here passes this tag.
const QString kTag = QStringLiteral("FieldInput.Store");

// The registry's row of a field, matched as the by-name access matches (letter case ignored).
const RegistryField* RegistryRow(const QString& field)
{
    // Returns the first row in registry order whose name matches.
    for (const RegistryField& f : RegistryFields())
        if (field.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The control that binds the field on its mask's definition record, or nullptr.
const MaskenControl* ControlOf(const QString& mask, const QString& field)
{
    // A negative index means the mask has no definition record.
    const int i = modMaske::ErmittleBKArrInd(mask);
    if (i < 0)
        return nullptr;
    const BaumKnoten& r = modDaten::Maskentabelle()[i];
    // ControlCount leaves out the spare entry, and the first control with that key wins.
    for (int c = 0; c < r.ControlCount(); ++c)
        if (r.Controls[static_cast<std::size_t>(c)].Variable == field)
            return &r.Controls[static_cast<std::size_t>(c)];
    return nullptr;
}

}  // namespace

QString Check(const QString& field, const QList<int>& numbers, const QString& value, Target& target)
{
    const RegistryField* row = RegistryRow(field);
    if (row == nullptr)
        return QStringLiteral("unbekanntes Feld \"%1\"").arg(field);
    const QString name = QLatin1String(row->name);
    const QLatin1String let(row->let);
    // A let of "noop" or "none", or an accessor "-", marks a field that cannot take input.
    if (let == QLatin1String("noop") || let == QLatin1String("none") || QLatin1String(row->accessor) == QLatin1String("-"))
        return QStringLiteral("\"%1\" ist kein Eingabefeld").arg(name);
    // Built locally and copied to target only on success, so a refused entry leaves the caller's
    // target unchanged.
    Target t;
    t.field = name;
    t.numbers = numbers;
    t.mask = MaskInstances::MaskOfField(name, Qt::CaseSensitive);
    if (QLatin1String(row->kind) != QLatin1String("repeat")) {
        if (!numbers.isEmpty())
            return QStringLiteral("\"%1\" wiederholt sich nicht: keine Instanzangabe erlaubt").arg(name);
    } else {
        const modMaske::InstanceOwner owner = modMaske::OwnerOf(t.mask);
        // An empty mask or depth 0 means no repeatable mask carries the field.
        if (t.mask.isEmpty() || owner.depth == 0)
            return QStringLiteral("\"%1\" steht auf keiner wiederholbaren Maske").arg(name);
        if (numbers.size() != owner.depth) {
            // For a depth of 2 and one number given, the message shows the form "Field|n|m".
            const QString form = owner.depth == 1 ? QStringLiteral("%1|n") : QStringLiteral("%1|n|m");
            return QStringLiteral("\"%1\" braucht die Instanzangabe %2 (Maske %3)").arg(name, form.arg(name), owner.mask);
        }
    }
    const MaskenControl* control = t.mask.isEmpty() ? nullptr : ControlOf(t.mask, name);
    // A field counts as a check box either by its registry kind or by the control bound on its
    // mask.
    t.check = QLatin1String(row->kind) == QLatin1String("check")
              || (control != nullptr && control->ControlType == ControlType::CheckBox);
    if (control != nullptr)
        t.control = *control;
    if (t.check && value != QLatin1String("1") && value != QLatin1String("0"))
        return QStringLiteral("Kontrollkästchen \"%1\" nimmt nur 1 oder 0, nicht \"%2\"").arg(name, value);
    target = t;
    return QString();
}

QString Store(const Target& target, const QString& value)
{
    // For example, {1, 3} gives "|1|3", and no numbers give "".
    const QString suffix = modMaske::InstanceSuffix(target.numbers);
    try {
        if (!target.numbers.isEmpty())
            modMaske::EnsureInstance(target.mask, target.numbers);
    } catch (const vb::VbError& e) {
        return QStringLiteral("Instanz %1 nicht angelegt: %2").arg(suffix, e.description());
    }
    // The check-box handler stores the box's value, a whole number; text boxes store the text.
    vb::Variant v = target.check ? vb::Variant::Integer(static_cast<std::int16_t>(value.toInt())) : vb::Variant(value);
    // A refused store is only logged by the by-name access; a client with a value missing would
    // look right and compute wrong, so the refusal is reported.
    const quint64 logged = modDaten::ErrorLog.Added();
    const vb::Variant member(QStringLiteral("ZZZ_") + target.field);
    if (target.numbers.isEmpty()) {
        modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbLet, kTag, &v);
    } else {
        // A repeating field takes the instance suffix as a key before the value.
        vb::Variant key(suffix);
        modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbLet, kTag, &key, &v);
    }
    const QStringList& log = modDaten::ErrorLog.Entries();
    const qsizetype added = static_cast<qsizetype>(modDaten::ErrorLog.Added() - logged);
    // Only the entries added by this store are searched, and the start stays at 0 when more were
    // added than the list holds. The message returned is the text after the first " --> ".
    for (qsizetype i = std::max<qsizetype>(0, log.size() - added); i < log.size(); ++i)
        if (log.at(i).contains(QLatin1String("Error in MyCallByName")))
            return QStringLiteral("Wert nicht gespeichert: %1").arg(log.at(i).section(QStringLiteral(" --> "), 1));
    // Ticking a switch shows the masks it switches on, as the check-box handler does.
    if (target.check && value == QLatin1String("1"))
        modMaske::Maskensichtbarkeit(target.field + suffix, true);
    return QString();
}

}  // namespace FieldInput
