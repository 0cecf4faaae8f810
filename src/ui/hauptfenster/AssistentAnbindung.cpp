#include "AssistentAnbindung.h"

#include "frmApplication.h"

void AssistentAnbindung::AddKind(int iAnzahl, int iBeihilfe, int iAlimente, bool blnBeihilfeKFreib, bool blnAlimKFreib,
                                 bool alimenteKinderfreibetrag)
{
    fenster_.AddKind(iAnzahl, iBeihilfe, iAlimente, blnBeihilfeKFreib, blnAlimKFreib, alimenteKinderfreibetrag);
}

QString AssistentAnbindung::AddLohnzettel()
{
    return fenster_.AddLohnzettel();
}

QString AssistentAnbindung::AddWerbekosten(const QString& strWK)
{
    return fenster_.AddWerbekosten(strWK);
}

QString AssistentAnbindung::AddAbschreibung()
{
    return fenster_.AddAbschreibung();
}

QString AssistentAnbindung::AddVersicherung(bool blnPrivat, const QString& strVers)
{
    return fenster_.AddVersicherung(blnPrivat, strVers);
}

QString AssistentAnbindung::AddWohnraum(bool blnEigen)
{
    return fenster_.AddWohnraum(blnEigen);
}

QString AssistentAnbindung::AddAussergBel()
{
    return fenster_.AddAussergBel();
}

void AssistentAnbindung::KnotenZeigen(const QString& key)
{
    // A link to a mask that is gone leaves the shown mask alone.
    if (fenster_.KnotenExists(key))
        fenster_.trvTree_NodeClick(key);
}
