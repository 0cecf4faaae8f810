#pragma once
// Where the program's single-instance lock lies. The program takes it at its start; the starter
// waits until it is free, so that it never replaces a program that still runs.

#include <QString>

#include <chrono>

namespace updater {

// The lock file of the program named programmName ("Pelnor15"), its folder made when missing.
QString InstanzSperrePfad(const QString& programmName);

// Waits until no process holds the lock, at most frist, letting the event loop run; true when
// it is free.
bool WartenBisFrei(const QString& sperrPfad, std::chrono::milliseconds frist);

}  // namespace updater
