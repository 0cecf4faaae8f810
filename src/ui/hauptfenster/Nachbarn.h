#pragma once
// The window's calls into parts of the program that have not arrived yet (the exports and the
// tax portal's downloads). Each tells the user so in one German sentence and
// does nothing else, or does nothing at all where the user asked for nothing; a part that
// arrives replaces its call here by a call of its own.

#include <QString>

class frmApplication;
class frmFormulare;

namespace Nachbarn {

// "„<menu text>“ steht in dieser Version noch nicht zur Verfügung." as an information message
// (the menu text without its accelerator marks), and one line in the error log.
void NichtVerfuegbar(const QString& menuText);

// The forms window's library exports by code ("E1", "U1" …) into the chosen file, reading the
// boxes through the window. A return whose export has not arrived says so.
void XmlExport(frmFormulare& fenster, const QString& code, const QString& datei);
// The forms window's command "L1 als FinanzOnline-Datei speichern ...".
void L1Export(frmFormulare& fenster, const QString& datei);

}  // namespace Nachbarn
