#include "Start.h"

#include "Einstellungen.h"
#include "FOnlineLohnzettel.h"
#include "Fehlerfenster.h"
#include "Instanzsperre.h"
#include "Laendereinstellungen.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskBuilderHilfen.h"
#include "MaskDatabase.h"
#include "MaskLoader.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "Nachbarn.h"
#include "QtPrompt.h"
#include "Settings.h"
#include "StartUp.h"
#include "ZuletztGeoeffnet.h"
#include "frmApplication.h"
#include "frmDownload.h"
#include "frmError.h"
#include "frmL1XMLStnrFenster.h"
#include "frmXMLokFenster.h"
#include "frmLaendereinstellungen.h"
#include "frmStartL.h"
#include "frmStartWizard.h"
#include "frmWebService.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"
#include "modFenster.h"
#include "modMaskeFenster.h"
#include "Updatepruefung.h"
#include "modXML.h"

#include <QWindow>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QLockFile>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace modMain {

QWidget* MainForm = nullptr;

namespace {

const QString kMain = QStringLiteral("modMain.Main");
const QString kStart = QStringLiteral("modMain.StartFormLoad");

QString Titel()
{
    return frmApplication::ProgramTitle(2014);
}

// Lets the event loop run for at least `dauer` (the splash paints, nothing spins). Precise
// timers: Qt lets a coarse one, its choice for a while this long, end up to 5 % early or late,
// so the splash stood 2.4 to 2.6 seconds. And the system lets a wait for events end late by a
// thousandth of its length (2.5 ms of the splash's while), so a wait ends that much before its
// end and the rest is waited for on its own.
void Warten(std::chrono::nanoseconds dauer)
{
    const QDeadlineTimer ende(dauer, Qt::PreciseTimer);
    for (auto rest = ende.remainingTimeAsDuration(); rest.count() > 0; rest = ende.remainingTimeAsDuration()) {
        QEventLoop schleife;
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(rest - rest / 500), Qt::PreciseTimer,
                           &schleife, &QEventLoop::quit);
        schleife.exec();
    }
}

void KnotenZeigen(frmApplication& window, const QString& key)
{
    const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
    if (index.isValid())
        window.trvTree()->setCurrentIndex(index);
    window.trvTree_NodeClick(key);
}

}  // namespace

std::unique_ptr<QLockFile> InstanzSperre()
{
    // The update starter waits on the same lock (src/updater/Instanzsperre.h).
    auto sperre = std::make_unique<QLockFile>(updater::InstanzSperrePfad(QCoreApplication::applicationName()));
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

namespace {

// The client file the start reopens: the last one of the settings, while its file is there.
QString LetzterMandant()
{
    const QString pfad = vb::GetSetting(kAppName, kSettingsSection, QStringLiteral("MandantZuleztOpen"));
    return !pfad.isEmpty() && FileExists(pfad) ? pfad : QString();
}

}  // namespace

void ReopenLastClient()
{
    const QString pfad = LetzterMandant();
    if (!pfad.isEmpty())
        modMandant::Mandant_Oeffnen(pfad);
}

void SplashZeigen(frmStartL& frm)
{
    frm.setWindowTitle(Titel());
    frm.show();
    // The user sees the splash before the start reads anything.
    frm.BisGezeichnet();
}

bool StartFormLoad(frmStartL& frm, frmApplication& window, std::chrono::milliseconds mindestens,
                   const std::function<void()>& bereit)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SplashZeigen(frm);
    MainForm = &window;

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
    if (!GetDataFromMDB()) {
        // The masks are the program: without them it ends, after the loader's message.
        QApplication::restoreOverrideCursor();
        frm.close();
        return false;
    }
    // The two fixed client files are never offered.
    for (const char* name : {"Mnu_Mandant1", "Mnu_Mandant2"})
        if (QAction* a = window.Aktion(QString::fromLatin1(name)))
            a->setVisible(false);
    maskui::Schritt(kStart, QString(), [] { RegelnStartzustand(); });
    // The client of the start is the empty one: the initial values the masks stored are not the
    // user's changes, and File/Open must not ask to save them.
    modMandant::intern::AlsUnveraendertMarkieren();
    modFenster::PlatzWiederherstellen(window);
    // A start that opens no client and asks nothing shows the start page from the window's first
    // paint on, rather than an empty window that turns into it.
    const bool startseiteZuerst = !modDaten::Optionen.Startbildschirm && LetzterMandant().isEmpty();
    if (startseiteZuerst)
        maskui::Schritt(kStart, QString(), [&window] { KnotenZeigen(window, QStringLiteral("Start")); });
    QCoreApplication::processEvents();
    if (bereit)
        bereit();
    // The splash stays at least its while: the monotonic clock knows no midnight.
    Warten(mindestens - frm.Gezeigt());

    QApplication::restoreOverrideCursor();
    window.show();
    frm.close();
    // The start goes on once the window is on screen (and so painted). The start screen opens
    // centred over the main window, and where that is, only the window manager knows once it has
    // shown the window: on a first start, with no place saved, the screen was centred over where
    // the window had not yet been put. The automatic update check comes after the start: the user
    // sees the window before any request goes out.
    if (QWindow* handle = window.windowHandle(); handle != nullptr) {
        QElapsedTimer sichtbar;
        sichtbar.start();
        while (!handle->isExposed() && sichtbar.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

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
    if (modDaten::MandantDatei.isEmpty() && !startseiteZuerst)
        maskui::Schritt(kStart, QString(), [&window] { KnotenZeigen(window, QStringLiteral("Start")); });

    if (vb::GetSetting(kAppName, kSettingsSection, QStringLiteral("Assistent")) == QLatin1String("1"))
        maskui::Schritt(kStart, QString(), [&window] { window.Mnu_Assistent_Click(); });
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
    // The masks are read on a thread of their own while the splash paints and the main window is
    // built; loading them (GetDataFromMDB) takes what was read.
    const MaskLoader::Vorauslesen masken(MaskDatabase::Path());
    // The splash shows before the main window is built: building the window is start work like
    // loading the masks, done while the splash is on screen.
    auto splash = std::make_unique<frmStartL>();
    SplashZeigen(*splash);
    frmApplication window;
    window.setWindowTitle(Titel());
    prompts.SetParent(&window);
    const bool gestartet = StartFormLoad(*splash, window, weise.splash, weise.bereit);
    splash.reset();
    if (!gestartet)
        return 1;
    if (weise.gezeigt)
        weise.gezeigt();
    // The automatic check once the main window shows, so that the start never waits for a server.
    QTimer::singleShot(0, &window, [umgebung = weise.update] {
        maskui::Schritt(kMain, QString(), [&umgebung] { modUpdate::RunUpdateCheck(false, modUpdate::MitDownloadfenster(umgebung)); });
    });
    int rc = 0;
    if (weise.ereignisschleife) {
        rc = QApplication::exec();
    } else {
        QCoreApplication::processEvents();
    }
    // The client's lock goes first (a run without the event loop never unloads its window), then,
    // as Main returns, the single-instance lock.
    modMandant::Freigeben();
    MainForm = nullptr;
    return rc;
}

int Programm(int& argc, char** argv, const StartWeise& weise)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    InstallGermanTranslations();

    QtPrompt prompts;
    prompt::Install(&prompts);
    // The whole-client check shows its messages in a window of its own for each run.
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
    // A file written despite the findings opens with the desktop's program for it.
    modXML::SetzeOeffner([](const QString& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); });
    // Every XML export ends in the done dialog, which sends through the web-service upload; the
    // L1 export asks for the tax number in its own window.
    frmXMLok::FensterInstallieren(&frmWebService::Execute);
    frmL1XMLStnr::FensterInstallieren();
    // The employer's "Import Lohnzettel" fetches the year's wage slips from the portal's pages.
    portalfenster::FOnlineLohnzettel lohnzettel;
    modImport::SetLohnzettelAbruf(&lohnzettel);

    const int rc = Main(prompts, weise);
    modImport::SetLohnzettelAbruf(nullptr);
    prompts.SetParent(nullptr);
    prompt::Install(nullptr);
    return rc;
}

}  // namespace modMain
