#pragma once
// The answer controls of the wizard's pages as data (data/wizard/steuerelemente.tsv), each with
// the state the window shows: visible, enabled, value, text, list entries. The window builds its
// widgets from these rows and mirrors their state; the model alone changes it.

#include <QString>
#include <QStringList>
#include <vector>

namespace assistent {

enum class Art { Label, Text, Check, Option, Liste, EingabeListe };

struct Steuerelement {
    // From the table.
    int seite = 0;
    QString name;
    Art art = Art::Label;
    QString beschriftung;    // for a list: the entries at start
    QString folgeVon;        // the answer whose reaction shows it; "" for a main question
    bool gleicheZeile = false;
    int maxLaenge = 0;       // 0: no limit
    bool rechts = false;     // a number box: right-aligned
    bool fett = false;
    QString gruppe;          // the option group

    // State.
    bool sichtbar = true;
    bool aktiviert = true;
    int wert = 0;            // check box 0/1, option 1 while selected
    QString text;            // text box, and the text of an editable list
    QStringList eintraege;   // list entries
    QStringList daten;       // their item data (a wage slip's suffix "|3")
    int position = -1;       // the list's current entry; -1 for none
};

// The table read from the compiled-in file; a row the reader does not understand (a kind it does
// not know, a name twice, a follow-up of a control that is not above it) ends the program's
// start with the row named, since the wizard cannot work on a broken table.
std::vector<Steuerelement> LadeSteuerelemente();

// One question text: the first text, the tax year, the second text.
struct Fragetext {
    QString name;
    QString vor;
    QString nach;
};
std::vector<Fragetext> LadeFragetexte();

// The reaction of an answer check box.
enum class RegelArt { Folge, Kauf, Eltern, Entfernung };
struct Folgeregel {
    QString box;
    RegelArt art = RegelArt::Folge;
    QStringList folge;     // shown while ticked; for a distance box the boxes it unticks
    QStringList geleert;   // text boxes emptied
};
std::vector<Folgeregel> LadeFolgeregeln();

// The rows of a tab-separated table under ":/wizard/", without comment and header lines.
QList<QStringList> LeseTabelle(const QString& datei, int spalten);

}  // namespace assistent
