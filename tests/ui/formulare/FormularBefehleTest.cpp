// The forms window's commands beside the page view: page setup, the error box of a failed
// command, the view options kept in the settings record, the help menu and the L1k submenu
// of clients with and without children.

#include "FormularFensterFixture.h"
#include "ProgrammEinstellungen.h"
#include "ScopeGuards.h"
#include "Settings.h"
#include "clHelp.h"
#include "clsKontextHilfe.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modHandleError.h"
#include "modPrinter.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QWidget>

namespace {

// The installed printers as a test says: none, or one.
class Drucker : public modPrinter::Druckerumgebung {
public:
    explicit Drucker(bool vorhanden) : vorhanden_(vorhanden) { modPrinter::Install(this); }
    ~Drucker() override { modPrinter::Install(nullptr); }
    bool DruckerVorhanden() const override { return vorhanden_; }
    bool DialogZeigen(QPrinter&, QWidget*, QAbstractPrintDialog::PrintDialogOptions) override { return false; }

private:
    bool vorhanden_;
};

void Setze(const char* key, const QString& wert)
{
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key), wert);
}

QString Lies(const char* key)
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key));
}

TEST_F(FormularFenster, PageSetupSaysHowToPrintOrThatThereIsNoPrinter)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_TRUE(f.Mnu_SeiteEinrichten->isVisible());
    struct Fall {
        bool drucker;
        const char* beginn;
        int stil;
    };
    const Fall faelle[] = {
        {false, "Es wurde bislang kein Drucker als Standarddrucker festgelegt.", prompt::vbOKOnly},
        {true, "Um eine optimale Verarbeitung Ihres Formulars zu gewährleisten beachten Sie bitte, dass der Ausdruck "
               "ohne Anpassung der Seitengröße erfolgen muss", prompt::vbInformation},
    };
    for (const Fall& c : faelle) {
        Drucker d(c.drucker);
        prompt_.clear();
        f.Mnu_SeiteEinrichten->trigger();
        ASSERT_EQ(prompt_.asked().size(), 1) << c.drucker;
        EXPECT_TRUE(prompt_.asked()[0].text.startsWith(QString::fromUtf8(c.beginn))) << prompt_.asked()[0].text.toStdString();
        EXPECT_EQ(prompt_.asked()[0].style, c.stil);
    }
    EXPECT_TRUE(prompt_.asked()[0].text.endsWith(QStringLiteral("vorgenommen werden dürfen. ")));
}

TEST(ShowErrorMessage, TitleTextAndTheNormalPointer)
{
    prompt::ScriptedPrompt p;
    prompt::ScopedPrompt s(p);
    Bildschirm::SetMousePointer(Bildschirm::vbHourglass);
    modHandleError::ShowErrorMessage(QStringLiteral("Pelnor15"), 75, QStringLiteral("Mnu_PDF"),
                                     QStringLiteral("Zugriff verweigert"),
                                     QStringLiteral("PDF konnte nicht erzeugt werden.\n(LineNr: 170)"),
                                     QStringLiteral("frmFormulare"));
    EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
    ASSERT_EQ(p.asked().size(), 1);
    EXPECT_EQ(p.asked()[0].title, "Fehler in frmFormulare.Mnu_PDF");
    EXPECT_EQ(p.asked()[0].style, prompt::vbCritical);
    EXPECT_EQ(p.asked()[0].text, QStringLiteral("PDF konnte nicht erzeugt werden.\n(LineNr: 170)\n\nFehlernummer:\t75\n"
                                                "Quelle:\tPelnor15\n\nBeschreibung:\nZugriff verweigert"));
}

// The options live in the settings record while the program runs: the window takes its marks
// from the record as loaded, and each switch puts the mark into the record and saves it.
TEST_F(FormularFenster, ViewOptionsGoThroughTheSettingsRecord)
{
    Setze("TFO_Optionsgruppe", QStringLiteral("0"));
    Setze("TFO_Tausender", QString());
    Setze("TFO_Wertformel", QStringLiteral("1"));
    Setze("IsNotMsgBeforePrint", QStringLiteral("0"));
    modDaten::FormularOptionen = {true, false, false, false, false};
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_FALSE(modDaten::FormularOptionen.Optionsgruppe);
    EXPECT_TRUE(modDaten::FormularOptionen.Tausender) << "a missing key reads as on";
    EXPECT_TRUE(modDaten::FormularOptionen.Wertformel);
    EXPECT_FALSE(f.Mnu_Optionsgruppen->isChecked());
    EXPECT_TRUE(f.Mnu_TausenderTrennzeichen->isChecked());
    EXPECT_TRUE(f.Mnu_Wertformel->isChecked());
    EXPECT_TRUE(f.Mnu_InfoDruckAnzeigen->isChecked());

    f.Mnu_Optionsgruppen->trigger();
    EXPECT_TRUE(modDaten::FormularOptionen.Optionsgruppe);
    EXPECT_TRUE(f.Modell().Optionsgruppen);
    EXPECT_EQ(Lies("TFO_Optionsgruppe"), "1");
    EXPECT_EQ(Lies("TFO_Tausender"), "1") << "every option is saved at once";
    f.Mnu_Wertformel->trigger();
    EXPECT_FALSE(modDaten::FormularOptionen.Wertformel);
    EXPECT_EQ(Lies("TFO_Wertformel"), "0");
    f.Mnu_InfoDruckAnzeigen->trigger();
    EXPECT_EQ(Lies("IsNotMsgBeforePrint"), "1");
    EXPECT_EQ(modDaten::FormularOptionen.Optionsgruppe, true) << "the notice key is not an option of the record";
}

// Before the notice was ever answered it shows at printing, and the menu's mark says so.
TEST_F(FormularFenster, TheNoticeMarkIsOnWhileTheNoticeShows)
{
    Setze("IsNotMsgBeforePrint", QString());
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsNotMsgBeforePrint"));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_TRUE(f.Mnu_InfoDruckAnzeigen->isChecked());
}

// The help menu's two topics open in the one help window: the page of the forms window and
// the contents.
TEST_F(FormularFenster, TheHelpItemsOpenTheirTopics)
{
    QFile karte(QStringLiteral(PELLINOR_PROGRAM_DIR "/html/whcshdata.htm"));
    ASSERT_TRUE(karte.open(QIODevice::ReadOnly));
    modDaten::KontextHilfe = clsKontextHilfe();
    const QRegularExpression statement(QStringLiteral("SetCsh\\([^;]*;"));
    for (auto it = statement.globalMatch(QString::fromUtf8(karte.readAll())); it.hasNext();)
        modDaten::KontextHilfe.AddLine(it.next().captured());
    modMain::Help().InitHelp(QStringLiteral(PELLINOR_PROGRAM_DIR "/html"));

    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    struct Fall {
        QAction* item;
        const char* seite;
    };
    for (const Fall& c : {Fall{f.Mnu_HilfeZurVoransicht, "formulare.htm"}, Fall{f.Mnu_Inhalt, "steuerrecht.htm"}}) {
        EXPECT_TRUE(c.item->isVisible());
        c.item->trigger();
        ASSERT_NE(modMain::Help().Browser(), nullptr);
        EXPECT_EQ(modMain::Help().Browser()->source().fileName(), QString::fromLatin1(c.seite));
    }
    EXPECT_TRUE(modMain::Help().Browser()->toPlainText().contains(QStringLiteral("Erläuterungen")));
    delete modMain::Help().Fenster();
}

// The L1k submenu: the children, a separator and "Leeres Formular", or that item alone, which
// then stands for instance 1.
class L1kMenue : public FormularFenster, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { prompt::Install(&prompt_); }
};

TEST_P(L1kMenue, ItemsAndTheInstanceOfLeeresFormular)
{
    Klient(GetParam());
    const int kinder = modDaten::AktuellerTaxFormsContent().L1k.Count();
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    ASSERT_EQ(modDaten::AktuellerTaxFormsContent().L1k.Count(), kinder + 1) << "the empty instance is added";
    const QList<QAction*> items = f.Mnu_TaxFormL1k->actions();
    ASSERT_EQ(items.size(), kinder == 0 ? 1 : kinder + 2);
    for (int i = 0; i < kinder; ++i)
        EXPECT_EQ(items[i]->text(), modDaten::AktuellerTaxFormsContent().L1k.GetLabelByIndex(i + 1));
    if (kinder > 0) {
        EXPECT_TRUE(items[kinder]->isSeparator());
    }
    EXPECT_EQ(items.last()->text(), "Leeres Formular");
    items.last()->trigger();
    EXPECT_EQ(f.Modell().Def.Kuerzel, "L1k");
    EXPECT_EQ(f.Modell().Def.SubForm, kinder + 1);
    EXPECT_TRUE(items.last()->isChecked());
    EXPECT_FALSE(f.Mnu_TaxForm[1]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Klienten, L1kMenue, ::testing::Values("einfach.txt", "familie.txt"));

}  // namespace

namespace {

// The main window's command holds the hourglass while the forms window is open; the window
// shows the normal pointer and gives the hourglass back when it closes.
TEST_F(FormularFenster, TheNormalPointerWhileTheWindowIsOpen)
{
    Bildschirm::SetMousePointer(Bildschirm::vbHourglass);
    {
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        f.show();
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
        f.Mnu_TaxForm[2]->trigger();
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbDefault);
        f.close();
        EXPECT_EQ(Bildschirm::MousePointer(), Bildschirm::vbHourglass);
    }
    Bildschirm::SetMousePointer(Bildschirm::vbDefault);
}

}  // namespace
