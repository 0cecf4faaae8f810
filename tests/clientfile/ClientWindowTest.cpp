// The File menu of the real main window, driven by keys: Ctrl+L opens a client file chosen in
// the (scripted) file dialog, closing with changed data asks first, Ctrl+S writes the file.
// With PELLINOR_SCREENSHOT set, the window with the opened client is saved there as a picture.

#include "CalcInput.h"
#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "MaskTree.h"
#include "MaskData.h"
#include "frmApplication.h"
#include "modMandant.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class ClientWindow : public ClientProgram {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::EinstellungenSchreiben(false);
        // The client file the user will open: the calculator's family.
        QFile f(QStringLiteral(CALC_DATA_DIR "/familie.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        modMandant::Mandant_Neu(false);
        ASSERT_TRUE(calc::Store(calc::Parse(QString::fromUtf8(f.readAll())).assignments).empty());
        datei_ = dir_.filePath(QStringLiteral("Familie Huber.qdr"));
        ASSERT_TRUE(modMandant::SpeichernUnter(datei_));
        modMandant::Freigeben();
        modMandant::Mandant_Neu(false);
        prompts_.clear();
    }
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::EinstellungenSchreiben(true);
        ClientProgram::TearDown();
    }

    QTemporaryDir dir_;
    QString datei_;
};

TEST_F(ClientWindow, CtrlLOpensCloseAsksCtrlSWrites)
{
    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Shortcuts reach the active window only.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015"));

    prompts_.AnswerFile(datei_);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(prompts_.count(QStringLiteral("OpenFile")), 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015 - ") + datei_);
    // The tree shows the children's instances under their captions.
    const MaskTree& baum = modDaten::MaskenBaum();
    ASSERT_TRUE(baum.Exists(QStringLiteral("Kind|2")));
    const QModelIndex kind2 = baum.IndexOf(QStringLiteral("Kind|2"));
    EXPECT_TRUE(window.trvTree()->visualRect(kind2).isValid() || !window.trvTree()->isExpanded(kind2.parent()));
    EXPECT_TRUE(window.Mnu_File_1(1)->isVisible());
    EXPECT_EQ(window.Mnu_File_1(1)->text(), QStringLiteral("&1 ") + datei_);

    if (qEnvironmentVariableIsSet("PELLINOR_SCREENSHOT")) {
        window.trvTree()->expandAll();
        window.trvTree()->setCurrentIndex(kind2);
        QTest::qWait(200);
        window.grab().save(qEnvironmentVariable("PELLINOR_SCREENSHOT"));
    }

    // A change, then closing: Cancel keeps the window.
    vb::Variant neu(QStringLiteral("Huber-Maier"));
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_Namestpfl"), byname::VbLet,
                          QStringLiteral("test"), &neu);
    prompts_.AnswerMsgBox(prompt::vbCancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(prompts_.asked().last().text,
              QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"));

    // Ctrl+S writes the open file.
    prompts_.clear();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Die Daten wurden gespeichert."));
    bool gespeichert = false;
    for (const clientfile::FeldZeile& z : clientfile::Lesen(datei_).mandant.Felder)
        gespeichert = gespeichert || (z.Feldkey == QLatin1String("Namestpfl") && z.FeldInhalt == QLatin1String("Huber-Maier"));
    EXPECT_TRUE(gespeichert);

    // Now closing asks nothing.
    prompts_.clear();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

// "Speichern unter" onto a file whose write in place (the forms window's boxes) was cut short:
// the journal beside it belongs to the file the save replaces. It used to be played into the new
// file at the next open, which then showed the old client; the saved client opens.
TEST_F(ClientWindow, SaveAsOntoAFileWithACutWriteOpensTheSavedClient)
{
    // The other client, whose file the user saves over: a write into it was cut short.
    const QString alt = dir_.filePath(QStringLiteral("alt.qdr"));
    vb::Variant name(QStringLiteral("Maier"));
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_Namestpfl"), byname::VbLet,
                          QStringLiteral("test"), &name);
    ASSERT_TRUE(modMandant::SpeichernUnter(alt));
    modMandant::Freigeben();
    modMandant::Mandant_Neu(false);
    const QString ziel = dir_.filePath(QStringLiteral("Ablage.qdr"));
    ClientFileFixture::AbgebrochenesSchreiben(alt, ziel);
    ASSERT_TRUE(QFile::exists(ziel + QStringLiteral("-journal")));
    prompts_.clear();

    frmApplication window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    prompts_.AnswerFile(datei_);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015 - ") + datei_);

    // Ctrl+U: the file exists, the user overwrites it.
    prompts_.clear();
    prompts_.AnswerFile(ziel);
    prompts_.AnswerMsgBox(prompt::vbYes);
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(prompts_.count(QStringLiteral("SaveFile")), 1);
    EXPECT_EQ(prompts_.asked().last().text, QStringLiteral("Die Daten wurden gespeichert."));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015 - ") + ziel);
    EXPECT_FALSE(QFile::exists(ziel + QStringLiteral("-journal")));

    // A new client, then the saved file again: the family, not the other client.
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    prompts_.clear();
    prompts_.AnswerFile(ziel);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellinor 2015 - ") + ziel);
    for (const auto& a : prompts_.asked())
        EXPECT_NE(a.kind, QStringLiteral("MsgBox")) << a.text.toStdString();
    const vb::Variant gelesen = modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_Namestpfl"),
                                                      byname::VbGet, QStringLiteral("test"));
    EXPECT_EQ(vb::TextOf(gelesen), QStringLiteral("Huber"));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
    window.close();
}

}  // namespace
