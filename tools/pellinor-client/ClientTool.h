#pragma once
// The work of pellinor-client, as a library so that the tests drive it without the executable.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace clienttool {

enum Exit : int {
    Ok = 0,
    Abgelehnt = 1,       // the file was refused (missing, no client file, locked …)
    SchlechteZeilen = 2, // bad input lines or a bad call (the usage on err; "--help" prints it on out, 0)
    KeineMasken = 4,     // the mask database cannot be loaded
};

// Runs the tool with its arguments (without the program name); output and German messages go
// to the streams.
int Ausfuehren(const QStringList& worte, QTextStream& out, QTextStream& err);

// The tables of a client file as `show` prints them, every table without Nr.
QStringList Tabellen(const QString& path, QString& fehler);

}  // namespace clienttool
