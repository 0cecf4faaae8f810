// The tools of the menu "&?" on the offscreen platform: the deadlines window, the calculator
// with its keyboard and its round trip into an amount box of a mask; and pictures of the
// start-up windows when PELLINOR_SCREENSHOT_DIR names a folder.

#include "Bildschirmfoto.h"
#include "BeimDialog.h"
#include "MaskFensterFixture.h"
#include "MaskPic.h"
#include "ScriptedPrompt.h"
#include "QVButtonCtl.h"
#include "frmAbout.h"
#include "frmCalculator.h"
#include "frmFristen.h"
#include "frmStartL.h"
#include "frmStartWizard.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

namespace {

// Fixture for the tool tests: the main window and mask helpers come from MaskFensterTest, and a
// scripted prompt answers the message boxes.
class Werkzeuge : public MaskFensterTest {
protected:
    // A mask with one amount box, shown, the box focused and holding text.
    QLineEdit* Betragsfeld(const char* text)
    {
        NeueMaske(QStringLiteral("T"), {Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"),
                                              QStringLiteral("Vornamestpfl"), 3000, 700)});
        Zeigen();
        Waehle(QStringLiteral("T"));
        // Mask "T" has a single text-box row, so the box at index 0 of the text-box array is the
        // amount box.
        QLineEdit* box = Pic().ATextbox[0];
        // Focus goes to the box before the calculator opens; the calculator test later expects the
        // main window's focus to come back to this same box.
        box->setFocus();
        box->setText(QString::fromUtf8(text));
        return box;
    }
    // Takes effect only while a prompt::ScopedPrompt built from it is alive. Tests that may raise
    // message boxes create one first.
    prompt::ScriptedPrompt prompts;
};

// One calculator case: the box text, the keys typed, whether the box is locked, and the expected
// display and box text.
struct Rundreise {
    const char* start;
    const char* tasten;   // typed on the calculator; "o" is OK
    bool gesperrt;
    // The calculator's display text read right after it opens, before any key is typed.
    const char* anzeigeBeimStart;
    const char* box;      // the box's text afterwards
};

class Taschenrechner : public Werkzeuge, public ::testing::WithParamInterface<Rundreise> {};

TEST_P(Taschenrechner, RoundTripIntoTheAmountBox)
{
    const Rundreise& r = GetParam();
    prompt::ScopedPrompt scope(prompts);
    // The box is built before the lock is applied, so a locked box still holds its start text.
    QLineEdit* box = Betragsfeld(r.start);
    if (r.gesperrt)
        maskui::SetGesperrt(box);
    QString anzeige;
    // The handler is registered before the button click that opens the calculator. It reads the
    // display first, then types the keys into DummyText.
    BeimDialog<frmCalculator>([&anzeige, r](frmCalculator& d) {
        anzeige = d.Text1->text();
        // "#" stands for "ö", which the test's key table cannot type.
        for (const QChar c : QString::fromUtf8(r.tasten)) {
            if (c == QLatin1Char('#'))
                QTest::sendKeyEvent(QTest::Click, d.DummyText, Qt::Key_Odiaeresis, QStringLiteral("ö"), Qt::NoModifier);
            else if (d.isVisible())
                QTest::keyClick(d.DummyText, c.toLatin1());
        }
        // Closes the dialog if no key did, so the click below can return.
        if (d.isVisible())
            d.reject();
    });
    fenster->panSymbol_ButtonClick(QStringLiteral("rechner"));
    EXPECT_EQ(anzeige.toStdString(), r.anzeigeBeimStart);
    EXPECT_EQ(box->text().toStdString(), r.box);
    EXPECT_EQ(fenster->focusWidget(), box);   // the box takes the focus back
}

// Traces: "12" with "+3o" gives 12+3=15. "abc" starts at 0, and "5*2=" gives 10. "1" with "/0="
// reaches the error state, so OK leaves "1".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Taschenrechner,
    ::testing::Values(Rundreise{"1.234,56", "o", false, "1234,56    ", "1234,56"},   // shown with the decimal comma
                      Rundreise{"12", "+3o", false, "12    ", "15"},   // OK evaluates the pending "+"
                      Rundreise{"12", "+3o", true, "12    ", "12"},    // a locked box keeps its text
                      Rundreise{"abc", "5*2=o", false, "0    ", "10"},  // no number: starts at 0
                      Rundreise{"1", "/0=o", false, "1    ", "1"},     // OK in the error state: the start text
                      Rundreise{"7", "9a", false, "7    ", "7"},        // Abbruch
                      Rundreise{"100", "#o", false, "100    ", "1376,03"}));  // "ö": in Schilling

// TasteFuer maps a Qt key and its text to a calculator key number. -1 means the key is not used.
TEST(TaschenrechnerTastatur, KeyTable)
{
    struct Fall {
        int key;
        const char* text;
        int taste;
    };
    const Fall faelle[] = {
        {Qt::Key_O, "O", Calc::OK},          {Qt::Key_A, "a", Calc::Abbruch},
        {Qt::Key_Return, "\r", Calc::Gleich}, {Qt::Key_Enter, "\r", Calc::Gleich},
        {Qt::Key_Backspace, "\b", Calc::Loeschen}, {Qt::Key_C, "c", Calc::Loeschen},
        {Qt::Key_Delete, "", Calc::Loeschen}, {Qt::Key_Underscore, "_", Calc::VorzeichenWechsel},
        {Qt::Key_X, "x", Calc::Kehrwert},    {Qt::Key_E, "E", 100},
        {Qt::Key_Odiaeresis, "\xC3\xB6", 101}, {Qt::Key_Period, ".", Calc::Komma},
        {Qt::Key_7, "7", 15},                 {Qt::Key_0, "0", 0},
        {Qt::Key_Percent, "%", Calc::Prozent}, {Qt::Key_Q, "q", -1},
    };
    // Streams the text so a failure names the case.
    for (const Fall& f : faelle)
        EXPECT_EQ(frmCalculator::TasteFuer(f.key, QString::fromUtf8(f.text)), f.taste) << f.text;
}

TEST_F(Werkzeuge, TheCalculatorsKeysStandWhereTheLayoutPutsThem)
{
    frmCalculator d;
    // Pixel sizes fixed by the calculator's layout. Checking them also requires no dialog to be
    // shown.
    EXPECT_EQ(d.size(), QSize(258, 281));
    EXPECT_EQ(d.Command1[0]->geometry(), QRect(4, 206, 43, 29));    // "0"
    EXPECT_EQ(d.Command1[24]->geometry(), QRect(196, 70, 43, 29));  // "MC"
    EXPECT_EQ(d.Command1[26]->Caption(), QStringLiteral("Abbruch"));
    EXPECT_EQ(d.Command1[29]->ForeColor(), 0x000000FFu);             // "C" red
    EXPECT_EQ(d.CommandNach[1]->Caption(), QStringLiteral("in Schilling"));
    EXPECT_FALSE(d.Command1[5]->Sound());
}

TEST_F(Werkzeuge, DeadlinesCloseWithEnterEscapeAndOk)
{
    prompt::ScopedPrompt scope(prompts);
    // The art values 0, 1 and 2 close the deadlines window with Return, Escape and the OK button,
    // in that order.
    for (int art = 0; art < 3; ++art) {
        bool gesehen = false;
        BeimDialog<frmFristen>([art, &gesehen](frmFristen& d) {
            gesehen = true;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Fristen"));
            EXPECT_TRUE(d.RTF1->toPlainText().contains(QStringLiteral("§ 134")));
            EXPECT_FALSE(d.comOK->Sound());
            if (art == 0)
                QTest::keyClick(&d, Qt::Key_Return);
            else if (art == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.comOK, Qt::LeftButton);
            // Closes a window that stayed open, so the next round's trigger is not blocked.
            if (d.isVisible()) {
                ADD_FAILURE() << "still open after way " << art;
                d.reject();
            }
        });
        fenster->Aktion(QStringLiteral("Mnu_Fristen"))->trigger();
        EXPECT_TRUE(gesehen);
    }
    // None of the three openings raised a message box.
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
}

TEST_F(Werkzeuge, MissingDeadlinesTextIsToldAndNothingShows)
{
    prompt::ScopedPrompt scope(prompts);
    QTemporaryDir leer;
    // An empty temporary folder as the program folder leaves Fristen.html unreadable.
    modMain::SetProgramFolder(leer.path());
    // One OK answer is queued for the error box that the missing file causes.
    prompts.AnswerMsgBox(prompt::vbOK);
    fenster->Aktion(QStringLiteral("Mnu_Fristen"))->trigger();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Die Datei 'Fristen.html' kann nicht geöffnet werden. Möglicherweise steht sie gerade im Zugriff."));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbOKOnly | prompt::vbCritical);
}

TEST_F(Werkzeuge, MissingStartTextLeavesOneLineAndTheChoicesWork)
{
    QTemporaryDir leer;
    modMain::SetProgramFolder(leer.path());
    // Cleared so that the count below holds only what the wizard's constructor logged.
    modDaten::ErrorLog.Clear();
    frmStartWizard start;
    EXPECT_TRUE(start.RTF1->toPlainText().isEmpty());
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(
        QStringLiteral("Die Datei 'start.html' kann nicht geöffnet werden. Möglicherweise steht sie gerade im Zugriff.")));
    // Registered before Execute, so the toolbar's "oeffnen" closes the wizard with the Oeffnen
    // result.
    BeimDialog<frmStartWizard>([](frmStartWizard& d) { d.Toolbar1_ButtonClick(QStringLiteral("oeffnen")); });
    EXPECT_EQ(start.Execute(), frmStartWizard::Oeffnen);
}

// Pictures of the windows as a user sees them (run under xvfb-run by CTest).
TEST_F(Werkzeuge, Bildschirmfotos)
{
    const Bildschirmfoto foto;
    // Without a target folder the test is skipped rather than failed.
    if (!foto.Aktiv())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR is not set";
    prompt::ScopedPrompt scope(prompts);
    // No window manager under xvfb: the window shows, but nothing makes it the active one.
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    {
        // The block scope destroys the splash right after its picture is taken.
        frmStartL splash;
        splash.show();
        foto(splash, "splash.png");
    }
    BeimDialog<frmStartWizard>([&foto](frmStartWizard& d) {
        foto(d, "startbildschirm.png");
        d.reject();
    });
    // The temporary wizard is parented to the main window. Execute returns once the handler
    // rejects it.
    frmStartWizard(fenster.get()).Execute();
    BeimDialog<frmFristen>([&foto](frmFristen& d) {
        foto(d, "fristen.png");
        d.reject();
    });
    fenster->Aktion(QStringLiteral("Mnu_Fristen"))->trigger();
    BeimDialog<frmAbout>([&foto](frmAbout& d) {
        foto(d, "about.png");
        d.reject();
    });
    fenster->Aktion(QStringLiteral("Mnu_UeberdasProgramm"))->trigger();
    // The same one-row mask as Betragsfeld builds. Zeigen is not called here because the window is
    // already shown.
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"),
                                          QStringLiteral("Vornamestpfl"), 3000, 700)});
    Waehle(QStringLiteral("T"));
    Pic().ATextbox[0]->setFocus();
    Pic().ATextbox[0]->setText(QStringLiteral("1.234,56"));
    BeimDialog<frmCalculator>([&foto](frmCalculator& d) {
        // These keys are typed before the picture, so the display shows input rather than the
        // start value.
        QTest::keyClicks(d.DummyText, QStringLiteral("+17S"));
        foto(d, "taschenrechner.png");
        d.reject();
    });
    fenster->panSymbol_ButtonClick(QStringLiteral("rechner"));
}

}  // namespace
