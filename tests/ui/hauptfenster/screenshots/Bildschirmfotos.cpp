// The real main window on a real X server, driven as a user drives it, with a picture of each
// step in the folder PELLINOR_SCREENSHOTS: the start page, the personal data with typed values,
// a child added and named, the help pane under its mask, the notice after "B&erechnung anzeigen",
// the status bar on "Gesamt",
// and a business's income and expense receipts entered in its journals. The pictures are for a
// person to look at; the test checks what they show.

#include "BelegPane.h"
#include "CheckDriver.h"
#include "ControlArray.h"
#include "Fehlerfenster.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "StartUp.h"
#include "clHelp.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "frmBerechnung.h"
#include "frmError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class Bildschirmfotos : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        ordner = qEnvironmentVariable("PELLINOR_SCREENSHOTS");
        ASSERT_FALSE(ordner.isEmpty());
        QDir().mkpath(ordner);
        fenster = std::make_unique<frmApplication>();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override
    {
        fenster.reset();
        modPlausible::SetzeFehlerfensterFabrik({});
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    void Foto(QWidget* w, const char* name)
    {
        QTest::qWait(50);
        const QString datei = ordner + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
    }
    void Klicke(const QString& key)
    {
        QTreeView* baum = fenster->trvTree();
        const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
        // A user opens the node's parents first.
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            baum->expand(p);
        baum->scrollTo(index);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    QLineEdit* Feld(const QString& key)
    {
        MaskPic& pic = *fenster->Pic();
        for (int i = 0; i <= pic.ATextbox.UBound(); ++i)
            if (pic.ATextbox.Exists(i) && maskui::Tag(pic.ATextbox[i]) == key)
                return pic.ATextbox[i];
        return nullptr;
    }
    void Tippe(const QString& key, const QString& text)
    {
        QLineEdit* feld = Feld(key);
        ASSERT_NE(feld, nullptr) << key.toStdString();
        feld->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(feld, text);
        // Enter checks and stores the entry (the window of a bare X server may not be the
        // active one, so a Tab would not move the focus).
        QTest::keyClick(feld, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void Haken(const QString& key)
    {
        MaskPic& pic = *fenster->Pic();
        for (int i = 0; i <= pic.ACheckbox.UBound(); ++i) {
            if (pic.ACheckbox.Exists(i) && maskui::Tag(pic.ACheckbox[i]) == key) {
                QCheckBox* box = pic.ACheckbox[i];
                fenster->Bereich()->ZeigeFeld(box);
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no check box " << key.toStdString();
    }
    // Types into a box of the receipts pane as a user does: the old text selected and replaced.
    static void Eintragen(QWidget* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->selectAll();
        else if (auto* c = qobject_cast<QComboBox*>(box); c != nullptr && c->lineEdit() != nullptr)
            c->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
    }

    QString ordner;
    std::unique_ptr<frmApplication> fenster;
};

TEST_F(Bildschirmfotos, TheWindowAsAUserSeesIt)
{
    Klicke(QStringLiteral("Start"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Start"));
    Foto(fenster.get(), "1-start");

    Klicke(QStringLiteral("PersDaten"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    Tippe(QStringLiteral("Vornamestpfl"), QStringLiteral("Maria"));
    Tippe(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().Namestpfl), QStringLiteral("Huber"));
    Foto(fenster.get(), "2-persoenliche-daten");

    // The personal data still lack fields: the leave check's window is answered "Ja".
    auto* antwort = new QTimer(fenster.get());
    antwort->setInterval(20);
    QObject::connect(antwort, &QTimer::timeout, [] {
        if (auto* dlg = qobject_cast<frmError*>(QApplication::activeModalWidget()); dlg != nullptr && dlg->isVisible())
            QTest::keyClick(dlg->txtError, Qt::Key_J);
    });
    antwort->start();

    Klicke(QStringLiteral("Kind"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind"));
    QTest::mouseClick(fenster->Bereich()->cmd_Hinzufuegen, Qt::LeftButton);
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind|1"));
    Tippe(QStringLiteral("VornameKind|1"), QStringLiteral("Anna"));
    EXPECT_EQ(modDaten::MaskenBaum().Text(QStringLiteral("Kind|1")), QStringLiteral("Kind: Anna"));
    Foto(fenster.get(), "3-kind-anna");

    // The help pane under the mask, switched on from the menu "?", and off again.
    fenster->AktionAusfuehren(QStringLiteral("Mnu_KontextHilfe"));
    EXPECT_TRUE(fenster->wbHelp()->isVisible());
    EXPECT_FALSE(fenster->wbHelp()->toPlainText().isEmpty());
    Foto(fenster.get(), "3-kind-anna-hilfe");
    fenster->AktionAusfuehren(QStringLiteral("Mnu_KontextHilfe"));
    EXPECT_FALSE(fenster->wbHelp()->isVisible());

    // The notice: its window is photographed and closed once it has loaded.
    bool gezeigt = false;
    auto* bescheid = new QTimer(fenster.get());
    bescheid->setInterval(50);
    QObject::connect(bescheid, &QTimer::timeout, [&] {
        auto* w = qobject_cast<frmBerechnung*>(QApplication::activeModalWidget());
        if (w == nullptr || !w->isVisible() || gezeigt)
            return;
        gezeigt = true;
        Foto(w, "4-berechnung");
        w->reject();
    });
    bescheid->start();
    fenster->AktionAusfuehren(QStringLiteral("Mnu_BerechnungAnzeigen"));
    EXPECT_TRUE(gezeigt);
    bescheid->stop();

    // "Gesamt" brings the status bar's totals up to date.
    fenster->SetPanelText(QStringLiteral("S1"), QStringLiteral("alt"));
    Klicke(QStringLiteral("Gesamt"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Gesamt"));
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S1")), QStringLiteral("0,00"));
    Foto(fenster.get(), "5-gesamt");

    // A business whose income and expenses are kept as receipts: its two journals.
    Klicke(QStringLiteral("Einkuenfte"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Einkuenfte"));
    Haken(QStringLiteral("HabeEinkBetriebl"));
    Klicke(QStringLiteral("Betrieb"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Betrieb"));
    QTest::mouseClick(fenster->Bereich()->cmd_Hinzufuegen, Qt::LeftButton);
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Betrieb|1"));
    Tippe(QStringLiteral("BetriebName|1"), QStringLiteral("Tischlerei"));
    // A trade that keeps cash-basis accounts may enter its receipts.
    Haken(QStringLiteral("BetriebGewerbeCheck|1"));
    Haken(QStringLiteral("BetriebGewinnB43|1"));
    Haken(QStringLiteral("BetriebBelegCheck|1"));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("BelegeEin|1")));
    BelegPane* pane = fenster->Bereich()->Belege();
    ASSERT_NE(pane, nullptr);

    Klicke(QStringLiteral("BelegeEin|1"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("BelegeEin|1"));
    const struct {
        const char* datum;
        const char* preis;
        const char* text;
    } einnahmen[] = {{"15.01.2014", "1200", "Kasten Fam. Berger"}, {"03.03.2014", "480,50", "Reparatur Fenster"},
                     {"20.05.2014", "2650", "Einbauschrank Obermayr"}};
    for (const auto& e : einnahmen) {
        Eintragen(pane->txtBelEinDatum, QString::fromUtf8(e.datum));
        Eintragen(pane->txtBelEinPreis, QString::fromUtf8(e.preis));
        Eintragen(pane->txtBelegeEinText, QString::fromUtf8(e.text));
        QTest::mouseClick(pane->cmdBelegeEinAdd, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTableView* ein = fenster->Bereich()->tgEinBelege;
    EXPECT_TRUE(ein->isVisible());
    EXPECT_EQ(ein->model()->rowCount(), 3);
    Foto(fenster.get(), "6-einnahmenbelege");

    Klicke(QStringLiteral("BelegeAus|1"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("BelegeAus|1"));
    EXPECT_FALSE(ein->isVisible());
    const struct {
        const char* preis;
        const char* privat;
        int kategorie;
        const char* text;
    } ausgaben[] = {{"360", "Keiner", 0, "Holz Leitner"}, {"96", "50%", 6, "Tanken"}, {"1200", "Keiner", 7, "Miete Werkstatt"}};
    for (const auto& a : ausgaben) {
        Eintragen(pane->txtBelAusPreis, QString::fromUtf8(a.preis));
        pane->cboBelegeAusPrivat->setCurrentText(QString::fromUtf8(a.privat));
        pane->cboBelegeAusKat->setCurrentIndex(a.kategorie);
        Eintragen(pane->txtBelegeAusText, QString::fromUtf8(a.text));
        QTest::mouseClick(pane->cmdBelegeAusAdd, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTableView* aus = fenster->Bereich()->tgAusBelege;
    EXPECT_TRUE(aus->isVisible());
    EXPECT_EQ(aus->model()->rowCount(), 3);
    Foto(fenster.get(), "7-ausgabenbelege");
    antwort->stop();
}

// F1 in a capital-income field opens the help window on that field's own explanation, with its
// text, not on the general contents.
TEST_F(Bildschirmfotos, F1OnACapitalIncomeFieldExplainsThatField)
{
    Klicke(QStringLiteral("Einkuenfte"));
    Haken(QStringLiteral("HabeEinkKv2"));
    Klicke(QStringLiteral("EKbesSsatz"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("EKbesSsatz"));
    QLineEdit* feld = Feld(QStringLiteral("KZ862"));
    ASSERT_NE(feld, nullptr);
    fenster->Bereich()->ZeigeFeld(feld);
    QTest::mouseClick(feld, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), feld);
    QTest::keyClick(feld, Qt::Key_F1);
    QTextBrowser* browser = modMain::Help().Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("maske_ekbesssatz.htm"));
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("h5705"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Kennzahl 862")));
    QWidget* hilfe = modMain::Help().Fenster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    Foto(fenster.get(), "6-kapital-f1-maske");
    Foto(hilfe, "6-kapital-f1-hilfe");
    delete hilfe;
}

}  // namespace
