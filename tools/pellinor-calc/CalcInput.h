#pragma once
// The input side of pellinor-calc: a text file of field assignments, one per line,
//
//   Field=Value        a field of a mask that does not repeat
//   Field|k=Value      instance k of a field of a repeatable mask (or of one of its sub-masks)
//   Field|n|m=Value    instance m of a mask repeated inside instance n of another
//
// with values typed as the user types them ("1.234,56", "01.03.2014"; check boxes 1 or 0).
// Lines starting with "#" and empty lines are ignored. The values are entered as on the masks
// (FieldInput.h), so the engine finds the client exactly as in the program: a value the field's
// text box would refuse is refused, and one it takes is stored as the box shows it ("1234,5"
// becomes "1.234,50"). Only tests of stored data that no mask can produce (an old or damaged
// client file) take the values as a client file stores them, explicitly (Eingabe::Gespeichert).

#include "FieldInput.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace calc {

// How the values of a client text are taken.
enum class Eingabe {
    Getippt,      // as a user types them into the masks
    Gespeichert,  // as a client file stores them: no text box checks them, nothing is reformatted
};

struct Assignment {
    int line = 0;
    QString field;     // as written in the file
    QList<int> numbers;   // the instance numbers: none, n, or n and m
    QString value;     // the text after the first "=", as written
};

struct Problem {
    int line = 0;
    QString text;
    QString Message() const;   // "Zeile 3: …"
};

struct ParsedInput {
    std::vector<Assignment> assignments;
    std::vector<Problem> problems;
};

// Splits the text into assignments. A line without "=", without a field name, or with an
// instance part that is not "|" and a number from 1 to 32767 (once or twice) is a problem.
ParsedInput Parse(const QString& text);

// Starts as the program starts, with the mask database of the given program folder. False, with
// the reason, when the masks cannot be loaded.
bool Start(const QString& programFolder, QString& reason);

// The check of a typed value for a checked target: against the field's text box
// (modFeldValidierung::PruefeTextfeld) or combo box (modFeldValidierung::PruefeCombo); a start
// value the masks give the field passes. The reason in German when the box refuses it, else ""
// and in stored the value as the box stores it.
QString PruefeGetippt(const FieldInput::Target& t, const QString& value, QString& stored);

// Checks every assignment against the registry and the masks (FieldInput::Check) and, typed, the
// value against the field's box (PruefeGetippt). Only when all of them
// pass, stores them in file order, making the instances they need as the add command makes them.
// The problems found; none when everything was stored.
std::vector<Problem> Store(const std::vector<Assignment>& assignments, Eingabe art = Eingabe::Getippt);

// What the tools do before they work on a client: read the file, start from the program folder
// (PELLINOR_PROGRAM_DIR when set, else defaultFolder) and store the assignments. 0 when the
// client stands; otherwise the tools' exit status, with the reasons written to err: 2 for a file
// that cannot be read or has bad lines (each with its number), 4 when the masks cannot be loaded.
int LoadClient(const QString& path, const QString& defaultFolder, const QString& toolName, QTextStream& err,
               Eingabe art = Eingabe::Getippt);

// The help line of the tools' option for stored values.
inline constexpr const char* kGespeichertHilfe =
    "--gespeichert: die Werte so nehmen, wie eine Mandantendatei sie speichert, ohne die Prüfung der "
    "Eingabefelder (nur für Tests mit Daten, die keine Maske erzeugen kann)";

}  // namespace calc
