#include "Start.h"

#include "Einstellungen.h"
#include "Fehlerfenster.h"
#include "HeapVorrat.h"
#include "Laendereinstellungen.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskBuilderHilfen.h"
#include "MaskDatabase.h"
#include "MaskLoader.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "Nachbarn.h"
#include "ProgrammStil.h"
#include "QtPrompt.h"
#include "Settings.h"
#include "StartUp.h"
#include "ZuletztGeoeffnet.h"
#include "frmApplication.h"
#include "frmError.h"
#include "frmLaendereinstellungen.h"
#include "frmStartL.h"
#include "frmStartWizard.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"
#include "modFenster.h"
#include "modMaskeFenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>

namespace modMain {

QWidget* MainForm = nullptr;

namespace {

const QString kMain = QStringLiteral("modMain.Main");
const QString kStart = QStringLiteral("modMain.StartFormLoad");

QString Titel()
{
    return frmApplication::ProgramTitle(2014);
}

// Lets the event loop run for at least `dauer` (the splash paints, nothing spins).
void Warten(std::chrono::milliseconds dauer)
{
    if (dauer.count() <= 0)
        return;
    QEventLoop schleife;
    QTimer::singleShot(dauer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void KnotenZeigen(frmApplication& window, const QString& key)
{
    const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
    if (index.isValid())
        window.trvTree()->setCurrentIndex(index);
    window.trvTree_NodeClick(key);
}

// The end of the process once Main has returned. Everything the run keeps is kept by then: the
// settings are written when they change, the error log after each entry, the main window's unload
// has released the client and Main the single-instance lock. What is left is memory, and taking
// Qt, the windows and the program's objects apart one by one cost several ms at every exit, which
// the system does at once. The client's lock is given up here once more (a run that never unloads
// its window still holds it) and the standard streams are flushed. While the clipboard holds what
// the user copied from the program, Qt's teardown still runs: it hands the clipboard over to the
// desktop's clipboard manager, so that the copy outlives the program.
void Beenden(int rc)
{
    if (const QClipboard* ablage = QGuiApplication::clipboard(); ablage && ablage->ownsClipboard())
        return;
    modMandant::Freigeben();
    std::fflush(nullptr);
    std::_Exit(rc);
}

}  // namespace

std::unique_ptr<QLockFile> InstanzSperre()
{
    // The lock lies in the user's runtime folder, a memory file system on a Linux desktop that
    // empties at logout: QLockFile flushes each lock it writes to disk, which held the start up
    // for 40-80 ms on a busy disk in the data folder. Without a runtime folder, the data folder.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    else
        ordner = QDir(ordner).filePath(QCoreApplication::applicationName());
    QDir().mkpath(ordner);
    auto sperre = std::make_unique<QLockFile>(QDir(ordner).filePath(QStringLiteral("Pelnor.lock")));
    // Only a living process holds the lock; the lock of a run that crashed is taken over.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0))
        return nullptr;
    return sperre;
}

bool Laenderpruefung()
{
    const bool programm = RegionalwertePruefen(ProgrammRegionalwerte());
    const bool qt = RegionalwertePruefen(QtRegionalwerte());
    if (programm && qt)
        return true;
    frmLaendereinstellungen dialog;
    return dialog.Execute();
}

void ReopenLastClient()
{
    const QString pfad = vb::GetSetting(kAppName, kSettingsSection, QStringLiteral("MandantZuleztOpen"));
    if (!pfad.isEmpty() && FileExists(pfad))
        modMandant::Mandant_Oeffnen(pfad);
}

bool StartFormLoad(frmStartL& frm, frmApplication& window, std::chrono::milliseconds mindestens)
{
    MaskLoader::Vorlauf vorlauf(MaskDatabase::Path());
    return StartFormLoad(frm, window, vorlauf, mindestens);
}

bool StartFormLoad(frmStartL& frm, frmApplication& window, MaskLoader::Vorlauf& vorlauf,
                   std::chrono::milliseconds mindestens)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frm.setWindowTitle(Titel());
    MainForm = &window;
    frm.show();
    QElapsedTimer uhr;
    uhr.start();
    QCoreApplication::processEvents();
    // The splash stays at least its while: the monotonic clock knows no midnight.
    Warten(mindestens - std::chrono::milliseconds(uhr.elapsed()));

    maskui::Schritt(kStart, QString(), [] {
        CreateGlobalObjects();
        RegelnAnschliessen();
    });
    maskui::Schritt(kStart, QString(), [] { modMaske::AktMaskeInit(); });
    maskui::Schritt(kStart, QString(), [&window] {
        LoadSettings();
        window.EinstellungenAnzeigen();
        window.ZuletztGeoeffnet(ZuletztGeoeffnet::Programm().Pfade());
    });
    if (!GetDataFromMDB(vorlauf)) {
        // The masks are the program: without them it ends, after the loader's message.
        QApplication::restoreOverrideCursor();
        frm.close();
        return false;
    }
    // The two fixed client files are never offered.
    for (const char* name : {"Mnu_Mandant1", "Mnu_Mandant2"})
        if (QAction* a = window.Aktion(QString::fromLatin1(name)))
            a->setVisible(false);
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
    modFenster::PlatzWiederherstellen(window);
    window.show();
    maskui::Schritt(kStart, QString(), [] { RegelnStartzustand(); });
    // The client of the start is the empty one: the initial values the masks stored are not the
    // user's changes, and File/Open must not ask to save them.
    modMandant::intern::AlsUnveraendertMarkieren();
    frm.close();

    if (modDaten::Optionen.Startbildschirm) {
        int antwort = frmStartWizard::Geschlossen;
        maskui::Schritt(kStart, QString(), [&antwort, &window] {
            frmStartWizard start(&window);
            antwort = start.Execute();
        });
        switch (antwort) {
        case frmStartWizard::Geschlossen:
        case frmStartWizard::Fortsetzen: maskui::Schritt(kStart, QString(), [] { ReopenLastClient(); }); break;
        case frmStartWizard::Neu: break;
        case frmStartWizard::Oeffnen: maskui::Schritt(kStart, QString(), [&window] { window.Mnu_Laden_Click(); }); break;
        default: break;
        }
    } else {
        maskui::Schritt(kStart, QString(), [] { ReopenLastClient(); });
    }
    // Without a client the window begins at the start page.
    if (modDaten::MandantDatei.isEmpty())
        maskui::Schritt(kStart, QString(), [&window] { KnotenZeigen(window, QStringLiteral("Start")); });

    if (vb::GetSetting(kAppName, kSettingsSection, QStringLiteral("Assistent")) == QLatin1String("1"))
        maskui::Schritt(kStart, QString(), [&window] { Nachbarn::Assistent(window); });
    return true;
}

int Main(QtPrompt& prompts, const StartWeise& weise)
{
    const std::unique_ptr<QLockFile> sperre = InstanzSperre();
    if (!sperre) {
        vb::MsgBox(Titel() + QStringLiteral(" wird bereits ausgeführt!"), prompt::vbOKOnly, Titel());
        return 0;
    }
    // The error log comes first, before anything else can log.
    modDaten::ErrorLog.SetFolder(ProgramFolder());
    modDaten::ErrorLog.read();

    // Amounts and dates in Qt's widgets follow the program's Austrian format too.
    QtLocaleSetzen();
    bool weiter = true;
    maskui::Schritt(kMain, QString(), [&weiter] { weiter = Laenderpruefung(); });
    if (!weiter)
        return 0;

    maskui::Schritt(kMain, QString(), [] { CreateProgramObjects(); });
    // The mask database is read while the window is built and the splash waits; its masks are
    // taken at their place in the start sequence.
    MaskLoader::Vorlauf vorlauf(MaskDatabase::Path());
    frmApplication window;
    window.setWindowTitle(Titel());
    prompts.SetParent(&window);
    bool gestartet = false;
    {
        frmStartL splash;
        gestartet = StartFormLoad(splash, window, vorlauf, weise.splash);
    }
    if (!gestartet)
        return 1;
    maskui::Schritt(kMain, QString(), [] { Nachbarn::RunUpdateCheck(false); });
    int rc = 0;
    if (weise.ereignisschleife) {
        rc = QApplication::exec();
    } else {
        QCoreApplication::processEvents();
    }
    MainForm = nullptr;
    return rc;
}

int Programm(int& argc, char** argv, const StartWeise& weise)
{
    // Before Qt starts a thread of its own. The start writes about 10 MB into the main heap.
    heapvorrat::ProgrammHeapEinrichten();
    const heapvorrat::Vorrat heap(heapvorrat::kProgrammVorrat);
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgrammStil);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    InstallGermanTranslations();

    QtPrompt prompts;
    prompt::Install(&prompts);
    // The whole-client check shows its messages in a window of its own for each run.
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });

    const int rc = Main(prompts, weise);
    prompts.SetParent(nullptr);
    prompt::Install(nullptr);
    Beenden(rc);
    return rc;
}

}  // namespace modMain
