#pragma once
// The command line of a developer tool, read by QCommandLineParser. Every tool answers the same
// way: "--help" (or "-h") prints its German usage on standard output and ends with 0; an unknown
// option, an option without its value or a call the tool refuses prints the reason and the usage
// on standard error and ends with 2. Options stand anywhere among the free words, "--name WERT"
// or "--name=WERT"; after "--" every word is free.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

namespace werkzeug {

class Befehlszeile {
public:
    // The tool's name ("pellinor-calc") and its usage text, which begins with "Aufruf: ".
    Befehlszeile(QString werkzeug, QString aufruf);

    // A switch without a value, and an option that takes one (it may be given more than once).
    Befehlszeile& Schalter(const QString& name);
    Befehlszeile& Option(const QString& name);

    // Reads the words after the program's name. Nothing when the tool is to run; else the exit
    // status, with the usage or the bad call already reported.
    std::optional<int> Lies(int argc, char** argv);
    std::optional<int> Lies(const QStringList& worte, QTextStream& out, QTextStream& err);
    // The same, then the tool's own reading of the words (`deute`), which returns the reason it
    // refuses the call, or nothing.
    std::optional<int> Lies(int argc, char** argv, const std::function<QString()>& deute);

    bool Hat(const QString& name) const { return parser_->isSet(name); }
    // The option's last value, or the default when it was not given.
    QString Wert(const QString& name, const QString& vorgabe = {}) const;
    QStringList Werte(const QString& name) const { return parser_->values(name); }
    QStringList Frei() const { return parser_->positionalArguments(); }

    // Reports a bad call ("pellinor-x: grund" when there is a reason, then the usage) and
    // returns its exit status 2.
    int Falsch(QTextStream& err, const QString& grund = {}) const;
    const QString& Aufruf() const { return aufruf_; }

private:
    QString werkzeug_;
    QString aufruf_;
    std::unique_ptr<QCommandLineParser> parser_;  // held apart, so that a tool may return its Befehlszeile
};

// A run that shows no window needs no display: Qt's offscreen platform, unless the caller has
// chosen a platform. Called before the application object exists.
void OhneFenster();

// The program folder the tools read: PELLINOR_PROGRAM_DIR when set, else the build's.
QString Programmordner(const QString& vorgabe);

}  // namespace werkzeug
