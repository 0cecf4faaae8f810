/*
 * Carries out one package download and shows its progress. The text goes into the tooltip of a
 * tray icon when the desktop has a tray, otherwise into the main window's status bar, and every
 * text is also emitted as TooltipGeaendert. Download wires a clDownload's state and progress
 * signals to the handlers, expects the package's size and SHA-256, and on success writes the
 * definitions and the signature beside the package. It then offers to install, which closes the
 * main window. Any failure removes the package and reports the error; the tray icon or status text
 * is removed on every path.
 */
#include "frmDownload.h"

#include "Definitionen.h"
#include "Prompt.h"
#include "VbError.h"
#include "clDownload.h"
#include "modHandleError.h"
#include "modMandant.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSaveFile>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include <cmath>

namespace {

QMainWindow* Hauptfenster()
{
    // The main window is found by its object name among the top-level widgets; nullptr when none
    // carries it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmApplication"))
            return qobject_cast<QMainWindow*>(w);
    return nullptr;
}

bool Schreiben(const QString& pfad, const QByteArray& daten)
{
    QSaveFile datei(pfad);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A short write
    // returns false before commit, leaving any existing file untouched.
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit();
}

}  // namespace

frmDownload::frmDownload() = default;

frmDownload::~frmDownload()
{
    Entfernen();
}

void frmDownload::Zeigen(const QString& text)
{
    tooltip_ = text;
    if (symbol_ != nullptr)
        symbol_->setToolTip(text);
    else if (QMainWindow* haupt = Hauptfenster())
        haupt->statusBar()->showMessage(text);
    Q_EMIT TooltipGeaendert(text);
}

void frmDownload::Entfernen()
{
    if (symbol_ != nullptr) {
        symbol_->hide();
        delete symbol_;
        symbol_ = nullptr;
        delete menue_;
        menue_ = nullptr;
    } else if (QMainWindow* haupt = Hauptfenster(); haupt != nullptr && !tooltip_.isEmpty()) {
        haupt->statusBar()->clearMessage();
    }
}

void frmDownload::objDl_Statechanged(int State)
{
    // Only state 1 is shown; every other state leaves the last text standing.
    if (State == 1)
        Zeigen(QStringLiteral("Verbinden zum Download-Server"));
}

void frmDownload::objDl_Progresschanged(double Progress, bool& Cancel)
{
    // A half goes to the even neighbour, as the percentage always read.
    Zeigen(QString::number(qint64(std::nearbyint(Progress))) + QStringLiteral(" % heruntergeladen"));
    // abbrechen_ is cleared at the start of each Download. Once set, every later progress report
    // asks the transfer to stop.
    if (abbrechen_)
        Cancel = true;
}

void frmDownload::Download(const modUpdate::DownloadAuftrag& auftrag)
{
    abbrechen_ = false;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        symbol_ = new QSystemTrayIcon(QApplication::windowIcon());
        menue_ = new QMenu();
        menue_->addAction(QStringLiteral("Download abbrechen"), this, [this] { Abbrechen(); });
        symbol_->setContextMenu(menue_);
        symbol_->show();
    }
    // An empty text starts the display; with no tray, Entfernen then leaves the status bar alone
    // until a real message has been shown.
    Zeigen(QString());
    // The package's folder is created first, since the transfer, the definitions and the signature
    // are all written into it.
    QDir().mkpath(QFileInfo(auftrag.ziel).absolutePath());
    bool ganz = false;
    try {
        clDownload objDl(auftrag.caDatei);
        objDl.Erwarte(auftrag.paket.groesse, auftrag.paket.sha256);
        connect(&objDl, &clDownload::StateChanged, this, &frmDownload::objDl_Statechanged);
        connect(&objDl, &clDownload::ProgressChanged, this, &frmDownload::objDl_Progresschanged);
        ganz = objDl.DownloadFile_2(auftrag.url, auftrag.ziel, 1024, QStringLiteral("Download"));
        // The definitions that vouch for the package wait beside it: the starter checks it again.
        const QString ordner = QFileInfo(auftrag.ziel).absolutePath();
        // The side files are written only after a complete package. If either write fails, a path
        // error is raised and handled below, like any transfer error.
        if (ganz && (!Schreiben(QDir(ordner).filePath(updater::DefinitionenName(auftrag.paket.name)), auftrag.definitionen) ||
                     !Schreiben(QDir(ordner).filePath(updater::SignaturName(auftrag.paket.name)), auftrag.signatur)))
            vb::Raise(vb::ErrPathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: ") + ordner);
    } catch (const vb::VbError& e) {
        // On any raised error the package file is deleted, so no partial or unvouched package is
        // left for installation.
        QFile::remove(auftrag.ziel);
        Entfernen();
        // An error without its own description is shown with the standard text for its number.
        const QString beschreibung = e.description().isEmpty() ? vb::ErrorText(e.number()) : e.description();
        modHandleError::ShowErrorMessage(clDownload::Quelle(), e.number(), QStringLiteral("Download"), beschreibung,
                                         QStringLiteral("Fehler beim Download des Updates"), QStringLiteral("frmDownload"));
        return;
    }
    Entfernen();
    if (!ganz) {
        vb::MsgBox(QStringLiteral("Fehler beim Download des Updates.\n\nBitte probieren Sie es später noch einmal."),
                   prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
        return;
    }
    if (vb::MsgBox(QStringLiteral("Ein neues Update steht zur Installation bereit. Möchten Sie dieses Update jetzt "
                                  "installieren?\n\nBitte beachten Sie, dass dazu der Pellinor automatisch beendet wird."),
                   prompt::vbYesNo | prompt::vbInformation, modMandant::ProgrammTitel()) != prompt::vbYes)
        return;
    // Installation is started only by closing the main window, and only after a yes.
    if (QMainWindow* haupt = Hauptfenster())
        haupt->close();
}

modUpdate::Pruefumgebung modUpdate::MitDownloadfenster(Pruefumgebung umgebung)
{
    // A download handler already present, such as a test's, is kept unchanged.
    if (!umgebung.herunterladen)
        umgebung.herunterladen = [](const DownloadAuftrag& auftrag) {
            // The window lives only for the call. Its destructor removes the tray icon once
            // Download returns.
            frmDownload fenster;
            fenster.Download(auftrag);
        };
    return umgebung;
}
