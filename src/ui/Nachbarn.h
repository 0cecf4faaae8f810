#pragma once
// The window's calls into parts of the program that are built separately (client files,
// dependency rules, checks, forms, printing, update, tools). Each call is forwarded from here, so
// that one file shows which of them exist yet: one whose part has not arrived tells the user so
// in one German sentence and does nothing else.

#include <QString>

namespace Nachbarn {

// "„<menu text>“ steht in dieser Version noch nicht zur Verfügung." as an information message
// (the menu text without its accelerator marks), and one line in the error log.
void NichtVerfuegbar(const QString& menuText);

}  // namespace Nachbarn
