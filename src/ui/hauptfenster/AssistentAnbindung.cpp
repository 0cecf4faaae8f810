#include "AssistentAnbindung.h"

#include "frmApplication.h"
#include "frmAssistent.h"
#include "frmAssistentZf.h"
#include "modFenster.h"
#include "modMandant.h"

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

void frmApplication::Mnu_Assistent_Click()
{
    const QString titel = modMandant::ProgrammTitel();
    if (!assistentZiel_)
        assistentZiel_ = std::make_unique<AssistentAnbindung>(*this);
    {
        frmAssistent assistent(assistentZiel_.get(), titel);
        assistent.setWindowIcon(windowIcon());
        assistent.Laden();
        assistent.exec();
    }
    // However the wizard was closed: the personal data, and the summary beside the window.
    if (KnotenExists(QStringLiteral("PersDaten")))
        trvTree_NodeClick(QStringLiteral("PersDaten"));
    if (!zusammenfassung_) {
        auto* zf = new frmAssistentZf(assistentZiel_.get(), titel);
        zf->setWindowIcon(windowIcon());
        zusammenfassung_ = zf;
        // Beside the tree and the mask its links show, within the screen; where the screen is
        // too narrow for that, beside the mask's input boxes.
        modFenster::NebenOeffnen(*zf, *this, zf->width());
    }
    zusammenfassung_->show();
    zusammenfassung_->raise();
    zusammenfassung_->activateWindow();
    zusammenfassung_->setFocus(Qt::OtherFocusReason);
}

QWidget* frmApplication::AssistentZusammenfassung() const
{
    return zusammenfassung_.data();
}
