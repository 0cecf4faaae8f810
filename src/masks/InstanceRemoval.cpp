/*
 * Deletes an instance record from the mask table, together with the records below it and
 * everything keyed by their names. LoescheAlleDatenZuMaske first checks the key and collects the
 * subtree with RecordsBelow, refusing the whole deletion if any collected key lacks a "|". Only
 * then does it walk the keys parents first. For each one it empties the record's field values,
 * removes its dictionary entries, rule rows and receipts, and then removes the record itself and
 * its tree node. All of this works on the shared tables in modDaten.
 */
#include "InstanceRemoval.h"

#include "BelegeHook.h"
#include "MaskData.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "RuleTables.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QStringList>
#include <exception>

namespace modFormeln {

void LoescheMyBaumKnotenEintrag(const QString& key)
{
    // The record is found by key on every call, so a second call for the same key only logs a
    // warning and leaves the table as it is.
    const int i = modMaske::ErmittleBKArrInd(key);
    if (i < 0) {
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Warning in modFormeln.LoescheMyBaumKnotenEintrag: zu löschendes Element existiert nicht."));
        return;
    }
    modDaten::Maskentabelle().Entfernen(i);
}

}  // namespace modFormeln

namespace modMaske {

namespace {

void Warnung(const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMaske.LoescheAlleDatenZuMaske: ") + text);
}

// The key and the records below it (Parent equal to a key of the list), parents first.
QStringList RecordsBelow(const QString& key)
{
    QStringList keys{key};
    // The list grows while it is walked, so each appended record is searched in turn for its own
    // children, and the contains check keeps a name from being added twice. For example, Kind|3
    // gives Kind|3, Sub|3, Inner|3| and then Inner|3|1 when Inner|3|1's Parent is Inner|3|.
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QString parent = keys.at(k);
        for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i) {
            const BaumKnoten& r = modDaten::Maskentabelle()[i];
            if (r.Parent == parent && !keys.contains(r.Name))
                keys.append(r.Name);
        }
    }
    return keys;
}

void ClearFieldsAndEntries(const BaumKnoten& record)
{
    for (int j = 0; j < record.ControlCount(); ++j) {
        const MaskenControl& c = record.Controls[static_cast<std::size_t>(j)];
        // Only controls whose type holds a value have a field to empty. The accessor is reached by
        // name as "ZZZ_" plus the field name without its suffix, with the suffix passed as the
        // instance key.
        if (!c.Variable.isEmpty() && HoldsValue(c.ControlType)) {
            QString name, suffix;
            ZerlegeKey(c.Variable, name, suffix);
            // Null takes the instance's value out of the field instead of keeping an empty one.
            const vb::Variant key = suffix;
            vb::Variant value = vb::Variant::Null();
            modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + name, byname::VbLet,
                                  QStringLiteral("LoescheAlleDatenZuMaske 1"), &key, &value);
        }
        // The entries under the control's name are removed for every control, with or without a
        // field; the entries under the field key are removed only for controls that have one.
        modDaten::FelderAktiv.Remove(c.Bezeichnung);
        modDaten::BetriebFelderAktiv.Remove(c.Bezeichnung);
        modDaten::FeldEVisible.Remove(c.Bezeichnung);
        modDaten::BezeichnungZuVariable.Remove(c.Bezeichnung);
        if (!c.Variable.isEmpty()) {
            modDaten::VariableMultiple.Remove(c.Variable);
            modDaten::VariableValidationType.Remove(c.Variable);
            modDaten::VariableControlType.Remove(c.Variable);
        }
    }
}

void RemoveReceipts(const QString& key)
{
    // When no receipt hook is installed, there are no receipts to remove.
    BelegeHook* belege = modDaten::InstanzBelege;
    if (belege == nullptr)
        return;
    // The receipts are the journals' own; a failure there must not stop the instance from
    // going, or its records would stay half-removed.
    try {
        belege->BelegeEinLoeschen(key);
        belege->BelegeAusLoeschen(key);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modMaske.LoescheAlleDatenZuMaske: ")
                                    + QString::number(e.number()) + QStringLiteral(" - ") + e.description()
                                    + QStringLiteral(" - ") + key);
    } catch (const std::exception& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modMaske.LoescheAlleDatenZuMaske: ")
                                    + QString::fromUtf8(e.what()) + QStringLiteral(" - ") + key);
    }
}

}  // namespace

void LoescheAlleDatenZuMaske(const QString& key)
{
    if (key.isEmpty()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmApplication.LoescheAlleDAtenZuMaske: leerer Parameter"));
        return;
    }
    if (ErmittleBKArrInd(key) < 0) {
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Warning in modFormeln.LoescheMyBaumKnotenEintrag: zu löschendes Element existiert nicht."));
        return;
    }
    const QStringList keys = RecordsBelow(key);
    for (const QString& k : keys) {
        // A single template anywhere in the subtree refuses the whole deletion, and this is found
        // before any table changes.
        if (!k.contains(QLatin1Char('|'))) {
            Warnung(QStringLiteral("\"") + k + QStringLiteral("\" ist keine Instanz und wird nicht gelöscht."));
            return;
        }
    }

    MaskTree& tree = modDaten::MaskenBaum();
    for (const QString& k : keys) {
        // The index is looked up again for each key, because removing the previous record from the
        // mask table can move the records after it.
        const int i = ErmittleBKArrInd(k);
        ClearFieldsAndEntries(modDaten::Maskentabelle()[i]);
        // The record must still be in the table while its controls are read and its rule rows and
        // receipts removed, so it is removed only after these steps, just before its tree node.
        modFormeln::LoescheXA_FelderAktivSichtbar(k);
        modFormeln::LoescheXA_MaskeSichtbar(k);
        RemoveReceipts(k);
        modFormeln::LoescheMyBaumKnotenEintrag(k);
        if (tree.Exists(k))
            tree.Remove(k);
    }
}

}  // namespace modMaske
