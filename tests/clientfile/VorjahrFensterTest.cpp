// File ▸ Importieren ▸ Pellinor 2014 in the real main window: the item chosen with the keyboard
// in its menu, the previous year's file chosen in the (scripted) file dialog, the closing
// message, and the window showing the imported client without a file.

#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "MandantDaten.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "VorjahrRegeln.h"
#include "frmApplication.h"
#include "modImport.h"
#include "modMandant.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class VorjahrFenster : public ClientProgram {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::EinstellungenSchreiben(false);
        clientfile::Mandant m;
        // Major version 20 with no "Ust" node is what the import accepts as a previous year's
        // file; with 21 the same client would be refused.
        m.version = clientfile::Version{20, 2, 0};
        // Both children carry the caption "Kind: Berger", so the later checks for "Kind: Anna" and
        // "Kind: Jakob" show that the import renames each node after its child's first name.
        m.Masken = {{QStringLiteral("PersDaten"), QString(), true, QStringLiteral("Persönliche Daten"), true},
                    {QStringLiteral("Kind|1"), QStringLiteral("PersDaten"), false, QStringLiteral("Kind: Berger"), true},
                    {QStringLiteral("Kind|2"), QStringLiteral("PersDaten"), false, QStringLiteral("Kind: Berger"), true}};
        // "Kinderbetreuung|1" is the only amount here; it tells the two levels apart: "Nur
        // Stammdaten" must leave it empty, while "Alle Daten" must bring 800.
        m.Felder = {{QStringLiteral("Namestpfl"), QStringLiteral("Berger")},
                    {QStringLiteral("VornameKind|1"), QStringLiteral("Anna")},
                    {QStringLiteral("VornameKind|2"), QStringLiteral("Jakob")},
                    {QStringLiteral("Kinderbetreuung|1"), QStringLiteral("800")}};
        datei_ = dir_.filePath(QStringLiteral("Berger 2013.qdr"));
        // Schreiben returns a value only on failure; an ASSERT in SetUp stops the test before the
        // window is built on a file that does not exist.
        ASSERT_FALSE(clientfile::Schreiben(datei_, ClientFileFixture::Vorlage(), m).has_value());
        // The fresh client is unchanged, so the first import asks no save question and its first
        // prompt is the file dialog.
        modMandant::Mandant_Neu(false);
        // Cleared so that the counts and indexes below see only the prompts of the test.
        prompts_.clear();
    }
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::EinstellungenSchreiben(true);
        ClientProgram::TearDown();
    }

    // Chooses the item of the import submenu with the keyboard, as the user does.
    static void Waehlen(frmApplication& window, const char* item)
    {
        QMenu* menu = window.findChild<QMenu*>(QStringLiteral("Mnu_Rovo98"));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QStringLiteral("&Pellinor 2014"));
        QAction* a = window.Aktion(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(menu->actions().contains(a));
        // A hidden or disabled action would not fire on Return, and the import would silently not
        // run.
        ASSERT_TRUE(a->isVisible() && a->isEnabled());
        menu->popup(window.mapToGlobal(QPoint(40, 40)));
        // The key click reaches the menu only once it is shown; without this wait Return could go
        // nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    QTemporaryDir dir_;
    QString datei_;
};

TEST_F(VorjahrFenster, MenuImportsThePreviousYearsFile)
{
    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // "Nur Stammdaten": the master data, not the childcare amount.
    prompts_.AnswerFile(datei_);
    Waehlen(window, "Mnu_StammdatenL");
    // Exactly one dialog shows that the item ran once; the last prompt must be the import's
    // closing message.
    ASSERT_EQ(prompts_.count(QStringLiteral("OpenFile")), 1);
    EXPECT_EQ(prompts_.asked()[0].title, QStringLiteral("Importieren von Pellinor 2014 Datei"));
    EXPECT_EQ(prompts_.asked().last().text, modImport::ImportSchlussmeldung());
    const MaskTree& baum = modDaten::MaskenBaum();
    EXPECT_EQ(baum.Text(QStringLiteral("Kind|1")), QStringLiteral("Kind: Anna"));
    EXPECT_EQ(baum.Text(QStringLiteral("Kind|2")), QStringLiteral("Kind: Jakob"));
    EXPECT_TRUE(window.trvTree()->model()->rowCount() > 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015"));
    // The value is read by name as "ZZZ_" plus the field; an empty key passes no argument and so
    // reads a single field, while "|1" reads the first instance.
    const auto wert = [](const QString& member, const char* key) {
        const vb::Variant k(QString::fromLatin1(key));
        return vb::TextOf(modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet, QStringLiteral("test"),
                                                *key == '\0' ? nullptr : &k));
    };
    EXPECT_EQ(wert(QStringLiteral("ZZZ_Namestpfl"), ""), QStringLiteral("Berger"));
    EXPECT_EQ(wert(QStringLiteral("ZZZ_Kinderbetreuung"), "|1"), QString());
    // This changed state makes the next import ask the save question first.
    EXPECT_TRUE(modMandant::DatenGeaendert());

    // "Alle Daten inkl. Beträge" after No to the save question: the amount as well.
    prompts_.clear();
    // Answers are queued in the order they are asked: No to the save question, then the file for
    // the dialog.
    prompts_.AnswerMsgBox(prompt::vbNo);
    prompts_.AnswerFile(datei_);
    Waehlen(window, "Mnu_ZahlenL");
    // The prompts are the save question, the dialog and the closing message, in that order.
    ASSERT_GE(prompts_.asked().size(), 3);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"));
    EXPECT_EQ(prompts_.asked()[1].kind, QStringLiteral("OpenFile"));
    EXPECT_EQ(wert(QStringLiteral("ZZZ_Kinderbetreuung"), "|1"), QStringLiteral("800"));
    // An empty file name means the imported client has no file of its own yet.
    EXPECT_TRUE(modDaten::MandantDatei.isEmpty());

    // The screenshot is taken only when the variable is set; the wait lets the expanded tree
    // repaint before the grab.
    if (qEnvironmentVariableIsSet("PELLINOR_SCREENSHOT_VORJAHR")) {
        window.trvTree()->expandAll();
        QTest::qWait(200);
        window.grab().save(qEnvironmentVariable("PELLINOR_SCREENSHOT_VORJAHR"));
    }

    // Closing asks the save question: the imported client has no file yet.
    prompts_.clear();
    prompts_.AnswerMsgBox(prompt::vbCancel);
    // With Cancel the window stays open, so close() returns false after asking exactly one
    // question.
    EXPECT_FALSE(window.close());
    ASSERT_EQ(prompts_.asked().size(), 1);
    prompts_.clear();
    prompts_.AnswerMsgBox(prompt::vbNo);
    // With No the window closes without saving.
    EXPECT_TRUE(window.close());
}

}  // namespace
