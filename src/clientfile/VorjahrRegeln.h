#pragma once
// The import of the previous year's client file: which masks and fields a level takes over (the
// import lists of the mask database), and the rules that sift the rows of the source before the
// client is built from them. The source is read whole first, so every rule that needs to know
// the whole file (the childcare burdens, the branch offices) is settled before the tree exists.

#include "ClientFile.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace modImport {

// The import levels of the two commands.
inline constexpr int kNurStammdaten = 0;
inline constexpr int kAlleDaten = 2;

// The import lists of one level: the controls of this edition (LVisible) whose effective level
// (their own ImportArt when OverrideImportArt is set, else their mask's; a Null override counts
// as not set) is at most the level, by control name; and the masks of those controls.
struct ImportListen {
    QSet<QString> felder;
    QSet<QString> masken;
};

// Reads the lists from the mask database at `path`. Nothing, with the database's reason, when it
// cannot be read.
std::optional<ImportListen> ImportListenLesen(const QString& path, int stufe, QString& grund);

// The source's rows as the import takes them over.
struct VorjahrDaten {
    clientfile::Mandant mandant;   // the rows that are taken over; no receipts
    int zweigstellen = 0;          // the source's "UZweigst|" nodes, taken over or not
    bool quelleHatMasken = false;  // the source's Masken table had rows
    // The instance nodes left out on purpose (level, rules, childcare): their values go quietly.
    QSet<QString> ausgelasseneInstanzen;
    // The instance nodes of masks the definitions do not know (a key damaged, or a mask gone).
    QStringList unbekannteInstanzen;
    // The values (not empty) whose field the definitions do not know, each with its value: a key
    // damaged inside its text ("Vornamdstpfl (…)"), which the level's list never holds.
    QStringList unbekannteWerte;
};

// Sifts the source: parents of nodes outside instances from the mask definitions, the masks
// outside the lists, those never imported and those the definitions no longer know; stored
// values reset by key and by prefix, fields outside the list (but for two set check boxes); the
// burden instances of the kind "Kosten für Kinderbetreuung" with all their rows. Needs the mask
// definitions loaded. Every row left out for a reason other than the level is logged.
VorjahrDaten VorjahrUmsetzen(const clientfile::Mandant& quelle, const ImportListen& listen);

// The stored value of a field whose whole key or whose key's beginning the import resets; the
// value itself for any other key.
QString VorjahrWert(const QString& feldkey, const QString& wert);

// The node texts of the imported client: each child by its first name ("Kind: Anna", and its
// sub-masks "Caption: Anna"), each business's income node by the business's name.
void ImportBeschriftungen();

// The message after an import; `nichtUebernommen` names what the import could not take (one
// line each, "Masken: …", "Werte: …", each after a line break), and is empty when it took all.
QString ImportSchlussmeldung(const QString& nichtUebernommen = QString());

}  // namespace modImport
