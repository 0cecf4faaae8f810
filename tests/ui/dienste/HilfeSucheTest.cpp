// The help's search, index and "help on help" over the built help folder.

#include "HilfeSuche.h"
#include "Prompt.h"
#include "clHelp.h"
#include "modDaten.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// The macro is a string literal set at build time and joined with "/html" by the compiler. All
// searches below read the pages in this folder.
const QString kOrdner = QStringLiteral(PELLINOR_PROGRAM_DIR "/html");

// Dateien reduces the hits to their file names, so the tests can ask whether a page is present
// regardless of order or the other fields of a hit.
QStringList Dateien(const QList<hilfesuche::Treffer>& treffer)
{
    QStringList d;
    for (const auto& t : treffer)
        d << t.datei;
    return d;
}

TEST(HilfeSuche, FindsTheWordsOfAMaskPageWhateverTheirCase)
{
    // Each case pairs a search with whether the mask page must be among the hits. Case does not
    // matter, every word must occur, so adding Xylophonkonzert drops the page, and "Liefer" does
    // not match inside "Lieferant".
    const struct {
        const char* suche;
        bool maskeDabei;
    } faelle[] = {
        {"Lieferant", true},
        {"lieferant", true},
        {"LIEFERANT Anschaffungsdatum", true},
        {"Lieferant Xylophonkonzert", false},
        {"Liefer", false},  // words, not parts of words
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Dateien(hilfesuche::Suchen(kOrdner, QString::fromUtf8(f.suche))).contains(QStringLiteral("maske_abschreibung.htm")),
                  f.maskeDabei)
            << f.suche;
    // A search made only of spaces and punctuation yields no words, and therefore no hits.
    EXPECT_TRUE(hilfesuche::Suchen(kOrdner, QStringLiteral("  ,; ")).isEmpty());
    // Woerter splits at hyphens, commas and spaces, lowercases letters including umlauts, and
    // keeps numbers as words: "Kfz-Kosten" becomes two words.
    EXPECT_EQ(hilfesuche::Woerter(QStringLiteral("Kfz-Kosten, Österreich 2014")),
              (QStringList{QStringLiteral("kfz"), QStringLiteral("kosten"), QStringLiteral("österreich"),
                           QStringLiteral("2014")}));
}

TEST(HilfeSuche, TheSearchPageListsTheHitsAsLinksAndTheIndexEveryPage)
{
    modDaten::Reset();
    modMain::Help().InitHelp(kOrdner);
    // HH_DISPLAY_SEARCH opens the search page, with the search field that the steps below type
    // into.
    ASSERT_TRUE(modMain::Help().RH_ShowHelp(nullptr, clHelp::HH_DISPLAY_SEARCH, 0));
    QTextBrowser* browser = modMain::Help().Browser();
    ASSERT_NE(browser, nullptr);
    QWidget* fenster = browser->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    QLineEdit* feld = modMain::Help().Suchfeld();
    ASSERT_TRUE(feld->isVisible());
    QTest::keyClicks(feld, QStringLiteral("lieferant"));
    QTest::keyClick(feld, Qt::Key_Return);
    const QString html = browser->toHtml();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Arbeitsmittel (Abschreibung)")));
    // Each hit is shown by its page title and linked by the file URL of its page in the help
    // folder.
    EXPECT_TRUE(html.contains(QUrl::fromLocalFile(kOrdner + QStringLiteral("/maske_abschreibung.htm")).toString()));

    // keyClicks appends to the text already in the field, giving "lieferant xylophonkonzert". The
    // HilfeSuchen button then runs the same search as Return did.
    QTest::keyClicks(feld, QStringLiteral(" xylophonkonzert"));
    QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("HilfeSuchen")), Qt::LeftButton);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Keine Seite enthält „lieferant xylophonkonzert“.")));

    // The index shows every page by title, without the search row.
    ASSERT_TRUE(modMain::Help().RH_ShowHelp(nullptr, clHelp::HH_DISPLAY_INDEX, 0));
    // The field object stays the same; the index page only hides it.
    EXPECT_FALSE(feld->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Arbeitsmittel (Abschreibung)")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Hilfe zur Hilfe")));

    // Help on help opens hilfezurhilfe.htm in the same browser the search used.
    modVonPallik::ShowHelpOnHelp();
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("hilfezurhilfe.htm"));
    // The help window the calls above opened is deleted here.
    delete modMain::Help().Fenster();
}

}  // namespace
