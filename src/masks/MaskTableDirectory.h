#pragma once
// The field store's view of the masks (MaskDirectory) over the mask table, the combo
// lists and the tree of masks. Loading the mask definitions installs it in modDaten::Masken.

#include "MaskDirectory.h"

class MaskTableDirectory : public MaskDirectory {
public:
    int RecordCount() const override;
    QString RecordName(int record) const override;
    int ControlCount(int record) const override;
    QString ControlVariable(int record, int control) const override;
    ::ControlType ControlType(int record, int control) const override;
    int FindRecord(const QString& name) const override;
    int FieldRecord(const QString& field, Qt::CaseSensitivity cs) const override;
    bool IsMultipleTemplate(int record) const override;
    QStringList TreeNodeKeys() const override;
    QList<ComboItem> ComboEntries() const override;

    // The one instance the program uses.
    static MaskTableDirectory& Instance();
};
