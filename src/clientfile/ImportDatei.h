#pragma once
// The text files that accounting programs and the tax portal export for the imports: read whole,
// decoded, split into lines, and parsed completely before any import applies a value, so that a
// file with one bad line changes nothing.

#include <QString>
#include <QStringList>
#include <vector>

namespace modImport {

// A file as the imports read it.
struct ImportText {
    bool gelesen = false;   // false: missing, unreadable or too large (the user was told)
    bool binaer = false;    // holds a NUL byte: no text file
    QString text;
};
// Reads the whole file (UTF-8 with or without BOM, else Windows-1252).
ImportText LiesImportDatei(const QString& path);

// The lines of a text: split at CR LF, and at a bare LF as well (files made on Linux read like
// those made on Windows). A final line break ends the last line and starts no empty one.
QStringList ImportZeilen(const QString& text);

// One amount line: its number in the file (from 1), the code before the first ";" without the
// blanks around it (as text, so "001" keeps its zeros) and the amount after it, read as the
// amount box reads it.
struct BetragsZeile {
    int zeile = 0;
    QString code;
    double betrag = 0;
};

// A file of amounts: line 1 the period "start-end", then "code;amount" lines.
struct BetragsDatei {
    bool periodeGueltig = false;
    double beginn = 0;   // day numbers of the period
    double ende = 0;
    std::vector<BetragsZeile> zeilen;
    int fehlerZeile = 0;   // the first line that cannot be read (from 1); 0 for none
    QString fehler;        // why, for the log
    QString meldung;       // the same for the user, in German, naming the line and its text
};

// More lines than any form has codes: a file with more is no export of amounts.
inline constexpr int kMaxBetragsZeilen = 5'000;

// Parses the whole text. An invalid period line leaves periodeGueltig false; the first line
// without ";" or with an amount that the amount box would not take (betrag::Lies) sets
// fehlerZeile, and so does a text of more than kMaxBetragsZeilen lines. Blank lines are passed
// over.
BetragsDatei LiesBetragsDatei(const QString& text);

// The period line "01.01.2014-31.12.2014", split at its first "-": both parts dates.
bool LiesPeriode(const QString& zeile, double& beginn, double& ende);

}  // namespace modImport
