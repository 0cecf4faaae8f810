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

#include "CalcInput.h"
#include "Musterbrief.h"
#include "frmMusterbrief.h"
#include "modRtfPrint.h"

#include <QApplication>
#include <QCommandLineParser>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("the letter"));
    const QCommandLineOption client(QStringLiteral("client"), QStringLiteral("client file"), QStringLiteral("FILE"));
    const QCommandLineOption datum(QStringLiteral("datum"), QStringLiteral("date of the letter"), QStringLiteral("DD.MM.YYYY"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("PDF file to write"), QStringLiteral("OUT"));
    parser.addOptions({client, datum, pdf});
    if (!parser.parse(app.arguments()) || parser.positionalArguments().size() != 1) {
        err << "pellinor-brief: " << (parser.errorText().isEmpty() ? QStringLiteral("Aufruf") : parser.errorText())
            << "\nAufruf: pellinor-brief KIND [--client FILE] [--datum DD.MM.YYYY] [--pdf OUT]\n";
        return 2;
    }
    const QString kind = parser.positionalArguments().first();
    const musterbrief::Art* art = musterbrief::ArtZu(kind);
    if (art == nullptr) {
        err << "pellinor-brief: unbekannter Brief \"" << kind << "\" (" << Arten().join(QStringLiteral(", ")) << ")\n";
        return 2;
    }
    QDate heute = QDate::currentDate();
    if (parser.isSet(datum)) {
        heute = QDate::fromString(parser.value(datum), QStringLiteral("dd.MM.yyyy"));
        if (!heute.isValid()) {
            err << "pellinor-brief: \"" << parser.value(datum) << "\" ist kein Datum TT.MM.JJJJ\n";
            return 2;
        }
    }

    const QString defaultFolder = QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR);
    if (parser.isSet(client)) {
        if (const int rc = calc::LoadClient(parser.value(client), defaultFolder, QStringLiteral("pellinor-brief"), err); rc != 0)
            return rc;
    } else {
        const QString folder = qEnvironmentVariableIsSet("PELLINOR_PROGRAM_DIR") ? qEnvironmentVariable("PELLINOR_PROGRAM_DIR")
                                                                                : defaultFolder;
        QString reason;
        if (!calc::Start(folder, reason)) {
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

    if (!parser.isSet(pdf)) {
        out << brief.RTF1()->toPlainText() << "\n";
        return 0;
    }
    // Written beside the target and renamed when whole: a failed run leaves an older file as it was.
    QSaveFile datei(parser.value(pdf));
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
