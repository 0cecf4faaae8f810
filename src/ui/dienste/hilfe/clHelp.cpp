/*
 * Opens the program's help in one window that is built on first need and then reused. A help
 * number is turned into a page through the context-help map, while the index and the search page
 * are built as HTML from the help folder at each request. The search row's button and Enter key
 * search into the same browser. The window deletes itself on close, so the guarded pointers read
 * null and the next request builds it anew. The folder is the one InitHelp set, else the program
 * folder's html folder.
 */
#include "clHelp.h"

#include "HilfeSuche.h"
#include "clsKontextHilfe.h"
#include "modDaten.h"
#include "modFenster.h"
#include "modMain.h"
#include "modMandant.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The help is read at no less than this width (pixels), beside the work or, where the screen
// leaves less room, beside the mask's input boxes.
constexpr int kHilfeMindestBreite = 420;

}  // namespace

void clHelp::InitHelp(const QString& pstrHelpfolder)
{
    mstrHelpFile = pstrHelpfolder;
}

QWidget* clHelp::Fenster() const
{
    return browser_ ? browser_->window() : nullptr;
}

QTextBrowser* clHelp::Browser() const
{
    return browser_;
}

QLineEdit* clHelp::Suchfeld() const
{
    return suchfeld_;
}

QString clHelp::Ordner() const
{
    // An empty folder, also before InitHelp was called, means the default folder beside the
    // program.
    return mstrHelpFile.isEmpty() ? modMain::ProgramFolder() + QStringLiteral("/html") : mstrHelpFile;
}

QTextBrowser* clHelp::Browser(QWidget* hParent, bool suche)
{
    if (!browser_) {
        // The top-level window of hParent owns the help, so the help is not tied to a single child
        // widget.
        QWidget* besitzer = hParent != nullptr ? hParent->window() : nullptr;
        auto* fenster = new QWidget(besitzer, Qt::Window);
        fenster->setObjectName(QStringLiteral("frmHilfe"));
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setWindowTitle(modMandant::ProgrammTitel() + QStringLiteral(" - Hilfe"));
        fenster->resize(760, 600);
        auto* layout = new QVBoxLayout(fenster);
        layout->setContentsMargins(0, 0, 0, 0);
        suchzeile_ = new QWidget(fenster);
        auto* zeile = new QHBoxLayout(suchzeile_);
        zeile->setContentsMargins(6, 6, 6, 0);
        auto* beschriftung = new QLabel(QStringLiteral("Suchen &nach:"), suchzeile_);
        suchfeld_ = new QLineEdit(suchzeile_);
        suchfeld_->setObjectName(QStringLiteral("HilfeSuchtext"));
        beschriftung->setBuddy(suchfeld_);
        auto* knopf = new QPushButton(QStringLiteral("&Suchen"), suchzeile_);
        knopf->setObjectName(QStringLiteral("HilfeSuchen"));
        zeile->addWidget(beschriftung);
        zeile->addWidget(suchfeld_, 1);
        zeile->addWidget(knopf);
        layout->addWidget(suchzeile_);
        browser_ = new QTextBrowser(fenster);
        browser_->setObjectName(QStringLiteral("HilfeBrowser"));
        // Pages link to each other; a web address opens in the desktop's browser.
        browser_->setOpenExternalLinks(true);
        layout->addWidget(browser_);
        // Beside what the user works in, within the screen, however narrow the room beside it.
        if (besitzer != nullptr)
            modFenster::NebenOeffnen(*fenster, *besitzer, kHilfeMindestBreite);
        // Both connections take the help window as their context, so they end when the window
        // closes.
        const auto suchen = [this] { Suchen(suchfeld_->text()); };
        QObject::connect(knopf, &QPushButton::clicked, fenster, suchen);
        QObject::connect(suchfeld_, &QLineEdit::returnPressed, fenster, suchen);
    }
    // This runs on every call, so the search row shows only while the search page is asked for and
    // is hidden again on any other page.
    suchzeile_->setVisible(suche);
    QWidget* fenster = browser_->window();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    if (suche)
        suchfeld_->setFocus();
    return browser_;
}

void clHelp::Suchen(const QString& suchtext)
{
    if (!browser_)
        return;
    // The folder is read anew for each search, so a renewed folder is searched as it is now.
    browser_->setHtml(hilfesuche::TrefferSeite(Ordner(), suchtext, hilfesuche::Suchen(Ordner(), suchtext)));
}

bool clHelp::SeiteZeigen(QWidget* hParent, const QString& datei)
{
    const QString pfad = QDir(Ordner()).filePath(datei);
    // A missing page returns false before any window is made or shown.
    if (!QFileInfo(pfad).isFile())
        return false;
    Browser(hParent, false)->setSource(QUrl::fromLocalFile(pfad));
    return true;
}

bool clHelp::RH_ShowHelp(QWidget* hParent, int uCommand, int dwData)
{
    QString seite;
    switch (uCommand) {
    case HH_HELP_CONTEXT:
        // For example, dwData 1234 looks up the key "1234"; without an entry the contents topic is
        // taken instead.
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(dwData));
        if (seite.isEmpty())
            seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        break;
    case HH_DISPLAY_TOPIC:
    // HELP_CONTEXT is 1, the same value as HH_DISPLAY_TOC, so it falls into this case.
    case HH_DISPLAY_TOC:  // the value of HELP_CONTEXT too, which only the old help engine knew
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        break;
    case HH_DISPLAY_INDEX:
        Browser(hParent, false)->setHtml(hilfesuche::IndexSeite(Ordner()));
        return true;
    case HH_DISPLAY_SEARCH:
        Browser(hParent, true)->setHtml(hilfesuche::TrefferSeite(Ordner(), QString(), {}));
        return true;
    default:
        return false;
    }
    const QString ordner = Ordner();
    // Strips the anchor from a map entry: "seite.htm#teil" checks and opens the file "seite.htm".
    const auto datei = [](const QString& s) { return s.section(QLatin1Char('#'), 0, 0); };
    const auto vorhanden = [&](const QString& s) {
        return !datei(s).isEmpty() && QFileInfo(QDir(ordner).filePath(datei(s))).isFile();
    };
    // A topic whose page the folder lacks shows the contents.
    if (!vorhanden(seite)) {
        // An empty entry means the map knows no page, which is not logged; only a named file that
        // the folder lacks is logged.
        if (!seite.isEmpty())
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clHelp.RH_ShowHelp: help page missing: ") + seite);
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        if (!vorhanden(seite))
            return false;
    }
    // The anchor is set as the URL's fragment; passed inside the file path, the '#' would count as
    // part of the file name.
    const qsizetype raute = seite.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(ordner).filePath(datei(seite)));
    if (raute >= 0)
        url.setFragment(seite.mid(raute + 1));
    Browser(hParent, false)->setSource(url);
    return true;
}

namespace modVonPallik {

void ShowHelpOnHelp()
{
    // The wait cursor covers the page load, and processEvents lets the window paint before the
    // cursor is restored.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    modMain::Help().SeiteZeigen(QApplication::activeWindow(), QStringLiteral("hilfezurhilfe.htm"));
    QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
}

void ShowHelpSearch()
{
    modMain::Help().RH_ShowHelp(QApplication::activeWindow(), clHelp::HH_DISPLAY_SEARCH, 0);
}

}  // namespace modVonPallik

namespace modMain {
clHelp& Help()
{
    // The object is made on the first call and shared by every later caller.
    static clHelp help;
    return help;
}
}  // namespace modMain
