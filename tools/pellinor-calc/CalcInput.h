#pragma once
// The input side of pellinor-calc: a text file of field assignments, one per line,
//
//   Field=Value        a field of a mask that does not repeat
//   Field|k=Value      instance k of a field of a repeatable mask (or of one of its sub-masks)
//   Field|n|m=Value    instance m of a mask repeated inside instance n of another
//
// with values typed as the user types them ("1.234,56", "01.03.2014"; check boxes 1 or 0).
// Lines starting with "#" and empty lines are ignored. The values are entered as on the masks
// (FieldInput.h), so the engine finds the client exactly as in the program.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace calc {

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

// Checks every assignment against the registry and the masks (FieldInput::Check). Only when all
// of them pass, stores them in file order, making the instances they need as the add command
// makes them. The problems found; none when everything was stored.
std::vector<Problem> Store(const std::vector<Assignment>& assignments);

// What the tools do before they work on a client: read the file, start from the program folder
// (PELLINOR_PROGRAM_DIR when set, else defaultFolder) and store the assignments. 0 when the
// client stands; otherwise the tools' exit status, with the reasons written to err: 2 for a file
// that cannot be read or has bad lines (each with its number), 4 when the masks cannot be loaded.
int LoadClient(const QString& path, const QString& defaultFolder, const QString& toolName, QTextStream& err);

}  // namespace calc
