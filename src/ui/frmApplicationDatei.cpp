// The File menu of the main window and what the client commands ask of the window. The slots
// are one-liners over modMandant, which does the work without any widget.

#include "MaskTree.h"
#include "MaskData.h"
#include "ZuletztGeoeffnet.h"
#include "frmApplication.h"
#include "modMandant.h"
#include "modMaskeFenster.h"
#include "MaskBereich.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTreeView>

namespace {
// The recent files (the window's member of the same name shows them).
using Liste = ::ZuletztGeoeffnet;
}  // namespace

// Builds the File menu. It ends by filling the recent-file entries and registering this window as
// the view of modMandant, so the client commands can reach the window from then on.
// ZuletztGeoeffnet dereferences mnuStrichDatei3_ and every mnuFile1_ entry, so it needs this
// method to have run first.
void frmApplication::DateiMenue()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Menue_Datei"));
    // The generic slot parameter lets both the frmApplication slots and QWidget::close pass
    // through the same helper. An empty key sequence leaves the entry without a shortcut.
    const auto eintrag = [&](const char* name, const QString& text, const QKeySequence& taste, auto slot) {
        QAction* a = datei->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        if (!taste.isEmpty())
            a->setShortcut(taste);
        return a;
    };
    // The fixed client slots are not offered: nothing creates their files.
    eintrag("Mnu_Mandant1", QStringLiteral("Mandant &1"), {}, &frmApplication::Mnu_Mandant1_Click)->setVisible(false);
    eintrag("Mnu_Mandant2", QStringLiteral("Mandant &2"), {}, &frmApplication::Mnu_Mandant2_Click)->setVisible(false);
    mnuNeu_ = eintrag("Mnu_Neu", QStringLiteral("&Neu"), QKeySequence(QStringLiteral("Ctrl+N")), &frmApplication::Mnu_Neu_Click);
    mnuLaden_ = eintrag("Mnu_Laden", QStringLiteral("&Laden"), QKeySequence(QStringLiteral("Ctrl+L")),
                        &frmApplication::Mnu_Laden_Click);
    mnuSpeichern_ = eintrag("Mnu_Speichern", QStringLiteral("&Speichern"), QKeySequence(QStringLiteral("Ctrl+S")),
                            &frmApplication::Mnu_Speichern_Click);
    mnuSpeichernUnter_ = eintrag("Mnu_SpeichernUnter", QStringLiteral("Speichern &unter"),
                                 QKeySequence(QStringLiteral("Ctrl+U")), &frmApplication::Mnu_SpeichernUnter_Click);
    datei->addSeparator()->setObjectName(QStringLiteral("Mnu_Strich_Datei_1"));
    datei->addSeparator()->setObjectName(QStringLiteral("Mnu_Strich_Datei_2"));
    // Beenden goes through close(), so it meets the same save question in closeEvent as closing
    // the window.
    eintrag("Mnu_Beenden", QStringLiteral("&Beenden"), {}, &QWidget::close);
    mnuStrichDatei3_ = datei->addSeparator();
    mnuStrichDatei3_->setObjectName(QStringLiteral("Mnu_Strich_Datei_3"));
    // The third separator stays hidden until there is at least one recent path; ZuletztGeoeffnet
    // switches it.
    mnuStrichDatei3_->setVisible(false);
    // The entries fill places 1..kMax of a nine-place array whose place 0 stays empty, so kMax
    // must not exceed 8.
    for (int i = 1; i <= Liste::kMax; ++i) {
        // i is captured by value, so each entry passes its own number to Mnu_File_1_Click.
        QAction* a = datei->addAction(QStringLiteral("&%1").arg(i), this, [this, i] { Mnu_File_1_Click(i); });
        a->setObjectName(QStringLiteral("Mnu_File_1_%1").arg(i));
        a->setVisible(false);
        mnuFile1_[static_cast<std::size_t>(i)] = a;
    }
    // The entries are filled from the program's stored list before the menu is first shown.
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
    // When Speicherfrage returns false, ignoring the event keeps the window open and nothing is
    // freed. modMandant::Freigeben runs only when closing goes ahead.
    if (!modMandant::Speicherfrage()) {
        event->ignore();
        return;
    }
    modMandant::Freigeben();
    event->accept();
}

bool frmApplication::EingabeAbschliessen()
{
    // Moving the focus out of the mask lets its control validate and store; a control that
    // refuses its value keeps the focus.
    QWidget* fokus = QApplication::focusWidget();
    // With no focus, or with the focus outside the mask area, there is no pending input, so the
    // method reports success.
    if (fokus == nullptr || !Bereich()->isAncestorOf(fokus))
        return true;
    trvTree_->setFocus(Qt::OtherFocusReason);
    // The result is false only when the old control still holds the focus after the move to the
    // tree.
    return !fokus->hasFocus();
}

void frmApplication::MaskenbereichZeigen(bool sichtbar)
{
    Bereich()->setVisible(sichtbar);
    // Showing the area applies the model's expansion state to the tree view again.
    if (sichtbar)
        BaumAufklappen();
}

void frmApplication::MaskenPicLeeren()
{
    modMaske::MaskenPicLeeren();
    // AktKnotenKey is cleared so that no node counts as the current one after the area is emptied.
    modDaten::AktKnotenKey.clear();
}

void frmApplication::MaskeAnzeigen(const QString& key)
{
    const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
    // A key the model does not know leaves the tree and the mask area unchanged.
    if (!index.isValid())
        return;
    // Selecting the node runs the mask switch; a node that is current already is switched to.
    if (trvTree_->currentIndex() == index)
        trvTree_NodeClick(key);
    else
        trvTree_->setCurrentIndex(index);
}

void frmApplication::Statusleiste()
{
    modMaske::AktualisiereStatusleiste(false);
}

// Left empty: the client commands need nothing hidden here.
void frmApplication::StartseiteVerbergen() {}

void frmApplication::Titel(const QString& text)
{
    setWindowTitle(text);
}

void frmApplication::ZuletztGeoeffnet(const QStringList& pfade)
{
    // Example with two paths: the separator shows, entries 1 and 2 show with their Liste::Caption
    // text, and entries 3..8 are hidden and reset to "&3".."&8".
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
    // Each key of the model sets the view's expansion of that node to the model's own flag.
    for (const QString& key : baum.Keys())
        trvTree_->setExpanded(baum.IndexOf(key), baum.Expanded(key));
}
