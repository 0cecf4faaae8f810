/*
 * Reads the Explorerliste, Controls, ComboBezeichnung, Combo and Anfangszustand tables of a mask
 * database into plain structs, then works only on those copies. From them it builds an indented
 * tree of each mask under its parent, with the mask's controls, and collects one problem line per
 * inconsistency: duplicate names, missing parents, cycles, unknown masks, lists and registry
 * fields, and initial-state rows that point at nothing. Last, it runs the program's own loader on
 * the same path and adds whatever that loader raises or logs. ReadFieldNames supplies the optional
 * set of registry field names that the variable checks use.
 */
#include "MaskReport.h"

#include "MaskDatabase.h"
#include "MaskErrors.h"
#include "MaskLoader.h"
#include "VbError.h"
#include "modDaten.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>

namespace {

// One row of Explorerliste. parentNull keeps a NULL Parent apart from an empty string, because
// only NULL makes a root mask. flags holds the letters shown in the tree: for example, Visible and
// Multiple set gives "V M".
struct Mask {
    qlonglong index = 0;
    QString name;
    QString caption;
    QString parent;
    bool parentNull = true;
    QString flags;
    bool repeats = false;   // Multiple or KindofMultipe: its records come with instances
    bool subMask = false;   // KindofMultipe
};

// One row of Anfangszustand, with its rowid for the messages. hasValue records whether Wert is not
// NULL, which is the only thing checked about the value.
struct StateRow {
    qlonglong row = 0;
    QString maske;
    QString art;
    QString name;
    bool hasValue = false;
};

// loaded comes from LVisible and shown from EVisible. A control that is not loaded still appears
// in the tree as "(nicht geladen)", but the duplicate-name, variable and list checks skip it, and
// so do the initial-state lookups.
struct Control {
    qlonglong maske = 0;
    ControlType type = ControlType::None;
    bool loaded = false;
    bool shown = false;
    QString bezeichnung;
    QString variable;
    QString label;
    qlonglong combo = 0;
};

QString Quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The driver's text alone ("no such table: Combo") told the user neither what nor where.
QSqlQuery Select(QSqlDatabase& db, const char* table, const QString& sql)
{
    QSqlQuery q(db);
    // Each result set is read once, from start to end, so a forward-only cursor is enough.
    q.setForwardOnly(true);
    // The raised error names the table and is not caught in BuildMaskReport, so an unreadable
    // table ends the whole report.
    if (!q.exec(sql))
        vb::Raise(masks::ErrMaskDatabase, QStringLiteral("Die Tabelle %1 lässt sich nicht lesen: %2")
                                              .arg(QString::fromUtf8(table), q.lastError().text()));
    return q;
}

// Columns are read by name, so a column the table lacks yields an invalid QVariant, which converts
// to 0 or an empty string below.
QVariant Value(const QSqlQuery& q, const char* column)
{
    return q.value(QString::fromUtf8(column));
}

QString TypeName(ControlType type)
{
    switch (type) {
    case ControlType::TextBox: return QStringLiteral("Textfeld");
    case ControlType::ComboBox: return QStringLiteral("Kombifeld");
    case ControlType::InfoLabel: return QStringLiteral("Infotext");
    case ControlType::CheckBox: return QStringLiteral("Kontrollkästchen");
    case ControlType::Frame: return QStringLiteral("Rahmen");
    // Unlisted types show their number, for example "Typ 7", so the tree still prints such
    // controls.
    default: return QStringLiteral("Typ %1").arg(static_cast<int>(type));
    }
}

}  // namespace

// Returns nullopt only when the file cannot be opened, and then every registry check is skipped. A
// readable but empty file gives an empty set, so every variable is then reported unknown. The key
// is the text before the first tab: "Name\tText" gives "Name".
std::optional<QSet<QString>> ReadFieldNames(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QSet<QString> names;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        names.insert(line.section(QLatin1Char('\t'), 0, 0));
    }
    return names;
}

MaskReport BuildMaskReport(const QString& path, const std::optional<QSet<QString>>& knownFields)
{
    MaskReport report;
    std::vector<Mask> masks;
    std::vector<Control> controls;
    QSet<qlonglong> listNumbers;
    QList<qlonglong> itemLists;
    std::vector<StateRow> anfangszustaende;
    {
        // The database object lives only inside this block, so it is destroyed before
        // MaskLoader::Lies opens the same path below.
        MaskDatabase database(path);
        // rowid as the second key keeps masks with equal Index in table order, which fixes their
        // order among siblings in the tree.
        QSqlQuery m = Select(database.db(), "Explorerliste", QStringLiteral("SELECT * FROM Explorerliste ORDER BY \"Index\", rowid"));
        while (m.next()) {
            Mask mask;
            mask.index = Value(m, "Index").toLongLong();
            mask.name = Value(m, "Name").toString();
            mask.caption = Value(m, "Caption").toString();
            // The NULL test has to use the raw value, because toString turns NULL into an empty
            // string.
            mask.parentNull = Value(m, "Parent").isNull();
            mask.parent = Value(m, "Parent").toString();
            const QList<std::pair<const char*, const char*>> flags{
                {"Visible", "V"}, {"Lohnsteuer", "L"}, {"Multiple", "M"}, {"KindofMultipe", "K"}, {"MultipleMultiple", "MM"}};
            QStringList set;
            for (const auto& [column, letter] : flags)
                if (Value(m, column).toLongLong() != 0)
                    set.append(QString::fromLatin1(letter));
            const QString grafik = Value(m, "Grafik").toString();
            if (!grafik.isEmpty())
                set.append(QStringLiteral("Grafik ") + grafik);
            mask.flags = set.join(QLatin1Char(' '));
            mask.subMask = Value(m, "KindofMultipe").toLongLong() != 0;
            // Only Multiple and KindofMultipe make a mask repeatable here. MultipleMultiple on its
            // own appears in flags but does not count.
            mask.repeats = mask.subMask || Value(m, "Multiple").toLongLong() != 0;
            masks.push_back(mask);
        }
        QSqlQuery c = Select(database.db(), "Controls", QStringLiteral("SELECT * FROM Controls ORDER BY rowid"));
        while (c.next()) {
            Control control;
            control.maske = Value(c, "Maske").toLongLong();
            control.type = static_cast<ControlType>(Value(c, "ControlType").toInt());
            control.loaded = Value(c, "LVisible").toLongLong() != 0;
            control.shown = Value(c, "EVisible").toLongLong() != 0;
            control.bezeichnung = Value(c, "Bezeichnung").toString();
            control.variable = Value(c, "Variable").toString();
            control.label = Value(c, "ControlLabel").toString();
            control.combo = Value(c, "Combo").toLongLong();
            controls.push_back(control);
        }
        QSqlQuery b = Select(database.db(), "ComboBezeichnung", QStringLiteral("SELECT \"NR\" FROM ComboBezeichnung"));
        while (b.next())
            listNumbers.insert(b.value(0).toLongLong());
        // DISTINCT yields each list ID once, so an orphan list is reported once however many
        // entries it has, and in ascending order.
        QSqlQuery i = Select(database.db(), "Combo", QStringLiteral("SELECT DISTINCT \"ID\" FROM Combo ORDER BY \"ID\""));
        while (i.next())
            itemLists.append(i.value(0).toLongLong());
        // rowid is selected first so that value(0) is the record number the messages cite.
        QSqlQuery a = Select(database.db(), "Anfangszustand", QStringLiteral("SELECT rowid, * FROM Anfangszustand ORDER BY rowid"));
        while (a.next())
            anfangszustaende.push_back({a.value(0).toLongLong(), Value(a, "Maske").toString(), Value(a, "Art").toString(),
                                        Value(a, "Name").toString(), !Value(a, "Wert").isNull()});
    }

    // The tree: every mask under its parent, in the order of Index.
    QHash<QString, qlonglong> byName;
    QHash<qlonglong, QString> nameOfIndex;
    for (const Mask& m : masks) {
        // A later duplicate overwrites the earlier one in both hashes, so lookups by that name
        // reach the last mask bearing it.
        if (byName.contains(m.name))
            report.problems.append(QStringLiteral("Maskenname %1 mehrfach vergeben").arg(Quoted(m.name)));
        byName.insert(m.name, m.index);
        nameOfIndex.insert(m.index, m.name);
    }
    QMap<QString, QList<const Mask*>> children;   // parent name → masks
    QList<const Mask*> roots;
    for (const Mask& m : masks) {
        if (m.parentNull) {
            roots.append(&m);
        } else if (!byName.contains(m.parent)) {
            report.problems.append(QStringLiteral("Maske %1: die übergeordnete Maske %2 gibt es nicht")
                                       .arg(Quoted(m.name), Quoted(m.parent)));
            roots.append(&m);
        } else {
            children[m.parent].append(&m);
        }
    }
    QSet<QString> printed;
    // printed stops a mask from appearing twice, whether through a duplicate name or a loop. Each
    // mask lists its controls in Controls rowid order, then its children at depth + 1, indented
    // two spaces per level.
    std::function<void(const Mask*, int)> print = [&](const Mask* m, int depth) {
        if (printed.contains(m->name))
            return;
        printed.insert(m->name);
        const QString indent(depth * 2, QLatin1Char(' '));
        report.tree.append(QStringLiteral("%1%2  %3  [%4]").arg(indent, m->name, Quoted(m->caption), m->flags));
        for (const Control& c : controls) {
            if (c.maske != m->index)
                continue;
            QString line = QStringLiteral("%1    - %2 %3").arg(indent, TypeName(c.type), c.bezeichnung);
            if (!c.variable.isEmpty())
                line += QStringLiteral(" = ") + c.variable;
            if (!c.label.isEmpty())
                line += QStringLiteral("  ") + Quoted(c.label);
            if (c.type == ControlType::ComboBox)
                line += QStringLiteral("  Liste %1").arg(c.combo);
            if (!c.loaded)
                line += QStringLiteral("  (nicht geladen)");
            else if (!c.shown)
                line += QStringLiteral("  (unsichtbar)");
            report.tree.append(line);
        }
        for (const Mask* child : children.value(m->name))
            print(child, depth + 1);
    };
    for (const Mask* m : roots)
        print(m, 0);
    // Masks whose parent chain never reaches a root are never printed. For example, A under B and
    // B under A are both reported here. A duplicate name already printed is not reported again
    // here.
    for (const Mask& m : masks)
        if (!printed.contains(m.name))
            report.problems.append(QStringLiteral("Maske %1 hängt in einem Kreis von Masken").arg(Quoted(m.name)));

    QHash<QString, QString> bezeichnungen;
    for (const Control& c : controls) {
        const QString maske = nameOfIndex.value(c.maske);
        // The membership test is needed because value() of a missing index also returns an empty
        // name.
        if (!nameOfIndex.contains(c.maske)) {
            report.problems.append(QStringLiteral("Steuerelement %1: die Maske %2 gibt es nicht")
                                       .arg(Quoted(c.bezeichnung)).arg(c.maske));
            continue;
        }
        if (!c.loaded)
            continue;
        // Only the first mask in which each loaded name appears is remembered, so a third copy is
        // reported against that first mask.
        if (bezeichnungen.contains(c.bezeichnung))
            report.problems.append(QStringLiteral("Bezeichnung %1 doppelt: in den Masken %2 und %3")
                                       .arg(Quoted(c.bezeichnung), bezeichnungen.value(c.bezeichnung), maske));
        else
            bezeichnungen.insert(c.bezeichnung, maske);
        if (knownFields && !c.variable.isEmpty() && !knownFields->contains(c.variable))
            report.problems.append(QStringLiteral("Maske %1, %2: unbekannte Variable %3 (kein Registerfeld)")
                                       .arg(maske, Quoted(c.bezeichnung), Quoted(c.variable)));
        if (c.type == ControlType::ComboBox && !listNumbers.contains(c.combo))
            report.problems.append(QStringLiteral("Maske %1, %2: die Liste %3 gibt es nicht")
                                       .arg(maske, Quoted(c.bezeichnung)).arg(c.combo));
    }
    for (qlonglong id : itemLists)
        if (!listNumbers.contains(id))
            report.problems.append(QStringLiteral("Tabelle Combo: Einträge der Liste %1, die es in ComboBezeichnung nicht gibt").arg(id));

    // The initial states of new instances: each row names a repeatable mask and, on it or on one
    // of its sub-masks, the control, the bound field or the sub-mask it sets.
    QHash<QString, const Mask*> maskOfName;
    for (const Mask& m : masks)
        maskOfName.insert(m.name, &m);
    for (const StateRow& a : anfangszustaende) {
        const QString where = QStringLiteral("Anfangszustand, Datensatz %1").arg(a.row);
        const Mask* mask = maskOfName.value(a.maske);
        if (mask == nullptr || !mask->repeats) {
            report.problems.append(QStringLiteral("%1: die Maske %2 gibt es nicht oder sie wiederholt sich nicht")
                                       .arg(where, Quoted(a.maske)));
            continue;
        }
        // A control counts for an instance when it is loaded and sits either on the mask itself or
        // on a KindofMultipe mask whose Parent is that mask. Sub-masks of sub-masks do not count.
        const auto onInstance = [&](const Control& c) {
            const QString owner = nameOfIndex.value(c.maske);
            const Mask* m = maskOfName.value(owner);
            return c.loaded && (owner == a.maske || (m && m->subMask && m->parent == a.maske));
        };
        bool found = false;
        // "gesperrt" and "gesperrt-text" look a control up by its Bezeichnung, "wert" by its bound
        // variable, and "knoten" names a sub-mask.
        if (a.art == QLatin1String("gesperrt") || a.art == QLatin1String("gesperrt-text")) {
            for (const Control& c : controls)
                found = found || (onInstance(c) && c.bezeichnung == a.name);
            if (!found)
                report.problems.append(QStringLiteral("%1: kein Steuerelement %2 in der Maske %3 oder ihren Untermasken")
                                           .arg(where, Quoted(a.name), a.maske));
        } else if (a.art == QLatin1String("wert")) {
            for (const Control& c : controls)
                found = found || (onInstance(c) && c.variable == a.name);
            if (!found)
                report.problems.append(QStringLiteral("%1: kein Feld %2 in der Maske %3 oder ihren Untermasken")
                                           .arg(where, Quoted(a.name), a.maske));
            else if (knownFields && !knownFields->contains(a.name))
                report.problems.append(QStringLiteral("%1: unbekannte Variable %2 (kein Registerfeld)").arg(where, Quoted(a.name)));
        } else if (a.art == QLatin1String("knoten")) {
            const Mask* sub = maskOfName.value(a.name);
            if (sub == nullptr || !sub->subMask || sub->parent != a.maske)
                report.problems.append(QStringLiteral("%1: %2 ist keine Untermaske der Maske %3")
                                           .arg(where, Quoted(a.name), a.maske));
        } else {
            report.problems.append(QStringLiteral("%1: unbekannte Art %2").arg(where, Quoted(a.art)));
        }
        // This runs for every row that passed the mask check, unknown Art included. A value is
        // required exactly when Art is "wert", so a "gesperrt" row with a Wert gets this line too.
        if (a.hasValue != (a.art == QLatin1String("wert")))
            report.problems.append(QStringLiteral("%1: einen Wert hat genau eine Zeile der Art wert").arg(where));
    }

    // What the program itself says about the database at start.
    const int logged = modDaten::ErrorLog.Count();
    try {
        // The loader's rejection is caught so that the report is still returned. Errors from
        // reading the tables above are not caught.
        MaskLoader::Lies(path);
    } catch (const vb::VbError& e) {
        report.problems.append(QStringLiteral("Das Programm lehnt die Datenbank ab: ") + e.description());
    }
    const QStringList& log = modDaten::ErrorLog.Entries();
    for (int i = logged; i < log.size(); ++i)
        report.problems.append(QStringLiteral("Beim Laden: ") + log.at(i).section(QStringLiteral(" --> "), 1));
    return report;
}
