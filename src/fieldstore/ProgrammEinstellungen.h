#pragma once
// The user's options as the settings store keeps them (section "Settings" of "Pelnor15"): the
// options of the menu "Einstellungen" (modDaten::Optionen), the forms window's view options and
// the page set-up of form printing. Every change of an option saves all of them at once, so
// loading them again gives the state in memory.

namespace vb {
class Variant;
}

// The forms window's five view options.
struct FormularOptionen {
    bool Optionsgruppe = false;
    bool Tausender = false;
    bool Typencheck = false;      // saved, never loaded: each start begins without it
    bool Wertformel = false;
    bool Sichtbarformel = false;  // saved, never loaded
};

// The page set-up of form printing: one of the four modes, the margins in cm, the scale in %.
struct SeitenEinrichtung {
    bool ModusOriginalgroesse = false;
    bool ModusSeitenraender = false;
    bool ModusSkalierung = false;
    bool ModusOptimal = false;
    double RandLinks = 0;
    double RandRechts = 0;
    double RandOben = 0;
    double RandUnten = 0;
    double Skalierung = 0;
};

namespace modDaten {
extern ::FormularOptionen FormularOptionen;
extern ::SeitenEinrichtung SeitenEinrichtung;
// Adviser mode ("IsStb" = "1"), as loaded at start; only the hidden mode commands write it.
extern bool IsStb;
}  // namespace modDaten

namespace modMain {

// Reads the options, the view options and the page set-up from section "Settings". A missing
// key or a text the option does not know gives the option's default; nothing is reported.
void OptionenLaden();
// Writes them back, every key but "IsStb" (only the hidden mode commands write that). A radio
// group without a mark and a page set-up without a mode leave their keys as they are.
void OptionenSpeichern();
// The mode commands: adviser mode writes "IsStb" = "1", private mode "0", at once.
void ModusSetzen(bool steuerberater);

}  // namespace modMain
