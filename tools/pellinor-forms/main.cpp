// pellinor-forms: builds the content of the official forms for a client described by a
// pellinor-calc client file and prints it, box by box.
//
//   pellinor-forms [--formular CODE]... [--anhang] FILE
//
// CODE is a form's member name (E1, L1, L1k, E1a …); without one every form is printed. With
// --anhang the explanation appendices follow each form's boxes. FILE is a pellinor-calc client
// file; lines starting with "!" set what the build reads besides the registry (FormsInput.h).
// The tool stores the fields, gives the client the enable states opening it in the window gives
// it (a box the dependency rules close shows nothing, as in the program), runs the assessment on
// a new engine, builds the forms and prints them (FormsOutput.h).
//
// Exit status: 0 built; 2 a bad call or bad input (each problem on stderr with its line number, nothing
// computed); 3 the run or the build failed (step and error on stderr); 4 the mask database
// cannot be loaded.

#include "Befehlszeile.h"
#include "CalcRun.h"
#include "FormsInput.h"
#include "FormsOutput.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-forms"),
        QStringLiteral("Aufruf: pellinor-forms [--formular CODE]... [--anhang] DATEI\n"
                       "  Baut die Formulare für den Mandanten in DATEI (Eingabe wie pellinor-calc) und zeigt sie Feld für Feld.\n"
                       "  --formular CODE  nur dieses Formular (E1, L1, L1k, E1a …), mehrfach möglich\n"
                       "  --anhang         die Erläuterungen nach den Feldern jedes Formulars\n"));
    zeile.Option(QStringLiteral("formular")).Schalter(QStringLiteral("anhang"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    // The appendix measures its texts in fonts; no window is ever shown.
    werkzeug::OhneFenster();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (zeile.Frei().size() != 1)
        return zeile.Falsch(err, zeile.Frei().isEmpty() ? QStringLiteral("DATEI fehlt") : QStringLiteral("mehr als eine DATEI"));
    const QStringList codes = zeile.Werte(QStringLiteral("formular"));
    for (const QString& code : codes)
        if (FormularNummer(code) == 0)
            return zeile.Falsch(err, QStringLiteral("unbekanntes Formular \"%1\"").arg(code));
    const bool anhang = zeile.Hat(QStringLiteral("anhang"));
    const QString datei = zeile.Frei().first();
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "pellinor-forms: " << datei << ": " << file.errorString() << "\n";
        return 2;
    }
    formstool::Eingabe eingabe = formstool::Lies(modMain::DecodeText(file.readAll()));
    if (!eingabe.felder.problems.empty()) {
        for (const calc::Problem& p : eingabe.felder.problems)
            err << datei << ": " << p.Message() << "\n";
        return 2;
    }

    QString reason;
    if (!calc::Start(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)), reason)) {
        err << "pellinor-forms: " << reason << "\n";
        return 4;
    }
    if (const std::optional<int> status = formstool::Baue(QStringLiteral("pellinor-forms"), datei, eingabe, err))
        return *status;
    for (const QString& line : formstool::Zeilen(modDaten::AktuellerTaxFormsContent(), codes, anhang))
        out << line << "\n";
    modDaten::SetzeBelegJournale(nullptr);
    return 0;
}
