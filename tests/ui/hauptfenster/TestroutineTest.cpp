// The batch test of the computation: the checks of the test folder, and whole runs over client
// files with their expected notices.

#include "ByName.h"
#include "MandantDaten.h"
#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "clsFrmBerechnung.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file is truncated on open and closed when f leaves scope; a failed open ends only this
// helper, and the calling test goes on with its own checks.
void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A backslash counts as a separator as well as a slash, and a name without any separator comes
// back whole.
TEST(clsFrmBerechnungTest, FileNameAfterTheLastSeparator)
{
    EXPECT_EQ(clsFrmBerechnung::GetFilenameFromPath(QStringLiteral("C:\\Test\\BTest\\a.qdr")), QStringLiteral("a.qdr"));
    EXPECT_EQ(clsFrmBerechnung::GetFilenameFromPath(QStringLiteral("/opt/pelnor/BTest/b.qdr")), QStringLiteral("b.qdr"));
    EXPECT_EQ(clsFrmBerechnung::GetFilenameFromPath(QStringLiteral("c.qdr")), QStringLiteral("c.qdr"));
}

TEST(clsFrmBerechnungTest, FileCompareByBytesWithoutThePdfsWritingDatesAndIds)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    // 2500 bytes is 2 × 1024 + 452, so equal files are compared over two full chunks and a short
    // last one.
    QByteArray gross(2500, 'x');
    Schreibe(a, gross);
    Schreibe(b, gross);
    EXPECT_TRUE(clsFrmBerechnung::FileCompare(a, b)) << "three chunks, the last of 452 bytes";
    // Only the final byte differs, so a compare that stopped before the short last chunk would
    // call the files equal.
    gross[2499] = 'y';
    Schreibe(b, gross);
    EXPECT_FALSE(clsFrmBerechnung::FileCompare(a, b)) << "a difference in the last chunk";
    // The bytes are the same up to 2400 but the file is shorter, so the difference in length alone
    // makes the files unequal.
    Schreibe(b, QByteArray(2400, 'x'));
    EXPECT_FALSE(clsFrmBerechnung::FileCompare(a, b));

    // The two PDFs differ only in the creation date, the XMP date, the document id and the trailer
    // ID, which the compare leaves out.
    const QByteArray pdf1 = "%PDF-1.4\n1 0 obj\n<< /Title (Steuerberechnung) /CreationDate (D:20150307140509+01'00') >>\n"
                            "<xmp:CreateDate>2015-03-07T14:05:09+01:00</xmp:CreateDate><xmpMM:DocumentID>uuid:1111</xmpMM:DocumentID>\n"
                            "trailer << /ID [<AAAA> <AAAA>] >>\n%%EOF\n";
    QByteArray pdf2 = pdf1;
    pdf2.replace("20150307140509", "20260101000000").replace("2015-03-07T14:05:09", "2026-01-01T00:00:00");
    pdf2.replace("uuid:1111", "uuid:2222").replace("<AAAA> <AAAA>", "<BBBB> <BBBB>");
    Schreibe(a, pdf1);
    Schreibe(b, pdf2);
    EXPECT_TRUE(clsFrmBerechnung::FileCompare(a, b));
    // One letter changed in the title, outside those fields, is still a difference.
    pdf2.replace("Steuerberechnung", "Steuerberechnunh");
    Schreibe(b, pdf2);
    EXPECT_FALSE(clsFrmBerechnung::FileCompare(a, b));

    const QString fehlt = dir.filePath(QStringLiteral("fehlt.pdf"));
    EXPECT_FALSE(clsFrmBerechnung::FileCompare(a, fehlt));
    EXPECT_FALSE(QFile::exists(fehlt)) << "a missing file is not created";
}

class TestroutineTest : public ::testing::Test {
protected:
    // Message boxes go to the scripted prompts, which record each question and give the scripted
    // answers; the model starts while the real program folder is set, and only then does the
    // program point at the temporary folder holding rire.dll.
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts);
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        // This is set to false here, and TearDown sets it back to true.
        modMandant::EinstellungenSchreiben(false);
        // The program folder of the test: the client template, and the test folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELLINOR_PROGRAM_DIR "/rire.dll"), ordner.filePath(QStringLiteral("rire.dll"))));
        modMain::SetProgramFolder(ordner.path());
        // The BTest path is only named here; each test creates the folder itself, and the first
        // test needs it to be missing at first.
        btest = ordner.filePath(QStringLiteral("BTest"));
    }
    // This releases the client and undoes SetUp's settings, prompt hook and folder, leaving the
    // data reset for the next test.
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::EinstellungenSchreiben(true);
        prompt::Install(nullptr);
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    // These are the texts of all questions asked so far, in order, without their titles or styles.
    QStringList Meldungen() const
    {
        QStringList m;
        for (const auto& a : prompts.asked())
            m << a.text;
        return m;
    }
    // A client file of the test folder with the taxpayer's name.
    void Mandant(const QString& datei, const QString& name)
    {
        // A fresh client gets its taxpayer's name set by name on the input fields for "Mandant 1"
        // and is saved into BTest; the prompts of this setup are cleared so the tests see only
        // their own run's messages.
        modMandant::Mandant_Neu(false);
        const vb::Variant wert(name);
        modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_Namestpfl")), byname::VbLet,
                              QStringLiteral("Mandant 1"), &wert);
        ASSERT_TRUE(modMandant::SpeichernUnter(QDir(btest).filePath(datei)));
        modMandant::Freigeben();
        prompts.clear();
    }

    prompt::ScriptedPrompt prompts;
    QTemporaryDir ordner;
    QString btest;
};

TEST_F(TestroutineTest, TheFolderIsCheckedBeforeAnyCaseRuns)
{
    struct Fall {
        QStringList dateien;
        QString meldung;
    };
    // Each case holds the files placed in BTest and the one message the check must give; in the
    // third case the upper-case .PDF is not taken as the matching .pdf.
    const Fall faelle[] = {
        {{QStringLiteral("a.qdr"), QStringLiteral("a.pdf"), QStringLiteral("liesmich.txt")},
         QStringLiteral("unbekanntes Dateiformat von liesmich.txt")},
        {{QStringLiteral("a.qdr"), QStringLiteral("b.qdr"), QStringLiteral("a.pdf")},
         QStringLiteral("Die Anzahl der .qdr Dateien (2) entspricht nicht \r\nder Anzahl der .pdf Dateien (1).")},
        {{QStringLiteral("a.qdr"), QStringLiteral("a.PDF")},
         QStringLiteral("Für a.qdr gibt es keine entsprechende .pdf Datei.")},
        {{}, QStringLiteral("Es wurden im Ordner BTest keine .qdr Dateien gefunden.")},
    };
    frmApplication fenster;
    // The first run goes through the menu action while BTest does not exist yet; the later runs
    // call the click handler directly.
    fenster.AktionAusfuehren(QStringLiteral("Mnu_Testroutine"));
    EXPECT_EQ(Meldungen(), QStringList{QStringLiteral("Das Verzeichnis BTest existiert nicht!")});
    EXPECT_EQ(prompts.asked().first().title, QStringLiteral("Pellinor 2015"));
    for (const Fall& f : faelle) {
        QDir(btest).removeRecursively();
        // The subfolder must not count as a file of unknown format, and the check after the run
        // shows that no result folder was added beside it.
        ASSERT_TRUE(QDir().mkpath(btest + QStringLiteral("/Unterordner")));  // folders may lie there
        for (const QString& d : f.dateien)
            Schreibe(QDir(btest).filePath(d), "x");
        prompts.clear();
        fenster.Mnu_Testroutine_Click();
        EXPECT_EQ(Meldungen(), QStringList{f.meldung});
        EXPECT_EQ(prompts.asked().first().style, prompt::vbOKOnly);
        EXPECT_TRUE(modDaten::MandantDatei.isEmpty()) << "no client was opened";
        EXPECT_EQ(QDir(btest).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Unterordner")})
            << "no result folder";
    }
}

TEST_F(TestroutineTest, EachCaseIsComputedAndComparedAndTheFirstDifferenceStopsTheRun)
{
    ASSERT_TRUE(QDir().mkpath(btest));
    Mandant(QStringLiteral("a.qdr"), QStringLiteral("Anna"));
    Mandant(QStringLiteral("b.qdr"), QStringLiteral("Berta"));
    Schreibe(QDir(btest).filePath(QStringLiteral("a.pdf")), "keine Berechnung");
    Schreibe(QDir(btest).filePath(QStringLiteral("b.pdf")), "keine Berechnung");
    frmApplication fenster;

    // Each call does one run of the test routine and returns only the messages that run raised.
    const auto lauf = [&] {
        prompts.clear();
        fenster.Mnu_Testroutine_Click();
        return Meldungen();
    };
    // This finds the newest PDF the run wrote for a case, named after the case followed by a
    // space; QDir::Time puts the newest first, and the result is empty when the case never ran.
    const auto ergebnis = [&](const QString& fall) {
        const QStringList pdfs = QDir(fenster.strBTestPath).entryList({fall + QStringLiteral(" *.pdf")}, QDir::Files, QDir::Time);
        return pdfs.isEmpty() ? QString() : QDir(fenster.strBTestPath).filePath(pdfs.first());
    };

    // The order of the cases is the folder's; find which one ran first.
    QStringList m = lauf();
    ASSERT_EQ(m.size(), 1);
    // Neither expected PDF holds a real computation, so the first case must fail with a critical
    // box and stop the run.
    EXPECT_TRUE(m[0].endsWith(QStringLiteral(".pdf stimmt nicht mit der soeben durchgeführten Berechnung überein.\r\n"
                                             "Die Testroutine wird abgebrochen.")));
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Fehler in Testroutine"));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly | prompt::vbCritical);
    EXPECT_TRUE(fenster.g_blnTestroutineError);
    // The case named in the failure message is the one that ran first.
    const QString erster = m[0].contains(QStringLiteral("/a.pdf")) ? QStringLiteral("a") : QStringLiteral("b");
    const QString zweiter = erster == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a");
    EXPECT_FALSE(ergebnis(erster).isEmpty()) << "the result of the case that ran stays";
    EXPECT_TRUE(ergebnis(zweiter).isEmpty()) << "the case after a difference does not run";
    EXPECT_TRUE(fenster.strBTestPath.startsWith(btest + QLatin1Char('/')));
    EXPECT_TRUE(fenster.strBTestPath.endsWith(QLatin1Char('/')));

    // Its result becomes its expectation: the next run passes it although the PDF was written anew.
    ASSERT_TRUE(QFile::remove(QDir(btest).filePath(erster + QStringLiteral(".pdf"))));
    // The result is copied over the expectation; since the compare leaves out dates and ids, the
    // rewritten PDF of the next run matches it.
    ASSERT_TRUE(QFile::copy(ergebnis(erster), QDir(btest).filePath(erster + QStringLiteral(".pdf"))));
    m = lauf();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains(QLatin1Char('/') + zweiter + QStringLiteral(".pdf stimmt nicht"))) << m[0].toStdString();

    ASSERT_TRUE(QFile::remove(QDir(btest).filePath(zweiter + QStringLiteral(".pdf"))));
    // Once both expectations come from real results, the third run has no difference left.
    ASSERT_TRUE(QFile::copy(ergebnis(zweiter), QDir(btest).filePath(zweiter + QStringLiteral(".pdf"))));
    m = lauf();
    EXPECT_EQ(m, QStringList{QStringLiteral("Alle Berechnungsergebnisse stimmen mit den Vorgaben überein.")});
    EXPECT_EQ(prompts.asked().last().title, QStringLiteral("Testroutine erfolgreich beendet"));
    EXPECT_EQ(prompts.asked().last().style, prompt::vbOKOnly | prompt::vbInformation);
    EXPECT_FALSE(fenster.g_blnTestroutineError);
    EXPECT_EQ(QFileInfo(modDaten::MandantDatei).fileName(), zweiter + QStringLiteral(".qdr")) << "the last client stays open";
}

TEST_F(TestroutineTest, ChangedDataAreOfferedForSavingBeforeACaseReplacesTheClient)
{
    ASSERT_TRUE(QDir().mkpath(btest));
    Mandant(QStringLiteral("a.qdr"), QStringLiteral("Anna"));
    Schreibe(QDir(btest).filePath(QStringLiteral("a.pdf")), "x");
    frmApplication fenster;
    modDaten::SetzeDatenGeaendert(true);
    // Answering Cancel to the save question stops the test routine before any case opens a client.
    prompts.AnswerMsgBox(prompt::vbCancel);
    fenster.Mnu_Testroutine_Click();
    ASSERT_GE(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"));
    EXPECT_EQ(prompts.asked().size(), 1) << "Cancel: no case runs";
    EXPECT_TRUE(QDir(fenster.strBTestPath).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

TEST_F(TestroutineTest, AClientThatCannotBeOpenedEndsTheRunAsAFailure)
{
    ASSERT_TRUE(QDir().mkpath(btest));
    // This .qdr is not a client file; its matching .pdf lets the folder check pass, so the open
    // itself is what fails.
    Schreibe(QDir(btest).filePath(QStringLiteral("kaputt.qdr")), "kein Mandant");
    Schreibe(QDir(btest).filePath(QStringLiteral("kaputt.pdf")), "x");
    modMandant::Mandant_Neu(false);
    frmApplication fenster;
    fenster.Mnu_Testroutine_Click();
    EXPECT_TRUE(fenster.g_blnTestroutineError) << Meldungen().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Meldungen().contains(QStringLiteral("Alle Berechnungsergebnisse stimmen mit den Vorgaben überein.")));
}

}  // namespace
