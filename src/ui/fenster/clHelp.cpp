/*
 * Resolves a help request to one HTML page through the context-help map and shows it in a single
 * help window that is built on first use. RH_ShowHelp picks the page by command and falls back to
 * the contents topic kErlaeuterungen when the map has no page or the folder lacks the file. It
 * then navigates the window to that file, passing any "#anchor" on as the URL fragment. browser_
 * is a QPointer and the window deletes itself on close, so the next call after closing builds a
 * new window. Help() hands out one function-local instance.
 */
#include "clHelp.h"

#include "clsKontextHilfe.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

void clHelp::InitHelp(const QString& pstrHelpfolder)
{
    // When empty, RH_ShowHelp uses ProgramFolder()/html instead.
    mstrHelpFile = pstrHelpfolder;
}

QWidget* clHelp::Fenster() const
{
    return browser_ ? browser_->window() : nullptr;
}

bool clHelp::RH_ShowHelp(QWidget* hParent, int uCommand, int dwData)
{
    QString seite;
    switch (uCommand) {
    case HH_HELP_CONTEXT:
        // An empty result means the map has no page for this number.
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(dwData));
        if (seite.isEmpty())
            seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        break;
    case HH_DISPLAY_TOPIC:
    case HH_DISPLAY_TOC:  // the value of HELP_CONTEXT too, which only the old help engine knew
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        break;
    default:  // no index and no search in these pages
        return false;
    }
    const QString ordner = mstrHelpFile.isEmpty() ? modMain::ProgramFolder() + QStringLiteral("/html") : mstrHelpFile;
    // Drops the anchor: "seite.htm#abc" gives "seite.htm".
    const auto datei = [](const QString& s) { return s.section(QLatin1Char('#'), 0, 0); };
    const auto vorhanden = [&](const QString& s) {
        return !datei(s).isEmpty() && QFileInfo(QDir(ordner).filePath(datei(s))).isFile();
    };
    // A topic whose page the folder lacks shows the contents.
    if (!vorhanden(seite)) {
        // An empty name only means the map had nothing, so only a named but absent page is logged.
        if (!seite.isEmpty())
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clHelp.RH_ShowHelp: help page missing: ") + seite);
        seite = modDaten::KontextHilfe.GetHelpFile(QString::number(kErlaeuterungen));
        if (!vorhanden(seite))
            return false;
    }
    const qsizetype raute = seite.indexOf(QLatin1Char('#'));
    const QString pfad = QDir(ordner).filePath(datei(seite));
    if (!browser_) {
        // Owned by hParent's top-level window, or by no window when hParent is null.
        QWidget* besitzer = hParent != nullptr ? hParent->window() : nullptr;
        auto* fenster = new QWidget(besitzer, Qt::Window);
        fenster->setObjectName(QStringLiteral("frmHilfe"));
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setWindowTitle(modMandant::ProgrammTitel() + QStringLiteral(" - Hilfe"));
        fenster->resize(760, 600);
        auto* layout = new QVBoxLayout(fenster);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(fenster);
        browser_->setObjectName(QStringLiteral("HilfeBrowser"));
        // Pages link to each other; a web address opens in the desktop's browser.
        browser_->setOpenExternalLinks(true);
        layout->addWidget(browser_);
    }
    QUrl url = QUrl::fromLocalFile(pfad);
    if (raute >= 0)
        url.setFragment(seite.mid(raute + 1));
    // On later calls only this navigation runs, in the window that already exists.
    browser_->setSource(url);
    QWidget* fenster = browser_->window();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

namespace modMain {
clHelp& Help()
{
    static clHelp help;
    return help;
}
}  // namespace modMain
