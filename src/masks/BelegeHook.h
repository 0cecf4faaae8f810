#pragma once
// The receipts of a business instance live in the client's receipt journals. Deleting the
// instance removes them too; the journals install this hook in modDaten::InstanzBelege, and
// without it there are no receipts to remove.

#include <QString>

class BelegeHook {
public:
    virtual ~BelegeHook() = default;
    // The income and the expense receipts of the instance (its key, e.g. "Betrieb|2").
    virtual void BelegeEinLoeschen(const QString& instanceKey) = 0;
    virtual void BelegeAusLoeschen(const QString& instanceKey) = 0;
};
