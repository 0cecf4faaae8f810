// The File menu of the main window and what the client commands ask of the window. The slots
// are one-liners over modMandant, which does the work without any widget.

#include "Beenden.h"
#include "MaskTree.h"
#include "UpdateDaten.h"
#include "ctrlMSIE.h"
#include "dlgUpdate.h"
#include "modDaten.h"
#include "modMain.h"
#include "MaskData.h"
#include "ZuletztGeoeffnet.h"
#include "frmApplication.h"
#include "modFenster.h"
#include "modMandant.h"
#include "modMaskeFenster.h"
#include "MaskBereich.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTextBrowser>
#include <QMenuBar>
#include <QTreeView>

namespace {
// The recent files (the window's member of the same name shows them).
using Liste = ::ZuletztGeoeffnet;
}  // namespace

void frmApplication::DateiMenue()
{
    // The items come from the command table; the window keeps the ones the client commands
    // update (the recent files) and its tests reach.
    mnuNeu_ = Aktion(QStringLiteral("Mnu_Neu"));
    mnuLaden_ = Aktion(QStringLiteral("Mnu_Laden"));
    mnuSpeichern_ = Aktion(QStringLiteral("Mnu_Speichern"));
    mnuSpeichernUnter_ = Aktion(QStringLiteral("Mnu_SpeichernUnter"));
    mnuStrichDatei3_ = Aktion(QStringLiteral("Mnu_Strich_Datei_3"));
    for (int i = 1; i <= Liste::kMax; ++i)
        mnuFile1_[static_cast<std::size_t>(i)] = Aktion(QStringLiteral("Mnu_File_1(%1)").arg(i));
    ZuletztGeoeffnet(Liste::Programm().Pfade());
    modMandant::SetAnsicht(this);
}

void frmApplication::Mnu_Neu_Click() { modMandant::Mnu_Neu_Click(); }
void frmApplication::Mnu_Laden_Click() { modMandant::Mnu_Laden_Click(); }
void frmApplication::Mnu_Speichern_Click() { modMandant::Mnu_Speichern_Click(); }
void frmApplication::Mnu_SpeichernUnter_Click() { modMandant::Mnu_SpeichernUnter_Click(); }
void frmApplication::Mnu_File_1_Click(int index) { modMandant::Mnu_File_1_Click(index); }
void frmApplication::Mnu_Mandant1_Click() { modMandant::Mnu_Mandant1_Click(); }
void frmApplication::Mnu_Mandant2_Click() { modMandant::Mnu_Mandant2_Click(); }

void frmApplication::closeEvent(QCloseEvent* event)
{
    if (!EingabeAbschliessen() || !modMandant::Speicherfrage()) {
        event->ignore();
        return;
    }
    modMandant::Freigeben();
    modFenster::PlatzSpeichern(*this);
    event->accept();
    UnloadForms();
    modUpdate::UpdateBeimBeenden(modMain::ProgramFolder());
}

void frmApplication::UnloadForms()
{
    // The program runs as long as one window of its own is open. The wizard's summary has no
    // owner, so it kept the process alive after the main window had closed, with links that
    // reached no window and the single-instance lock still held against the next start.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
}

void frmApplication::Mnu_Update_Click()
{
    dlgUpdate dialog;
    if (!dialog.Geladen()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mnu_Update_Click: 53 - ") +
                                    update::DateiFehltText(update::BtsPfad()));
        return;
    }
    dialog.exec();
}

void frmApplication::MaskenbereichZeigen(bool sichtbar)
{
    if (!sichtbar) {
        Bereich()->hide();
        return;
    }
    // The node shown decides: on "Start" the start page stands where the mask area would, and
    // the area's heading "Start" drawn over the page's toolbar was a leftover of a new client.
    BereicheZeigen(modDaten::AktKnotenKey);
    BaumAufklappen();
}

void frmApplication::MaskenPicLeeren()
{
    modMaske::MaskenPicLeeren();
    modDaten::AktKnotenKey.clear();
}

void frmApplication::MaskeAnzeigen(const QString& key)
{
    if (!KnotenExists(key))
        return;
    KnotenWaehlen(key);
    trvTree_NodeClick(key);
}

void frmApplication::Statusleiste()
{
    modMaske::AktualisiereStatusleiste(false);
}

void frmApplication::StartseiteVerbergen()
{
    ctrlMSIE1()->hide();
}

void frmApplication::Titel(const QString& text)
{
    setWindowTitle(text);
}

void frmApplication::ZuletztGeoeffnet(const QStringList& pfade)
{
    mnuStrichDatei3_->setVisible(!pfade.isEmpty());
    for (int i = 1; i <= Liste::kMax; ++i) {
        QAction* a = mnuFile1_[static_cast<std::size_t>(i)];
        const bool belegt = i <= pfade.size();
        a->setVisible(belegt);
        a->setText(belegt ? Liste::Caption(i, pfade[i - 1]) : QStringLiteral("&%1").arg(i));
    }
}

void frmApplication::BaumAufklappen()
{
    const MaskTree& baum = modDaten::MaskenBaum();
    for (const QString& key : baum.Keys())
        trvTree_->setExpanded(baum.IndexOf(key), baum.Expanded(key));
}
