// The help under the mask and the help window of the main window.

#include "ControlArray.h"
#include "clHelp.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "VbError.h"
#include "modMain.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

QString HilfeOrdner()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("html"));
}

void Protokoll(const QString& wo, const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.") + wo + QStringLiteral(": ") + text);
}

}  // namespace

void frmApplication::HilfeEinrichten()
{
    // The help's context map is read when the first help is asked for, not at every start.
    modMain::Help().InitHelp(HilfeOrdner());
    strLastHelpPage_.clear();
    connect(this, &frmApplication::feldHilfe, this, [this](int nummer) { ShowFieldHelp(QString::number(nummer)); });
    connect(wbHelp(), &QTextBrowser::anchorClicked, this, &frmApplication::wbHelp_LinkGeklickt);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { Form_KeyDown(Qt::Key_F1, 0); });
}

void frmApplication::ShowFieldHelp(const QString& nummer)
{
    QString seite = modMain::Help().Karte().GetHelpFile(nummer);
    const qsizetype raute = seite.indexOf(QLatin1Char('#'));
    if (raute >= 0)
        seite = seite.left(raute);
    if (seite.isEmpty() || seite == strLastHelpPage_)
        return;
    const QString pfad = QDir(HilfeOrdner()).filePath(seite);
    // A page the folder lacks leaves the pane empty; it counts as shown, so it is logged once.
    if (QFileInfo(pfad).isFile()) {
        wbHelp()->setSource(QUrl::fromLocalFile(pfad));
    } else {
        wbHelp()->clear();
        Protokoll(QStringLiteral("ShowFieldHelp"), QStringLiteral("help page missing: ") + pfad);
    }
    strLastHelpPage_ = seite;
}

void frmApplication::wbHelp_LinkGeklickt(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Links are relative to the shown page, which lies in the help folder. No file is written
    // for a target the folder lacks: the help window shows that topic instead.
    const QUrl ziel = url.isRelative() ? wbHelp()->source().resolved(url) : url;
    const QString pfad = ziel.toLocalFile();
    const QFileInfo info(pfad);
    if (!pfad.isEmpty() && info.isFile() && QDir(HilfeOrdner()).absolutePath() == info.absoluteDir().absolutePath()) {
        wbHelp()->setSource(ziel);
        return;
    }
    const QString id = modMain::Help().Karte().GetHelpID(QFileInfo(ziel.path()).fileName());
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, id.isEmpty() ? clHelp::kErlaeuterungen : id.toInt());
}

void frmApplication::Form_KeyDown(int KeyCode, int /*Shift*/)
{
    if (KeyCode != Qt::Key_F1)
        return;
    QWidget* fokus = QApplication::focusWidget();
    if (fokus == nullptr)
        return;
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, maskui::HelpContextID(fokus));
}

void frmApplication::Mnu_HilfeProgramm_Click()
{
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, 99000);
}

void frmApplication::Mnu_HilfeSteuerrechtliche_Click()
{
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, clHelp::kErlaeuterungen);
}
