// The forms window's commands that put the shown form on paper or into a PDF file, and the
// notice on page setup. The printout itself (pages, boxes, the appendix behind them) is the
// widget-free report of the print library; this file holds the dialogs and messages around it.

#include "Dokumentenordner.h"
#include "Ausdruck.h"
#include "ProgrammEinstellungen.h"
#include "Prompt.h"
#include "Settings.h"
#include "VbError.h"
#include "clsBerechnung.h"
#include "clsTaxFormsContent.h"
#include "frmError.h"
#include "frmFormulare.h"
#include "modDaten.h"
#include "modHandleError.h"
#include "modMain.h"
#include "modMandant.h"
#include "modPrinter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <exception>

namespace {

// The module name that the PDF command's error handler passes to ShowErrorMessage.
const QString kModul = QStringLiteral("frmFormulare");
// The printer failed while the job ran: the number the platform gave printer errors.
constexpr int kDruckerFehler = 482;

// Reads the setting again on every call, so DruckHinweis sees the value both before and after the
// notice has run.
QString HinweisSchluessel()
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsNotMsgBeforePrint"));
}

// A failure of a step: its number and description as the messages quote them.
struct Fehler {
    int nummer = 0;
    QString text;
};

// A VbError keeps its number, and an empty description falls back to ErrorText for that number;
// any other std::exception becomes ErrInvalidCall with what() read as UTF-8.
Fehler AusAusnahme(const std::exception& e)
{
    if (const auto* vbe = dynamic_cast<const vb::VbError*>(&e))
        return {vbe->number(), vbe->description().isEmpty() ? vb::ErrorText(vbe->number()) : vbe->description()};
    return {vb::ErrInvalidCall, QString::fromUtf8(e.what())};
}

}  // namespace

QString frmFormulare::SchriftMeldung()
{
    return QStringLiteral(
        "Der Druck der Formulare ist gem. den Richtlinien des Bundesministeriums für Finanzen nur mit der Schriftart "
        "'Courier New' zulässig. Diese Schriftart wird bei allen gängigen Betriebssystemen und "
        "Textverarbeitungsprogrammen automatisch mitinstalliert. Bitte prüfen Sie Ihre diesbezüglichen Installationen.");
}

QTextDocument* frmFormulare::Anhang() const
{
    // Without the appendix menu in the model, the forms content is never consulted.
    if (!m_.AnhangMenue)
        return nullptr;
    clsTaxFormSpecific* inhalt =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(m_.Def.FormularNr, m_.Def.SubForm);
    // RTF() is taken by address, so the result points at the document held by the content object
    // for this form and subform.
    return inhalt != nullptr ? &inhalt->RTF() : nullptr;
}

void frmFormulare::DruckHinweis()
{
    // Only the exact text "1" skips the notice; any other value, including an unset key, shows it.
    if (HinweisSchluessel() == QLatin1String("1"))
        return;
    {
        // The block destroys the dialog before the key is read again, so the menu mark reflects
        // whatever the notice wrote.
        frmError hinweis(this);
        hinweis.MsgPrintL1L1iL1k();
    }
    Mnu_InfoDruckAnzeigen->setChecked(HinweisSchluessel() != QLatin1String("1"));
}

void frmFormulare::Mnu_Drucken_Click()
{
    // Without the font, printing is refused outright, whereas the PDF command still makes the
    // control copy.
    if (!CourierNewInstalliert) {
        prompt::Current().MsgBox(SchriftMeldung(), prompt::vbInformation, modMandant::ProgrammTitel());
        return;
    }
    DruckHinweis();
    // schritt records how far the job got and is quoted as LineNumber in the error message; lenRtf
    // stays 0 unless an appendix was read.
    int schritt = 10;
    int lenRtf = 0;
    try {
        schritt = 20;
        // Without a printer the message is shown and nothing is built, not even the dialog.
        if (!modPrinter::Umgebung().DruckerVorhanden()) {
            schritt = 30;
            prompt::Current().MsgBox(modPrinter::KeinDruckerText(), prompt::vbOKOnly, modMandant::ProgrammTitel());
            schritt = 40;
            return;
        }
        QPrinter& drucker = modPrinter::Printer();
        druck::SetHochformat(drucker);
        // Form pages at their original size: the dialog offers no page range, every page prints.
        const QAbstractPrintDialog::PrintDialogOptions optionen =
            QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
        // A cancelled dialog returns quietly, with no message.
        if (!modPrinter::ShowPrinterDialog(this, optionen))
            return;
        schritt = 60;
        const druck::Ausdruck ausdruck =
            druck::CreateAusdruck(m_, false, modDaten::SeitenEinrichtung, druck::SetHochformat(drucker));
        schritt = 120;
        const QTextDocument* anhang = nullptr;
        // The appendix goes to paper only while its menu item is visible.
        if (Mnu_Anhang->isVisible()) {
            schritt = 140;
            anhang = Anhang();
            schritt = 165;
            lenRtf = anhang != nullptr ? static_cast<int>(anhang->toHtml().size()) : 0;
        }
        // 3020 marks a job with an appendix and 3040 one without, so the message tells which path
        // failed.
        schritt = anhang != nullptr ? 3020 : 3040;
        QString grund;
        // A negative result is turned into error 482 carrying the library's reason, so the handler
        // below reports it like any other failure.
        if (druck::Drucke(drucker, ausdruck, anhang, grund) < 0)
            throw vb::VbError(kDruckerFehler, grund);
        schritt = 3060;
    } catch (const std::exception& e) {
        // For example, a failing job with an appendix whose HTML is 5000 characters long reports
        // "Fehler im Modul Drucken: 482", the reason, then "LineNumber: 3020, LenRTF: 5000".
        const Fehler f = AusAusnahme(e);
        prompt::Current().MsgBox(QStringLiteral("Fehler im Modul Drucken: ") + QString::number(f.nummer) + QLatin1Char('\n')
                                     + f.text + QStringLiteral("\nLineNumber: ") + QString::number(schritt)
                                     + QStringLiteral(", LenRTF: ") + QString::number(lenRtf),
                                 prompt::vbOKOnly, modMandant::ProgrammTitel());
    }
}

void frmFormulare::Mnu_PDF_Click()
{
    // The PDF is its own page device: it needs no printer, unlike the printout.
    QString marke = QStringLiteral("10");
    try {
        const QString ordner = modMain::DocumentsFolder();
        // For form 1 the suggested name is rebuilt on every call from the tax year, e.g. 2023
        // gives "L1_2023.pdf"; without a calculation it uses 2014.
        if (m_.Def.FormularNr == 1) {
            const int jahr = modDaten::Berechnung != nullptr ? modDaten::Berechnung->SteuerJahr : 2014;
            pdfName_ = QStringLiteral("L1_%1.pdf").arg(jahr);
        }
        QString datei;
        // An empty name ends the command; an existing file leaves the loop only on "Yes", while
        // "No" reopens the chooser.
        for (;;) {
            datei = prompt::Current().SaveFileName(QStringLiteral("Als PDF speichern"), ordner,
                                                   QStringLiteral("*.pdf|*.pdf"), pdfName_);
            if (datei.isEmpty())
                return;
            if (!modMain::FileExists(datei)
                || prompt::Current().MsgBox(QStringLiteral("Soll die Datei ") + datei
                                                + QStringLiteral(" überschrieben werden?"),
                                            prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel())
                       == prompt::vbYes)
                break;
        }
        // Only the file name is kept, as the suggestion for the next PDF of a form other than L1.
        pdfName_ = QFileInfo(datei).fileName();
        marke = QStringLiteral("50");
        // Without the font of the official printout only the control copy may be made.
        const druck::Ausdruck ausdruck = druck::CreateAusdruck(m_, !CourierNewInstalliert, modDaten::SeitenEinrichtung);
        marke = QStringLiteral("60");
        const QTextDocument* anhang = nullptr;
        // The appendix question is asked only while its menu item is visible; both a hidden item
        // and "No" lead to marker 170 and a PDF without appendix.
        if (Mnu_Anhang->isVisible()
            && prompt::Current().MsgBox(QStringLiteral("Soll auch der Anhang exportiert werden?"),
                                        prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel())
                   == prompt::vbYes) {
            marke = QStringLiteral("70");
            anhang = Anhang();
            marke = QStringLiteral("160");
        } else {
            marke = QStringLiteral("170");
        }
        QString grund;
        // A failed write becomes ErrPathFileAccess with the library's reason.
        if (!druck::SchreibePdf(datei, ausdruck, anhang, grund))
            throw vb::VbError(vb::ErrPathFileAccess, grund);
        marke = QStringLiteral("180");
        prompt::Current().MsgBox(QStringLiteral("PDF wurde gespeichert."), prompt::vbInformation,
                                 modMandant::ProgrammTitel());
    } catch (const std::exception& e) {
        const Fehler f = AusAusnahme(e);
        // The text shows the last marker reached, e.g. "(LineNr: 60)" when the failure came after
        // the report was built.
        modHandleError::ShowErrorMessage(modMain::kAppName, f.nummer, QStringLiteral("Mnu_PDF"), f.text,
                                         QStringLiteral("PDF konnte nicht erzeugt werden.\n(LineNr: ") + marke
                                             + QLatin1Char(')'),
                                         kModul);
    }
}

void frmFormulare::Mnu_SeiteEinrichten_Click()
{
    // The page setup command checks for a printer and then only shows a notice; it opens no setup
    // dialog.
    if (!modPrinter::Umgebung().DruckerVorhanden()) {
        prompt::Current().MsgBox(modPrinter::KeinDruckerText(), prompt::vbOKOnly, modMandant::ProgrammTitel());
        return;
    }
    prompt::Current().MsgBox(
        QStringLiteral("Um eine optimale Verarbeitung Ihres Formulars zu gewährleisten beachten Sie bitte, dass der "
                       "Ausdruck ohne Anpassung der Seitengröße erfolgen muss (Seiteneinstellungen im Drucken-Dialog) "
                       "und nach dem Ausdruck keine händischen Ergänzungen mehr vorgenommen werden dürfen. "),
        prompt::vbInformation, modMandant::ProgrammTitel());
}
