#pragma once
// A client file (".qdr"): an SQLite database with the tables of the empty template "rire.dll".
// Reading takes all six tables of the client into one value on one read-only connection;
// writing builds the new file beside the target and renames it over the target, so that a failed
// save never damages the file that was there. Every statement binds its values.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace clientfile {

// What this program writes into Version; an open accepts only files whose Haupt is the tax year
// minus 1993.
inline constexpr int kHaupt = 21;
inline constexpr int kNeben = 2;
inline constexpr int kRevision = 0;

inline constexpr int kBelegEinSpalten = 7;   // Datum, Ust, Preis, BelegNr, Kategorie, Belegtext, Art
inline constexpr int kBelegAusSpalten = 9;   // Datum, Ust, Privat, Preis, WertBetrieblich, BelegNr, Kategorie, Belegtext, Art

struct MaskenZeile {
    QString MaskKey;
    QString ParentKey;
    bool Expanded = false;
    QString NodeText;
    bool WasSeen = false;
    friend bool operator==(const MaskenZeile&, const MaskenZeile&) = default;
};

struct FeldZeile {
    QString Feldkey;
    QString FeldInhalt;
    friend bool operator==(const FeldZeile&, const FeldZeile&) = default;
};

struct Version {
    int Haupt = 0;
    int Neben = 0;
    int Revision = 0;
    friend bool operator==(const Version&, const Version&) = default;
};

// The client as a file holds it. Receipt rows have exactly kBelegEinSpalten / kBelegAusSpalten
// cells; Null cells read as "".
struct Mandant {
    std::vector<MaskenZeile> Masken;
    std::vector<FeldZeile> Felder;
    std::vector<QStringList> BelegeEin;
    std::vector<QStringList> BelegeAus;
    std::optional<QString> AktuelleMaske;   // the first row, when there is one
    std::optional<Version> version;         // the first row; nullopt for an empty table or a Null Haupt
    friend bool operator==(const Mandant&, const Mandant&) = default;
};

// Why a file cannot be read as a client file.
enum class Lesefehler {
    Keiner,
    NichtGefunden,      // no such file
    NichtLesbar,        // there is one of that name, but it cannot be read as a file (no right
                        // to read it, a folder, a pipe, a link that leads nowhere)
    AltesFormat,        // the database format of the program's older versions
    KeineClientDatei,   // no SQLite file, or a table or column missing
    Beschaedigt,        // an SQLite file that fails its integrity check or a read, or whose tree
                        // cannot hold its values: refused whole, never read in part
};

struct Leseergebnis {
    Lesefehler fehler = Lesefehler::Keiner;
    QString grund;   // the database's or the system's own text, for the log
    Mandant mandant;
};

// Whether there is a file at path to read: Keiner, NichtGefunden or NichtLesbar (with why).
Lesefehler Vorhanden(const QString& path, QString& grund);

// Reads the six tables of the client: Masken, Felder and BelegeAus in Nr order, BelegeEin by Nr
// and Art, the first rows of AktuelleMaske and Version. Never changes the file.
Leseergebnis Lesen(const QString& path);

// Whether the six tables of a client can be read (tabFormulare is not needed).
bool SechsTabellenLesbar(const QString& path);

// A failed save: the table being written ("" before the first table), the reason in German for
// the message, and the database's or the system's own text for the log.
struct Schreibfehler {
    QString tabelle;
    QString grund;
    QString protokoll;
};

// Writes the client into target: copies `vorlage` (the current client file, or the empty
// template) to a new file in the target's folder, rewrites its six client tables in one
// transaction, makes it durable and renames it over target. tabFormulare and any other table of
// the copied file travel along. A new file is readable by its owner only; a replaced one keeps
// its permissions. On failure the target is untouched and the new file is gone.
// A target that is a symbolic link is written where the link leads; the link stays.
std::optional<Schreibfehler> Schreiben(const QString& target, const QString& vorlage, const Mandant& mandant);

// The file a save onto `path` writes: the path itself, or the file a symbolic link leads to
// (through every link), also when that file does not exist yet.
QString Ziel(const QString& path);

// Removes the new files that saves of the client at `path` left when they were cut short (a
// kill, a power cut): hidden full copies of the client beside it. Only for a caller that holds
// the client's lock, so that no running save loses its file. Gives how many went.
int ResteEntfernen(const QString& path);

// The saved boxes of one form in tabFormulare (the forms window's table), per code and year.
using FormularFelder = std::vector<std::pair<QString, QString>>;   // box name, value
FormularFelder FormularLesen(const QString& path, const QString& kuerzel, int jahr);
// Every row of tabFormulare in its order: code, year, box, value.
std::vector<QStringList> FormulareAlle(const QString& path);
// Replaces the rows of the form and year with `felder`, in one transaction. False on failure
// (the rows stay as they were), with the reason.
bool FormularSpeichern(const QString& path, const QString& kuerzel, int jahr, const FormularFelder& felder,
                       QString* grund = nullptr);
// Deletes the rows of the form and year (an E6b form switched off).
bool FormularLoeschen(const QString& path, const QString& kuerzel, int jahr, QString* grund = nullptr);

}  // namespace clientfile
