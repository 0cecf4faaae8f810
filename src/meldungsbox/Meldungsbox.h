#pragma once
// The message box of the prompt service's styles as Qt's: the buttons, the default and escape
// buttons and the icon a style names, and the answer of the button pressed. The program's windows
// and the update starter show this one box.

#include <QString>

class QWidget;

namespace meldungsbox {

// Shows the text as it is (never as markup), owned by eltern, and returns the answer
// (prompt::vbYes …). Closed without a button: Cancel where offered, else the last button.
int Zeige(const QString& text, int style, const QString& title, QWidget* eltern = nullptr);

// The width a window needs for its title in a window manager's title bar.
int TitelBreite(const QWidget& fenster, const QString& title);

}  // namespace meldungsbox

// Loads Qt's German translations, so that standard buttons read "Ja", "Nein", "Abbrechen".
void InstallGermanTranslations();
