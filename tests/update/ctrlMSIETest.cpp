// The start page's browser, offscreen with real clicks and keys: its home page and backup, links
// to local pages and to the desktop's browser, the address box, the toolbar and its layout.

#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "ctrlMSIE.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QByteArray kHome =
    "<html><body><h1>Start</h1>"
    "<p><a href=\"zwei.htm\">Zweite Seite</a></p>"
    "<p><a href=\"https://www.example.org/steuer\">Im Web</a></p>"
    "<p><a href=\"https://jemand:geheim@www.example.org/\">Mit Kennwort</a></p>"
    "<p><a href=\"HTTP://&lt;UPDATE&gt;/\">Seiten aktualisieren</a></p>"
    "<p><a href=\"bild.exe\">Programm</a></p>"
    "</body></html>";
const QByteArray kZwei = "<html><body><h1>Zwei</h1><p><a href=\"home.html\">Zur Startseite</a></p></body></html>";

class ctrlMSIETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.Schreibe(QStringLiteral("html/home.html"), kHome);
        ordner.Schreibe(QStringLiteral("html/zwei.htm"), kZwei);
        ordner.Schreibe(QStringLiteral("html/bild.exe"), "MZ");
        modDaten::ErrorLog.Clear();
    }
    // A control on screen, with the desktop's browser replaced by a list.
    std::unique_ptr<ctrlMSIE> Zeige()
    {
        auto c = std::make_unique<ctrlMSIE>();
        c->SetzeOeffner([this](const QUrl& url) {
            extern_.append(url.toString());
            return true;
        });
        c->resize(800, 500);
        c->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(c.get()));
        return c;
    }
    // A click on the link with the text, where the page shows it.
    static void KlickeLink(ctrlMSIE& c, const QString& text)
    {
        QTextBrowser* b = c.WebBrowser1();
        const QTextCursor fund = b->document()->find(text);
        ASSERT_FALSE(fund.isNull()) << text.toStdString();
        QTextCursor mitte(b->document());
        mitte.setPosition(fund.selectionStart() + 1);
        const QPoint punkt = b->cursorRect(mitte).center();
        QTest::mouseMove(b->viewport(), punkt);
        QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, punkt);
    }
    static void KlickeKnopf(ctrlMSIE& c, const char* key)
    {
        QWidget* knopf = c.Toolbar1()->widgetForAction(c.Knopf(QString::fromLatin1(key)));
        ASSERT_NE(knopf, nullptr) << key;
        QTest::mouseClick(knopf, Qt::LeftButton);
    }
    static void Tippe(ctrlMSIE& c, const QString& text)
    {
        QLineEdit* feld = c.txtInput()->lineEdit();
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }
    static QString Seite(ctrlMSIE& c) { return c.WebBrowser1()->source().fileName(); }
    QString Html(const char* name) const { return ordner.Pfad(QStringLiteral("html/") + QLatin1String(name)); }

    Programmordner ordner;
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt aktiv{prompts};
    QStringList extern_;
};

TEST_F(ctrlMSIETest, TheHomePageOpensAtCreationAndComesBackFromItsBackup)
{
    const struct {
        const char* fall;
        bool home, sicherung;
        const char* gezeigt;
        int logzeilen;
    } faelle[] = {
        {"the home page", true, false, "home.html", 0},
        {"home page deleted, backup present: copied first", false, true, "home.html", 0},
        {"neither: an empty page, one line in the log", false, false, "", 1},
    };
    for (const auto& f : faelle) {
        QFile::remove(Html("home.html"));
        QFile::remove(Html("home.html~"));
        if (f.home)
            ordner.Schreibe(QStringLiteral("html/home.html"), kHome);
        if (f.sicherung)
            ordner.Schreibe(QStringLiteral("html/home.html~"), kHome);
        modDaten::ErrorLog.Clear();
        ctrlMSIE c;
        EXPECT_EQ(Seite(c), QLatin1String(f.gezeigt)) << f.fall;
        EXPECT_EQ(QFileInfo::exists(Html("home.html")), f.home || f.sicherung) << f.fall;
        EXPECT_EQ(modDaten::ErrorLog.Count(), f.logzeilen) << f.fall;
        if (f.home || f.sicherung)
            EXPECT_EQ(c.txtInput()->currentText().toStdString(), ctrlMSIE::HomeAdresse().toString().toStdString())
                << f.fall;
    }
    EXPECT_EQ(prompts.asked().size(), 0) << "no message, whatever happened";
}

TEST_F(ctrlMSIETest, TheToolbarHasItsFiveButtonsWithCaptionsTooltipsAndPictures)
{
    ctrlMSIE c;
    const QStringList keys{"Back", "Forward", "Stop", "Reload", "Home"};
    const QStringList captions{"Zurück", "Vor", "Stop", "Laden", "Start"};
    const QStringList tooltips{"Zurück", "Vorwärts", "Abbrechen", "Aktualisieren", "Startseite"};
    const QList<QAction*> knoepfe = c.Toolbar1()->actions();
    ASSERT_EQ(knoepfe.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(knoepfe[i]->objectName(), keys[i]);
        EXPECT_EQ(knoepfe[i]->text(), captions[i]);
        EXPECT_EQ(knoepfe[i]->toolTip(), tooltips[i]);
        EXPECT_FALSE(knoepfe[i]->icon().isNull()) << keys[i].toStdString();
        EXPECT_FALSE(knoepfe[i]->icon().pixmap(20, 20).isNull()) << keys[i].toStdString();
    }
}

TEST_F(ctrlMSIETest, ALocalLinkOpensItsPageAndTheButtonsGoBackForwardAndHome)
{
    const auto c = Zeige();
    KlickeKnopf(*c, "Back");
    EXPECT_EQ(Seite(*c), QStringLiteral("home.html")) << "back with no history does nothing";
    KlickeLink(*c, QStringLiteral("Zweite Seite"));
    EXPECT_EQ(Seite(*c), QStringLiteral("zwei.htm"));
    EXPECT_EQ(c->txtInput()->currentText().toStdString(), QUrl::fromLocalFile(Html("zwei.htm")).toString().toStdString())
        << "the box shows where the page is";
    KlickeKnopf(*c, "Back");
    EXPECT_EQ(Seite(*c), QStringLiteral("home.html"));
    KlickeKnopf(*c, "Forward");
    EXPECT_EQ(Seite(*c), QStringLiteral("zwei.htm"));
    ordner.Schreibe(QStringLiteral("html/zwei.htm"), "<html><body><h1>Neu geladen</h1></body></html>");
    KlickeKnopf(*c, "Reload");
    EXPECT_TRUE(c->WebBrowser1()->toPlainText().contains(QStringLiteral("Neu geladen")));
    KlickeKnopf(*c, "Stop");
    EXPECT_EQ(Seite(*c), QStringLiteral("zwei.htm"));
    KlickeKnopf(*c, "Home");
    EXPECT_EQ(Seite(*c), QStringLiteral("home.html"));
    EXPECT_TRUE(extern_.isEmpty());
    EXPECT_EQ(prompts.asked().size(), 0);
}

TEST_F(ctrlMSIETest, WebLinksGoToTheDesktopsBrowserOnlyWhenTheyPassTheCheck)
{
    const auto c = Zeige();
    KlickeLink(*c, QStringLiteral("Im Web"));
    EXPECT_EQ(extern_, QStringList{QStringLiteral("https://www.example.org/steuer")});
    EXPECT_EQ(Seite(*c), QStringLiteral("home.html")) << "the start page stays";
    KlickeLink(*c, QStringLiteral("Mit Kennwort"));
    KlickeLink(*c, QStringLiteral("Programm"));
    EXPECT_EQ(extern_.size(), 1) << "no address with credentials, no local program";
    EXPECT_EQ(Seite(*c), QStringLiteral("home.html"));

    const struct {
        const char* adresse;
        bool erlaubt;
    } faelle[] = {
        {"https://www.example.org/", true},  {"http://www.example.org/a?b=c", true},
        {"ftp://ftp.example.org/datei", true}, {"mailto:hilfe@example.org", true},
        {"https://user:pw@example.org/", false}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},      {"http:///ohne-host", false},
        {"mailto:", false},                  {"smb://server/freigabe", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ctrlMSIE::ExternErlaubt(QUrl(QString::fromLatin1(f.adresse))), f.erlaubt) << f.adresse;
}

TEST_F(ctrlMSIETest, TheStatusBarShowsTheLinkUnderTheMouse)
{
    const auto c = Zeige();
    QTextBrowser* b = c->WebBrowser1();
    const QTextCursor fund = b->document()->find(QStringLiteral("Im Web"));
    QTextCursor mitte(b->document());
    mitte.setPosition(fund.selectionStart() + 1);
    QTest::mouseMove(b->viewport(), b->cursorRect(mitte).center());
    EXPECT_EQ(c->StatusBar1()->currentMessage(), QStringLiteral("https://www.example.org/steuer"));
}

TEST_F(ctrlMSIETest, EnterOpensTheAddressAsTheBoxShowsItAndListsIt)
{
    const QString zwei = QUrl::fromLocalFile(Html("zwei.htm")).toString();
    const struct {
        QString getippt;
        QString box;      // the box's text after Enter, also the list's new last entry
        QString extern_;  // what the desktop's browser got, "" nothing, "*" whatever passed its check
        QString seite;    // the page shown afterwards
    } faelle[] = {
        {QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org"),
         QStringLiteral("http://www.example.org"), QStringLiteral("home.html")},
        {QStringLiteral("HTTP://WWW.EXAMPLE.ORG/"), QStringLiteral("HTTP://WWW.EXAMPLE.ORG/"),
         QStringLiteral("http://www.example.org/"), QStringLiteral("home.html")},
        {QStringLiteral("ftp://ftp.example.org/"), QStringLiteral("ftp://ftp.example.org/"),
         QStringLiteral("ftp://ftp.example.org/"), QStringLiteral("home.html")},
        // Capitals are no local address: the box puts "http://" in front, and the page stays.
        {QStringLiteral("FILE:///tmp/x.htm"), QStringLiteral("http://FILE:///tmp/x.htm"), QStringLiteral("*"),
         QStringLiteral("home.html")},
        {QString(), QStringLiteral("http://"), QString(), QStringLiteral("home.html")},
        {zwei, zwei, QString(), QStringLiteral("zwei.htm")},
    };
    for (const auto& f : faelle) {
        const auto c = Zeige();
        extern_.clear();
        Tippe(*c, f.getippt);
        EXPECT_EQ(c->mstrURL(), f.getippt);
        EXPECT_EQ(c->txtInput()->currentText(), f.box) << f.getippt.toStdString();
        EXPECT_EQ(c->txtInput()->lineEdit()->selectedText(), f.box) << "all of it selected";
        ASSERT_EQ(c->txtInput()->count(), 1);
        EXPECT_EQ(c->txtInput()->itemText(0), f.box);
        if (f.extern_ != QLatin1String("*"))
            EXPECT_EQ(extern_, f.extern_.isEmpty() ? QStringList() : QStringList{f.extern_}) << f.getippt.toStdString();
        EXPECT_EQ(Seite(*c), f.seite) << f.getippt.toStdString();
    }
    // The same address twice is listed twice, and choosing it from the list opens it again.
    const auto c = Zeige();
    Tippe(*c, QStringLiteral("www.example.org"));
    Tippe(*c, QStringLiteral("www.example.org"));
    EXPECT_EQ(c->txtInput()->count(), 2);
    extern_.clear();
    c->txtInput()->setCurrentIndex(0);
    c->txtInput_Click();
    EXPECT_EQ(extern_, QStringList{QStringLiteral("http://www.example.org")});
}

TEST_F(ctrlMSIETest, TheLayoutFillsTheControlAndASizeTooSmallKeepsThePagesLastHeight)
{
    const auto c = Zeige();
    const int h = c->Toolbar1()->height();
    const int s = c->StatusBar1()->height();
    EXPECT_EQ(c->WebBrowser1()->geometry(), QRect(0, h, 800, 500 - h - s));
    EXPECT_EQ(c->Text1()->geometry(), c->WebBrowser1()->geometry());
    EXPECT_EQ(c->txtInput()->geometry().right(), 799);
    EXPECT_GT(c->txtInput()->x(), c->Toolbar1()->geometry().right());
    EXPECT_EQ(c->StatusBar1()->geometry().bottom(), 499);
    c->resize(600, h + s - 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->WebBrowser1()->height(), 500 - h - s) << "the last valid height";
    EXPECT_EQ(c->WebBrowser1()->width(), 800);
}

}  // namespace
