// pellinor-calc: computes the assessment of a client described by a text file of field
// assignments and prints every result member of the engine, or its assessment notice.
//
//   pellinor-calc FILE            the result members, "Name=value", one per line
//   pellinor-calc --notice FILE   the assessment notice as text, one output line per line
//   --gespeichert                 the values as a client file stores them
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
// Exit status: 0 computed; 2 a bad call, or the file cannot be read or has bad lines (each reported on stderr
// with its line number); 3 the run failed (error number and text on stderr); 4 the mask
// database cannot be loaded.

#include "Befehlszeile.h"
#include "CalcInput.h"
#include "CalcRun.h"
#include "VbError.h"
#include "clsBerechnung.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-calc"),
        QStringLiteral("Aufruf: pellinor-calc [--notice] [--gespeichert] DATEI\n"
                       "  Berechnet die Veranlagung eines Mandanten aus DATEI (Feld=Wert je Zeile) und zeigt jedes\n"
                       "  Ergebnis als Name=Wert.\n"
                       "  --notice: der Bescheid als Text\n  ")
            + QString::fromUtf8(calc::kGespeichertHilfe));
    zeile.Schalter(QStringLiteral("notice")).Schalter(QStringLiteral("gespeichert"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zeile.Frei().size() != 1)
        return zeile.Falsch(err, zeile.Frei().isEmpty() ? QStringLiteral("DATEI fehlt") : QStringLiteral("mehr als eine DATEI"));
    const bool notice = zeile.Hat(QStringLiteral("notice"));
    const calc::Eingabe eingabe = zeile.Hat(QStringLiteral("gespeichert")) ? calc::Eingabe::Gespeichert : calc::Eingabe::Getippt;
    if (const int status = calc::LoadClient(zeile.Frei().first(), QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR),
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
