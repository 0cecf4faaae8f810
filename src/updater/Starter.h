#pragma once
// The update starter's run: reads its one argument, waits until the program has ended, shows its
// window, and starts the program again.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>

namespace updater {

// How long the starter waits for the program to end before it gives up and says so.
inline constexpr std::chrono::milliseconds kWartezeit = std::chrono::seconds{30};

// Runs the starter with its arguments (without the program's name); starterOrdner: the folder
// of the starter, which is the program folder. schluessel: the key the packages' definitions
// must match (the program's built-in one); wartezeit: the wait for the program to end. Returns
// the exit code.
int StarterMain(const QStringList& argumente, const QString& starterOrdner, const QByteArray& schluessel,
                std::chrono::milliseconds wartezeit = kWartezeit);

// Starts the program again with "-" and the date and time ("dd.MM.yyyy hh:mm:ss"); a start that
// fails is told. True when it started.
bool Neustarten(const QString& programmPfad, const QDateTime& jetzt = QDateTime::currentDateTime());

}  // namespace updater
