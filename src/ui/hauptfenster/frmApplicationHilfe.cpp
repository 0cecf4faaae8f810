// The help under the mask and the help window of the main window.

#include "ControlArray.h"
#include "clHelp.h"
#include "clsKontextHilfe.h"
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
    modMain::Help().InitHelp(HilfeOrdner());
    strLastHelpPage_.clear();
    LoadContextHelpMap();
    connect(this, &frmApplication::feldHilfe, this, [this](int nummer) { ShowFieldHelp(QString::number(nummer)); });
    connect(wbHelp(), &QTextBrowser::anchorClicked, this, &frmApplication::wbHelp_LinkGeklickt);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { Form_KeyDown(Qt::Key_F1, 0); });
}

void frmApplication::LoadContextHelpMap()
{
    modDaten::KontextHilfe = clsKontextHilfe();
    const QString pfad = QDir(HilfeOrdner()).filePath(QStringLiteral("whcshdata.htm"));
    std::int16_t nummer = 0;
    QString fehlertext;
    const QString text = QFileInfo(pfad).isFile() ? modMain::ReadWholeFile(pfad, nummer, fehlertext) : QString();
    // Every well-formed statement counts; what is not (a broken statement, stray text between
    // them, a missing file) costs one line in the log for the whole map.
    QStringList fehler;
    if (text.isEmpty())
        fehler << QStringLiteral("context map missing or empty: ") + pfad;
    // One statement ends with each ";": room for that many entries.
    modDaten::KontextHilfe.Reservieren(std::count(text.utf16(), text.utf16() + text.size(), u';'));
    qsizetype p = text.indexOf(u"SetCsh(0");
    if (p < 0 && !text.isEmpty())
        fehler << QStringLiteral("no statement SetCsh(0");
    while (p >= 0) {
        const qsizetype ende = text.indexOf(QLatin1Char(';'), p);
        const qsizetype naechste = text.indexOf(u"SetCsh(", p + 1);
        if (ende < 0 || (naechste >= 0 && naechste < ende)) {
            fehler << QStringLiteral("statement without \";\" at ") + QString::number(p);
            p = naechste;
            continue;
        }
        // Views of the text: the map has over a thousand statements and is read at every start.
        const QStringView statement = QStringView(text).sliced(p, ende - p + 1);
        try {
            modDaten::KontextHilfe.AddLine(statement);
        } catch (const vb::VbError&) {
            fehler << QStringLiteral("statement not understood: ") + statement.toString();
        }
        if (naechste >= 0 && !QStringView(text).sliced(ende + 1, naechste - ende - 1).trimmed().isEmpty())
            fehler << QStringLiteral("stray text after ") + statement.toString();
        p = naechste;
    }
    if (!fehler.isEmpty())
        Protokoll(QStringLiteral("LoadContextHelpMap"), fehler.join(QStringLiteral("; ")));
}

void frmApplication::ShowFieldHelp(const QString& nummer)
{
    QString seite = modDaten::KontextHilfe.GetHelpFile(nummer);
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
    const QString id = modDaten::KontextHilfe.GetHelpID(QFileInfo(ziel.path()).fileName());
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
