// pellinor-rules: runs the dependency rules on a client and a script of changes, and prints
// what they did.
//
//   pellinor-rules [--neu] FILE
//
// FILE holds the opened client (Field=Value, Field|k=Value) and then the script (RulesScript.h).
// Without --neu the client's states are rebuilt as opening a client file does, with --neu as a
// new client's. Output: every message and question of the rules in order ("Meldung: …",
// "Frage: … -> Ja"), then every field state that differs from the start ("FelderAktiv KEY=0",
// "BetriebFelderAktiv KEY=1"), every value the rules changed ("Wert FIELD|k=…") and the tree's
// node keys.
//
// Exit status: 0 run; 2 a bad call, or the file cannot be read or has bad lines (each on stderr with its line
// number); 3 a rule failed (error number and text on stderr); 4 the mask database cannot be
// loaded.

#include "Befehlszeile.h"
#include "CalcInput.h"
#include "RulesScript.h"
#include "VbError.h"
#include "modMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-rules"),
        QStringLiteral("Aufruf: pellinor-rules [--neu] DATEI\n"
                       "  Führt die Abhängigkeitsregeln auf dem Mandanten und dem Skript in DATEI aus und zeigt,\n"
                       "  was sie getan haben (Meldungen, Fragen, Feldzustände, Werte, Baumknoten).\n"
                       "  --neu: die Zustände eines neuen Mandanten statt die einer geöffneten Datei\n"));
    zeile.Schalter(QStringLiteral("neu"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zeile.Frei().size() != 1)
        return zeile.Falsch(err, zeile.Frei().isEmpty() ? QStringLiteral("DATEI fehlt") : QStringLiteral("mehr als eine DATEI"));
    const bool neu = zeile.Hat(QStringLiteral("neu"));
    const QStringList args = zeile.Frei();
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << "pellinor-rules: " << args.first() << ": " << file.errorString() << "\n";
        return 2;
    }
    const rulestool::Skript skript = rulestool::Parse(modMain::DecodeText(file.readAll()));
    if (!skript.problems.empty()) {
        for (const calc::Problem& p : skript.problems)
            err << args.first() << ": " << p.Message() << "\n";
        return 2;
    }
    QString reason;
    if (!calc::Start(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)), reason)) {
        err << "pellinor-rules: " << reason << "\n";
        return 4;
    }
    try {
        const rulestool::Ergebnis e = rulestool::Run(skript, neu);
        if (!e.problems.empty()) {
            for (const calc::Problem& p : e.problems)
                err << args.first() << ": " << p.Message() << "\n";
            return 2;
        }
        for (const QString& line : e.zeilen)
            out << line << "\n";
    } catch (const vb::VbError& e) {
        err << "pellinor-rules: Regel abgebrochen: Fehler " << e.number() << ": " << e.description() << "\n";
        return 3;
    }
    return 0;
}
