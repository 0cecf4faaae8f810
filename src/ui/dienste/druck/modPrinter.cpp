/*
 * Keeps one QPrinter for the run, made on first use, and sends the printer check and the print
 * dialog through a replaceable Druckerumgebung that defaults to the system's. ShowPrinterDialog
 * snapshots what the dialog can change and writes it back on cancel, so earlier choices survive.
 * PrintLetterSetup sets that printer to portrait A4, chooses the dialog's options and answers true
 * for cancel or for no printer installed.
 */
#include "modPrinter.h"

#include "Prompt.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace modPrinter {

namespace {

Druckerumgebung systemDrucker;
// Points at the system implementation until Install replaces it; Install(nullptr) points it back
// here, so Umgebung() never dereferences null.
Druckerumgebung* umgebung = &systemDrucker;
// Empty until the first Printer() call, and again after PrinterFreigeben.
std::unique_ptr<QPrinter> printer;

// What a dialog may change on the printer, kept so that a cancelled dialog changes nothing.
struct Stand {
    QString name;
    QPrinter::OutputFormat format;
    QString datei;
    int kopien;
    bool sortiert;
    QPrinter::DuplexMode duplex;
    QPageLayout seite;
    QPrinter::PrintRange bereich;
    int von;
    int bis;

    explicit Stand(const QPrinter& p)
        : name(p.printerName()), format(p.outputFormat()), datei(p.outputFileName()), kopien(p.copyCount()),
          sortiert(p.collateCopies()), duplex(p.duplex()), seite(p.pageLayout()), bereich(p.printRange()),
          von(p.fromPage()), bis(p.toPage())
    {
    }

    // Sets the output format back first, then the printer name only for native output, then file,
    // copies, collation, duplex, page layout and range.
    void Zurueck(QPrinter& p) const
    {
        p.setOutputFormat(format);
        if (format == QPrinter::NativeFormat)
            p.setPrinterName(name);
        p.setOutputFileName(datei);
        p.setCopyCount(kopien);
        p.setCollateCopies(sortiert);
        p.setDuplex(duplex);
        p.setPageLayout(seite);
        p.setPrintRange(bereich);
        p.setFromTo(von, bis);
    }
};

}  // namespace

bool Druckerumgebung::DruckerVorhanden() const
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool Druckerumgebung::DialogZeigen(QPrinter& p, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions optionen)
{
    QPrintDialog dialog(&p, owner);
    dialog.setOptions(optionen);
    return dialog.exec() == QDialog::Accepted;
}

void Install(Druckerumgebung* neu)
{
    umgebung = neu != nullptr ? neu : &systemDrucker;
}

Druckerumgebung& Umgebung()
{
    return *umgebung;
}

QPrinter& Printer()
{
    // After PrinterFreigeben the next call builds a fresh printer with default settings, dropping
    // earlier dialog choices.
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void PrinterFreigeben()
{
    printer.reset();
}

bool ShowPrinterDialog(QWidget* ownerForm, QAbstractPrintDialog::PrintDialogOptions optionen)
{
    QPrinter& p = Printer();
    // Taken before the dialog runs, so that on cancel whatever the dialog wrote into p is set
    // back.
    const Stand vorher(p);
    if (Umgebung().DialogZeigen(p, ownerForm, optionen))
        return true;
    vorher.Zurueck(p);
    return false;
}

QString KeinDruckerText()
{
    return QStringLiteral("Es wurde bislang kein Drucker als Standarddrucker festgelegt.");
}

}  // namespace modPrinter

namespace modVonPallik {

bool PrintLetterSetup(bool keepPageRange)
{
    // With no printer the message is shown and true is returned, the same answer as a cancel, so
    // the caller stops printing.
    if (!modPrinter::Umgebung().DruckerVorhanden()) {
        vb::MsgBox(modPrinter::KeinDruckerText(), prompt::vbOKOnly);
        return true;
    }
    QPrinter& p = modPrinter::Printer();
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageSize(QPageSize(QPageSize::A4));
    // Print to file, collation and page size are offered; a selection never is, the page range
    // only with keepPageRange.
    QAbstractPrintDialog::PrintDialogOptions optionen =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (keepPageRange) {
        optionen |= QAbstractPrintDialog::PrintPageRange;
    } else {
        // Without keepPageRange a range left by an earlier dialog is cleared: all pages, from and
        // to 0.
        p.setPrintRange(QPrinter::AllPages);
        p.setFromTo(0, 0);
    }
    // Collation is switched on before each dialog, whatever the last one chose.
    p.setCollateCopies(true);
    // Negated on purpose: ShowPrinterDialog is true on confirm, this function true on cancel.
    return !modPrinter::ShowPrinterDialog(QApplication::activeWindow(), optionen);
}

}  // namespace modVonPallik
