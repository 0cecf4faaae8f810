// pellinor-brief: fills a sample letter to the tax office as the program's letter window fills
// it, and prints its text, or writes it as a PDF on A4 with one-inch margins:
//
//   pellinor-brief KIND [--client FILE] [--datum DD.MM.YYYY] [--pdf OUT]
//
// KIND is one of the letters (MbZR, MbZS, MbB1 … MbB4, MbFU, MbFUrl, MbFE, MbFS, MbSup). The
// client is a file of field assignments as pellinor-calc reads it; without one the letter is
// filled from an empty client. --datum fixes the date of "%#HEUTE%" (default: today). The
// program folder is PELLINOR_PROGRAM_DIR when set, else the build's.
//
// Exit status: 0 written, 2 wrong call or a client file with bad lines, 3 the template is
// missing or the PDF cannot be written, 4 the masks cannot be loaded.

#include "Befehlszeile.h"
#include "CalcInput.h"
#include "Musterbrief.h"
#include "frmMusterbrief.h"
#include "modRtfPrint.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextEdit>
#include <QTextStream>

namespace {

QStringList Arten()
{
    QStringList arten;
    for (const musterbrief::Art& a : musterbrief::Arten())
        arten << QString::fromLatin1(a.kind);
    return arten;
}

}  // namespace

int main(int argc, char* argv[])
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-brief"),
        QStringLiteral("Aufruf: pellinor-brief BRIEF [--client DATEI] [--datum TT.MM.JJJJ] [--pdf AUS]\n"
                       "  Füllt einen Musterbrief an das Finanzamt wie das Brieffenster und zeigt seinen Text.\n"
                       "  BRIEF            einer der Briefe (%1)\n"
                       "  --client DATEI   der Mandant (Eingabe wie pellinor-calc); sonst ein leerer Mandant\n"
                       "  --datum          das Datum von \"%#HEUTE%\" (Vorgabe: heute)\n"
                       "  --pdf AUS        der Brief als PDF auf A4\n")
            .arg(Arten().join(QStringLiteral(", "))));
    zeile.Option(QStringLiteral("client")).Option(QStringLiteral("datum")).Option(QStringLiteral("pdf"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    werkzeug::OhneFenster();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zeile.Frei().size() != 1)
        return zeile.Falsch(err, zeile.Frei().isEmpty() ? QStringLiteral("BRIEF fehlt") : QStringLiteral("mehr als ein BRIEF"));
    const QString client = zeile.Wert(QStringLiteral("client"));
    const QString pdf = zeile.Wert(QStringLiteral("pdf"));
    const QString kind = zeile.Frei().first();
    const musterbrief::Art* art = musterbrief::ArtZu(kind);
    if (art == nullptr) {
        return zeile.Falsch(err, QStringLiteral("unbekannter Brief \"%1\"").arg(kind));
    }
    QDate heute = QDate::currentDate();
    if (zeile.Hat(QStringLiteral("datum"))) {
        heute = QDate::fromString(zeile.Wert(QStringLiteral("datum")), QStringLiteral("dd.MM.yyyy"));
        if (!heute.isValid())
            return zeile.Falsch(err, QStringLiteral("\"%1\" ist kein Datum TT.MM.JJJJ").arg(zeile.Wert(QStringLiteral("datum"))));
    }

    const QString defaultFolder = QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR);
    if (!client.isEmpty()) {
        if (const int rc = calc::LoadClient(client, defaultFolder, QStringLiteral("pellinor-brief"), err); rc != 0)
            return rc;
    } else {
        QString reason;
        if (!calc::Start(werkzeug::Programmordner(defaultFolder), reason)) {
            err << "pellinor-brief: " << reason << "\n";
            return 4;
        }
    }
    if (!QFileInfo::exists(musterbrief::Vorlagenpfad(*art))) {
        err << "pellinor-brief: die Vorlage " << musterbrief::Vorlagenpfad(*art) << " fehlt\n";
        return 3;
    }

    frmMusterbrief brief;
    brief.SetHeute(heute);
    brief.Laden(kind, musterbrief::Titel(*art), art->datenPruefung);

    if (pdf.isEmpty()) {
        out << brief.RTF1()->toPlainText() << "\n";
        return 0;
    }
    // Written beside the target and renamed when whole: a failed run leaves an older file as it was.
    QSaveFile datei(pdf);
    if (!datei.open(QIODevice::WriteOnly)) {
        err << "pellinor-brief: " << datei.fileName() << ": " << datei.errorString() << "\n";
        return 3;
    }
    int seiten = -1;
    {
        QPdfWriter writer(&datei);
        writer.setTitle(brief.windowTitle());
        writer.setCreator(QStringLiteral("pellinor-brief"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        seiten = modRtfPrint::PrintRtf(*brief.RTF1()->document(), writer, 1440, 1440, 1440, 1440);
    }
    if (seiten < 0 || !datei.commit()) {
        err << "pellinor-brief: " << datei.fileName() << " kann nicht geschrieben werden\n";
        return 3;
    }
    err << seiten << (seiten == 1 ? " Seite" : " Seiten") << " nach " << datei.fileName() << "\n";
    return 0;
}
