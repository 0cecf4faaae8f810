// Adding and deleting instances of repeatable masks (a child, an employer, a business) with the
// buttons "Hinzufügen" and "Löschen" of the mask area. The masks model makes and removes the
// records, values and nodes; the window keeps the tree's selection and the shown mask in step.
// Instance numbers are never closed up: a new instance takes the highest number plus one.

#include "FamilienLocks.h"
#include "InstanceAdd.h"
#include "InstanceRemoval.h"
#include "MaskBereich.h"
#include "MaskBuilderHilfen.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMaskeFenster.h"
#include "Prompt.h"

#include <QLineEdit>
#include <QTreeView>

using namespace maskui;

void frmApplication::cmd_Hinzufuegen_Click()
{
    // The name in the log line is the one the program always wrote.
    const QString wo = QStringLiteral("frmApplication.cmd_Hinzufeugen_Click");
    MaskTree& baum = modDaten::MaskenBaum();
    MaskPic* pic = Pic();
    pic->hide();
    const QString gewaehlt = baum.SelectedKey();
    QString neu;
    try {
        // The masks model marks the client as changed once the instance is made; an instance
        // beyond the mask's limit is refused with its message and changes nothing.
        neu = modMaske::InstanzHinzufuegen(gewaehlt);
    } catch (const vb::VbError& e) {
        if (e.number() == masks::ErrMultipleMax)
            vb::MsgBox(e.description(), prompt::vbOKOnly | prompt::vbExclamation);
        else
            LogFehler(wo, e, QString());
    }
    if (!neu.isEmpty() && !baum.Exists(gewaehlt)) {
        // The template's node became the first instance where it stands: its mask is bound to
        // the new record, whose rows carry the instance's keys, and the shown mask's index
        // follows that record so that the field handlers find their rows there.
        modDaten::Beschaeftigt = true;
        Schritt(wo, QString(), [] { modMaske::MaskenPicLeeren(); });
        auto& akt = modDaten::AktMaske;
        akt.Index = static_cast<std::int16_t>(modMaske::ErmittleBKArrInd(neu));
        akt.Name = neu;
        modDaten::AktKnotenKey = neu;
        KnotenWaehlen(neu);
        modMaske::MaskeAufbauen(neu);
        Schritt(wo, QString(), [] { modMaske::SetzeAktivSichtbarAktMaskenFelder(true); });
        Schritt(wo, QString(), [] { modMaske::AktulisiereWertFormelFelder(); });
        modDaten::Beschaeftigt = false;
    } else if (!neu.isEmpty()) {
        KnotenWaehlen(neu);
        trvTree_NodeClick(neu);
    }
    pic->show();
    pic->PasseGroesseAn();
    FocusSetFocus();
    bereich_->cmd_Loeschen->setEnabled(true);
}

void frmApplication::LoescheAlleDatenZuMaske(const QString& v_strMaskkey)
{
    modMaske::LoescheAlleDatenZuMaske(v_strMaskkey);
}

void frmApplication::cmd_Loeschen_Click()
{
    const QString wo = QStringLiteral("frmApplication.cmd_Loeschen_Click");
    MaskTree& baum = modDaten::MaskenBaum();
    const QString key = baum.SelectedKey();
    if (key.isEmpty())
        return;
    MaskPic* pic = Pic();
    modDaten::Beschaeftigt = true;
    modDaten::AktMaske.Name.clear();
    pic->hide();
    modDaten::SetzeDatenGeaendert(true);

    // The neighbours that are instances of the same mask; the next one is shown first.
    const QString maske = modMaske::KeyOhneSuffix(key, false);
    const QString eltern = baum.Parent(key);
    const QStringList geschwister = eltern.isEmpty() ? baum.TopLevelKeys() : baum.ChildKeys(eltern);
    const qsizetype i = geschwister.indexOf(key);
    const auto gleicheMaske = [&](qsizetype j) {
        return j >= 0 && j < geschwister.size() && modMaske::KeyOhneSuffix(geschwister[j], true) == maske;
    };
    QString nachbar;
    if (gleicheMaske(i + 1))
        nachbar = geschwister[i + 1];
    else if (gleicheMaske(i - 1))
        nachbar = geschwister[i - 1];

    Schritt(wo, QString(), [] { modMaske::MaskenPicLeeren(); });
    modDaten::AktKnotenKey.clear();

    if (!nachbar.isEmpty()) {
        modMaske::LoescheAlleDatenZuMaske(key);
        KnotenWaehlen(nachbar);
        trvTree_NodeClick(nachbar);
        trvTree_->setFocus(Qt::OtherFocusReason);
    } else {
        // The only instance at its place: its node stays and becomes the template again
        // ('Kind|1' → 'Kind', 'X|2|1' → 'X|2|'). It takes the template's key before the
        // instance goes, so that the removal of the instance's nodes leaves it standing.
        QString vorlage = modMaske::KeyOhneLastSuffix(key);
        if (vorlage.contains(QLatin1Char('|')))
            vorlage += QLatin1Char('|');
        bool umbenannt = false;
        Schritt(wo, QString(), [&] {
            baum.Rekey(key, vorlage);
            umbenannt = true;
        });
        modMaske::LoescheAlleDatenZuMaske(key);
        if (umbenannt) {
            const int definition = modMaske::ErmittleBKArrInd(modMaske::KeyOhneSuffix(vorlage, true));
            if (definition >= 0)
                baum.SetText(vorlage, modDaten::Maskentabelle()[definition].Caption);
            KnotenWaehlen(vorlage);
            trvTree_NodeClick(vorlage);
            for (QString kind = baum.Child(vorlage); !kind.isEmpty(); kind = baum.Child(vorlage))
                baum.Remove(kind);
        }
    }

    // The number of children and the spouse's data decide which fields of the personal data
    // are open.
    Schritt(wo, QString(), [] { modValidation::MehrkindzuschlagLock(); });
    Schritt(wo, QString(), [] { modValidation::EhepartnerLock(); });

    modDaten::Beschaeftigt = true;
    const int gezeigt = modDaten::AktMaske.Index;
    bool vorlageGezeigt = false;
    Schritt(wo, QString(), [&] { vorlageGezeigt = modMaske::IstMultipleVorlage(gezeigt); });
    if (vorlageGezeigt) {
        MaskPic& p = *pic;
        for (int e = 0; e <= p.ATextbox.UBound(); ++e)
            if (p.ATextbox.Exists(e))
                p.ATextbox[e]->clear();
    }
    pic->setVisible(modDaten::AktKnotenKey != QLatin1String("Start"));
    modDaten::Beschaeftigt = false;
}
