/*
 * Holds, as data only, the menu bar, menu items and toolbar buttons of the main window. Menues
 * lists the top menus by object name. Each row of Tabelle names its parent by a path that starts
 * with one of those names and continues through earlier item names, separated by "/". Each button
 * of Knoepfe points at a Tabelle row by its name, or at none. All three return a reference to a
 * function-local static vector built on the first call and kept for the program's life, so the
 * references and the string pointers in them stay valid.
 */
#include "Aktionen.h"


namespace aktionen {

namespace {
// Short aliases for the menu object names, used as the menu field of top-level rows. Each equals
// the first member of its pair in Menues, and nested paths spell the same name out in full, so
// renaming one means changing both the alias and those literal paths.
constexpr const char* D = "Menue_Datei";
constexpr const char* N = "Menue_Navigation";
constexpr const char* F = "Menue_Formulare";
constexpr const char* E = "Menue_Einstellungen";
constexpr const char* H = "Menue_Hilfe";
}  // namespace

// The order of this vector is the order of the menus in the bar. The captions carry the
// accelerator after "&", and the last menu's caption is only "&?".
const std::vector<std::pair<const char*, const char*>>& Menues()
{
    // Built once, on the first call; C++ runs this initialisation only once even when callers
    // race.
    static const std::vector<std::pair<const char*, const char*>> menues = {
        {D, "&Datei"}, {N, "&Navigation"}, {F, "&Formulare"}, {E, "&Einstellungen"}, {H, "&?"},
    };
    return menues;
}

// Rows run in menu order, and each submenu's parent row comes before its children: for example,
// Mnu_Importieren comes before Mnu_Rovo98, whose own children use the three-part path
// "Menue_Datei/Mnu_Importieren/Mnu_Rovo98". Separator rows have an empty caption. Within each
// radio group exactly one row starts marked: Mnu_StatuszeileBerechnungAnzeigen in "Statuszeile",
// Mnu_Warning_Info in "Meldungsstufe" and Mnu_Modus_privat in "Modus". Mnu_Startbildschirm is the
// one checkable row outside a group that starts marked.
const std::vector<Aktion>& Tabelle()
{
    // name, caption, shortcut, menu, visible, marked, checkable, radio group
    static const std::vector<Aktion> tabelle = {
        {"Mnu_Mandant1", "Mandant &1", "", D, false, false, false, ""},
        {"Mnu_Mandant2", "Mandant &2", "", D, false, false, false, ""},
        {"Mnu_Neu", "&Neu", "Ctrl+N", D, true, false, false, ""},
        {"Mnu_Laden", "&Laden", "Ctrl+L", D, true, false, false, ""},
        {"Mnu_Speichern", "&Speichern", "Ctrl+S", D, true, false, false, ""},
        {"Mnu_SpeichernUnter", "Speichern &unter", "Ctrl+U", D, true, false, false, ""},
        {"Mnu_Strich_Datei_1", "", "", D, true, false, false, ""},
        // Shown only on a developer's machine (the switch "DefSeg").
        {"Mnu_Testroutine", "Testroutine starten", "", D, false, false, false, ""},
        {"Mnu_Importieren", "&Importieren", "", D, true, false, false, ""},
        {"Mnu_Rovo98", "&Pellinor 2014", "", "Menue_Datei/Mnu_Importieren", true, false, false, ""},
        {"Mnu_StammdatenL", "Nur Stammdaten", "", "Menue_Datei/Mnu_Importieren/Mnu_Rovo98", true, false, false, ""},
        {"Mnu_ZahlenL", "Alle Daten inkl. Beträge", "", "Menue_Datei/Mnu_Importieren/Mnu_Rovo98", true, false, false, ""},
        {"Mnu_Strich_Datei_2", "", "", D, true, false, false, ""},
        {"Mnu_Beenden", "&Beenden", "", D, true, false, false, ""},
        // The recent files: separator and entries show once the list has them.
        {"Mnu_Strich_Datei_3", "", "", D, false, false, false, ""},
        {"Mnu_File_1(1)", "&1", "", D, false, false, false, ""},
        {"Mnu_File_1(2)", "&2", "", D, false, false, false, ""},
        {"Mnu_File_1(3)", "&3", "", D, false, false, false, ""},
        {"Mnu_File_1(4)", "&4", "", D, false, false, false, ""},
        {"Mnu_File_1(5)", "&5", "", D, false, false, false, ""},
        {"Mnu_File_1(6)", "&6", "", D, false, false, false, ""},
        {"Mnu_File_1(7)", "&7", "", D, false, false, false, ""},
        {"Mnu_File_1(8)", "&8", "", D, false, false, false, ""},

        {"Mnu_Pruefen", "&Prüfen", "F9", N, true, false, false, ""},
        {"Mnu_Strich_Navigation_0", "", "", N, true, false, false, ""},
        {"Mnu_ErsterMaske", "&Erste Maske", "F5", N, true, false, false, ""},
        {"Mnu_VorherigerMaske", "&Vorherige Maske", "F6", N, true, false, false, ""},
        {"Mnu_NaechsterMaske", "&Nächste Maske", "F7", N, true, false, false, ""},
        {"Mnu_LetzterMaske", "&Letzte Maske", "F8", N, true, false, false, ""},
        {"Mnu_Strich_Navigation_1", "", "", N, true, false, false, ""},
        {"Mnu_AlleMaskenAnzeigen", "&Alle verwendeten Masken anzeigen", "", N, true, false, false, ""},
        {"Mnu_NurToplevelmaskenAnzeigen", "Nur &Toplevelmasken anzeigen", "", N, true, false, false, ""},

        {"Mnu_SteuererklaerungAnzeigen", "S&teuererklärung anzeigen", "Ctrl+A", F, true, false, false, ""},
        {"Mnu_Strich_Formulare_1", "", "", F, true, false, false, ""},
        {"Mnu_BerechnungDrucken", "&Berechnung drucken", "Ctrl+B", F, true, false, false, ""},
        {"Mnu_BerechnungAnzeigen", "B&erechnung anzeigen", "Ctrl+R", F, true, false, false, ""},
        {"Mnu_Strich_Formulare_2", "", "", F, true, false, false, ""},
        {"Mnu_Zahlungserleichterung", "&Zahlungserleichterung", "", F, true, false, false, ""},
        {"Mnu_Raten", "Bewilligung von &Raten", "", "Menue_Formulare/Mnu_Zahlungserleichterung", true, false, false, ""},
        {"Mnu_Stundung", "Bewilligung einer &Stundung", "", "Menue_Formulare/Mnu_Zahlungserleichterung", true, false, false, ""},
        {"Mnu_Berufung", "Berufun&g", "", F, true, false, false, ""},
        {"Mnu_Berufung1", "&Ausfertigungsfehler", "", "Menue_Formulare/Mnu_Berufung", true, false, false, ""},
        {"Mnu_Berufung2", "&Bescheidbegründung", "", "Menue_Formulare/Mnu_Berufung", true, false, false, ""},
        {"Mnu_Berufung3", "A&usfertigungsfehler + Aussetz. d. Einheb.", "", "Menue_Formulare/Mnu_Berufung", false, false, false, ""},
        {"Mnu_Berufung4", "B&escheidbegründung + Aussetz. d. Einheb.", "", "Menue_Formulare/Mnu_Berufung", true, false, false, ""},
        {"Mnu_BriefFristverlaengerung", "&Fristverlängerung", "", F, true, false, false, ""},
        {"Mnu_WegenFehlenderUnterlagen", "wegen &fehlender Unterlagen", "", "Menue_Formulare/Mnu_BriefFristverlaengerung", true, false, false, ""},
        {"Mnu_Urlaubsbedingter", "wegen &urlaubsbedingter Abwesenheit", "", "Menue_Formulare/Mnu_BriefFristverlaengerung", true, false, false, ""},
        {"Mnu_Erkrankung", "wegen &Erkrankung", "", "Menue_Formulare/Mnu_BriefFristverlaengerung", true, false, false, ""},
        {"Mnu_Steuerberater", "wegen &Rückfrage beim Steuerberater", "", "Menue_Formulare/Mnu_BriefFristverlaengerung", true, false, false, ""},
        {"Mnu_Strich_Formulare_3", "", "", F, true, false, false, ""},
        {"Mnu_BriefSupport", "Support-&Nachricht", "", F, true, false, false, ""},

        {"Mnu_Ballonhilfe", "&Ballonhilfe", "", E, true, false, true, ""},
        {"Mnu_Startbildschirm", "&Startbildschirm", "", E, true, true, true, ""},
        {"Mnu_Strich_Einstellungen_1", "", "", E, true, false, false, ""},
        {"Mnu_StatuszeileJedesFeld", "Statuszeile nach jeder Änderung aktualisieren", "", E, true, false, true, "Statuszeile"},
        {"Mnu_StatuszeileMaskenWechsel", "Statuszeile bei jedem Maskenwechsel aktualisieren", "", E, true, false, true, "Statuszeile"},
        {"Mnu_StatuszeileBerechnungAnzeigen", "Statuszeile nur bei Berechnung/Anzeigen aktualisieren", "", E, true, true, true, "Statuszeile"},
        {"Mnu_Strich_Einstellungen_3", "", "", E, true, false, false, ""},
        {"Mnu_Warning_Info", "Alle Fehler, Warnungen und Hinweise", "", E, true, true, true, "Meldungsstufe"},
        {"Mnu_Warning_Warning", "Nur Fehler und Warnungen", "", E, true, false, true, "Meldungsstufe"},
        {"Mnu_Warning_Error", "Nur Fehler", "", E, true, false, true, "Meldungsstufe"},
        {"Mnu_Strich_Einstellungen_4", "", "", E, true, false, false, ""},
        {"Mnu_EinstellungenOriginal", "Alle Einstellungen rücksetzen", "", E, true, false, false, ""},
        // The switch between private and tax-adviser mode is hidden with its separator; its two
        // items alone write "IsStb", which the forms and exports read.
        {"Mnu_Strich_Einstellungen_2", "", "", E, false, false, false, ""},
        {"Mnu_Modus", "&Modus", "", E, false, false, false, ""},
        {"Mnu_Modus_privat", "&privat", "", "Menue_Einstellungen/Mnu_Modus", true, true, true, "Modus"},
        {"Mnu_Modus_Steuerberater", "&Steuerberater", "", "Menue_Einstellungen/Mnu_Modus", true, false, true, "Modus"},
        {"Mnu_Update", "Update-Manager", "", E, true, false, false, ""},

        {"Mnu_Assistent", "Eingabe&assistent", "", H, true, false, false, ""},
        {"Mnu_Taschenrechner", "&Taschenrechner", "", H, true, false, false, ""},
        {"Mnu_Strich_Hilfe_1", "", "", H, true, false, false, ""},
        {"Mnu_Fristen", "&Fristen", "", H, true, false, false, ""},
        {"Mnu_HilfeSteuerrechtliche", "Steuerrechtliche &Erläuterungen", "", H, true, false, false, ""},
        {"Mnu_HilfeProgramm", "&Programmhilfe", "", H, true, false, false, ""},
        // Search and "help on help" are shown here and in the letters and forms windows.
        {"Mnu_Suchen", "&Suchen", "", H, true, false, false, ""},
        {"Mnu_HilfeZurHilfe", "&Hilfe zur Hilfe", "", H, true, false, false, ""},
        {"Mnu_KontextHilfe", "Kontextsensitive Hilfe einblenden", "", H, true, false, false, ""},
        {"Mnu_Strich_Hilfe_2", "", "", H, true, false, false, ""},
        {"Mnu_UeberdasProgramm", "Über &das Programm", "", H, true, false, false, ""},
    };
    // Rows that start hidden: Mnu_Mandant1 and Mnu_Mandant2, Mnu_Testroutine, the third file
    // separator with the eight recent-file rows, Mnu_Berufung3, and the second settings separator
    // with Mnu_Modus, whose two children are themselves flagged visible.
    return tabelle;
}

// Each button's aktion must match a Tabelle name exactly. "Drucken" and "Kennzahlen" have none,
// and "Kennzahlen" alone starts hidden.
const std::vector<Knopf>& Knoepfe()
{
    // The shortcuts in the tooltips are plain text copied from the linked rows, such as Ctrl+N of
    // Mnu_Neu, so a shortcut changed in Tabelle leaves the tooltip stale until it is edited too.
    static const std::vector<Knopf> knoepfe = {
        {"Neu", "neu", "Neue Erklärung (Ctrl+N)", "Mnu_Neu", true},
        {"Speichern", "speichern", "Speichern (Ctrl+S)", "Mnu_Speichern", true},
        {"Drucken", "drucken", "Formulare drucken", "", true},
        {"Vorherige", "zurueck", "Vorherige Maske (F6)", "Mnu_VorherigerMaske", true},
        {"Nächste", "vor", "Nächste Maske (F7)", "Mnu_NaechsterMaske", true},
        {"Anzeigen", "ansicht", "Formulare anzeigen (Ctrl+A)", "Mnu_SteuererklaerungAnzeigen", true},
        {"Berechnung", "rechnen", "Steuerberechnung (Ctrl+R)", "Mnu_BerechnungAnzeigen", true},
        {"Prüfen", "pruefen", "Plausibilitätsprüfung (F9)", "Mnu_Pruefen", true},
        {"Assistent", "assistent", "Assistent", "Mnu_Assistent", true},
        {"Rechner", "rechner", "Taschenrechner", "Mnu_Taschenrechner", true},
        {"Kennzahlen", "kennzahlen", "Kennzahlen suchen", "", false},
        {"Hilfe", "hilfe", "Hilfe", "Mnu_HilfeSteuerrechtliche", true},
    };
    return knoepfe;
}

}  // namespace aktionen
