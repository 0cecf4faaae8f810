#pragma once
// The commands of the main window: one table from which the menu bar and the toolbar are made.
// Each row names its item, caption (with the "&" of its accelerator), shortcut, menu, whether it
// shows at load, the radio group it belongs to and its toolbar button.

#include <QString>
#include <vector>

namespace aktionen {

struct Aktion {
    const char* name;        // "Mnu_Neu"; separators "Mnu_Strich_…", submenus carry their items
    const char* caption;     // "&Neu"; empty for a separator
    const char* shortcut;    // "Ctrl+N", "F9" or empty
    const char* menu;        // the menu path: "Menue_Datei" or "Menue_Datei/Mnu_Importieren"
    bool sichtbar;           // visible at load
    bool markiert;           // checkable with a mark at design
    bool markierbar;         // carries a check mark
    const char* gruppe;      // radio group, or empty
};

struct Knopf {
    const char* caption;     // "Neu"
    const char* key;         // "neu"
    const char* tooltip;     // "Neue Erklärung (Ctrl+N)"
    const char* aktion;      // the menu item whose command a click runs; empty: a click does nothing
    bool sichtbar;
};

// The menus in menu-bar order: object name and caption.
const std::vector<std::pair<const char*, const char*>>& Menues();
// Every item of every menu, in menu order.
const std::vector<Aktion>& Tabelle();
// The toolbar buttons, in order.
const std::vector<Knopf>& Knoepfe();

}  // namespace aktionen
