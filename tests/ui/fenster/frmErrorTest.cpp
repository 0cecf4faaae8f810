// The message window driven offscreen with real keys and clicks: the plausibility views, the
// print notice and the export views.

#include "MaskData.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "XmlPruefergebnis.h"
#include "clsError.h"
#include "frmError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs f once the window is shown (it is modal: the call that shows it returns only after).
void WennGezeigt(frmError& dlg, std::function<void()> f)
{
    // The timer is a child of the dialog, so it is destroyed with it. It polls every 5 ms from
    // inside the modal loop that Execute runs, because the test's own code cannot go on until that
    // loop returns.
    auto* timer = new QTimer(&dlg);
    timer->setInterval(5);
    // f is captured by value, so it outlives this function. The timer stops before f runs, so f
    // runs once per call. Each later call on the same dialog adds a new timer.
    QObject::connect(timer, &QTimer::timeout, [&dlg, timer, f] {
        // Ticks before the window appears do nothing, so f never runs against a hidden dialog.
        if (!dlg.isVisible())
            return;
        timer->stop();
        f();
    });
    timer->start();
}

// One paragraph of the list: its text and the formats of its pieces.
struct Stueck {
    QString text;
    QColor farbe;
    // True for any fragment whose weight is QFont::Bold or heavier.
    bool fett;
};
// Splits the text into blocks and each block into fragments, which are runs of one character
// format. Empty blocks, such as the one after a trailing newline, are skipped, so indices count
// only paragraphs with text.
QList<QList<Stueck>> Absaetze(const QTextEdit* edit)
{
    QList<QList<Stueck>> result;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        QList<Stueck> teile;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            teile.append({f.text(), f.charFormat().foreground().color(), f.charFormat().fontWeight() >= QFont::Bold});
        }
        if (!teile.isEmpty())
            result.append(teile);
    }
    return result;
}

// Serves three fixed lists through the 1-based Art. The tests show that Art 1 holds errors, 2
// warnings and 3 notes.
class FakeWriter : public XmlPruefergebnis {
public:
    struct Meldung {
        QString feld, text;
    };
    QList<Meldung> arten[3];
    std::int16_t GetMsgListCount(long Art) const override
    {
        // An Art outside 1 to 3 reads as an empty list instead of indexing out of bounds.
        return Art >= 1 && Art <= 3 ? static_cast<std::int16_t>(arten[Art - 1].size()) : 0;
    }
    void GetMsgListItems(QString& Field, QString& Message, std::int16_t Number, long Art) const override
    {
        // An out-of-range Art or Number, which is 1-based, leaves Field and Message as the caller
        // passed them.
        if (Art < 1 || Art > 3 || Number < 1 || Number > arten[Art - 1].size())
            return;
        Field = arten[Art - 1][Number - 1].feld;
        Message = arten[Art - 1][Number - 1].text;
    }
};

class FrmErrorTest : public ::testing::Test {
protected:
    // Each test starts from reset data and a fresh error list. The tree has root PersDaten, with
    // children Kind|1 (Lena) and Kind|2 (Paul), followed by root Einkuenfte. The scripted prompt
    // answers message boxes so that they never block.
    void SetUp() override
    {
        modDaten::Reset();
        prompt::Install(&prompts_);
        MaskTree& tree = modDaten::MaskenBaum();
        tree.Add(QString(), MaskTree::tvwLast, QStringLiteral("PersDaten"), QStringLiteral("Persönliche Daten"));
        tree.Add(QStringLiteral("PersDaten"), MaskTree::tvwChild, QStringLiteral("Kind|1"), QStringLiteral("Lena"));
        tree.Add(QStringLiteral("PersDaten"), MaskTree::tvwChild, QStringLiteral("Kind|2"), QStringLiteral("Paul"));
        tree.Add(QString(), MaskTree::tvwLast, QStringLiteral("Einkuenfte"), QStringLiteral("Einkünfte"));
        modDaten::Fehlerliste = std::make_unique<clsError>();
    }
    void TearDown() override
    {
        // The prompt is uninstalled before Reset, so nothing points at prompts_ once the fixture
        // is gone.
        prompt::Install(nullptr);
        modDaten::Reset();
    }
    // Valid only between SetUp and TearDown, while Fehlerliste is set.
    static clsError& Liste() { return *modDaten::Fehlerliste; }

    prompt::ScriptedPrompt prompts_;
};

// The question view with Ja and Nein: Execute(false, false) returns true when the answer is No,
// here the N key. Kinds 0, 1 and 2 get the prefixes Fehler, Warnung and Info. The fourth entry has
// kind 5 and a mask other than AktMaske.Name, and it still appears as the last paragraph.
TEST_F(FrmErrorTest, SingleMaskViewColoursPrefixesAndButtons)
{
    modDaten::AktMaske.Name = QStringLiteral("Kind|2");
    Liste().Add(QStringLiteral("Das Geburtsdatum fehlt."), QStringLiteral("Kind|2"), 0);
    Liste().Add(QStringLiteral("Bitte prüfen."), QStringLiteral("Kind|2"), 1);
    Liste().Add(QStringLiteral("Zur Kenntnis."), QStringLiteral("Kind|2"), 2);
    // Any markup stays literal. The expected text below still contains the tags.
    Liste().Add(QStringLiteral("Ohne Art <b>roh</b>"), QStringLiteral("anderswo"), 5);

    frmError dlg;
    bool ergebnis = false;
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hinweise und Fehler"));
        EXPECT_TRUE(dlg.comYes->isVisible());
        EXPECT_TRUE(dlg.comNo->isVisible());
        EXPECT_FALSE(dlg.comOK->isVisible());
        EXPECT_TRUE(dlg.labInfo->isVisible());
        EXPECT_EQ(dlg.labInfo->text(), QStringLiteral("Wollen Sie trotzdem fortfahren?"));
        EXPECT_FALSE(dlg.chkIsNotMsgBeforePrint->isVisible());
        EXPECT_FALSE(dlg.cmdTrotzdem->isVisible());
        QTest::keyClick(dlg.txtError, Qt::Key_N);
    });
    ergebnis = dlg.Execute(false, false);
    EXPECT_TRUE(ergebnis);

    const auto absaetze = Absaetze(dlg.txtError);
    // Five paragraphs: the node caption Paul for Kind|2, in bold, then the three messages, then
    // the unknown kind.
    ASSERT_EQ(absaetze.size(), 5);
    EXPECT_EQ(absaetze[0][0].text, QStringLiteral("Paul"));
    EXPECT_TRUE(absaetze[0][0].fett);
    struct Zeile {
        QString prefix;
        QColor farbe;
        QString text;
    };
    const Zeile erwartet[] = {
        {QStringLiteral("Fehler:\t"), QColor(255, 0, 0), QStringLiteral("Das Geburtsdatum fehlt.")},
        {QStringLiteral("Warnung:\t"), QColor(0, 0, 255), QStringLiteral("Bitte prüfen.")},
        {QStringLiteral("Info:\t"), QColor(0, 0, 0), QStringLiteral("Zur Kenntnis.")},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The prefix in its colour, then the text in black, never bold (an "Info:" prefix is
        // black too and so runs into the text).
        QString zeile;
        for (const Stueck& s : absaetze[i + 1]) {
            zeile += s.text;
            EXPECT_FALSE(s.fett);
            // A fragment that starts with the prefix carries the kind's colour, and every other
            // fragment is black. For Info, the prefix and the text are both black, so they may
            // form one fragment. For that reason the line is also checked joined.
            EXPECT_EQ(s.farbe, s.text.startsWith(erwartet[i].prefix) ? erwartet[i].farbe : QColor(0, 0, 0));
        }
        EXPECT_EQ(zeile, erwartet[i].prefix + erwartet[i].text);
        // The first fragment must be the coloured prefix, and the last must be black text.
        EXPECT_EQ(absaetze[i + 1].first().farbe, erwartet[i].farbe);
        EXPECT_EQ(absaetze[i + 1].last().farbe, QColor(0, 0, 0));
    }
    // A kind the window does not know: the text alone, as plain text.
    ASSERT_EQ(absaetze[4].size(), 1);
    EXPECT_EQ(absaetze[4][0].text, QStringLiteral("Ohne Art <b>roh</b>"));
}

TEST_F(FrmErrorTest, TheTextAfterThePrefixAndItsContinuationLinesStartAtTheSameX)
{
    modDaten::AktMaske.Name = QStringLiteral("PersDaten");
    // "Wort0 " to "Wort29 " make about 200 characters, enough to wrap in the list.
    QString lang;
    for (int i = 0; i < 30; ++i)
        lang += QStringLiteral("Wort%1 ").arg(i);
    Liste().Add(lang, QStringLiteral("PersDaten"), 1);
    Liste().Add(lang, QStringLiteral("PersDaten"), 0);

    frmError dlg;
    WennGezeigt(dlg, [&] {
        for (QTextBlock b = dlg.txtError->document()->begin(); b.isValid(); b = b.next()) {
            // Skips the heading paragraph, which has no tab.
            if (!b.text().contains(QLatin1Char('\t')))
                continue;
            const QTextLayout* layout = b.layout();
            ASSERT_GE(layout->lineCount(), 2) << "the message should wrap";
            // One past the tab is the first character of the message text.
            const int afterTab = static_cast<int>(b.text().indexOf(QLatin1Char('\t'))) + 1;
            const qreal textX = layout->lineAt(0).cursorToX(afterTab);
            const qreal prefixX = layout->lineAt(0).cursorToX(0);
            EXPECT_NEAR(textX, layout->lineAt(1).x(), 1.0);
            EXPECT_NEAR(textX - prefixX, 1000 / 15.0, 1.0);   // the hanging indent
        }
        // The close box leaves Execute returning true.
        dlg.close();
    });
    EXPECT_TRUE(dlg.Execute(false, false));
}

TEST_F(FrmErrorTest, KeysAnswerEvenWhileTheListHasTheFocus)
{
    modDaten::AktMaske.Name = QStringLiteral("PersDaten");
    Liste().Add(QStringLiteral("x"), QStringLiteral("PersDaten"), 0);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool result;
    };
    // J, Return and keypad Enter answer Ja and return false. N and Escape answer Nein and return
    // true. Shift and Alt do not change either answer.
    const Case cases[] = {
        {Qt::Key_J, Qt::NoModifier, false}, {Qt::Key_J, Qt::ShiftModifier, false},
        {Qt::Key_J, Qt::AltModifier, false}, {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_Enter, Qt::KeypadModifier, false}, {Qt::Key_N, Qt::NoModifier, true},
        {Qt::Key_N, Qt::ShiftModifier, true}, {Qt::Key_N, Qt::AltModifier, true},
        {Qt::Key_Escape, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        // Each case gets a new dialog, so no state from an earlier close carries over.
        frmError dlg;
        WennGezeigt(dlg, [&] {
            dlg.txtError->setFocus();
            QTest::keyClick(dlg.txtError, c.key, c.mods);
            // If the key did not close the window, it is closed here so that Execute returns and
            // the loop does not hang.
            if (dlg.isVisible()) {
                ADD_FAILURE() << "the key did not close the window";
                dlg.close();
            }
        });
        EXPECT_EQ(dlg.Execute(false, false), c.result);
    }
    // Other keys pass on; the close box keeps the answer True.
    frmError dlg;
    WennGezeigt(dlg, [&] {
        QTest::keyClick(dlg.txtError, Qt::Key_X);
        QTest::keyClick(dlg.txtError, Qt::Key_Down);
        EXPECT_TRUE(dlg.isVisible());
        dlg.close();
    });
    EXPECT_TRUE(dlg.Execute(false, false));
    // The buttons by mouse.
    WennGezeigt(dlg, [&] { QTest::mouseClick(dlg.comYes, Qt::LeftButton); });
    EXPECT_FALSE(dlg.Execute(false, false));
    WennGezeigt(dlg, [&] { QTest::mouseClick(dlg.comNo, Qt::LeftButton); });
    EXPECT_TRUE(dlg.Execute(false, false));
}

TEST_F(FrmErrorTest, WholeClientViewGroupsByNodeInTreeOrder)
{
    // The entries are added out of tree order and include a mask that is not in the tree
    // ("Nirgends") and one that differs only in case ("persdaten"). Neither of those appears in
    // the text below.
    Liste().Add(QStringLiteral("Einkommen"), QStringLiteral("Einkuenfte"), 1);
    Liste().Add(QStringLiteral("Kind zwei"), QStringLiteral("Kind|2"), 0);
    Liste().Add(QStringLiteral("kein Knoten"), QStringLiteral("Nirgends"), 0);
    Liste().Add(QStringLiteral("andere Schreibung"), QStringLiteral("persdaten"), 0);
    Liste().Add(QStringLiteral("Person"), QStringLiteral("PersDaten"), 2);
    Liste().Add(QStringLiteral("Kind zwei nochmals"), QStringLiteral("Kind|2"), 2);

    frmError dlg;
    WennGezeigt(dlg, [&] {
        EXPECT_FALSE(dlg.comYes->isVisible());
        EXPECT_FALSE(dlg.comNo->isVisible());
        EXPECT_TRUE(dlg.comOK->isVisible());
        EXPECT_FALSE(dlg.labInfo->isVisible());
        QTest::mouseClick(dlg.comOK, Qt::LeftButton);
    });
    // Execute(true, false) shows the whole client with only OK, and OK returns false. Nodes follow
    // the tree: PersDaten, its child Paul, then Einkünfte. Kind|1 has no messages and gets no
    // heading. Within a node, messages keep the order in which they were added.
    EXPECT_FALSE(dlg.Execute(true, false));
    const QString text = dlg.txtError->toPlainText();
    EXPECT_EQ(text, QStringLiteral("Persönliche Daten\nInfo:\tPerson\nPaul\nFehler:\tKind zwei\nInfo:\tKind zwei nochmals\n"
                                   "Einkünfte\nWarnung:\tEinkommen\n"));

    // Asking before computing: Ja and Nein with the question.
    WennGezeigt(dlg, [&] {
        EXPECT_TRUE(dlg.comYes->isVisible());
        EXPECT_FALSE(dlg.comOK->isVisible());
        EXPECT_TRUE(dlg.labInfo->isVisible());
        QTest::keyClick(dlg.txtError, Qt::Key_J);
    });
    // Execute(true, true) brings back the question and Ja/Nein on the same dialog, and J returns
    // false.
    EXPECT_FALSE(dlg.Execute(true, true));
}

TEST_F(FrmErrorTest, AnEmptyPlainListHasOnlyOK)
{
    frmError dlg;
    WennGezeigt(dlg, [&] {
        EXPECT_TRUE(dlg.txtError->toPlainText().isEmpty());
        EXPECT_TRUE(dlg.comOK->isVisible());
        EXPECT_FALSE(dlg.comYes->isVisible());
        QTest::keyClick(dlg.txtError, Qt::Key_Escape);
    });
    // With an empty list, Escape returns true and OK returns false, as in the other plain view.
    EXPECT_TRUE(dlg.Execute(true, false));
    WennGezeigt(dlg, [&] { QTest::mouseClick(dlg.comOK, Qt::LeftButton); });
    EXPECT_FALSE(dlg.Execute(true, false));
}

TEST_F(FrmErrorTest, ThePrintNoticeWritesItsSettingOnEveryClose)
{
    const QString section = modMain::kSettingsSection;
    // Deleting the setting first makes the first check read the missing case.
    vb::DeleteSetting(modMain::kAppName, section, QStringLiteral("IsNotMsgBeforePrint"));
    frmError dlg;
    WennGezeigt(dlg, [&] {
        EXPECT_FALSE(dlg.chkIsNotMsgBeforePrint->isChecked());   // missing reads as unchecked
        EXPECT_TRUE(dlg.chkIsNotMsgBeforePrint->isVisible());
        EXPECT_TRUE(dlg.comOK->isVisible());
        EXPECT_FALSE(dlg.comYes->isVisible());
        EXPECT_FALSE(dlg.labInfo->isVisible());
        EXPECT_TRUE(dlg.txtError->toPlainText().startsWith(
            QStringLiteral("Info:\tGem. den Richtlinien des Bundesministeriums für Finanzen muss der Ausdruck der Formulare")));
        QTest::mouseClick(dlg.chkIsNotMsgBeforePrint, Qt::LeftButton);
        QTest::mouseClick(dlg.comOK, Qt::LeftButton);
    });
    // MsgPrintL1L1iL1k returns false after OK. Ticking the box before OK stores "1".
    EXPECT_FALSE(dlg.MsgPrintL1L1iL1k());
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, section, QStringLiteral("IsNotMsgBeforePrint")), QStringLiteral("1"));

    // Starts checked now; unchecked and closed with the close box writes "0".
    WennGezeigt(dlg, [&] {
        EXPECT_TRUE(dlg.chkIsNotMsgBeforePrint->isChecked());
        QTest::mouseClick(dlg.chkIsNotMsgBeforePrint, Qt::LeftButton);
        dlg.close();
    });
    // The box starts ticked because it reads the "1" stored above. The close box also writes the
    // new state, here "0", and again returns false.
    EXPECT_FALSE(dlg.MsgPrintL1L1iL1k());
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, section, QStringLiteral("IsNotMsgBeforePrint")), QStringLiteral("0"));

    // A plausibility view afterwards has no check box and writes nothing.
    vb::SaveSetting(modMain::kAppName, section, QStringLiteral("IsNotMsgBeforePrint"), QStringLiteral("1"));
    WennGezeigt(dlg, [&] {
        EXPECT_FALSE(dlg.chkIsNotMsgBeforePrint->isVisible());
        dlg.close();
    });
    // Only the setting is checked here, not the return value: it stays "1" because this view does
    // not write it.
    dlg.Execute(true, false);
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, section, QStringLiteral("IsNotMsgBeforePrint")), QStringLiteral("1"));
}

// The views show the writer the driver hands them.
using ExportViewTest = FrmErrorTest;

TEST_F(ExportViewTest, OneErrorBlocksWhateverClosesTheWindow)
{
    FakeWriter w;
    w.arten[0].append({QStringLiteral("KZ000"), QStringLiteral("Der Umsatz fehlt.")});
    // These include J and Return, which answer Ja in the question view. With an error in the
    // writer, every one of them still returns true.
    const std::function<void(frmError&)> schliessen[] = {
        [](frmError& d) { QTest::mouseClick(d.comOK, Qt::LeftButton); },
        [](frmError& d) { QTest::keyClick(d.txtError, Qt::Key_Return); },
        [](frmError& d) { QTest::keyClick(d.txtError, Qt::Key_J); },
        [](frmError& d) { QTest::keyClick(d.txtError, Qt::Key_Escape); },
        [](frmError& d) { d.close(); },
    };
    for (const auto& s : schliessen) {
        frmError dlg;
        WennGezeigt(dlg, [&] {
            // With a single error, the info text uses the singular "des obigen Fehlers". Compare
            // the AS30 case with two errors.
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fehler im U30"));
            EXPECT_EQ(dlg.Label1->text(), QStringLiteral("Fehler im U30"));
            EXPECT_EQ(dlg.labInfo->text(),
                      QStringLiteral("Aufgrund des obigen Fehlers kann die FinanzOnline-Datei nicht erzeugt werden."));
            EXPECT_TRUE(dlg.comOK->isVisible());
            // qRound((3960 + 100) / 15.0) is qRound(270.67), which is 271.
            EXPECT_EQ(dlg.comOK->y(), qRound((3960 + 100) / 15.0));
            EXPECT_FALSE(dlg.comYes->isVisible());
            EXPECT_FALSE(dlg.comNo->isVisible());
            EXPECT_TRUE(dlg.cmdTrotzdem->isVisible());
            // Its caption with room on either side, the button clear of the window's edge and of
            // the other buttons.
            const QPushButton& t = *dlg.cmdTrotzdem;
            // The caption leaves at least 24 pixels of the button's width free.
            EXPECT_GE(t.width() - t.fontMetrics().horizontalAdvance(t.text()), 24);
            EXPECT_LE(t.geometry().right(), dlg.width() - 8);
            EXPECT_GT(t.x(), dlg.comOK->geometry().right());
            s(dlg);
        });
        // A new dialog for each closer. executeU30 returns true, which means the file is not
        // written.
        EXPECT_TRUE(dlg.executeU30(w));
    }
}

TEST_F(ExportViewTest, TitlesAndQuestionLines)
{
    FakeWriter l1;
    // Only a warning, in Art 2. The title reads "Warnung bezüglich L1", and Ja/Nein are offered
    // with no export-anyway button.
    l1.arten[1].append({QStringLiteral("KZ717"), QStringLiteral("Warnung eins")});
    frmError dlg;
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Warnung bezüglich L1"));
        EXPECT_EQ(dlg.labInfo->text(), QStringLiteral("Wollen Sie trotzdem fortfahren?"));
        EXPECT_TRUE(dlg.comYes->isVisible());
        EXPECT_FALSE(dlg.cmdTrotzdem->isVisible());
        QTest::mouseClick(dlg.comYes, Qt::LeftButton);
    });
    // Yes returns false and No returns true, as in the question view.
    EXPECT_FALSE(dlg.executeL1(l1));
    WennGezeigt(dlg, [&] { QTest::mouseClick(dlg.comNo, Qt::LeftButton); });
    EXPECT_TRUE(dlg.executeL1(l1));

    FakeWriter as30;
    // Two errors give the plural "der obigen Fehler" in the info text.
    as30.arten[0].append({QStringLiteral("A"), QStringLiteral("eins")});
    as30.arten[0].append({QStringLiteral("B"), QStringLiteral("zwei")});
    WennGezeigt(dlg, [&] {
        // The window loads anew: the OK button is where the design has it before it moves.
        EXPECT_EQ(dlg.comOK->y(), qRound((3960 + 100) / 15.0));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fehler im AS30"));
        EXPECT_EQ(dlg.labInfo->text(),
                  QStringLiteral("Aufgrund der obigen Fehler kann die FinanzOnline-Datei nicht erzeugt werden."));
        dlg.close();
    });
    EXPECT_TRUE(dlg.executeAS30(as30));

    FakeWriter u31;
    // Only a note, in Art 3. The title reads "Hinweise bezüglich U31", and the close box returns
    // true.
    u31.arten[2].append({QStringLiteral("N"), QStringLiteral("Notiz")});
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hinweise bezüglich U31"));
        dlg.close();
    });
    EXPECT_TRUE(dlg.ExecuteU31(u31));
}

TEST_F(ExportViewTest, NotesDroppedByTheLevelShowNoWindow)
{
    // At the kFehlerUndWarnungen level, notes are dropped. A writer with only notes then has
    // nothing to show, so no window appears and executeAS31 returns false.
    modDaten::Optionen.Meldungsstufe = clsError::kFehlerUndWarnungen;
    FakeWriter w;
    w.arten[2].append({QStringLiteral("N"), QStringLiteral("Notiz")});
    frmError dlg;
    WennGezeigt(dlg, [&] {
        ADD_FAILURE() << "shown";
        dlg.close();
    });
    EXPECT_FALSE(dlg.executeAS31(w));
}

TEST_F(ExportViewTest, HeadingsByFieldErrorsFirst)
{
    FakeWriter w;
    // Fields are headed in the order of their first error (F2, then F1), and each field's notes
    // follow its errors. Fields that have only warnings (F9) come after the error fields.
    w.arten[0].append({QStringLiteral("F2"), QStringLiteral("Fehler F2")});
    w.arten[0].append({QStringLiteral("F1"), QStringLiteral("Fehler F1")});
    w.arten[1].append({QStringLiteral("F9"), QStringLiteral("nur gewarnt")});
    w.arten[2].append({QStringLiteral("F1"), QStringLiteral("Notiz F1")});
    frmError dlg;
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.txtError->textCursor().position(), 0);   // shown from the top
        dlg.close();
    });
    EXPECT_TRUE(dlg.executeAS32(w));
    EXPECT_EQ(dlg.txtError->toPlainText(),
              QStringLiteral("F2\nFehler:\tFehler F2\nF1\nFehler:\tFehler F1\nInfo:\tNotiz F1\nF9\nWarnung:\tnur gewarnt\n"));

    // A field whose only message the level drops gets no heading.
    modDaten::Optionen.Meldungsstufe = clsError::kNurFehler;
    WennGezeigt(dlg, [&] { dlg.close(); });
    EXPECT_TRUE(dlg.executeAS32(w));
    EXPECT_EQ(dlg.txtError->toPlainText(), QStringLiteral("F2\nFehler:\tFehler F2\nF1\nFehler:\tFehler F1\n"));
}

TEST_F(ExportViewTest, ExecuteE1U1K1TitlesAndKindsItDoesNotKnow)
{
    clsError liste;
    liste.Add(QStringLiteral("Feld fehlt"), QStringLiteral("KZ245 (E1)"), 0);
    frmError dlg;
    bool retVal = false;
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fehler in Einkommensteuererklärung"));
        QTest::mouseClick(dlg.comOK, Qt::LeftButton);
    });
    // ExecuteE1U1K1 builds its title from the name, using "in" for this name and "im" for K1
    // below. It returns true when the window was shown, and OK leaves retVal false.
    EXPECT_TRUE(dlg.ExecuteE1U1K1(liste, QStringLiteral("Einkommensteuererklärung"), retVal));
    EXPECT_FALSE(retVal);
    WennGezeigt(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fehler im K1"));
        dlg.close();
    });
    EXPECT_TRUE(dlg.ExecuteE1U1K1(liste, QStringLiteral("K1"), retVal));

    clsError fremd;
    // A list with only an unknown kind shows nothing. ExecuteE1U1K1 returns false and does not
    // write retVal, which was set to true before the call.
    fremd.Add(QStringLiteral("?"), QStringLiteral("X"), 5);
    retVal = true;
    WennGezeigt(dlg, [&] {
        ADD_FAILURE() << "shown";
        dlg.close();
    });
    EXPECT_FALSE(dlg.ExecuteE1U1K1(fremd, QStringLiteral("U1"), retVal));
    EXPECT_TRUE(retVal);   // untouched
}

TEST_F(ExportViewTest, ExportingDespiteErrorsIsAVisibleButtonThatAsksFirst)
{
    FakeWriter w;
    w.arten[0].append({QStringLiteral("KZ000"), QStringLiteral("Der Umsatz fehlt.")});
    frmError dlg;
    // Answers are used in order: the first cmdTrotzdem click gets No, the second gets Yes.
    prompts_.AnswerMsgBox(prompt::vbNo);
    prompts_.AnswerMsgBox(prompt::vbYes);
    const int logBefore = modDaten::ErrorLog.Count();
    WennGezeigt(dlg, [&] {
        QTest::mouseClick(dlg.cmdTrotzdem, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());   // No: the window stays
        QTest::mouseClick(dlg.cmdTrotzdem, Qt::LeftButton);
    });
    // Yes closes the window with false, and the driver then writes the file. Exactly one log entry
    // names the export.
    EXPECT_FALSE(dlg.executeU30(w));   // the driver writes the file
    ASSERT_EQ(prompts_.asked().size(), 2);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Trotz Fehler exportieren?"));
    // Only the low bits of the style (style & 7) are compared with vbYesNo.
    EXPECT_EQ(prompts_.asked()[0].style & 7, prompt::vbYesNo);
    ASSERT_EQ(modDaten::ErrorLog.Count(), logBefore + 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(QStringLiteral("Export trotz Fehler: U30")));

    // The next view with errors blocks again.
    WennGezeigt(dlg, [&] { dlg.close(); });
    // The earlier Yes does not carry over: a new U30 view with errors blocks again.
    EXPECT_TRUE(dlg.executeU30(w));

    // Through the export library: RetVal comes back True.
    clsError liste;
    liste.Add(QStringLiteral("Feld fehlt"), QStringLiteral("KZ9999"), 0);
    // Through ExecuteE1U1K1, a Yes sets retVal to true, and the log names the form passed in, here
    // E6.
    prompts_.AnswerMsgBox(prompt::vbYes);
    bool retVal = false;
    WennGezeigt(dlg, [&] { QTest::mouseClick(dlg.cmdTrotzdem, Qt::LeftButton); });
    dlg.ExecuteE1U1K1(liste, QStringLiteral("E6"), retVal);
    EXPECT_TRUE(retVal);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().endsWith(QStringLiteral("Export trotz Fehler: E6")));

    // Without errors the button is not there.
    clsError warnung;
    // With only a warning there is no cmdTrotzdem button. comYes returns false and leaves retVal
    // false.
    warnung.Add(QStringLiteral("w"), QStringLiteral("K"), 1);
    retVal = false;
    WennGezeigt(dlg, [&] {
        EXPECT_FALSE(dlg.cmdTrotzdem->isVisible());
        QTest::mouseClick(dlg.comYes, Qt::LeftButton);
    });
    EXPECT_FALSE(dlg.ExecuteE1U1K1(warnung, QStringLiteral("U1"), retVal));
    EXPECT_FALSE(retVal);
}

}  // namespace
