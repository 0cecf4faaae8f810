// Every item of the main window's menus and every button of its toolbar reaches a handler: the
// command table that their clicks go through holds each of them, so none is answered with
// "steht in dieser Version noch nicht zur Verfügung"; a name the table lacks is.
#include "Aktionen.h"
#include "Prompt.h"
#include "frmApplication.h"
#include "modDaten.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kNichtVerfuegbar = QStringLiteral("steht in dieser Version noch nicht zur Verfügung");

class Befehlstabelle : public ::testing::Test {
protected:
    void SetUp() override { modDaten::Reset(); }
    void TearDown() override { modDaten::Reset(); }
};

TEST_F(Befehlstabelle, EveryMenuItemAndToolbarButtonReachesItsHandler)
{
    frmApplication w;
    // The commands the program does not offer yet, each with its reason. Every item the menus
    // carry today has its handler; the README's "What the program does not do" names no command.
    const QSet<QString> nichtAngeboten;
    QStringList befehle;
    std::function<void(QMenu*)> durchlaufe = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu() != nullptr) {
                durchlaufe(a->menu());
                continue;
            }
            const QString name = a->objectName();
            SCOPED_TRACE(name.toStdString());
            befehle << name;
            EXPECT_EQ(w.Aktion(name), a);
            EXPECT_EQ(frmApplication::HatBefehl(name), !nichtAngeboten.contains(name));
        }
    };
    for (QAction* m : w.menuBar()->actions())
        durchlaufe(m->menu());
    // Every item of the table is in the menus, hidden ones included (the recent files, the
    // client slots, the test routine, the mode, the third appeal letter).
    int tabelle = 0;
    for (const aktionen::Aktion& a : aktionen::Tabelle()) {
        const QAction* x = w.Aktion(QString::fromUtf8(a.name));
        ASSERT_NE(x, nullptr) << a.name;
        tabelle += x->isSeparator() || x->menu() != nullptr ? 0 : 1;
    }
    EXPECT_EQ(befehle.size(), tabelle);
    // A button runs the command of its item; "drucken" and "kennzahlen" run none.
    for (const aktionen::Knopf& k : aktionen::Knoepfe()) {
        SCOPED_TRACE(k.key);
        if (*k.aktion == '\0')
            continue;
        EXPECT_TRUE(befehle.contains(QString::fromUtf8(k.aktion)));
        EXPECT_TRUE(frmApplication::HatBefehl(QString::fromUtf8(k.aktion)));
    }
}

TEST_F(Befehlstabelle, ANameTheTableLacksIsNotAvailable)
{
    frmApplication w;
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    EXPECT_FALSE(frmApplication::HatBefehl(QStringLiteral("Mnu_Kennzahlensuche")));
    w.AktionAusfuehren(QStringLiteral("Mnu_Kennzahlensuche"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("„Mnu_Kennzahlensuche“ ") + kNichtVerfuegbar + QLatin1Char('.'));
}

}  // namespace
