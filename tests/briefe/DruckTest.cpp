// Printing a letter: the page loop inside the margins, the print dialog over the program's one
// printer (faked: "a printer exists", the job goes to a PDF file), cancelling, no printer, and a
// printer that fails.

#include "BriefFixture.h"
#include "frmMusterbrief.h"
#include "modPrinter.h"
#include "modRtfPrint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The printer environment the tests install. It reports a printer only while vorhanden is set. Its
// dialog counts the calls and records the options, copies and orientation it was opened with. It
// then sends the job to a PDF in datei with kopien copies and answers bestaetigen as the user's
// choice.
class PdfDrucker : public modPrinter::Druckerumgebung {
public:
    bool DruckerVorhanden() const override { return vorhanden; }
    bool DialogZeigen(QPrinter& p, QWidget*, QAbstractPrintDialog::PrintDialogOptions o) override
    {
        ++dialoge;
        optionen = o;
        kopienBeimOeffnen = p.copyCount();
        ausrichtungBeimOeffnen = p.pageLayout().orientation();
        // What a user changes in the dialog, confirmed or not.
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(datei);
        p.setCopyCount(kopien);
        return bestaetigen;
    }

    bool vorhanden = true;
    bool bestaetigen = true;
    QString datei;
    int kopien = 1;
    int dialoge = 0;
    int kopienBeimOeffnen = 0;
    // It starts at Landscape, so reading Portrait proves the program set the orientation before
    // the dialog.
    QPageLayout::Orientation ausrichtungBeimOeffnen = QPageLayout::Landscape;
    QAbstractPrintDialog::PrintDialogOptions optionen;
};

// Runs an outside tool and returns what it wrote; an empty answer when it does not finish within
// 30 seconds.
QString Werkzeug(const QString& programm, const QStringList& args)
{
    QProcess p;
    p.start(programm, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number after "Pages:" in pdfinfo's output, or -1 when there is none, as when the tool failed
// or timed out.
int Seiten(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Werkzeug(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Each test gets a temporary folder, a PDF target in it, and this fake as the program's printer
// environment.
class Drucken : public BriefProgramm {
protected:
    void SetUp() override
    {
        BriefProgramm::SetUp();
        ASSERT_TRUE(dir.isValid());
        drucker.datei = dir.filePath(QStringLiteral("brief.pdf"));
        // Releasing the printer before and after keeps settings such as copies and file name from
        // carrying over between tests.
        modPrinter::PrinterFreigeben();
        modPrinter::Install(&drucker);
    }
    void TearDown() override
    {
        // Uninstalled before the drucker member is destroyed with the fixture.
        modPrinter::Install(nullptr);
        modPrinter::PrinterFreigeben();
        BriefProgramm::TearDown();
    }

    QTemporaryDir dir;
    PdfDrucker drucker;
};

}  // namespace

TEST(RtfDruck, PagesOfTheText)
{
    QTemporaryDir dir;
    // n = 0 covers the empty document.
    for (int n : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(n);
        QTextDocument doc;
        QTextCursor c(&doc);
        // n pages of text, each begun by a page break; none gives the empty text.
        for (int i = 0; i < n; ++i) {
            QTextBlockFormat f;
            // Only blocks after the first get a break before them, so n blocks print on exactly n
            // pages.
            if (i > 0) {
                c.insertBlock();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            }
            c.setBlockFormat(f);
            c.insertText(QStringLiteral("Seite %1").arg(i + 1));
        }
        const QString datei = dir.filePath(QStringLiteral("seiten%1.pdf").arg(n));
        int gedruckt = 0;
        {
            QPdfWriter writer(datei);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            gedruckt = modRtfPrint::PrintRtf(doc, writer, 1440, 1440, 1440, 1440);
        }
        const int erwartet = n == 0 ? 1 : n;   // an empty text prints one blank page
        EXPECT_EQ(gedruckt, erwartet);
        EXPECT_EQ(Seiten(datei), erwartet);
        // The last page's own text must reach the PDF.
        if (n > 0)
            EXPECT_TRUE(Werkzeug(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")})
                            .contains(QStringLiteral("Seite %1").arg(n)));
    }
}

TEST(RtfDruck, LongTextRunsOverPagesAndMarginsLeaveNoRoom)
{
    QTemporaryDir dir;
    QTextDocument doc;
    QStringList absaetze;
    for (int i = 0; i < 200; ++i)
        absaetze << QStringLiteral("Absatz %1 des langen Briefes.").arg(i + 1);
    doc.setPlainText(absaetze.join(QLatin1Char('\n')));
    const QString datei = dir.filePath(QStringLiteral("lang.pdf"));
    int gedruckt = 0;
    {
        QPdfWriter writer(datei);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        gedruckt = modRtfPrint::PrintRtf(doc, writer, 1440, 1440, 1440, 1440);
    }
    EXPECT_GT(gedruckt, 2);
    EXPECT_EQ(Seiten(datei), gedruckt);
    const QString text = Werkzeug(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Absatz 1 des")));
    EXPECT_TRUE(text.contains(QStringLiteral("Absatz 200 des")));

    QPdfWriter eng(dir.filePath(QStringLiteral("eng.pdf")));
    eng.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // Margins this wide leave no room for the text, and PrintRtf then answers -1.
    EXPECT_EQ(modRtfPrint::PrintRtf(doc, eng, 6000, 1440, 6000, 1440), -1);
}

TEST(RtfDruck, LineWidthIsPageWidthLessBothMargins)
{
    // A4 width 11906 less 1440 on each side gives 9026 twips.
    EXPECT_EQ(modRtfPrint::Zeilenbreite(11906, 1440, 1440), 11906 - 2880);
    modPrinter::PrinterFreigeben();
    modPrinter::Printer().setPageSize(QPageSize(QPageSize::A4));
    modPrinter::Printer().setPageOrientation(QPageLayout::Portrait);
    QTextEdit rtf;
    // The line width in twips comes from the program's printer, A4 portrait. The editor then wraps
    // at that width in pixels: (11906 − 1500) / 15 = 693.
    EXPECT_EQ(modRtfPrint::SetRtfTargetPrinter(rtf, 1440, 1440), 11906 - 2880);
    EXPECT_EQ(modRtfPrint::SetRtfTargetPrinter(rtf, 1000, 500), 11906 - 1500);
    EXPECT_EQ(rtf.lineWrapColumnOrWidth(), (11906 - 1500) / 15);
    modPrinter::PrinterFreigeben();
}

TEST_F(Drucken, TheLetterGoesToThePrinter)
{
    Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
    frmMusterbrief brief;
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbFE"), QStringLiteral("x"), true));
    // Set to Landscape before printing, so the Portrait the dialog sees was set by the print
    // command.
    modPrinter::Printer().setPageOrientation(QPageLayout::Landscape);
    brief.Menu(QStringLiteral("Mnu_Drucken"))->trigger();

    EXPECT_EQ(drucker.dialoge, 1);
    // Portrait A4, no selection, no page range.
    EXPECT_EQ(drucker.ausrichtungBeimOeffnen, QPageLayout::Portrait);
    EXPECT_TRUE(modPrinter::Printer().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_FALSE(drucker.optionen.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(drucker.optionen.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_EQ(Seiten(drucker.datei), 1);
    const QString text = Werkzeug(QStringLiteral("pdftotext"), {drucker.datei, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Maria Huber & Söhne <Wien>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Einkommensteuererklärung 2014")));
}

TEST_F(Drucken, ChoicesStayForTheRunAndCancelChangesNothing)
{
    frmMusterbrief brief;
    drucker.kopien = 2;
    // The copy count chosen in the setup dialog stays on the program's printer for the run.
    ASSERT_FALSE(modVonPallik::PrintLetterSetup(false));
    EXPECT_EQ(modPrinter::Printer().copyCount(), 2);

    // Cancelled: what the dialog changed goes back, nothing is printed.
    const QString vorher = modPrinter::Printer().outputFileName();
    drucker.bestaetigen = false;
    drucker.kopien = 5;
    drucker.datei = dir.filePath(QStringLiteral("abgebrochen.pdf"));
    brief.Menu(QStringLiteral("Mnu_Drucken"))->trigger();
    // The dialog opened with the 2 copies kept from before. Cancelling undoes its 5 copies and
    // file name, writes no file and asks nothing.
    EXPECT_EQ(drucker.kopienBeimOeffnen, 2);
    EXPECT_EQ(modPrinter::Printer().copyCount(), 2);
    EXPECT_EQ(modPrinter::Printer().outputFileName(), vorher);
    EXPECT_FALSE(QFile::exists(drucker.datei));
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

TEST_F(Drucken, NoPrinterSaysSoAndPrintsNothing)
{
    drucker.vorhanden = false;
    frmMusterbrief brief;
    brief.Menu(QStringLiteral("Mnu_Drucken"))->trigger();
    // With no printer, a message is shown in place of the dialog.
    EXPECT_EQ(drucker.dialoge, 0);
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked().first().text, QStringLiteral("Es wurde bislang kein Drucker als Standarddrucker festgelegt."));
    EXPECT_FALSE(QFile::exists(drucker.datei));
}

TEST_F(Drucken, AFailingPrinterIsLogged)
{
    // A folder that does not exist, so writing the PDF fails. The failure is logged under the
    // print command, and no file appears.
    drucker.datei = dir.filePath(QStringLiteral("fehlt/brief.pdf"));
    frmMusterbrief brief;
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbSup"), QStringLiteral("x"), false));
    brief.Menu(QStringLiteral("Mnu_Drucken"))->trigger();
    EXPECT_TRUE(LogEnthaelt(QStringLiteral("Error in frmMusterbrief.Mnu_Drucken_Click(): ")));
    EXPECT_FALSE(QFile::exists(drucker.datei));
}
