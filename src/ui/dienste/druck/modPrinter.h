#pragma once
// The program's one printer for the whole run, the print dialog over it, and the installed
// printers behind a small interface, so that a test can say "a printer exists" and answer the
// dialog by sending the job to a PDF file.

#include <QAbstractPrintDialog>
#include <QString>

class QPrinter;
class QWidget;

namespace modPrinter {

// The installed printers and the system's print dialog.
class Druckerumgebung {
public:
    virtual ~Druckerumgebung() = default;
    // Whether at least one printer is installed.
    virtual bool DruckerVorhanden() const;
    // Shows the print dialog over printer, modal to owner, with the options it offers. True when
    // the user confirmed it; the dialog has then put the user's choice into printer.
    virtual bool DialogZeigen(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions optionen);
};

// The printers the program uses; nullptr restores the system's. The caller keeps ownership.
void Install(Druckerumgebung* umgebung);
Druckerumgebung& Umgebung();

// The application's printer object: made at the first use with the system's default printer,
// kept for the rest of the run, so that the choices of a dialog stay for later printouts.
QPrinter& Printer();
// Ends the run's printer (tests start afresh with it).
void PrinterFreigeben();

// The print dialog filled from Printer(). True when the user confirmed it; the chosen printer,
// copies, duplex and orientation are then the printer's. Cancelling changes nothing.
bool ShowPrinterDialog(QWidget* ownerForm, QAbstractPrintDialog::PrintDialogOptions optionen);

// "Es wurde bislang kein Drucker als Standarddrucker festgelegt."
QString KeinDruckerText();

}  // namespace modPrinter

namespace modVonPallik {

// Prepares Printer() for a letter (portrait, A4) and shows the print dialog for the active
// window, without a selection and, unless keepPageRange, without a page range. True when the
// user cancelled the dialog, and when no printer is installed (after saying so).
bool PrintLetterSetup(bool keepPageRange);

}  // namespace modVonPallik
