#pragma once
// What the client commands share among their files: the installed window, the lock of the open
// file, the settings they keep and the guard flags.

#include "modMandant.h"

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

namespace modMandant::intern {

// The installed window, or nullptr.
MandantAnsicht* Ansicht();

// The lock on the open client file (nullptr when none is held).
std::unique_ptr<QLockFile>& Sperre();

// A lock for a file about to be opened or saved onto. Nothing, after telling the user, when
// another program holds the file; a lock, or nullptr (logged) when none can be made there.
std::optional<std::unique_ptr<QLockFile>> SperreFuer(const QString& path);

// Whether this program holds the lock of the file already.
bool HaeltSperre(const QString& path);

// Whether the file is the open client file (the same file under any spelling of its path).
bool IstOffeneDatei(const QString& path);

// Clears the dirty flag and the registry's change flag.
void AlsUnveraendertMarkieren();

// The recent files after `path` was opened or saved: entry 1, and the window is told.
void ZuletztVerwendet(const QString& path);

// The settings of section "Settings" that the commands keep ("LoadPath", "SavePath",
// "MandantZuleztOpen").
QString Einstellung(const QString& key);
void EinstellungSpeichern(const QString& key, const QString& value);

// A message box with the program's title.
int Meldung(const QString& text, int style);

// A flag of modDaten set while the guard lives and cleared when it goes (also by an exception).
class Flagge {
public:
    explicit Flagge(bool& flag) : flag_(flag) { flag_ = true; }
    ~Flagge() { flag_ = false; }
    Flagge(const Flagge&) = delete;
    Flagge& operator=(const Flagge&) = delete;

private:
    bool& flag_;
};

}  // namespace modMandant::intern
