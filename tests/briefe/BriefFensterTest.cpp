// The letter window offscreen: the eleven letters from their templates with a fixed date, the
// data check, copying, the window's parts, its least size, closing, and the main window's menus.

#include "BeimDialog.h"
#include "BriefFixture.h"
#include "Musterbrief.h"
#include "Fensterplatz.h"
#include "frmApplication.h"
#include "frmCalculator.h"
#include "frmMusterbrief.h"
#include "MaskTooltip.h"
#include "clHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The fixed day every letter here is filled with; SetHeute hands it to the window, so a date
// placeholder prints 03.02.2015 whatever day the test runs.
const QDate kHeute(2015, 2, 3);
// Only the start of the data check's message is matched, so its further wording may change without
// breaking the count.
const QString kDatenPruefung = QStringLiteral("Sie sollten Ihre persönlichen Daten");

class BriefFenster : public BriefProgramm {
protected:
    // Counts the data-check prompts among everything asked so far, matched by prefix; a test
    // clears prompts_ first when it wants the count for one letter alone.
    int DatenPruefungen() const
    {
        int n = 0;
        for (const auto& a : prompts_.asked())
            n += a.text.startsWith(kDatenPruefung) ? 1 : 0;
        return n;
    }
};

}  // namespace

// Each of the kinds from Arten() is loaded into a fresh window with the family client. The text
// must be longer than 200 characters, hold no '%' (every placeholder was replaced), show the date
// and the name, and have its cursor at position 0.
TEST_F(BriefFenster, AllElevenLettersOpenFilled)
{
    Kunde(QStringLiteral(CALC_DATA_DIR "/familie.txt"));
    for (const musterbrief::Art& art : musterbrief::Arten()) {
        SCOPED_TRACE(art.kind);
        // Without clearing, the prompts of earlier letters would add to this letter's count.
        prompts_.clear();
        frmMusterbrief brief;
        brief.SetHeute(kHeute);
        ASSERT_TRUE(brief.Laden(QString::fromLatin1(art.kind), musterbrief::Titel(art), art.datenPruefung));
        const QString text = brief.RTF1()->toPlainText();
        EXPECT_GT(text.size(), 200);
        // A '%' left over means a placeholder was not filled; the streamed text shows which one.
        EXPECT_FALSE(text.contains(QLatin1Char('%'))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("03.02.2015")));
        EXPECT_TRUE(text.contains(QStringLiteral("Maria Huber")));
        // Titel still carries '&' accelerators; the window's title must have dropped them.
        EXPECT_FALSE(brief.windowTitle().contains(QLatin1Char('&')));
        // The client lacks the office and the address: one message, however many are missing;
        // never for the support message.
        EXPECT_EQ(DatenPruefungen(), art.datenPruefung ? 1 : 0);
        // Only letters to the office carry the tax number of the client file.
        if (art.datenPruefung)
            EXPECT_TRUE(text.contains(QStringLiteral("12 345/6789")));
        EXPECT_EQ(brief.RTF1()->textCursor().position(), 0);
    }
}

TEST_F(BriefFenster, TitleWithoutAccelerators)
{
    frmMusterbrief brief;
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbFE"), QStringLiteral("&Fristverlängerung wegen &Erkrankung"), false));
    EXPECT_EQ(brief.windowTitle(), QStringLiteral("Fristverlängerung wegen Erkrankung"));
}

TEST_F(BriefFenster, CompleteDataAsksNothingAndValuesShowAsTyped)
{
    Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
    frmMusterbrief brief;
    brief.SetHeute(kHeute);
    // The client from kunde.txt is complete, so no data prompt. The expected text keeps '&', '<'
    // and '>' as typed. It has the sender's name, street with house number, stair and door, then
    // postcode and town, followed by the office's name, street, and postcode with town.
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbZR"), QStringLiteral("x"), true));
    EXPECT_EQ(DatenPruefungen(), 0);
    const QString text = brief.RTF1()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Maria Huber & Söhne <Wien>\nHauptstraße 5/2/14\n1030 Wien")));
    EXPECT_TRUE(text.contains(QStringLiteral("Finanzamt Wien 3/6/7/11/15 Schwechat Gerasdorf\nMarxergasse 4\n1030 Wien")));
}

// The hint asks for what the letter head prints, and only when some of it is missing: the office's
// team number, stair and door are no part of it.
TEST_F(BriefFenster, TheDataHintOnlyWhenTheHeadLacksSomething)
{
    // Each case blanks fields of the complete client before MbFS loads, and hinweise is how many
    // data prompts follow. Ref, stair and door are not in the letter head and give 0. Either
    // address line, the office or the tax number gives 1. "StNr= " sets the tax number to a blank,
    // and that counts as missing too.
    const struct {
        const char* aenderung;
        int hinweise;
    } faelle[] = {
        {"Ref=", 0}, {"Stiege=\nTuerNr=", 0}, {"anschr1=", 1}, {"anschr=", 1}, {"FA=", 1}, {"StNr= ", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aenderung);
        // The complete client is read again in each round, so only this case's fields are blank.
        Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
        const calc::ParsedInput input = calc::Parse(QString::fromUtf8(f.aenderung));
        ASSERT_TRUE(calc::Store(input.assignments).empty());
        prompts_.clear();
        frmMusterbrief brief;
        ASSERT_TRUE(brief.Laden(QStringLiteral("MbFS"), QStringLiteral("x"), true));
        EXPECT_EQ(DatenPruefungen(), f.hinweise);
    }
}

TEST_F(BriefFenster, UnknownKindAndMissingTemplate)
{
    frmMusterbrief brief;
    // A kind that is none of the letters makes Laden return false and leaves an error in the log.
    EXPECT_FALSE(brief.Laden(QStringLiteral("../../etc/passwd"), QStringLiteral("x"), false));
    EXPECT_TRUE(LogEnthaelt(QStringLiteral("Error in frmMusterbrief.Execute")));

    QTemporaryDir leer;
    // An empty temporary folder holds no templates, so the known kind MbFE finds nothing to load;
    // the fixture's TearDown resets the folder.
    modMain::SetProgramFolder(leer.path());
    // Counting entries before and after shows that the failed load adds exactly one.
    const quint64 vorher = modDaten::ErrorLog.Added();
    // Laden still answers true: the window opens without text but with its title.
    EXPECT_TRUE(brief.Laden(QStringLiteral("MbFE"), QStringLiteral("&Fristverlängerung wegen &Erkrankung"), false));
    EXPECT_EQ(modDaten::ErrorLog.Added(), vorher + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("Error in frmMusterbrief.Execute: 53 - ")));
    // The window without a letter.
    EXPECT_TRUE(brief.RTF1()->toPlainText().isEmpty());
    EXPECT_EQ(brief.windowTitle(), QStringLiteral("Fristverlängerung wegen Erkrankung"));
}

TEST_F(BriefFenster, CopyGivesPlainTextAndHtml)
{
    Kunde(QStringLiteral(BRIEF_DATA_DIR "/kunde.txt"));
    // Other text is put on the clipboard first, so finding the letter there shows the copy
    // replaced it.
    QApplication::clipboard()->setText(QStringLiteral("alt"));
    frmMusterbrief brief;
    brief.SetHeute(kHeute);
    ASSERT_TRUE(brief.Laden(QStringLiteral("MbFE"), QStringLiteral("x"), true));
    brief.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&brief));
    // The copy button is the toolbar's widget for the action named "zwischenablage".
    auto* knopf = qobject_cast<QToolButton*>(
        brief.Toolbar1()->widgetForAction(brief.Toolbar1()->findChild<QAction*>(QStringLiteral("zwischenablage"))));
    ASSERT_NE(knopf, nullptr);
    QTest::mouseClick(knopf, Qt::LeftButton);

    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    // The plain text is exactly the editor's. The HTML keeps the client's signs escaped and
    // carries the formatting.
    EXPECT_EQ(daten->text(), brief.RTF1()->toPlainText());
    ASSERT_TRUE(daten->hasHtml());
    EXPECT_TRUE(daten->html().contains(QStringLiteral("Huber &amp; Söhne &lt;Wien&gt;")));
    EXPECT_TRUE(daten->html().contains(QStringLiteral("font-weight")));   // the bold subject
    // After copying, a message tells the user where the text went; it is the last prompt recorded.
    ASSERT_FALSE(prompts_.asked().isEmpty());
    EXPECT_EQ(prompts_.asked().last().text,
              QStringLiteral("Dieser Text befindet sich jetzt in der Zwischenablage.\r\nSie können den Text durch "
                             "Einfügen aus der Zwischenablage in ein anderes Programm übernehmen und dort "
                             "weiterverarbeiten."));
}

TEST_F(BriefFenster, PartsMenusAndLeastSize)
{
    frmMusterbrief brief;
    // The three toolbar actions in this order; the back caption ends with a blank.
    const QStringList keys = {QStringLiteral("zwischenablage"), QStringLiteral("drucken"), QStringLiteral("exit")};
    const QStringList captions = {QStringLiteral("Zwischenablage"), QStringLiteral("Drucken"), QStringLiteral("Zurück ")};
    const QStringList tips = {QStringLiteral("Text in Zwischenablage kopieren"), QStringLiteral("Text drucken"),
                              QStringLiteral("Zurück zur Eingabe")};
    const QList<QAction*> knoepfe = brief.Toolbar1()->actions();
    ASSERT_EQ(knoepfe.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(knoepfe[i]->objectName(), keys[i]);
        EXPECT_EQ(knoepfe[i]->text(), captions[i]);
        EXPECT_EQ(knoepfe[i]->toolTip(), tips[i]);
        EXPECT_FALSE(knoepfe[i]->icon().isNull()) << i;
    }
    EXPECT_EQ(brief.stbStatus()->currentMessage(),
              QStringLiteral("Wenn Teile fehlen oder nicht zutreffen, können Sie diese hier direkt ändern."));
    EXPECT_EQ(brief.Menu(QStringLiteral("Mnu_Zwischenablage"))->text(), QStringLiteral("In Zwischenablage"));
    EXPECT_EQ(brief.Menu(QStringLiteral("Mnu_Exit"))->text(), QStringLiteral("Zurück zur Eingabe"));
    EXPECT_TRUE(brief.Menu(QStringLiteral("Mnu_Taschenrechner"))->isVisible());
    EXPECT_EQ(brief.Menu(QStringLiteral("Mnu_HilfeZurVoransicht"))->text(), QStringLiteral("Hilfe zu den &Musterbriefen"));
    EXPECT_EQ(brief.Menu(QStringLiteral("Mnu_Inhalt"))->text(), QStringLiteral("&Inhalt"));

    brief.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&brief));
    // Shrinking to 100×100 is refused. The least size is 4000 twips each way, 4000 / 15 = 266
    // pixels at 15 twips to the pixel.
    brief.resize(100, 100);
    QTest::qWait(10);
    EXPECT_GE(brief.height(), 4000 / 15);
    EXPECT_GE(brief.width(), 4000 / 15);

    // The calculator opens empty over the letter; its result goes nowhere.
    const QString text = brief.RTF1()->toPlainText();
    QString anzeige;
    // The calculator runs modally and trigger blocks until it closes. The single shot fires inside
    // that modal loop, reads the display of the active calculator and closes it.
    QTimer::singleShot(0, [&] {
        if (auto* rechner = qobject_cast<frmCalculator*>(QApplication::activeModalWidget())) {
            anzeige = rechner->Text1->text();
            rechner->close();
        }
    });
    brief.Menu(QStringLiteral("Mnu_Taschenrechner"))->trigger();
    EXPECT_FALSE(anzeige.isEmpty());
    // The letter's text is the same after the calculator closed.
    EXPECT_EQ(brief.RTF1()->toPlainText(), text);
}

TEST_F(BriefFenster, LinesBreakAtThePrintersLineWidth)
{
    frmMusterbrief brief;
    // Lines wrap at a fixed width in pixels rather than at the window's edge, so resizing does not
    // move the line breaks.
    EXPECT_EQ(brief.RTF1()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // A4 is 11906 twips wide; one inch off each side, 15 twips to the pixel.
    EXPECT_EQ(brief.RTF1()->lineWrapColumnOrWidth(), (11906 - 2880) / 15);
}

TEST_F(BriefFenster, ExecuteIsModalAndTheExitButtonCloses)
{
    frmMusterbrief brief;
    bool gesehen = false;
    // Execute returns only when the window closes. This single shot runs inside that loop, checks
    // that the letter is the active modal widget, and clicks its exit button.
    QTimer::singleShot(0, [&] {
        gesehen = QApplication::activeModalWidget() == &brief;
        QWidget* knopf = brief.Toolbar1()->widgetForAction(brief.Toolbar1()->findChild<QAction*>(QStringLiteral("exit")));
        QTest::mouseClick(knopf, Qt::LeftButton);
    });
    // A caption's tooltip the mouse left showing in the main window goes with the letter.
    QWidget hauptfenster;
    // A caption with mask array and index properties, and a box, in a separate window; a tooltip
    // is shown for them before the letter opens.
    auto* beschriftung = new QLabel(QStringLiteral("Name"), &hauptfenster);
    beschriftung->setProperty("MaskArray", QStringLiteral("ATextboxLabel"));
    beschriftung->setProperty("MaskIndex", 3);
    auto* box = new QLabel(&hauptfenster);
    hauptfenster.resize(600, 400);
    modVonPallik::ShowMaskTooltip(beschriftung, box, QStringLiteral("Der Familienname"));
    // Recorded before Execute, so the empty text afterwards shows that a tooltip really was
    // showing and went away.
    const bool tooltipDa = !modVonPallik::TooltipText().isEmpty();
    brief.Execute(QStringLiteral("MbSup"), QStringLiteral("Support-&Nachricht"), false);
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(brief.isVisible());
    EXPECT_TRUE(tooltipDa);
    EXPECT_TRUE(modVonPallik::TooltipText().isEmpty());
}

// The letter window opens where the last letter was closed, at its size.
TEST_F(BriefFenster, TheWindowComesBackWhereItWasClosed)
{
    const QString sektion = QStringLiteral("frmMusterbrief");
    // The saved place and size are in twips at 15 to the pixel. 1500|750 is 100,50 and 15000|12000
    // is 1000×800, the frame expected when the window shows.
    fensterplatz::Setzen(sektion, "1500|750", "15000|12000");
    frmMusterbrief brief;
    QRect gezeigt;
    QSize aussen;
    QTimer::singleShot(0, [&] {
        gezeigt = brief.frameGeometry();
        // Moved to 60,40, the window is saved as 60·15 | 40·15 = 900|600 when it closes.
        brief.move(60, 40);
        brief.resize(1100, 850);
        aussen = brief.frameGeometry().size();
        brief.close();
    });
    brief.Execute(QStringLiteral("MbSup"), QStringLiteral("Support-&Nachricht"), false);
    EXPECT_EQ(gezeigt, QRect(100, 50, 1000, 800));
    EXPECT_EQ(fensterplatz::Pos(sektion), QStringLiteral("900|600"));
    EXPECT_EQ(fensterplatz::Groesse(sektion), fensterplatz::Twips(aussen));
    // Removes the section, so no later test opens the window at this place.
    vb::DeleteSetting(modMain::kAppName, sektion);
}

TEST_F(BriefFenster, MenuItemsOfTheMainWindowOpenTheirLetter)
{
    // An item that belongs to no letter answers false and opens nothing.
    EXPECT_FALSE(frmMusterbrief::AusMenue(QStringLiteral("Mnu_Neu"), nullptr));
    QString titel;
    QString text;
    // The letter opens modally from AusMenue; the single shot records title and text and leaves
    // through the Exit menu item.
    QTimer::singleShot(0, [&] {
        if (auto* brief = qobject_cast<frmMusterbrief*>(QApplication::activeModalWidget())) {
            titel = brief->windowTitle();
            text = brief->RTF1()->toPlainText();
            brief->Menu(QStringLiteral("Mnu_Exit"))->trigger();
        }
    });
    // Mnu_Erkrankung is the item of the MbFE letter.
    EXPECT_TRUE(frmMusterbrief::AusMenue(QStringLiteral("Mnu_Erkrankung"), nullptr));
    EXPECT_EQ(titel, QStringLiteral("Fristverlängerung wegen Erkrankung"));
    EXPECT_TRUE(text.contains(QStringLiteral("Erkrankung")));
    // An empty client: the data check asked once.
    EXPECT_EQ(DatenPruefungen(), 1);
}

TEST_F(BriefFenster, MainWindowCommandOpensTheSupportMessage)
{
    // The main window's command opens the support letter; the single shot reads its title and
    // closes it.
    frmApplication fenster;
    QString titel;
    QTimer::singleShot(0, [&] {
        if (auto* brief = qobject_cast<frmMusterbrief*>(QApplication::activeModalWidget())) {
            titel = brief->windowTitle();
            brief->close();
        }
    });
    fenster.Aktion(QStringLiteral("Mnu_BriefSupport"))->trigger();
    EXPECT_EQ(titel, QStringLiteral("Support-Nachricht"));
    // The support message asks nothing; no "not available" either.
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

// Each letter's item of the main window's menus opens it, titled with the captions the menus
// show: the parent menu's and the item's, or the item's alone for the support message.
class BriefAusMenue : public BriefFenster, public ::testing::WithParamInterface<musterbrief::Art> {};

// One run per letter kind: the main window's item named art.menuItem must carry the letter's
// captions and open it.
TEST_P(BriefAusMenue, TheMainWindowsItemOpensItsLetter)
{
    const musterbrief::Art& art = GetParam();
    frmApplication fenster;
    QAction* item = fenster.Aktion(QString::fromLatin1(art.menuItem));
    ASSERT_NE(item, nullptr);
    // The letters' captions are those of the menus.
    EXPECT_EQ(item->text(), QString::fromUtf8(art.itemCaption));
    auto* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    // Only a parent menu whose object name starts with "Mnu_" gives its title. Otherwise an empty
    // parent caption is expected, as for the support message.
    EXPECT_EQ(menu->objectName().startsWith(QLatin1String("Mnu_")) ? menu->title() : QString(),
              QString::fromUtf8(art.parentCaption));
    QString titel;
    QString text;
    // BeimDialog is told what to do with the letter window the item opens: record its title and
    // text, then close it.
    BeimDialog<frmMusterbrief>([&](frmMusterbrief& brief) {
        titel = brief.windowTitle();
        text = brief.RTF1()->toPlainText();
        brief.close();
    });
    item->trigger();
    // The expected title is the kind's Titel with every '&' removed.
    EXPECT_EQ(titel, musterbrief::Titel(art).remove(QLatin1Char('&')));
    EXPECT_GT(text.size(), 200);
    // No prompt may say the letter is not yet available in this version.
    for (const auto& a : prompts_.asked())
        EXPECT_FALSE(a.text.contains(QStringLiteral("steht in dieser Version noch nicht zur Verfügung")));
    // An empty client: the letters to the office ask for the missing data once.
    EXPECT_EQ(DatenPruefungen(), art.datenPruefung ? 1 : 0);
}

// One instance per kind, named by the kind, so a failure names the letter, for example …/MbFE.
INSTANTIATE_TEST_SUITE_P(AlleBriefe, BriefAusMenue, ::testing::ValuesIn(musterbrief::Arten()),
                         [](const ::testing::TestParamInfo<musterbrief::Art>& info) { return std::string(info.param.kind); });

TEST_F(BriefFenster, HelpOfTheLettersAndTheContents)
{
    frmApplication fenster;   // reads the help's context map
    frmMusterbrief brief;
    // The letters' help item must open musterbriefe.htm in the help browser; the contents item
    // must open steuerrecht.htm.
    brief.Menu(QStringLiteral("Mnu_HilfeZurVoransicht"))->trigger();
    ASSERT_NE(modMain::Help().Browser(), nullptr);
    EXPECT_TRUE(modMain::Help().Browser()->source().path().endsWith(QStringLiteral("/musterbriefe.htm")));
    brief.Menu(QStringLiteral("Mnu_Inhalt"))->trigger();
    EXPECT_TRUE(modMain::Help().Browser()->source().path().endsWith(QStringLiteral("/steuerrecht.htm")));
}
