#pragma once
// Mask records, tree nodes and combo lists for tests of the field store, without a mask database.

#include "MaskDirectory.h"

#include <QList>
#include <QStringList>

// Mask records and tree nodes for the value objects' instance lookups.
class FakeMasks : public MaskDirectory {
public:
    struct Control {
        QString variable;
        ::ControlType type = ::ControlType::TextBox;
    };
    struct Record {
        QString name;
        bool multipleTemplate = false;
        QList<Control> controls;
    };
    QList<Record> records;
    QStringList tree;
    QList<ComboItem> combos;

    int RecordCount() const override { return static_cast<int>(records.size()); }
    QString RecordName(int r) const override { return records.at(r).name; }
    int ControlCount(int r) const override { return static_cast<int>(records.at(r).controls.size()); }
    QString ControlVariable(int r, int c) const override { return records.at(r).controls.at(c).variable; }
    ::ControlType ControlType(int r, int c) const override { return records.at(r).controls.at(c).type; }
    int FindRecord(const QString& name) const override
    {
        for (int i = 0; i < records.size(); ++i)
            if (records[i].name == name)
                return i;
        return -1;
    }
    bool IsMultipleTemplate(int r) const override { return records.at(r).multipleTemplate; }
    QStringList TreeNodeKeys() const override { return tree; }

    // A repeatable mask with its instances |1 … |n as tree nodes; `fields` are bound on it (the
    // instances carry them with their suffix, as the add command copies them).
    void AddRepeatableMask(const QString& mask, const QStringList& fields, int instances)
    {
        Record def{mask, true, {}};
        for (const QString& f : fields)
            def.controls.append({f, ::ControlType::TextBox});
        records.append(def);
        tree.append(mask);
        for (int i = 1; i <= instances; ++i) {
            const QString suffix = QStringLiteral("|%1").arg(i);
            Record inst{mask + suffix, false, {}};
            for (const QString& f : fields)
                inst.controls.append({f + suffix, ::ControlType::TextBox});
            records.append(inst);
            tree.append(mask + suffix);
        }
    }
    QList<ComboItem> ComboEntries() const override { return combos; }
};
