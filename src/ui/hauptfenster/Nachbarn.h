#pragma once
// The main window's commands whose part has not arrived yet: each tells the user so in one
// German sentence and does nothing else; a part that arrives replaces its call here by a call
// of its own.

#include <QString>

namespace Nachbarn {

// "„<menu text>“ steht in dieser Version noch nicht zur Verfügung." as an information message
// (the menu text without its accelerator marks), and one line in the error log.
void NichtVerfuegbar(const QString& menuText);

}  // namespace Nachbarn
