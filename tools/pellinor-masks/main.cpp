// pellinor-masks: prints the tree of masks of a built mask database with each mask's controls,
// and checks the data: duplicate control names, fields the registry does not know, missing
// parents, unknown combo lists, initial states of new instances that name no repeatable mask or
// nothing on it, and whatever makes the program refuse the database.
//
//   pellinor-masks [--fields fields.tsv] [vareri.dll]
//
// Exit status: 0 consistent, 1 inconsistencies found, 2 the database cannot be read.

#include "MaskReport.h"
#include "VbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zeigt und prüft die Masken einer Maskendatenbank."));
    parser.addHelpOption();
    const QCommandLineOption fieldsOption(QStringLiteral("fields"),
                                         QStringLiteral("Feldtabelle des Registers (erste Spalte: Feldname)."),
                                         QStringLiteral("datei"), QStringLiteral(PELLINOR_DEFAULT_FIELD_TABLE));
    parser.addOption(fieldsOption);
    parser.addPositionalArgument(QStringLiteral("datenbank"), QStringLiteral("Maskendatenbank (vareri.dll)."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        err << parser.helpText();
        return 2;
    }
    const QString path = args.isEmpty() ? QStringLiteral(PELLINOR_DEFAULT_MASK_DATABASE) : args.first();
    const QString fieldsPath = parser.value(fieldsOption);
    const auto fields = ReadFieldNames(fieldsPath);

    MaskReport report;
    try {
        report = BuildMaskReport(path, fields);
    } catch (const vb::VbError& e) {
        err << "pellinor-masks: " << e.description() << "\n";
        return 2;
    }

    out << "Masken aus " << path << "\n";
    out << "(V sichtbar, L im Baum angeboten, M wiederholbar, K Untermaske einer wiederholbaren Maske, "
           "MM wiederholbar in einer Instanz)\n\n";
    for (const QString& line : report.tree)
        out << line << "\n";
    out << "\nPrüfung";
    if (fields)
        out << " (Registerfelder aus " << fieldsPath << ")";
    else
        out << " (ohne Feldtabelle: Variablen ungeprüft)";
    out << ":\n";
    if (report.problems.isEmpty()) {
        out << "  keine Unstimmigkeiten\n";
        return 0;
    }
    for (const QString& p : report.problems)
        out << "  " << p << "\n";
    out << "  " << report.problems.size() << " Unstimmigkeit(en)\n";
    return 1;
}
