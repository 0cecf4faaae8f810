// pellinor-masks: prints the tree of masks of a built mask database with each mask's controls,
// and checks the data: duplicate control names, fields the registry does not know, missing
// parents, unknown combo lists, initial states of new instances that name no repeatable mask or
// nothing on it, and whatever makes the program refuse the database.
//
//   pellinor-masks [--fields fields.tsv] [vareri.dll]
//
// Exit status: 0 consistent, 1 inconsistencies found, 2 a bad call or the database cannot be read.

#include "Befehlszeile.h"
#include "MaskReport.h"
#include "VbError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-masks"),
        QStringLiteral("Aufruf: pellinor-masks [--fields DATEI] [DATENBANK]\n"
                       "  Zeigt den Baum der Masken einer Maskendatenbank (vareri.dll) mit ihren Elementen und prüft sie.\n"
                       "  --fields DATEI  Feldtabelle des Registers (erste Spalte: Feldname)\n"
                       "  Ende: 0 stimmig, 1 Unstimmigkeiten, 2 falscher Aufruf oder Datenbank nicht lesbar\n"));
    zeile.Option(QStringLiteral("fields"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = zeile.Frei();
    if (args.size() > 1)
        return zeile.Falsch(err, QStringLiteral("mehr als eine Datenbank"));
    const QString path = args.isEmpty() ? QStringLiteral(PELLINOR_DEFAULT_MASK_DATABASE) : args.first();
    const QString fieldsPath = zeile.Wert(QStringLiteral("fields"), QStringLiteral(PELLINOR_DEFAULT_FIELD_TABLE));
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
