// The notice report and its window: the lines on A4 pages with the page footer, the PDF the
// window writes (read back with pdftotext), the export dialog, and the window's tools, minimum
// size and closing.

#include "../engine/TemplateTestSource.h"
#include "ByName.h"
#include "MaskData.h"
#include "NoticeReport.h"
#include "VbError.h"
#include "ScriptedPrompt.h"
#include "clsEingabefelder.h"
#include "clsOutput.h"
#include "frmBerechnung.h"
#include "modDaten.h"
#include "Fensterplatz.h"
#include "modMain.h"
#include "BeimDialog.h"
#include "Dokumentenordner.h"
#include "Conversion.h"
#include "StartUp.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using vb::Variant;

namespace {

// Records the folder the save dialog would open in.
class FolderPrompt : public prompt::ScriptedPrompt {
public:
    // Records the folder, then passes the call on to ScriptedPrompt so the queued file answer is
    // still given.
    QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                         const QString& suggested) override
    {
        folders.append(folder);
        return ScriptedPrompt::SaveFileName(title, folder, filter, suggested);
    }
    QStringList folders;
};

// Each test starts from reset shared data, with the program folder in a fresh temporary directory
// so that exports and created folders stay there. The TemplateTestSource engine supplies the
// values the expectations use, such as 2014 for the tax year and 1.234,56 for ESt_Bescheid.
class NoticeViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        ASSERT_TRUE(dir.isValid());
        modMain::SetProgramFolder(dir.path());
    }
    void TearDown() override
    {
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    // Shortens AddLine's long argument list. The indent is narrowed to a 16-bit integer, codes
    // fills both code parameters, and the page-break flag is passed as -1 for true and 0 for
    // false.
    static void Zeile(const QString& text, const QString& spalte1 = QString(), const QString& format1 = QString(),
                      int einrueckung = 0, const QString& codes = QString(), bool umbruch = false)
    {
        const Variant leer{QString()};
        const Variant null = Variant::Integer(0);
        // The window shows the rows the program loaded.
        clsOutput::AddLine(modDaten::BescheidZeilen, text, Variant(spalte1), Variant(format1), leer, leer, leer, leer,
                           Variant::Integer(static_cast<std::int16_t>(einrueckung)), null, QString(), codes, codes,
                           null, null, null, Variant::Integer(umbruch ? -1 : 0));
    }

    // A heading whose placeholder resolves to the tax year, then an amount line bound to
    // ESt_Bescheid with a number format and indent 1.
    static void Bescheid()
    {
        Zeile(QStringLiteral("Berechnung {SteuerJahr|0}"), QString(), QString(), 0, QStringLiteral("H1"));
        Zeile(QStringLiteral("Festgesetzte Einkommensteuer"), QStringLiteral("ESt_Bescheid"),
              QStringLiteral("#,##0.00"), 1, QStringLiteral("RIGHT1"));
    }

    // pdftotext -layout writes the text to standard output. If it has not finished after 30
    // seconds the result is empty, so content checks fail instead of hanging.
    static QString PdfText(const QString& file)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!p.waitForFinished(30000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
    TemplateTestSource engine;
};

// Every text of the shipped notice template, broken in its box as the screen and the PDF break
// it: no line of a text that wraps holds one word alone ("nach Abzug" / "der" / "SV-Beiträge").
TEST(NoticeTemplate, NoWrappedTextLeavesAWordAloneOnALine)
{
    // Runs on the shipped program folder and the real model instead of the fixture. More than 50
    // lines shows that a real template was loaded.
    modDaten::Reset();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    ASSERT_TRUE(modMain::StartModel());
    ASSERT_GT(modDaten::BescheidZeilen.size(), 50u);
    QStringList fehler;
    for (const BescheidZeile& t : modDaten::BescheidZeilen) {
        // Each template row is turned into a calculation row. An empty bold flag counts as false
        // and an empty indent as 0.
        BerechnungsZeile z;
        z.Text = t.Text;
        z.Fett = !t.Fett.isEmpty() && vb::CBool(t.Fett);
        z.Format = t.Pre;
        z.Einrueckung = t.Einrueckung.isEmpty() ? 0 : vb::CInt(t.Einrueckung);
        const QStringList zeilen = ActiveReport1::TextZeilen(z);
        // Only texts that wrap are checked. One of their lines without a space holds a single
        // word.
        if (zeilen.size() < 2)
            continue;
        for (const QString& zeile : zeilen)
            if (!zeile.contains(QLatin1Char(' ')))
                fehler << zeilen.join(QStringLiteral(" / "));
    }
    // This test has no fixture, so it undoes its shared state itself before the final check.
    modMain::SetProgramFolder(QString());
    modDaten::Reset();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NoticeViewerTest, TheReportCollectsTheLinesAndTheFooterTexts)
{
    Bescheid();
    // A line whose indent and bold flag are texts that are no numbers. The Integer(-1) further on
    // is the only flag here that reads as true.
    clsOutput::AddLine(modDaten::BescheidZeilen, QStringLiteral("Unlesbare Flags"), Variant(QString()), Variant(QString()), Variant(QString()),
                       Variant(QString()), Variant(QString()), Variant(QString()), Variant("zwei"), Variant("ja"),
                       QString(), QString(), QString(), Variant(QString()), Variant::Integer(-1), Variant(),
                       Variant());
    ActiveReport1 report;
    report.InitArray(&engine, modDaten::BescheidZeilen);
    ASSERT_EQ(report.Zeilen().size(), 3u);
    EXPECT_EQ(report.Zeilen()[0].Text, QStringLiteral("Berechnung 2014"));
    EXPECT_EQ(report.Zeilen()[0].Format, QStringLiteral("H1"));
    EXPECT_EQ(report.Zeilen()[1].Spalte1, QStringLiteral("1.234,56"));
    EXPECT_EQ(report.Zeilen()[1].Einrueckung, 1);
    // Flags and indents that cannot be read count as 0 and false.
    EXPECT_EQ(report.Zeilen()[2].Einrueckung, 0);
    EXPECT_FALSE(report.Zeilen()[2].Fett);
    EXPECT_FALSE(report.Zeilen()[2].U1);
    EXPECT_TRUE(report.Zeilen()[2].U2);
    // No tax number is set, so the header ends right after 'StNr: '.
    EXPECT_EQ(report.Kopf(), QStringLiteral("Veranlagungsjahr: 2014     StNr: "));
    EXPECT_TRUE(report.Label1().startsWith(QStringLiteral("Pellinor 2015    ")));
    EXPECT_TRUE(report.Label1().endsWith(QStringLiteral("2015")));
    EXPECT_EQ(report.PageCount(), 1);
}

TEST_F(NoticeViewerTest, PagesBreakWhenFullAndAfterAFlaggedLine)
{
    struct Case {
        int zeilen;
        int umbruchNach;   // 1-based line with the page-break flag, 0 for none
        int seiten;
        const char* reason;
    };
    const Case cases[] = {
        {0, 0, 1, "an empty notice is one page with its footer"},
        {10, 0, 1, "a few lines fit one page"},
        {10, 3, 2, "the flag starts a new page after its line"},
        {10, 10, 1, "a flag on the last line adds no empty page"},
        {200, 0, 4, "a long notice runs over several pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Every report reads modDaten::BescheidZeilen, so each case clears it first.
        clsOutput::ClearLines(modDaten::BescheidZeilen);
        for (int i = 1; i <= c.zeilen; ++i)
            Zeile(QStringLiteral("Zeile %1").arg(i), QString(), QString(), 0, QString(), i == c.umbruchNach);
        ActiveReport1 report;
        report.InitArray(&engine, modDaten::BescheidZeilen);
        EXPECT_EQ(report.PageCount(), c.seiten);
    }
}

TEST_F(NoticeViewerTest, TheWindowWritesThePdfWithTheLinesAndThePageFooter)
{
    // The flag sits on the line before the page break.
    Bescheid();
    Zeile(QStringLiteral("Ende Seite eins"), QString(), QString(), 0, QString(), true);
    Zeile(QStringLiteral("Zweite Seite"), QString(), QString(), 2);

    frmBerechnung window(&engine);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Steuerberechnung"));
    // The one page-break flag gives two pages.
    EXPECT_EQ(window.Report().PageCount(), 2);

    const QString pdf = dir.filePath(QStringLiteral("bescheid.pdf"));
    ASSERT_TRUE(window.makePDF(pdf));
    const QString text = PdfText(pdf);
    for (const char* expected : {"Berechnung 2014", "Festgesetzte Einkommensteuer", "1.234,56",
                                 "Zweite Seite", "Seite 1", "Seite 2", "Veranlagungsjahr: 2014", "StNr:"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
    }
    // The second page starts after the flagged line.
    const QStringList seiten = text.split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 2);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Ende Seite eins")));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Zweite Seite")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Zweite Seite")));
}

// The footer's texts stand whole on the page, and a line longer than its box breaks between
// words, each word whole on one of its lines.
TEST_F(NoticeViewerTest, ThePdfKeepsTheFooterWholeAndBreaksLongLinesBetweenWords)
{
    // Long enough to need several lines in the text box at indent 2.
    const QString lang = QStringLiteral(
        "Einkünfte aus nichtselbständiger Arbeit laut Lohnzettel des Arbeitgebers Musterfirma Gesellschaft "
        "mit beschränkter Haftung in Wien und Niederösterreich abzüglich Werbungskosten und Pendlerpauschale");
    Zeile(lang, QStringLiteral("ESt_Bescheid"), QStringLiteral("#,##0.00"), 2);
    Zeile(QStringLiteral("Nächste Zeile"), QString(), QString(), 0);
    frmBerechnung window(&engine);
    const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
    ASSERT_TRUE(window.makePDF(pdf));
    const QString text = PdfText(pdf);
    // Collapsing whitespace lets the footer texts be found even where -layout spreads them apart.
    const QString fliess = text.simplified();
    EXPECT_TRUE(fliess.contains(QStringLiteral("Unverbindliche Berechnung der Einkommensteuer, Stand 2015"))) << text.toStdString();
    EXPECT_TRUE(fliess.contains(QStringLiteral("Veranlagungsjahr: 2014"))) << text.toStdString();
    EXPECT_TRUE(fliess.contains(QStringLiteral("Seite 1"))) << text.toStdString();
    QStringList woerter;
    // Comparing whole tokens proves that no word of the long text was split or hyphenated across
    // lines.
    for (const QString& w : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        woerter << w;
    for (const QString& wort : lang.split(QLatin1Char(' ')))
        EXPECT_TRUE(woerter.contains(wort)) << wort.toStdString() << "\n" << text.toStdString();
    // The long text takes more than one line, and the next line stands below all of them.
    const int erste = text.indexOf(QStringLiteral("Einkünfte"));
    const int letzte = text.indexOf(QStringLiteral("Pendlerpauschale"));
    ASSERT_GE(erste, 0);
    ASSERT_GT(letzte, erste);
    // A line break between the first and last word shows that the text wrapped. 'Nächste Zeile'
    // after the last word shows the next row was not drawn over it.
    EXPECT_GT(text.mid(erste, letzte - erste).count(QLatin1Char('\n')), 0);
    EXPECT_GT(text.indexOf(QStringLiteral("Nächste Zeile")), letzte);
}

// The footer's three texts each get the room of their whole text, side by side on the footer
// line: with no tax number, with one as long as its box takes, and on page 10.
TEST_F(NoticeViewerTest, TheFootersTextsStandWholeSideBySide)
{
    // Three tax numbers: none, a usual one, and the longest the header box takes.
    for (const char* stnr : {"", "12 345/6789", "123456789012"}) {
        SCOPED_TRACE(stnr);
        // Fresh input fields each round. The number is stored through the by-name setter on
        // ZZZ_StNr.
        modDaten::NeueEingabefelder();
        vb::Variant wert{QString::fromUtf8(stnr)};
        modMain::MyCallByName(modDaten::Eingabefelder, Variant(QStringLiteral("ZZZ_StNr")), byname::VbLet,
                              QStringLiteral("Test"), &wert);
        clsOutput::ClearLines(modDaten::BescheidZeilen);
        // Ten flagged lines give ten pages. Page indices 0 and 9 measure both a one-digit page
        // number and 'Seite 10'.
        for (int i = 1; i <= 10; ++i)
            Zeile(QStringLiteral("Zeile %1").arg(i), QString(), QString(), 0, QString(), true);
        ActiveReport1 report;
        report.InitArray(&engine, modDaten::BescheidZeilen);
        ASSERT_TRUE(report.Kopf().endsWith(QString::fromUtf8(stnr)));
        ASSERT_EQ(report.PageCount(), 10);
        for (const int seite : {0, 9}) {
            const ActiveReport1::Fussplatz f = report.FussLayout(seite);
            QFont schrift(QStringLiteral("Arial"));
            schrift.setPixelSize(160);
            const QFontMetricsF acht(schrift);
            // Each box must be at least as wide as its text measured at 160 pixels in Arial. The
            // boxes stand left to right without overlap: header, title, page number, ending by
            // 9810.5.
            EXPECT_GE(f.kopfBreite, acht.horizontalAdvance(report.Kopf()));
            EXPECT_GE(f.seiteBreite, acht.horizontalAdvance(QStringLiteral("Seite %1").arg(seite + 1)));
            schrift.setPixelSize(f.titelPixel);
            EXPECT_GE(f.titelBreite, QFontMetricsF(schrift).horizontalAdvance(report.Label1()));
            EXPECT_LT(f.kopfBreite, f.titelLinks);
            EXPECT_LT(f.titelLinks + f.titelBreite, f.seiteLinks);
            EXPECT_LE(f.seiteLinks + f.seiteBreite, 9810.0 + 0.5);
            // The title keeps its eight points while the numbers leave it room.
            EXPECT_GE(f.titelPixel, 140);
        }
        // Without a tax number the title keeps its full 160 pixels. Otherwise it may shrink, but
        // not below 140.
        if (*stnr == 0)
            EXPECT_EQ(report.FussLayout(0).titelPixel, 160);
    }
}

// Strg+B's print dialog proposes its PDF file in the user's documents, as the other choosers.
TEST_F(NoticeViewerTest, ThePrintDialogProposesTheDocumentsFolder)
{
    Bescheid();
    frmBerechnung window(&engine);
    QString vorschlag;
    // BeimDialog runs the handler on the print dialog that Drucken opens. Reading the proposed
    // file name and then rejecting lets Drucken return.
    BeimDialog<QPrintDialog>([&](QPrintDialog& d) {
        if (auto* datei = d.findChild<QLineEdit*>(QStringLiteral("filename")))
            vorschlag = datei->text();
        d.reject();
    });
    const QString vorher = QDir::currentPath();
    window.Drucken();
    EXPECT_TRUE(vorschlag.startsWith(modMain::DocumentsFolder())) << vorschlag.toStdString();
    // Proposing the folder must not change the process's working directory.
    EXPECT_EQ(QDir::currentPath(), vorher);
}

TEST_F(NoticeViewerTest, ExportAsksInTheUsersDocumentsAndWritesThePdf)
{
    Bescheid();
    FolderPrompt answers;
    // ScopedPrompt installs the answers for the rest of this test.
    prompt::ScopedPrompt scoped(answers);
    frmBerechnung window(&engine);
    window.show();

    // Cancelled: nothing is written.
    answers.AnswerFile(QString());
    // An empty file answer cancels. The dialog is still asked once, opening in the documents
    // location.
    window.Tool(frmBerechnung::ToolExport)->trigger();
    ASSERT_EQ(answers.folders.size(), 1);
    EXPECT_EQ(QFileInfo(answers.folders[0]).absoluteFilePath(),
              QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    // The program folder gets no folder of the user's files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // The filter is given as description|pattern.
    EXPECT_EQ(answers.asked().last().text, QStringLiteral("Portable Document Format (*.pdf)|*.pdf"));

    // A name without extension gets ".pdf".
    const QString ohne = dir.filePath(QStringLiteral("bescheid"));
    answers.AnswerFile(ohne);
    window.Tool(frmBerechnung::ToolExport)->trigger();
    ASSERT_TRUE(QFileInfo::exists(ohne + QStringLiteral(".pdf")));
    EXPECT_FALSE(QFileInfo::exists(ohne));
    EXPECT_EQ(answers.count(QStringLiteral("MsgBox")), 0);

    // The completed name exists now: the user is asked, and "Nein" keeps the file.
    QFile::resize(ohne + QStringLiteral(".pdf"), 3);
    answers.AnswerFile(ohne);
    answers.AnswerMsgBox(prompt::vbNo);
    window.Tool(frmBerechnung::ToolExport)->trigger();
    EXPECT_EQ(answers.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(QFileInfo(ohne + QStringLiteral(".pdf")).size(), 3);
    answers.AnswerFile(ohne);
    answers.AnswerMsgBox(prompt::vbYes);
    window.Tool(frmBerechnung::ToolExport)->trigger();
    EXPECT_GT(QFileInfo(ohne + QStringLiteral(".pdf")).size(), 3);
}

TEST_F(NoticeViewerTest, AnExportThatCannotBeWrittenKeepsTheOldFileAndSaysWhy)
{
    Bescheid();
    prompt::ScriptedPrompt answers;
    prompt::ScopedPrompt scoped(answers);
    frmBerechnung window(&engine);
    window.show();

    // Below a "folder" that is a file nothing can be written, whoever runs the test.
    const QString datei = dir.filePath(QStringLiteral("alt.pdf"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt");
    }
    const QString unmoeglich = datei + QStringLiteral("/neu.pdf");
    // makePDF reports failure by its return value, keeps the reason in LetzterFehler and logs it
    // under its own name.
    EXPECT_FALSE(window.makePDF(unmoeglich));
    EXPECT_TRUE(window.LetzterFehler().startsWith(QStringLiteral("Die Datei kann nicht angelegt werden")));
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("Error in frmBerechnung.makePDF: ")));

    // Through the tool the user is told, with the reason.
    answers.AnswerFile(unmoeglich);
    window.Tool(frmBerechnung::ToolExport)->trigger();
    ASSERT_EQ(answers.count(QStringLiteral("MsgBox")), 1);
    const QString meldung = answers.asked().last().text;
    // The message shows the path with native separators and the reason after a CR LF line break.
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(unmoeglich) +
                                   QStringLiteral(" konnte nicht erstellt werden.\r\nDie Datei kann nicht angelegt werden")))
        << meldung.toStdString();
    EXPECT_EQ(answers.asked().last().style, prompt::vbOKOnly | prompt::vbExclamation);

    // A complete export replaces the old file.
    ASSERT_TRUE(window.makePDF(datei));
    EXPECT_TRUE(window.LetzterFehler().isEmpty());
    EXPECT_TRUE(PdfText(datei).contains(QStringLiteral("Festgesetzte Einkommensteuer")));
}

TEST_F(NoticeViewerTest, TheExportFolderMovesToTheUsersDocumentsWhenTheProgramFolderIsReadOnly)
{
    // A program folder that is a file cannot take the export folder.
    const QString datei = dir.filePath(QStringLiteral("programm"));
    // A plain file named programm stands where the program folder should be.
    QFile(datei).open(QIODevice::WriteOnly);
    modMain::SetProgramFolder(datei);
    // ExportOrdner then returns a folder under the documents location, and that folder exists
    // after the call.
    const QString ordner = frmBerechnung::ExportOrdner();
    EXPECT_TRUE(ordner.startsWith(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))) << ordner.toStdString();
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

// A save dialog that fails, as a dialog on a folder that went away does.
class FailingPrompt : public prompt::ScriptedPrompt {
public:
    // Raises error 76 instead of returning a file name.
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        vb::Raise(76, QStringLiteral("Pfad nicht gefunden"));
    }
};

TEST_F(NoticeViewerTest, AToolThatFailsIsPassedOverAndLogged)
{
    Bescheid();
    FailingPrompt answers;
    prompt::ScopedPrompt scoped(answers);
    frmBerechnung window(&engine);
    window.show();

    // ToolClick catches the error, so the window stays open and the log gets one entry with code
    // and text.
    window.Tool(frmBerechnung::ToolExport)->trigger();
    EXPECT_TRUE(window.isVisible()) << "the failing step is passed over";
    // A count of exactly 1 relies on SetUp's reset having emptied the log.
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(
        QStringLiteral("Error in frmBerechnung.ToolClick: 76 - Pfad nicht gefunden")))
        << modDaten::ErrorLog.Entries()[0].toStdString();
}

TEST_F(NoticeViewerTest, ToolsHaveTheirCaptionsAndTheHistoryToolsCannotBeUsed)
{
    frmBerechnung window(&engine);
    struct Case {
        int tool;
        const char* caption;
        const char* tooltip;
        bool enabled;
    };
    const Case cases[] = {
        {frmBerechnung::ToolDrucken, "Drucken", "Ausdrucken der Berechnung", true},
        {frmBerechnung::ToolVerkleinern, nullptr, "Verkleinern", true},
        {frmBerechnung::ToolVergroessern, nullptr, "Vergrößern", true},
        {frmBerechnung::ToolVorherige, nullptr, "Vorherige Seite", true},
        {frmBerechnung::ToolNaechste, nullptr, "Nächste Seite", true},
        {frmBerechnung::ToolZurueck, "Zurück", nullptr, false},
        {frmBerechnung::ToolWeiter, "Weiter", nullptr, false},
        {frmBerechnung::ToolExport, "Export", "Abspeichern in Datei", true},
        {frmBerechnung::ToolSchliessen, "Schließen", "Zurück zur Eingabe", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        QAction* a = window.Tool(c.tool);
        ASSERT_NE(a, nullptr);
        // A null caption or tooltip in the table means that text is not checked.
        if (c.caption != nullptr) {
            EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        }
        if (c.tooltip != nullptr) {
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(c.tooltip));
        }
        // The history tools Zurück and Weiter exist but are disabled.
        EXPECT_EQ(a->isEnabled(), c.enabled);
    }
}

TEST_F(NoticeViewerTest, TheWindowKeepsItsMinimumSize)
{
    frmBerechnung window(&engine);
    window.show();
    // Each resize goes below kMindestPixel in one or both directions. The window must keep at
    // least that size.
    window.resize(100, 600);
    EXPECT_GE(window.height(), frmBerechnung::kMindestPixel);
    window.resize(600, 100);
    EXPECT_GE(window.height(), frmBerechnung::kMindestPixel);
    window.resize(50, 50);
    EXPECT_GE(window.width(), frmBerechnung::kMindestPixel);
}

// The notice window opens where it was closed last time, at the size it had.
TEST_F(NoticeViewerTest, TheWindowComesBackWhereItWasClosed)
{
    const QString sektion = QStringLiteral("frmBerechnung");
    // At 15 twips per pixel, the ratio the expected values imply, 1500|750 and 12000|10500 give a
    // frame at (100, 50) of 800 × 700.
    fensterplatz::Setzen(sektion, "1500|750", "12000|10500");
    QSize aussen;
    {
        frmBerechnung window(&engine);
        window.show();
        EXPECT_EQ(window.frameGeometry(), QRect(100, 50, 800, 700));
        // Moved to (60, 40), the saved position becomes 900|600: 60 × 15 and 40 × 15.
        window.move(60, 40);
        window.resize(900, 720);
        // resize sets the inner size, so the frame size depends on the window decorations. The
        // saved size is therefore compared with the frame size in twips rather than with a fixed
        // text.
        aussen = window.frameGeometry().size();
        window.close();
    }
    EXPECT_EQ(fensterplatz::Pos(sektion), QStringLiteral("900|600"));
    EXPECT_EQ(fensterplatz::Groesse(sektion), fensterplatz::Twips(aussen));
    // The fixture does not remove this section, so the test does.
    vb::DeleteSetting(modMain::kAppName, sektion);
}

TEST_F(NoticeViewerTest, DoneLoadingArrivesWhileTheModalWindowIsOpen)
{
    Bescheid();
    frmBerechnung window(&engine);
    const QString pdf = dir.filePath(QStringLiteral("lauf.pdf"));
    bool geschrieben = false;
    // exec runs a modal loop until close. doneLoading arrives while that loop runs, so the PDF is
    // written and the window closed from inside it.
    QObject::connect(&window, &frmBerechnung::doneLoading, &window, [&] {
        geschrieben = window.makePDF(pdf);
        window.close();
    });
    window.exec();
    EXPECT_TRUE(geschrieben);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Festgesetzte Einkommensteuer")));
}

TEST_F(NoticeViewerTest, ClosingOverAReceiptsMaskBuildsItAnew)
{
    struct Case {
        const char* key;
        bool rebuilt;
    };
    const Case cases[] = {
        {"BelegeEin", true},
        {"BelegeAus", true},
        {"belegeaus|1", true},
        {"PersDaten", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int klicks = 0;
        frmBerechnung window(&engine);
        // The first function reports the current tree key; the second counts rebuilds.
        window.SetzeHauptbaum([&] { return QString::fromUtf8(c.key); }, [&] { ++klicks; });
        window.show();
        window.Tool(frmBerechnung::ToolSchliessen)->trigger();
        EXPECT_FALSE(window.isVisible());
        // Closing rebuilds once for the receipt keys, including the lower-case one with a '|1'
        // suffix, and not for PersDaten or an empty key.
        EXPECT_EQ(klicks, c.rebuilt ? 1 : 0);
    }
}

}  // namespace
