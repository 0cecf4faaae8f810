#pragma once
// What the tests of the mask area share: the program's model started from the shipped masks, a
// main window (shown and active, so that focus and keys behave as for a user), scripted answers
// to every message box, and small masks made in memory for the cases no shipped mask shows.

#include "BaumKnoten.h"
#include "InstanceAdd.h"
#include "MaskBuilderHilfen.h"
#include "TreeNodes.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMaskeFenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class MaskFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        fenster = std::make_unique<frmApplication>();
    }
    void TearDown() override
    {
        fenster.reset();
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }

    // Shows the window and makes it the active one.
    void Zeigen()
    {
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    // A business with its two receipt journals in the tree.
    static void BetriebMitJournalen()
    {
        modMaske::EnsureInstance(QStringLiteral("Betrieb"), {1});
        for (const char* key : {"BelegeEin|1", "BelegeAus|1"})
            if (!modDaten::MaskenBaum().Exists(QString::fromLatin1(key)))
                modMaske::MacheSichtbarKnoten(QString::fromLatin1(key));
    }

    MaskPic& Pic() { return *fenster->Pic(); }
    MaskBereich& Bereich() { return *fenster->Bereich(); }

    // Selects the node and shows its mask as a click on the tree does.
    void Waehle(const QString& key) { fenster->trvTree_NodeClick(key); }

    // The shown mask's text box of the field key; nullptr when the mask shows none.
    QLineEdit* Textfeld(const QString& key)
    {
        for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i)
            if (maskui::Tag(Pic().ATextbox[i]) == key)
                return Pic().ATextbox[i];
        return nullptr;
    }

    // A control row of a mask made in memory.
    static MaskenControl Zeile(ControlType typ, const QString& variable, const QString& bezeichnung, int x, int y,
                               int breite = 1500)
    {
        MaskenControl c;
        c.ControlType = typ;
        c.Variable = variable;
        c.Bezeichnung = bezeichnung;
        c.ContainerX = static_cast<std::int16_t>(x);
        c.ContainerY = static_cast<std::int16_t>(y);
        c.CWidth = static_cast<std::int16_t>(breite);
        c.CHeight = 285;
        c.KeinLabelLeft = true;
        c.EVisible = true;
        c.LVisible = true;
        return c;
    }

    // Adds a mask of these rows under the key as a top-level node; its controls are enabled and
    // shown (unless the test changes the tables), and their fields take the given types.
    void NeueMaske(const QString& key, std::vector<MaskenControl> zeilen, bool multiple = false)
    {
        BaumKnoten k;
        k.Name = key;
        k.Caption = QStringLiteral("Testmaske ") + key;
        k.Multiple = multiple;
        k.Visible = true;
        k.Lohnsteuer = true;
        for (const MaskenControl& c : zeilen) {
            if (!c.Bezeichnung.isEmpty()) {
                modDaten::FelderAktiv.SetItem(c.Bezeichnung, vb::Variant(1));
                modDaten::FeldEVisible.SetItem(c.Bezeichnung, vb::Variant(c.EVisible ? 1 : 0));
                modDaten::BetriebFelderAktiv.SetItem(c.Bezeichnung, vb::Variant(1));
                if (!c.Variable.isEmpty())
                    modDaten::BezeichnungZuVariable.SetItem(c.Bezeichnung, vb::Variant(c.Variable));
            }
            if (!c.Variable.isEmpty()) {
                modDaten::VariableValidationType.SetItem(c.Variable, vb::Variant(static_cast<int>(c.ValidationType)));
                if (!modDaten::VariableMultiple.Exists(c.Variable))
                    modDaten::VariableMultiple.SetItem(c.Variable, vb::Variant(0));
            }
        }
        k.Controls = std::move(zeilen);
        k.Controls.push_back(MaskenControl{});
        modDaten::Maskentabelle().Anhaengen(std::move(k));
        modDaten::MaskenBaum().Add(QString(), MaskTree::tvwLast, key, key, 0);
    }

    // A mask "T" whose first row is a text box for Namestpfl checked as `typ` (3: an amount),
    // then the further rows; shown, selected and the focus in that box, which it returns.
    QLineEdit* NamensfeldMaske(std::int16_t typ = 3, std::vector<MaskenControl> weitere = {})
    {
        MaskenControl c = Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300);
        c.ValidationType = typ;
        weitere.insert(weitere.begin(), c);
        NeueMaske(QStringLiteral("T"), std::move(weitere));
        Zeigen();
        Waehle(QStringLiteral("T"));
        QLineEdit* box = Pic().ATextbox[0];
        box->setFocus();
        return box;
    }

    std::unique_ptr<frmApplication> fenster;
};

// The window with every message answered by script (`prompts`): no test waits on a box.
class MaskFensterMitAntwortenTest : public MaskFensterTest {
protected:
    void SetUp() override
    {
        MaskFensterTest::SetUp();
        prompt::Install(&prompts);
    }
    void TearDown() override
    {
        prompt::Install(nullptr);
        MaskFensterTest::TearDown();
    }
    prompt::ScriptedPrompt prompts;
};

// The window shown with a business and its two receipt journals in the tree, every message
// answered by script.
class BetriebImFensterTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        BetriebMitJournalen();
        Zeigen();
    }
};
