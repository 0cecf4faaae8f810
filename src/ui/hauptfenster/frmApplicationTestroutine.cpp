// The batch test of the computation: every client file of the program folder's BTest is opened
// and computed, and the PDF of its computation compared with the one stored beside it.

#include "Prompt.h"
#include "ScopeGuards.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "clsFrmBerechnung.h"
#include "clsKeys.h"
#include "frmApplication.h"
#include "modMain.h"
#include "modMandant.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

void frmApplication::Mnu_Testroutine_Click()
{
    clsWaitCursor wc;
    wc.Show();
    g_blnTestroutineError = false;
    const auto meldung = [](const QString& text) {
        clsNormalCursor nc;
        nc.Show();
        vb::MsgBox(text, prompt::vbOKOnly, ProgramTitle(2014));
    };

    const QString ordner = QDir(modMain::ProgramFolder()).filePath(QStringLiteral("BTest"));
    if (!QFileInfo(ordner).isDir()) {
        meldung(QStringLiteral("Das Verzeichnis BTest existiert nicht!"));
        return;
    }
    // In the order in which the folder lists its files. The hidden lock file beside an open
    // client file (".NAME.lock", the last case's client stays open) is the program's own.
    clsKeys pdfs;
    clsKeys mandanten;
    const QStringList dateien = QDir(ordner).entryList(QDir::Files | QDir::System, QDir::Unsorted);
    for (const QString& name : dateien) {
        const QString endung = name.right(4).toUpper();
        if (endung == QLatin1String(".PDF")) {
            pdfs.AddKeyToList(name);
        } else if (endung == QLatin1String(".QDR")) {
            mandanten.AddKeyToList(name);
        } else {
            meldung(QStringLiteral("unbekanntes Dateiformat von ") + name);
            return;
        }
    }
    if (mandanten.Count() != pdfs.Count()) {
        meldung(QStringLiteral("Die Anzahl der .qdr Dateien (%1) entspricht nicht \r\nder Anzahl der .pdf Dateien (%2).")
                    .arg(mandanten.Count())
                    .arg(pdfs.Count()));
        return;
    }
    if (mandanten.Count() == 0) {
        meldung(QStringLiteral("Es wurden im Ordner BTest keine .qdr Dateien gefunden."));
        return;
    }
    for (int i = 1; i <= mandanten.Count(); ++i) {
        const QString name = mandanten.getItem(i);
        // Case-sensitive: "a.qdr" has its twin in "a.pdf", not in "a.PDF".
        if (!pdfs.Exists(name.left(name.size() - 3) + QStringLiteral("pdf"))) {
            meldung(QStringLiteral("Für ") + name + QStringLiteral(" gibt es keine entsprechende .pdf Datei."));
            return;
        }
    }

    strBTestPath = ordner + QLatin1Char('/')
                   + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH'h'mm'm'ss's'")) + QLatin1Char('/');
    // A run of the same second writes into the folder of the one before.
    if (!QDir().mkpath(strBTestPath)) {
        meldung(QStringLiteral("Das Verzeichnis ") + QDir::toNativeSeparators(strBTestPath)
                + QStringLiteral(" kann nicht angelegt werden."));
        return;
    }

    for (int i = 1; i <= mandanten.Count(); ++i) {
        QCoreApplication::processEvents();
        // Each case replaces the open client: changed data are offered for saving first.
        if (!modMandant::Speicherfrage())
            return;
        // A client that cannot be opened ends the test (its opener said why): the open client
        // is another one, and its computation must not pass for this file's.
        if (!modMandant::Mandant_Oeffnen(QDir(ordner).filePath(mandanten.getItem(i)))) {
            g_blnTestroutineError = true;
            return;
        }
        QCoreApplication::processEvents();
        modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder()).BerechnungHauptebene();
        // The computation window shows the normal pointer while it is open.
        { clsFrmBerechnung fall(*this); }
        if (g_blnTestroutineError)
            return;
        QCoreApplication::processEvents();
    }
    clsNormalCursor nc;
    nc.Show();
    vb::MsgBox(QStringLiteral("Alle Berechnungsergebnisse stimmen mit den Vorgaben überein."),
               prompt::vbOKOnly | prompt::vbInformation, QStringLiteral("Testroutine erfolgreich beendet"));
}
