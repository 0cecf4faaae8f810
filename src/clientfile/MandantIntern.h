#pragma once
// What the client commands share among their files: the installed window, the lock of the open
// file, the settings they keep and the guard flags.

#include "ClientFile.h"
#include "modMandant.h"

#include <QLockFile>
#include <functional>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace modMandant::intern {

// The installed window, or nullptr.
MandantAnsicht* Ansicht();

// The lock on the open client file (nullptr when none is held).
std::unique_ptr<QLockFile>& Sperre();

// A lock for a file about to be opened or saved onto. Nothing, after telling the user, when
// another program holds the file; a lock, or nullptr (logged) when none can be made there.
std::optional<std::unique_ptr<QLockFile>> SperreFuer(const QString& path);

// Removes what saves of the file that were cut short left beside it; only while its lock is
// held (SperreFuer does it when it takes one).
void ResteEntfernen(const QString& path);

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

// What the import of the previous year's client file does differently while the client is
// loaded; the rows it reads were already sifted (modImport::VorjahrUmsetzen).
struct ImportSchritte {
    // The source's table Masken had rows (an import may skip them all and still takes the fields).
    bool quelleHatMasken = false;
    // After the tree is built, before the first field is stored.
    std::function<void()> nachBaum;
    // Whether a field row is stored; a row it refuses is passed over.
    std::function<bool(const clientfile::FeldZeile&)> feldNehmen;
    // After the last field is stored, before the dependent states are rebuilt.
    std::function<void()> nachFeldern;
};

// Replaces the client in memory by the client that was read (a new client, then the steps from
// the tree to the selected node), with the mask area hidden and LadeVorgang set meanwhile.
// `import` is nullptr for an open. Gives the add command's refusal for each mask of which the
// file holds more instances than the mask may have (once per mask).
struct Ladeergebnis {
    QStringList zuViele;   // the add command's refusal, once per mask over its limit
    QStringList knoten;    // nodes of the file that found no place in the tree ("Kind|2 (Kind: Anna)")
    QStringList werte;     // values that found no field or no instance (field keys)
    QStringList doppelt;   // keys stored twice or more, with their values ("EinkNsa230|1 („…“ und „…“)")
    QStringList unlesbar;  // check boxes whose stored text is no truth value, with it
    QStringList abhaengig; // values the dependency rules emptied in a file with such a box, with them
    // Instances the dependency rules took out of the tree again once the values were in (a
    // mask whose switch the file holds cleared), with their values; filled by
    // AusgeblendeteBehalten.
    QStringList ausgeblendet;      // "LFAbschreib|1 (Anlagenverzeichnis …)"
    QStringList ausgeblendetWerte; // "LFWirtschaftsgut|1 („Traktor“)"
    // What AusgeblendeteBehalten compares: the instance rows of the file that the tree step
    // placed, and the field rows let into the registry.
    std::vector<clientfile::MaskenZeile> platziert;
    std::vector<clientfile::FeldZeile> gelesen;
};
Ladeergebnis Laden(const clientfile::Mandant& m, const ImportSchritte* import);
// Names in `e` the instances that the load placed and that the dependency rules have taken out
// since, with their values, and (`behalten`, an open) keeps their rows for the save as the file
// stores them. Runs once everything that follows the load has run.
void AusgeblendeteBehalten(Ladeergebnis& e, bool behalten);
// The key of the instance whose value the field key holds ("LFAbschreib|1" for
// "LFWirtschaftsgut|1"); "" for a field of no repeatable mask.
QString Instanzschluessel(const QString& feldkey);
// The nodes and values that found no place, one line each ("Masken: …", "Werte: …"), each
// line after a line break.
QString NichtZugeordnet(const Ladeergebnis& e);
// The doubled keys, the damaged check boxes and the values that depend on them, one line each
// ("Doppelte Schlüssel …", …), each line after a line break.
QString Schaeden(const Ladeergebnis& e);
// The first entries joined by ", ", and how many more there are.
QString Aufzaehlung(const QStringList& eintraege);
// The text a save writes for the field key ("FBBezug|1"): a set single check box as "1", an
// empty field as "".
QString Feldtext(const QString& feldkey);
// Shows the loaded client: the selected node's mask, the status bar, the refusals of Laden, the
// check's tree marks.
void GeladenZeigen(const QStringList& zuViele);

// A refused file: the log line, and the messages of a missing file, of one in the database
// format of older program versions and of a damaged one.
void Abgelehnt(const QString& path, const QString& grund);
void NichtGefunden(const QString& path);
void AltesFormat(const QString& path, const QString& grund);
void Beschaedigt(const QString& path, const QString& grund);
// Something of that name that cannot be read as a file: its reason is German (no SQLite or
// system text reaches a message).
void NichtLesbar(const QString& path, const QString& grund);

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
