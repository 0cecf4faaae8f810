// The menus and toolbar of the main window: the items with their captions, shortcuts and
// visibility, and the settings commands with their marks.
#include "Aktionen.h"
#include "Einstellungen.h"
#include "ProgrammEinstellungen.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Each test starts and ends with reset data and with no stored options, both in the application's
// settings section and in the "Veltrane" root section. Clearing again in TearDown keeps values
// written by a test, such as the developer switch, out of later tests.
class AktionenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        vb::DeleteSetting(QStringLiteral("Veltrane"), QStringLiteral("\\"));
    }
    void TearDown() override
    {
        vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
        vb::DeleteSetting(QStringLiteral("Veltrane"), QStringLiteral("\\"));
        modDaten::Reset();
    }
};

// One expected menu item: the object name that the window looks it up by, its caption, its
// shortcut in portable text and whether the item itself is visible.
struct Zeile {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool sichtbar;
};

TEST_F(AktionenTest, MenuItemsHaveTheirCaptionsShortcutsAndVisibility)
{
    frmApplication w;
    const Zeile zeilen[] = {
        {"Mnu_Mandant1", "Mandant &1", "", false},
        {"Mnu_Neu", "&Neu", "Ctrl+N", true},
        {"Mnu_Laden", "&Laden", "Ctrl+L", true},
        {"Mnu_Speichern", "&Speichern", "Ctrl+S", true},
        {"Mnu_SpeichernUnter", "Speichern &unter", "Ctrl+U", true},
        {"Mnu_Testroutine", "Testroutine starten", "", false},
        {"Mnu_Rovo98", "&Pellinor 2014", "", true},
        {"Mnu_ZahlenL", "Alle Daten inkl. Beträge", "", true},
        {"Mnu_Strich_Datei_3", "", "", false},
        {"Mnu_File_1(8)", "&8", "", false},
        {"Mnu_Pruefen", "&Prüfen", "F9", true},
        {"Mnu_ErsterMaske", "&Erste Maske", "F5", true},
        {"Mnu_VorherigerMaske", "&Vorherige Maske", "F6", true},
        {"Mnu_NaechsterMaske", "&Nächste Maske", "F7", true},
        {"Mnu_LetzterMaske", "&Letzte Maske", "F8", true},
        {"Mnu_SteuererklaerungAnzeigen", "S&teuererklärung anzeigen", "Ctrl+A", true},
        {"Mnu_BerechnungDrucken", "&Berechnung drucken", "Ctrl+B", true},
        {"Mnu_BerechnungAnzeigen", "B&erechnung anzeigen", "Ctrl+R", true},
        {"Mnu_Berufung3", "A&usfertigungsfehler + Aussetz. d. Einheb.", "", false},
        {"Mnu_Berufung4", "B&escheidbegründung + Aussetz. d. Einheb.", "", true},
        {"Mnu_Steuerberater", "wegen &Rückfrage beim Steuerberater", "", true},
        {"Mnu_Update", "Update-Manager", "", true},
        {"Mnu_Strich_Einstellungen_2", "", "", false},
        {"Mnu_Modus", "&Modus", "", false},
        {"Mnu_Modus_privat", "&privat", "", true},
        {"Mnu_Modus_Steuerberater", "&Steuerberater", "", true},
        {"Mnu_Suchen", "&Suchen", "", true},
        {"Mnu_HilfeZurHilfe", "&Hilfe zur Hilfe", "", true},
        {"Mnu_KontextHilfe", "Kontextsensitive Hilfe einblenden", "", true},
        {"Mnu_UeberdasProgramm", "Über &das Programm", "", true},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        QAction* a = w.Aktion(QString::fromUtf8(z.name));
        ASSERT_NE(a, nullptr);
        // An empty expected caption skips the text check, as for Mnu_Strich_Datei_3. The shortcut
        // and visibility are still checked for it.
        if (*z.caption != '\0')
            EXPECT_EQ(a->text(), QString::fromUtf8(z.caption));
        // An empty shortcut string makes an empty QKeySequence, so every item listed with "" must
        // carry no shortcut at all.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(z.shortcut)));
        // QAction::isVisible reports the action's own visible flag, so hidden items such as
        // Mnu_Mandant1 can be told apart even on a window that is never shown.
        EXPECT_EQ(a->isVisible(), z.sichtbar);
    }
    // The menu bar carries the five menus in their order and nothing else.
    QStringList titel;
    // The menu bar lists one action per top-level menu in insertion order, and the texts keep
    // their & mnemonic markers.
    for (QAction* m : w.menuBar()->actions())
        titel << m->text();
    EXPECT_EQ(titel, (QStringList{"&Datei", "&Navigation", "&Formulare", "&Einstellungen", "&?"}));
    // Submenus hold their items.
    QAction* berufung = w.Aktion(QStringLiteral("Mnu_Berufung"));
    ASSERT_NE(berufung->menu(), nullptr);
    // actions() counts every action added to the submenu, hidden ones such as Mnu_Berufung3
    // included.
    EXPECT_EQ(berufung->menu()->actions().size(), 4);
}

TEST_F(AktionenTest, DeveloperSwitchShowsTheTestRoutineOnlyWithOne)
{
    // Only the exact string "1" shows the test routine. "0", "ja" and the empty string all hide
    // it.
    for (const auto& [wert, sichtbar] : {std::pair{"1", true}, {"0", false}, {"ja", false}, {"", false}}) {
        SCOPED_TRACE(wert);
        vb::SaveSetting(QStringLiteral("Veltrane"), QStringLiteral("\\"), QStringLiteral("DefSeg"), QString::fromLatin1(wert));
        // A fresh window is built after each save, so every case's window starts with that value
        // already stored.
        frmApplication w;
        EXPECT_EQ(w.Aktion(QStringLiteral("Mnu_Testroutine"))->isVisible(), sichtbar);
    }
}

TEST_F(AktionenTest, ToolbarButtonsInOrderWithTooltips)
{
    frmApplication w;
    QStringList keys;
    // Each toolbar action's object name is its key. The twelve keys must match in this exact
    // order.
    for (QAction* a : w.panSymbol()->actions())
        keys << a->objectName();
    EXPECT_EQ(keys, (QStringList{"neu", "speichern", "drucken", "zurueck", "vor", "ansicht", "rechnen", "pruefen",
                                 "assistent", "rechner", "kennzahlen", "hilfe"}));
    // Index 10 is "kennzahlen" and index 6 is "rechnen" in the key order above. The tooltip of
    // "rechnen" names Ctrl+R, the same shortcut as Mnu_BerechnungAnzeigen.
    QAction* kennzahlen = w.panSymbol()->actions().at(10);
    EXPECT_FALSE(kennzahlen->isVisible());
    EXPECT_EQ(w.panSymbol()->actions().at(6)->toolTip(), QStringLiteral("Steuerberechnung (Ctrl+R)"));
}

TEST_F(AktionenTest, StatusBarShowsTheYearAndHidesTheVatTotal)
{
    frmApplication w;
    w.show();
    // A child widget's isVisible is false while its top-level window is hidden. Showing the window
    // first means that false for S3 and S3t is a deliberate hide and that true for S2 is a real
    // show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.PanelText(QStringLiteral("allgemein")), QStringLiteral("Veranlagungsjahr: 2014"));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("S3"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("S3t"))->isVisible());
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("S2"))->isVisible());
}

TEST_F(AktionenTest, TheWindowKeepsItsLeastSize)
{
    frmApplication w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // 600 by 400 is below 1024 by 768 on both axes, so each check below shows that the request was
    // held at the least size.
    w.resize(600, 400);
    // The least size is the outer size, frame included.
    EXPECT_GE(w.frameGeometry().width(), 1024);
    EXPECT_GE(w.frameGeometry().height(), 768);
}

// Each radio item marks itself only, sets the option and stores it.
TEST_F(AktionenTest, SettingsRadioItemsSetTheOptionAndSaveIt)
{
    // One case: the item to trigger, the settings key it writes, the value expected in the store,
    // the item that must be marked, and the other two items of its group, which must be unmarked.
    struct Fall {
        const char* item;
        const char* key;
        const char* gespeichert;
        const char* markiert;
        const char* aus1;
        const char* aus2;
    };
    // Stored values run against the menu order. JedesFeld stores "2", MaskenWechsel "1" and
    // BerechnungAnzeigen "0", and likewise Error stores 2, Warning 1 and Info 0.
    const Fall faelle[] = {
        {"Mnu_StatuszeileJedesFeld", "Statuszeile_Typ", "2", "Mnu_StatuszeileJedesFeld", "Mnu_StatuszeileMaskenWechsel", "Mnu_StatuszeileBerechnungAnzeigen"},
        {"Mnu_StatuszeileMaskenWechsel", "Statuszeile_Typ", "1", "Mnu_StatuszeileMaskenWechsel", "Mnu_StatuszeileJedesFeld", "Mnu_StatuszeileBerechnungAnzeigen"},
        {"Mnu_StatuszeileBerechnungAnzeigen", "Statuszeile_Typ", "0", "Mnu_StatuszeileBerechnungAnzeigen", "Mnu_StatuszeileJedesFeld", "Mnu_StatuszeileMaskenWechsel"},
        {"Mnu_Warning_Error", "FWI_Typ", "2", "Mnu_Warning_Error", "Mnu_Warning_Info", "Mnu_Warning_Warning"},
        {"Mnu_Warning_Warning", "FWI_Typ", "1", "Mnu_Warning_Warning", "Mnu_Warning_Info", "Mnu_Warning_Error"},
        {"Mnu_Warning_Info", "FWI_Typ", "0", "Mnu_Warning_Info", "Mnu_Warning_Warning", "Mnu_Warning_Error"},
    };
    frmApplication w;
    // One window serves every case, so each trigger must also clear the mark left by the case
    // before it. For example, MaskenWechsel must unmark JedesFeld.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.item);
        w.Aktion(QString::fromUtf8(f.item))->trigger();
        // The store is read right after trigger(), so the handler must write the value before it
        // returns.
        EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromUtf8(f.key)),
                  QString::fromUtf8(f.gespeichert));
        EXPECT_TRUE(w.Aktion(QString::fromUtf8(f.markiert))->isChecked());
        EXPECT_FALSE(w.Aktion(QString::fromUtf8(f.aus1))->isChecked());
        EXPECT_FALSE(w.Aktion(QString::fromUtf8(f.aus2))->isChecked());
    }
}

TEST_F(AktionenTest, TogglesAndResetLeaveContextHelpAlone)
{
    frmApplication w;
    // On reset data the balloon-help item starts marked.
    EXPECT_TRUE(w.Aktion(QStringLiteral("Mnu_Ballonhilfe"))->isChecked());
    w.Aktion(QStringLiteral("Mnu_Ballonhilfe"))->trigger();
    EXPECT_TRUE(modDaten::Optionen.Ballonhilfe);  // marked before: balloon help now off
    EXPECT_FALSE(w.Aktion(QStringLiteral("Mnu_Ballonhilfe"))->isChecked());
    // The store holds "0" while Optionen.Ballonhilfe is true, so the stored value follows the
    // mark, not the field.
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Ballonhilfe")), QStringLiteral("0"));

    w.Aktion(QStringLiteral("Mnu_Startbildschirm"))->trigger();
    EXPECT_FALSE(modDaten::Optionen.Startbildschirm);
    // Setting the level to Error first makes the later reset visible: it must move the mark back
    // to Info and store "0".
    w.Aktion(QStringLiteral("Mnu_Warning_Error"))->trigger();
    w.Aktion(QStringLiteral("Mnu_KontextHilfe"))->trigger();
    EXPECT_TRUE(modDaten::Optionen.KontextHilfeAn);
    // The caption turns from "einblenden", as listed in the menu table, to "ausblenden" once
    // context help is on.
    EXPECT_EQ(w.Aktion(QStringLiteral("Mnu_KontextHilfe"))->text(), QStringLiteral("Kontextsensitive Hilfe ausblenden"));

    // Restoring the original settings turns balloon help off with its item marked again, turns the
    // start screen on and sets the message level to 0. KontextHilfeAn keeps the true value set
    // just before.
    w.Aktion(QStringLiteral("Mnu_EinstellungenOriginal"))->trigger();
    EXPECT_FALSE(modDaten::Optionen.Ballonhilfe);
    EXPECT_TRUE(modDaten::Optionen.Startbildschirm);
    EXPECT_EQ(modDaten::Optionen.Meldungsstufe, 0);
    EXPECT_TRUE(modDaten::Optionen.KontextHilfeAn);
    EXPECT_TRUE(w.Aktion(QStringLiteral("Mnu_Ballonhilfe"))->isChecked());
    EXPECT_TRUE(w.Aktion(QStringLiteral("Mnu_Warning_Info"))->isChecked());
    EXPECT_TRUE(w.Aktion(QStringLiteral("Mnu_StatuszeileBerechnungAnzeigen"))->isChecked());
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FWI_Typ")), QStringLiteral("0"));
}

// The mode items under the hidden mode menu: each marks itself and writes "IsStb" at once; the
// settings load sets their marks from the store, and saving the options leaves "IsStb" alone.
TEST_F(AktionenTest, ModeItemsWriteIsStbAndFollowTheStore)
{
    // The lambda reads the store anew on each call, so every check sees the current "IsStb".
    const auto isStb = [] { return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb")); };
    frmApplication w;
    QAction* privat = w.Aktion(QStringLiteral("Mnu_Modus_privat"));
    QAction* stb = w.Aktion(QStringLiteral("Mnu_Modus_Steuerberater"));
    ASSERT_NE(privat, nullptr);
    ASSERT_NE(stb, nullptr);
    // The mode items belong to the menu of Mnu_Modus, which the menu table lists as hidden.
    EXPECT_EQ(w.Aktion(QStringLiteral("Mnu_Modus"))->menu(), privat->parent());
    EXPECT_TRUE(privat->isChecked());
    EXPECT_FALSE(stb->isChecked());

    // Triggering writes "1" to the store and sets modDaten::IsStb at once, without a separate
    // options save.
    stb->trigger();
    EXPECT_EQ(isStb(), QStringLiteral("1"));
    EXPECT_TRUE(modDaten::IsStb);
    EXPECT_TRUE(stb->isChecked());
    EXPECT_FALSE(privat->isChecked());
    privat->trigger();
    EXPECT_EQ(isStb(), QStringLiteral("0"));
    EXPECT_FALSE(modDaten::IsStb);
    EXPECT_TRUE(privat->isChecked());
    EXPECT_FALSE(stb->isChecked());

    struct Fall {
        const char* gespeichert;
        bool steuerberater;
    };
    // Only "1" loads as tax-adviser mode. "true" and the empty string both load as private.
    for (const Fall& f : {Fall{"1", true}, Fall{"0", false}, Fall{"true", false}, Fall{"", false}}) {
        SCOPED_TRACE(f.gespeichert);
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb"), QString::fromUtf8(f.gespeichert));
        // LoadSettings reads the store into the data, and EinstellungenAnzeigen then sets the
        // marks from it. The marks are checked only after both calls.
        modMain::LoadSettings();
        w.EinstellungenAnzeigen();
        EXPECT_EQ(stb->isChecked(), f.steuerberater);
        EXPECT_EQ(privat->isChecked(), !f.steuerberater);
        // Saving every option (any settings command does) never writes the mode.
        w.Aktion(QStringLiteral("Mnu_Warning_Warning"))->trigger();
        // The store still holds the exact string saved, even "true" or "", so saving the options
        // never rewrites "IsStb".
        EXPECT_EQ(isStb(), QString::fromUtf8(f.gespeichert));
    }
}

TEST_F(AktionenTest, PrintButtonDoesNothing)
{
    frmApplication w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    prompt::ScriptedPrompt prompts;
    // While the scope lives, every prompt goes to the scripted recorder, so an empty record means
    // that neither click raised a message.
    prompt::ScopedPrompt scope(prompts);
    w.panSymbol_ButtonClick(QStringLiteral("drucken"));
    w.panSymbol_ButtonClick(QStringLiteral("Drucken"));  // keys are compared exactly
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
