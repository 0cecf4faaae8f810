// The forms window's print and PDF commands with scripted answers and a printer list the test
// sets: the font message, the notice before printing and its menu mark, the no-printer
// messages, the print job with the appendix behind the form pages, the PDF with and without
// the appendix, cancelling, replacing a file and a target that cannot be written.

#include "Ausdruck.h"
#include "FormularFensterFixture.h"
#include "Settings.h"
#include "clsTaxFormsContent.h"
#include "frmError.h"
#include "modDaten.h"
#include "modPrinter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// The installed printers as the test says; the print dialog sends the job into a PDF file, or
// is cancelled when no file is given.
class TestDrucker : public modPrinter::Druckerumgebung {
public:
    // Releases modPrinter's printer before installing this environment and again after
    // uninstalling it, so a printer set up in one test is not carried into the next; installing in
    // the constructor means every test whose fixture holds a TestDrucker has it in place before
    // Form_Load runs.
    TestDrucker()
    {
        modPrinter::PrinterFreigeben();
        modPrinter::Install(this);
    }
    ~TestDrucker() override
    {
        modPrinter::Install(nullptr);
        modPrinter::PrinterFreigeben();
    }
    bool DruckerVorhanden() const override { return vorhanden; }
    // Counts each dialog in dialoge. An empty ziel stands for the user cancelling, so false is
    // returned and nothing prints. Otherwise the printer is turned into a PDF writer aimed at
    // ziel, so the pages the program sends can be read back with pdfinfo and pdftotext.
    bool DialogZeigen(QPrinter& p, QWidget*, QAbstractPrintDialog::PrintDialogOptions) override
    {
        ++dialoge;
        if (ziel.isEmpty())
            return false;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ziel);
        return true;
    }

    // Answer to DruckerVorhanden; tests set it false to reach the no-printer message.
    bool vorhanden = true;
    QString ziel;
    // Stays 0 in the tests that must stop before the print dialog, such as the missing font or no
    // printer.
    int dialoge = 0;
};

// Reads the page count from pdfinfo's "Pages: N" line; -1 when nothing matches, as for a file that
// was never written, so a page-count assertion then fails.
int Seiten(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString SeitenText(const QString& pdf, int seite)
{
    QProcess p;
    // -f and -l both name the same page, and "-" sends its text to standard output, so only that
    // one page is returned.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                          QString::number(seite), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class FormularDruck : public FormularFenster {
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first; the key "1" then keeps the notice before printing
        // from opening its modal box in the tests that print.
        FormularFenster::SetUp();
        Setze(QStringLiteral("1"));
        // Set before Form_Load so L1, the form shown first, prints with its appendix.
        modDaten::AktuellerTaxFormsContent().L1.UseAnhang = true;
        ASSERT_TRUE(f.Form_Load());
        f.show();
        // The official-printout path is the default here; the font tests switch it off again.
        f.CourierNewInstalliert = true;
    }
    static void Setze(const QString& wert)
    {
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsNotMsgBeforePrint"), wert);
    }
    static QString Schluessel()
    {
        return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsNotMsgBeforePrint"));
    }
    // The pages of the shown form's appendix on an A4 sheet.
    int AnhangSeiten()
    {
        // The appendix is laid out on an A4 page from the shown form's own RTF, the same number
        // and subform the window is on, so the expected count follows the content. RTF() is
        // reached through a const_cast of the looked-up pointer.
        const clsTaxFormSpecific* inhalt =
            modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(f.Modell().Def.FormularNr, f.Modell().Def.SubForm);
        return druck::AnhangSeiten(const_cast<clsTaxFormSpecific*>(inhalt)->RTF(), druck::kA4Twips).SeitenAnzahl();
    }
    // Every page carries the filling-aid note; the appendix starts after the form pages.
    static void PrueftSeiten(const QString& pdf, int formSeiten, int anhangSeiten)
    {
        ASSERT_EQ(Seiten(pdf), formSeiten + anhangSeiten);
        for (int s = 1; s <= formSeiten + anhangSeiten; ++s)
            EXPECT_TRUE(SeitenText(pdf, s).contains(QStringLiteral("Ausfüllhilfe – kein amtliches Formular"))) << s;
        // The last form page must not already hold the appendix heading, which proves the appendix
        // begins on a page of its own.
        EXPECT_FALSE(SeitenText(pdf, formSeiten).contains(QStringLiteral("Anhang zur L1")));
        if (anhangSeiten > 0) {
            const QString text = SeitenText(pdf, formSeiten + 1);
            // simplified() collapses the line breaks and runs of spaces pdftotext puts into the
            // heading.
            EXPECT_TRUE(text.simplified().contains(QStringLiteral("Anhang zur L1"))) << text.toStdString();
        }
    }

    frmFormulare f;
    TestDrucker drucker;
    QTemporaryDir ordner;
};

TEST_F(FormularDruck, WithoutTheFontPrintingOnlySaysSo)
{
    f.CourierNewInstalliert = false;
    // An empty key would let the notice show; with the key still empty afterwards and no dialog
    // counted, the command is shown to stop at the font message before either.
    Setze(QString());
    // The menu item and the toolbar button must both behave the same.
    for (QAction* befehl : {f.Mnu_Drucken, f.btnDrucken}) {
        prompt_.clear();
        EXPECT_TRUE(befehl->isVisible());
        befehl->trigger();
        ASSERT_EQ(prompt_.asked().size(), 1) << befehl->objectName().toStdString();
        EXPECT_EQ(prompt_.asked()[0].text, frmFormulare::SchriftMeldung());
        EXPECT_EQ(prompt_.asked()[0].style, prompt::vbInformation);
    }
    EXPECT_EQ(drucker.dialoge, 0);
    EXPECT_EQ(Schluessel(), "") << "no notice either";
}

// The notice unless the key says "1"; the menu mark follows the key as the notice left it.
// Without a printer the command then ends with its message.
TEST_F(FormularDruck, TheNoticeAndItsMarkThenTheNoPrinterMessage)
{
    drucker.vorhanden = false;
    struct Fall {
        const char* vorher;
        bool gezeigt;
        bool ankreuzen;
        const char* nachher;
        bool marke;
    };
    // Per row: key before, notice shown, box ticked, key after, menu mark after. E.g. "" shows the
    // notice, the box stays unticked, the key becomes "0" and the mark is on; "x" behaves like
    // "0", as any value but "1" shows it.
    const Fall faelle[] = {{"1", false, false, "1", false},
                           {"", true, false, "0", true},
                           {"0", true, true, "1", false},
                           {"x", true, true, "1", false}};
    for (const Fall& c : faelle) {
        Setze(QString::fromLatin1(c.vorher));
        // The mark starts opposite to the expected one, so the check below proves the notice set
        // it.
        f.Mnu_InfoDruckAnzeigen->setChecked(!c.marke);
        prompt_.clear();
        int gezeigt = 0;
        QTimer uhr;
        uhr.setInterval(5);
        // The notice is modal and runs inside trigger(), so a 5 ms timer polls for it and answers
        // it from within its own event loop.
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<frmError*>(QApplication::activeModalWidget()); w != nullptr && w->isVisible()) {
                ++gezeigt;
                EXPECT_TRUE(w->txtError->toPlainText().contains(QStringLiteral("ohne Anpassung der Seitengröße")));
                w->chkIsNotMsgBeforePrint->setChecked(c.ankreuzen);
                w->comOK->click();
            }
        });
        uhr.start();
        f.Mnu_Drucken->trigger();
        uhr.stop();
        EXPECT_EQ(gezeigt, c.gezeigt ? 1 : 0) << c.vorher;
        EXPECT_EQ(Schluessel(), QString::fromLatin1(c.nachher)) << c.vorher;
        if (c.gezeigt) {
            EXPECT_EQ(f.Mnu_InfoDruckAnzeigen->isChecked(), c.marke) << c.vorher;
        }
        // Whatever the notice did, each row still ends with the single no-printer message.
        ASSERT_EQ(prompt_.asked().size(), 1) << c.vorher;
        EXPECT_EQ(prompt_.asked()[0].text, "Es wurde bislang kein Drucker als Standarddrucker festgelegt.");
        EXPECT_EQ(prompt_.asked()[0].style, prompt::vbOKOnly);
    }
    EXPECT_EQ(drucker.dialoge, 0);
}

// One job on the program's printer: the form pages, then the appendix pages; L1i has none.
TEST_F(FormularDruck, ThePrintJobHoldsTheFormPagesThenTheAppendix)
{
    drucker.ziel = ordner.filePath(QStringLiteral("l1.pdf"));
    f.Mnu_Drucken->trigger();
    EXPECT_EQ(drucker.dialoge, 1);
    EXPECT_EQ(prompt_.asked().size(), 0);
    const int anhang = AnhangSeiten();
    ASSERT_GE(anhang, 1);
    // L1 prints as four form pages followed by the appendix.
    PrueftSeiten(drucker.ziel, 4, anhang);
    EXPECT_TRUE(SeitenText(drucker.ziel, 1).contains(QStringLiteral("H U B E R"))) << "the official printout spaces the name";

    // Mnu_TaxForm[2] switches to L1i; printing it through the button yields two form pages and no
    // appendix.
    f.Mnu_TaxForm[2]->trigger();
    drucker.ziel = ordner.filePath(QStringLiteral("l1i.pdf"));
    f.btnDrucken->trigger();
    PrueftSeiten(drucker.ziel, 2, 0);
}

TEST_F(FormularDruck, ACancelledDialogPrintsNothingAndAFailingPrinterSaysWhere)
{
    // ziel is still empty, so the dialog cancels: no message and no file in the folder.
    f.Mnu_Drucken->trigger();
    EXPECT_EQ(drucker.dialoge, 1);
    EXPECT_EQ(prompt_.asked().size(), 0);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());

    // A path in a folder that does not exist makes the PDF job fail; the message names the module
    // and error and ends with the RTF length, which must be above zero.
    drucker.ziel = QStringLiteral("/nicht/vorhanden/l1.pdf");
    f.Mnu_Drucken->trigger();
    ASSERT_EQ(prompt_.asked().size(), 1);
    const QString text = prompt_.asked()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler im Modul Drucken: 482\n"))) << text.toStdString();
    const auto m = QRegularExpression(QStringLiteral("\nLineNumber: 3020, LenRTF: (\\d+)$")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
}

// PDF needs no printer. L1 proposes its own name in the program's data folder; cancelling
// leaves no file and no message.
TEST_F(FormularDruck, ThePdfChooserAndCancelling)
{
    drucker.vorhanden = false;
    // The first chooser has no scripted file, so it is cancelled.
    f.Mnu_PDF->trigger();
    ASSERT_EQ(prompt_.asked().size(), 1);
    const auto& gefragt = prompt_.asked()[0];
    EXPECT_EQ(gefragt.kind, "SaveFile");
    EXPECT_EQ(gefragt.title, "Als PDF speichern");
    EXPECT_EQ(gefragt.text, "*.pdf|*.pdf");
    EXPECT_EQ(gefragt.suggested, "L1_2014.pdf");
    // The user's documents, never the program folder.
    EXPECT_EQ(QDir::cleanPath(gefragt.folder), QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

    // L1i proposes the name chosen last in this window.
    prompt_.clear();
    // First export: erste.pdf, with "No" to the appendix question. The second chooser, on L1i, has
    // no file scripted and is cancelled, so erste.pdf stays the only file and only its suggested
    // name is checked.
    prompt_.AnswerFile(ordner.filePath(QStringLiteral("erste.pdf")));
    prompt_.AnswerMsgBox(prompt::vbNo);
    f.Mnu_PDF->trigger();
    f.Mnu_TaxForm[2]->trigger();
    f.Mnu_PDF->trigger();
    EXPECT_EQ(prompt_.asked().last().suggested, "erste.pdf");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("erste.pdf")});
}

// The parameter is the answer to the appendix question: vbYes adds the appendix pages, vbNo leaves
// the four form pages alone.
class PdfAnhang : public FormularDruck, public ::testing::WithParamInterface<int> {};

TEST_P(PdfAnhang, TheAnswerDecidesOnTheAppendixPages)
{
    drucker.vorhanden = false;
    const QString datei = ordner.filePath(QStringLiteral("L1_2014.pdf"));
    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(GetParam());
    f.Mnu_PDF->trigger();
    // Three prompts: the chooser, the appendix question and the saved message.
    ASSERT_EQ(prompt_.asked().size(), 3);
    EXPECT_EQ(prompt_.asked()[1].text, "Soll auch der Anhang exportiert werden?");
    EXPECT_EQ(prompt_.asked()[1].style, prompt::vbYesNo | prompt::vbQuestion);
    EXPECT_EQ(prompt_.asked()[2].text, "PDF wurde gespeichert.");
    EXPECT_EQ(prompt_.asked()[2].style, prompt::vbInformation);
    PrueftSeiten(datei, 4, GetParam() == prompt::vbYes ? AnhangSeiten() : 0);
    // QDir::Hidden is included so a hidden temporary file would be counted too.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("L1_2014.pdf")})
        << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(JaNein, PdfAnhang, ::testing::Values(prompt::vbYes, prompt::vbNo));

TEST_F(FormularDruck, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    // L1i has no appendix, so the second prompt is the replace question rather than the appendix
    // one.
    f.Mnu_TaxForm[2]->trigger();
    const QString datei = ordner.filePath(QStringLiteral("alt.pdf"));
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    // No: the chooser again, then cancelled.
    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(prompt::vbNo);
    // "No" leads back to the chooser, which has no second file scripted and so ends the command;
    // the file keeps its old bytes.
    f.Mnu_PDF->trigger();
    ASSERT_EQ(prompt_.asked().size(), 3);
    EXPECT_EQ(prompt_.asked()[1].text, QStringLiteral("Soll die Datei ") + datei + QStringLiteral(" überschrieben werden?"));
    EXPECT_EQ(prompt_.asked()[2].kind, "SaveFile");
    QFile pruefen(datei);
    ASSERT_TRUE(pruefen.open(QIODevice::ReadOnly));
    EXPECT_EQ(pruefen.readAll(), "alt");
    pruefen.close();

    prompt_.clear();
    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(prompt::vbYes);
    f.Mnu_PDF->trigger();
    EXPECT_EQ(prompt_.asked().last().text, "PDF wurde gespeichert.");
    PrueftSeiten(datei, 2, 0);
}

TEST_F(FormularDruck, AnUnwritableTargetGivesTheErrorBox)
{
    f.Mnu_TaxForm[2]->trigger();
    prompt_.AnswerFile(QStringLiteral("/nicht/vorhanden/l1i.pdf"));
    f.Mnu_PDF->trigger();
    // Only the chooser and the error box: no appendix question for L1i and no saved message.
    ASSERT_EQ(prompt_.asked().size(), 2);
    const auto& box = prompt_.asked()[1];
    EXPECT_EQ(box.title, "Fehler in frmFormulare.Mnu_PDF");
    EXPECT_EQ(box.style, prompt::vbCritical);
    // Only the fixed head of the error text is compared; the description after it is left open.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("PDF konnte nicht erzeugt werden.\n(LineNr: 170)\n\nFehlernummer:\t75\n"
                                                   "Quelle:\tPelnor15\n\nBeschreibung:\n")))
        << box.text.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nicht/vorhanden/l1i.pdf")));
}

// Without the font of the official printout the PDF is the control copy.
TEST_F(FormularDruck, WithoutTheFontThePdfIsTheControlCopy)
{
    // Without the font the export is the control copy: four pages, with the control-copy note on
    // the first page but not on the second.
    f.CourierNewInstalliert = false;
    const QString datei = ordner.filePath(QStringLiteral("kontroll.pdf"));
    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(prompt::vbNo);
    f.Mnu_PDF->trigger();
    ASSERT_EQ(Seiten(datei), 4);
    EXPECT_TRUE(SeitenText(datei, 1).contains(QStringLiteral("Kontrollausdruck für Ablage")));
    EXPECT_FALSE(SeitenText(datei, 2).contains(QStringLiteral("Kontrollausdruck für Ablage")));
}

}  // namespace
