#pragma once
// The input side of pellinor-calc: a text file of field assignments, one per line,
//
//   Field=Value        a field of a mask that does not repeat
//   Field|k=Value      instance k of a field of a repeatable mask (or of one of its sub-masks)
//   Field|n|m=Value    instance m of a mask repeated inside instance n of another
//
// with values typed as the user types them ("1.234,56", "01.03.2014"; check boxes 1 or 0).
// Lines starting with "#" and empty lines are ignored. The instances are created as the main
// window's add command creates them, so the engine finds them exactly as in the program.

#include <QString>
#include <QStringList>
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

// Checks every assignment against the registry and the masks (the field exists and takes input;
// an instance number is given exactly when, and as deep as, the field's mask repeats; a check
// box is 1 or 0). Only when all of them pass, creates the instances they need and stores the
// values by name. The problems found; none when everything was stored.
std::vector<Problem> Store(const std::vector<Assignment>& assignments);

// Makes sure the instance with the given numbers of the repeatable mask exists, adding the
// instances up to it one after the other as the add command does (the first one turns the
// template into instance 1). For a mask repeated inside another, numbers holds the outer
// instance first. Returns the instance's key ("Kind|2", "BEAbschreib|1|3").
QString EnsureInstance(const QString& mask, const QList<int>& numbers);

// The repeatable mask whose instances carry the fields of `mask` (the mask itself, or for a
// sub-mask the repeatable mask above it), and how many instance numbers its keys have: 0 for a
// mask that does not repeat, 1 for a repeatable mask, 2 for one repeated inside another.
struct Owner {
    QString mask;
    int depth = 0;
};
Owner OwnerOf(const QString& mask);

}  // namespace calc
