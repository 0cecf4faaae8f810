#pragma once
// Loading and saving all of the user's options at once: the options of the settings menu, the
// forms window's view options, the page set-up (ProgrammEinstellungen.h) and the recent files
// of the File menu.

namespace modMain {

// Start-up calls it once before the masks are loaded; the forms window each time it loads.
void LoadSettings();
// Every change of an option calls it; the recent files' entry 1 is also written as
// "MandantZuleztOpen", the client the next start opens again.
void SaveSettings();

}  // namespace modMain
