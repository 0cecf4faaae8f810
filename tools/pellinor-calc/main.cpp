// pellinor-calc: computes the assessment of a client described by a text file of field
// assignments and prints every result member of the engine, or its assessment notice.
//
//   pellinor-calc FILE            the result members, "Name=value", one per line
//   pellinor-calc --notice FILE   the assessment notice as text, one output line per line
//   --gespeichert                 (before FILE) the values as a client file stores them
//
// FILE holds one assignment per line (Field=Value, Field|k=Value for instance k of a
// repeatable mask, Field|n|m=Value for a mask repeated inside instance n of another); "#" starts
// a comment line. The values are typed as a user types them into the masks: a value the field's
// text box would refuse ("NaN" or "(5)" as an amount, "31.02.2014" as a date, a text longer than
// the box) is a bad line, and one it takes is stored as the box shows it. --gespeichert takes the
// values as a client file stores them, unchecked and unformatted: only for tests of stored data
// that no mask can produce (old or damaged files). The masks come from the program folder's mask
// database (the build's program folder, or PELLINOR_PROGRAM_DIR when set).
//
// Exit status: 0 computed; 2 the file cannot be read or has bad lines (each reported on stderr
// with its line number); 3 the run failed (error number and text on stderr); 4 the mask
// database cannot be loaded.

#include "CalcInput.h"
#include "CalcRun.h"
#include "VbError.h"
#include "clsBerechnung.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    bool notice = false;
    calc::Eingabe eingabe = calc::Eingabe::Getippt;
    while (!args.isEmpty() && (args.first() == QLatin1String("--notice") || args.first() == QLatin1String("--gespeichert"))) {
        if (args.takeFirst() == QLatin1String("--notice"))
            notice = true;
        else
            eingabe = calc::Eingabe::Gespeichert;
    }
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        err << "Aufruf: pellinor-calc [--notice] [--gespeichert] DATEI\n  " << calc::kGespeichertHilfe << "\n";
        return 2;
    }
    if (const int status = calc::LoadClient(args.first(), QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR),
                                            QStringLiteral("pellinor-calc"), err, eingabe))
        return status;

    try {
        clsBerechnung& engine = calc::RunAssessment();
        for (const QString& line : notice ? calc::NoticeLines(engine) : calc::ResultLines(engine))
            out << line << "\n";
    } catch (const vb::VbError& e) {
        err << "pellinor-calc: Berechnung abgebrochen: Fehler " << e.number() << ": " << e.description() << "\n";
        return 3;
    }
    return 0;
}
