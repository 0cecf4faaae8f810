#pragma once
// A snapshot of the input fields of one mask instance: recorded before the masks of a business
// are rebuilt and written back afterwards, so that rebuilding loses no entry.

#include "Variant.h"

#include <QList>
#include <QString>

class clsPreserveVars {
public:
    struct Record {
        QString Name;   // field name
        QString Key;    // instance suffix ("|1") or ""
        vb::Variant Value;
    };

    // Records every text box, combo box and check box of the mask record named maskKey.
    void AddMaskVariables(const QString& maskKey);
    // Stores every record again, in the order recorded.
    void WriteBack();

    const QList<Record>& Records() const { return records_; }

private:
    QList<Record> records_;
};
