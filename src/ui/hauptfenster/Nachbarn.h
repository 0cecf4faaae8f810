#pragma once
// The window's calls into parts of the program that are built separately (client files,
// dependency rules, checks, forms, printing, update, tools). Each call is forwarded from here, so
// that one file shows which of them exist yet: one whose part has not arrived tells the user so
// in one German sentence and does nothing else.

// The check of a social-insurance number is the rules library's modFeldValidierung::CheckSVNummer.
#include "CheckDigits.h"

#include <QString>

class frmApplication;

namespace Nachbarn {

// "„<menu text>“ steht in dieser Version noch nicht zur Verfügung." as an information message
// (the menu text without its accelerator marks), and one line in the error log.
void NichtVerfuegbar(const QString& menuText);

// The start's calls into the guided-entry wizard (when the setting "Assistent" is "1") and into
// the automatic update check (manual = false).
void Assistent(::frmApplication& window);
void RunUpdateCheck(bool manual);
// The forms window over the form contents just built, shown modally; and its unloading, so that
// the next showing loads the contents anew. The window opens on L1 and returns when it was
// closed; it keeps nothing loaded between showings.
void FormulareZeigen();
void FormulareEntladen();

}  // namespace Nachbarn

// The dependency rules: ValidateField after a check box or list field stored its value,
// RegelbesteuerungLock after a text box stored an amount, AskOverwriteKZ794 after one of the
// section 11a yearly amounts.
#include "modValidation.h"
