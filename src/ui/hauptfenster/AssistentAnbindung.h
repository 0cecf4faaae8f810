#pragma once
// The main window as the wizard's target: the instances it writes into come from the window's
// own Add procedures, and the summary's links select through the window's tree.

#include "AssistentZiel.h"

class frmApplication;

class AssistentAnbindung : public assistent::AssistentZiel {
public:
    explicit AssistentAnbindung(frmApplication& fenster) : fenster_(fenster) {}

    void AddKind(int iAnzahl, int iBeihilfe, int iAlimente, bool blnBeihilfeKFreib, bool blnAlimKFreib,
                 bool alimenteKinderfreibetrag) override;
    QString AddLohnzettel() override;
    QString AddWerbekosten(const QString& strWK) override;
    QString AddAbschreibung() override;
    QString AddVersicherung(bool blnPrivat, const QString& strVers) override;
    QString AddWohnraum(bool blnEigen) override;
    QString AddAussergBel() override;
    void KnotenZeigen(const QString& key) override;

private:
    frmApplication& fenster_;
};
