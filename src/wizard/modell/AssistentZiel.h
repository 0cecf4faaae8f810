#pragma once
// What the wizard needs of the main window: the instances it writes into, made as the user makes
// them (the mask's node shown, then the add button), and the tree node a summary link selects.
// The dependency rules and the mask switches run through here too, so that a test can record
// every call while the program's own services still run.

#include <QString>

namespace assistent {

class AssistentZiel {
public:
    virtual ~AssistentZiel() = default;

    // Children up to iAnzahl, the first iBeihilfe with the family-allowance flags, the next
    // iAlimente with the maintenance flags; alimenteKinderfreibetrag is the wizard's check box
    // for the child allowance of children with maintenance, as it stands.
    virtual void AddKind(int iAnzahl, int iBeihilfe, int iAlimente, bool blnBeihilfeKFreib, bool blnAlimKFreib,
                         bool alimenteKinderfreibetrag) = 0;
    // Each gives the suffix of the instance to write into ("|3"), "" when none could be made.
    virtual QString AddLohnzettel() = 0;
    virtual QString AddWerbekosten(const QString& strWK) = 0;
    virtual QString AddAbschreibung() = 0;
    virtual QString AddVersicherung(bool blnPrivat, const QString& strVers) = 0;
    // A new instance of the own-funds (true) or the loan mask at every call.
    virtual QString AddWohnraum(bool blnEigen) = 0;
    virtual QString AddAussergBel() = 0;

    // The program's dependency rules of one field key, and its mask switch.
    virtual void ValidateField(const QString& key);
    virtual void Maskensichtbarkeit(const QString& key, bool wert);

    // Selects the tree node of key and shows its mask; a key without a node selects nothing and
    // leaves the shown mask alone.
    virtual void KnotenZeigen(const QString& key) = 0;
};

}  // namespace assistent
