// The forms window on the "familie" client: opening on L1, the forms menu with its L1k
// submenu, switching with typed texts kept, the page navigation (F5-F8), the zoom texts, the
// appendix view, the mark boxes and the options kept in the settings.

#include "FormularFensterFixture.h"
#include "Betragsregel.h"
#include "Betragstexte.h"
#include "Tippen.h"
#include "Format.h"
#include "Dokumentenordner.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "clsTaxFormsContent.h"
#include "frmCalculator.h"
#include "frmFormulare.h"
#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

TEST_F(FormularFenster, OpensOnL1WithItsMenus)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    EXPECT_TRUE(f.Mnu_TaxForm[1]->isChecked());
    EXPECT_FALSE(f.Mnu_TaxForm[2]->isChecked());
    EXPECT_EQ(f.panelFormular->text(), "Arbeitnehmerveranlagung");
    ASSERT_NE(B(f, "MandantName"), nullptr);
    EXPECT_EQ(B(f, "MandantName")->text(), "Huber");
    EXPECT_EQ(f.cmbNav->itemText(0), "Seite 1");
    // The four pages of L1 and, for this client's entries, the appendix.
    ASSERT_EQ(f.cmbNav->count(), 5);
    EXPECT_EQ(f.cmbNav->itemText(3), "Seite 4");
    EXPECT_EQ(f.cmbNav->itemText(4), "Anhang");
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Seite 1 von 4"));
    EXPECT_FALSE(f.Mnu_First->isEnabled());
    EXPECT_TRUE(f.Mnu_Next->isEnabled());
    // The children's L1k, a separator and the empty instance.
    ASSERT_EQ(f.Mnu_TaxFormL1kItems.size(), 5);
    EXPECT_TRUE(f.Mnu_TaxFormL1kItems[1]->text().endsWith(QStringLiteral("Lena")));
    EXPECT_TRUE(f.Mnu_TaxFormL1kItems[3]->isSeparator());
    EXPECT_EQ(f.Mnu_TaxFormL1kItems[4]->text(), "Leeres Formular");
    // The toolbar's buttons, each with the picture of its key.
    for (QAction* knopf : {f.btnErste, f.btnZurueck, f.btnVor, f.btnLetzte, f.btnDrucken, f.btnExit})
        EXPECT_FALSE(knopf->icon().pixmap(16, 16).isNull()) << knopf->objectName().toStdString();
    // Boxes of page 1 are shown, those of page 2 not.
    EXPECT_TRUE(B(f, "MandantName")->isVisible());
    EXPECT_FALSE(B(f, "KZ455")->isVisible());
}

// The calculator of the help menu: a focused box hands it its text and takes the answer; the
// shown form keeps the answer across a switch.
TEST_F(FormularFenster, TheCalculatorTakesAndGivesTheFocusedBoxsText)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    QLineEdit* vorname = B(f, "MandantVorname");
    ASSERT_NE(vorname, nullptr);
    vorname->setFocus();
    vorname->setText(QStringLiteral("12"));
    QString anzeige;
    auto* uhr = new QTimer(&f);
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [&anzeige, uhr] {
        if (auto* d = qobject_cast<frmCalculator*>(QApplication::activeModalWidget())) {
            uhr->stop();
            anzeige = d->Text1->text();
            for (const char c : {'+', '3', 'o'})
                if (d->isVisible())
                    QTest::keyClick(d->DummyText, c);
            if (d->isVisible())
                d->reject();
        }
    });
    uhr->start();
    f.Mnu_Taschenrechner->trigger();
    EXPECT_EQ(anzeige.trimmed(), "12");
    EXPECT_EQ(vorname->text(), "15");
    f.Mnu_TaxForm[2]->trigger();
    f.Mnu_TaxForm[1]->trigger();
    EXPECT_EQ(B(f, "MandantVorname")->text(), "15");
}

TEST_F(FormularFenster, SwitchingKeepsTypedTextsAndChecksTheEntry)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    QLineEdit* vorname = B(f, "MandantVorname");
    vorname->setFocus();
    QTest::keyClick(vorname, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(vorname, QStringLiteral("Anna"));
    f.Mnu_TaxForm[2]->trigger();
    EXPECT_EQ(f.Modell().Def.Kuerzel, "L1i");
    EXPECT_TRUE(f.Mnu_TaxForm[2]->isChecked());
    EXPECT_FALSE(f.Mnu_TaxForm[1]->isChecked());
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow")), "2");

    f.Mnu_TaxFormL1kItems[4]->trigger();   // "Leeres Formular": instance 3
    EXPECT_EQ(f.Modell().Def.Kuerzel, "L1k");
    EXPECT_EQ(f.Modell().Def.SubForm, 3);
    EXPECT_TRUE(f.Mnu_TaxFormL1kItems[4]->isChecked());
    f.Mnu_TaxFormL1kItems[2]->trigger();
    EXPECT_EQ(f.Modell().Def.SubForm, 2);
    EXPECT_EQ(B(f, "VornameKind1")->text(), "Paul");

    f.Mnu_TaxForm[1]->trigger();
    EXPECT_EQ(B(f, "MandantVorname")->text(), "Anna");
}

TEST_F(FormularFenster, FunctionKeysMoveThroughThePages)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const int letzte = f.cmbNav->count() - 1;
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_EQ(f.cmbNav->currentIndex(), 1);
    EXPECT_EQ(f.Modell().AktSeite, 2);
    EXPECT_TRUE(B(f, "KZ455")->isVisible());
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_EQ(f.cmbNav->currentIndex(), letzte);
    EXPECT_FALSE(f.Mnu_Next->isEnabled());
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.cmbNav->currentIndex(), letzte - 1);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(f.cmbNav->currentIndex(), 0);
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Seite 1 von 4"));
}

// Back on a form, the list names the page that is drawn: a page chosen with the keys, and the
// appendix the user had open.
TEST_F(FormularFenster, BackOnAFormTheListAndTheDrawnPageAgree)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_F7);
    QTest::keyClick(&f, Qt::Key_F7);
    ASSERT_EQ(f.Modell().AktSeite, 3);
    f.Mnu_TaxForm[2]->trigger();
    f.Mnu_TaxForm[1]->trigger();
    EXPECT_EQ(f.cmbNav->currentText(), QStringLiteral("Seite 3"));
    EXPECT_EQ(f.Modell().AktSeite, 3);
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Seite 3 von 4"));
    EXPECT_TRUE(f.picRahmen->isVisible());
    EXPECT_FALSE(B(f, "KZ455")->isVisible());
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.Modell().AktSeite, 2);
    EXPECT_TRUE(B(f, "KZ455")->isVisible());

    QTest::keyClick(&f, Qt::Key_F8);
    ASSERT_EQ(f.cmbNav->currentText(), QStringLiteral("Anhang"));
    ASSERT_TRUE(f.RichTextBox->isVisible());
    f.Mnu_TaxForm[2]->trigger();
    EXPECT_FALSE(f.RichTextBox->isVisible());
    EXPECT_TRUE(f.picRahmen->isVisible());
    f.Mnu_TaxForm[1]->trigger();
    EXPECT_EQ(f.cmbNav->currentText(), QStringLiteral("Anhang"));
    EXPECT_TRUE(f.RichTextBox->isVisible());
    EXPECT_FALSE(f.picRahmen->isVisible());
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Anhang"));
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(f.Modell().AktSeite, 1);
    EXPECT_FALSE(f.RichTextBox->isVisible());
    EXPECT_TRUE(B(f, "MandantName")->isVisible());
}

TEST_F(FormularFenster, ZoomTexts)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    struct Fall {
        const char* text;
        double zoom;        // 0: refused
        const char* danach;
    };
    const Fall faelle[] = {{"100 %", 100, "100 %"}, {"80", 80, "80 %"},     {"25", 25, "25 %"},
                           {"200", 200, "200 %"},   {"87.5", 87.5, "87,5 %"}, {"87,5 %", 87, "87 %"},
                           {"24,9", 0, "24,9"},     {"201", 0, "201"},       {"abc", 0, "abc"}};
    for (const Fall& c : faelle) {
        prompt_.clear();
        const double vorher = f.Modell().ZoomProzent;
        f.cmbZoom->setEditText(QString::fromUtf8(c.text));
        QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
        if (c.zoom > 0) {
            EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, c.zoom) << c.text;
            EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 0) << c.text;
        } else {
            EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, vorher) << c.text;
            ASSERT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1) << c.text;
            EXPECT_EQ(prompt_.asked()[0].text, "Der Zoom-Faktor muss zwischen 25 und 200 liegen.");
        }
        EXPECT_EQ(f.cmbZoom->currentText(), QString::fromUtf8(c.danach)) << c.text;
    }
    // Resizing with the invalid text: no message again for the same text.
    prompt_.clear();
    f.resize(f.width() + 30, f.height());
    f.resize(f.width() + 30, f.height());
    QApplication::processEvents();
    EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 0);

    f.cmbZoom->setEditText(QStringLiteral("Seitenbreite"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(f.HScroll1->isEnabled());
    EXPECT_TRUE(f.VScroll1->isEnabled());
    f.cmbZoom->setEditText(QStringLiteral("Ganze Seite"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(f.VScroll1->isEnabled());
}

// A fit zoom with no room left for the page keeps the zoom in force, asks nothing and keeps its
// text; with room again it fits the page anew. The window's least height leaves the page area no
// room at all; its least width always leaves some, so the area alone is narrowed for the width.
TEST_F(FormularFenster, FitZoomsWithoutRoomKeepTheZoom)
{
    struct Fall {
        const char* text;
        bool breite;   // fits the width (else the height)
    };
    for (const Fall& c : {Fall{"Ganze Seite", false}, Fall{"Seitenbreite", true}}) {
        SCOPED_TRACE(c.text);
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QSize gross = f.size();
        f.cmbZoom->setEditText(QString::fromUtf8(c.text));
        QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
        const double passend = f.Modell().ZoomProzent;
        ASSERT_GT(passend, 0);
        prompt_.clear();

        QWidget* flaeche = f.centralWidget();
        if (c.breite) {
            flaeche->resize(10, flaeche->height());
            QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
        } else {
            // The resize applies the zoom choice again.
            f.resize(gross.width(), 80);
            QTest::qWait(20);
            ASSERT_LE(flaeche->height(), 17);
            EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, passend);
            QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
        }
        EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, passend);
        EXPECT_EQ(f.cmbZoom->currentText(), QString::fromUtf8(c.text));
        EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 0);

        f.resize(gross.width() / 2, gross.height() / 2);
        QTest::qWait(20);
        EXPECT_GT(f.Modell().ZoomProzent, 0);
        EXPECT_NE(f.Modell().ZoomProzent, passend);
        EXPECT_FALSE((c.breite ? f.HScroll1 : f.VScroll1)->isEnabled());
    }
}

// The window names its form, counts the pages as the page does, keeps the zoom when the form
// changes, and the wheel over the page scrolls it.
TEST_F(FormularFenster, TitlePageCountZoomAndWheel)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pellinor 2015 - Arbeitnehmerveranlagung"));
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Seite 2 von 4"));

    f.cmbZoom->setEditText(QStringLiteral("150"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(f.VScroll1->isEnabled());
    const int oben = f.VScroll1->value();
    // A turn of the wheel towards the user over the page; the page and its boxes pass it on to
    // the window's area around them.
    const QPoint mitte = f.centralWidget()->rect().center();
    QWheelEvent rad(mitte, f.centralWidget()->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.centralWidget(), &rad);
    EXPECT_GT(f.VScroll1->value(), oben);

    f.Mnu_TaxForm[2]->trigger();
    ASSERT_TRUE(f.Mnu_TaxForm[2]->isChecked());
    EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, 150);
    EXPECT_EQ(f.cmbZoom->currentText(), QStringLiteral("150 %"));
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Pellinor 2015 - ")));
    EXPECT_FALSE(f.windowTitle().endsWith(QStringLiteral("Arbeitnehmerveranlagung")));
}

// A form shown again comes back as it was left, its zoom included: each form keeps its own view,
// and a form shown for the first time takes the zoom in force.
TEST_F(FormularFenster, AFormShownAgainKeepsItsOwnZoom)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Mnu_TaxFormL1kItems[1]->trigger();
    EXPECT_EQ(f.cmbZoom->currentText(), QStringLiteral("100 %"));
    f.cmbZoom->setEditText(QStringLiteral("Ganze Seite"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    const double ganzeSeite = f.Modell().ZoomProzent;
    f.Mnu_TaxForm[1]->trigger();
    EXPECT_EQ(f.cmbZoom->currentText(), QStringLiteral("100 %"));
    EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, 100);
    f.Mnu_TaxFormL1kItems[1]->trigger();
    EXPECT_EQ(f.cmbZoom->currentText(), QStringLiteral("Ganze Seite"));
    EXPECT_DOUBLE_EQ(f.Modell().ZoomProzent, ganzeSeite);
}

TEST_F(FormularFenster, TheAppendixAndItsCopy)
{
    modDaten::AktuellerTaxFormsContent().L1.UseAnhang = true;
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_EQ(f.cmbNav->itemText(f.cmbNav->count() - 1), "Anhang");
    EXPECT_TRUE(f.Mnu_Anhang->isVisible());
    f.cmbNav->setCurrentIndex(f.cmbNav->count() - 1);
    EXPECT_TRUE(f.RichTextBox->isVisible());
    EXPECT_FALSE(f.picRahmen->isVisible());
    QApplication::processEvents();   // the toolbar lays its widgets out after the action changed
    EXPECT_FALSE(f.cmbZoom->isVisible());
    EXPECT_TRUE(f.Mnu_Zwischenablage->isEnabled());
    EXPECT_TRUE(f.RichTextBox->toPlainText().contains(QStringLiteral("Arbeitnehmerveranlagung")));
    // The appendix keeps indents and tab stops in twips; the screen shows them as pixels of 15 twips.
    {
        const QTextDocument& quelle = modDaten::AktuellerTaxFormsContent().L1.RTF();
        const QTextDocument& gezeigt = *f.RichTextBox->document();
        ASSERT_EQ(gezeigt.blockCount(), quelle.blockCount());
        int eingerueckt = 0;
        for (QTextBlock q = quelle.begin(), g = gezeigt.begin(); q.isValid(); q = q.next(), g = g.next()) {
            EXPECT_DOUBLE_EQ(g.blockFormat().leftMargin(), q.blockFormat().leftMargin() / 15);
            const auto qt = q.blockFormat().tabPositions(), gt = g.blockFormat().tabPositions();
            ASSERT_EQ(gt.size(), qt.size());
            for (qsizetype i = 0; i < qt.size(); ++i)
                EXPECT_DOUBLE_EQ(gt[i].position, qt[i].position / 15);
            eingerueckt += q.blockFormat().leftMargin() > 0 ? 1 : 0;
        }
        EXPECT_GT(eingerueckt, 0);
    }
    // The copy holds the text and its formatting, and the user is told where it went.
    prompt_.clear();
    f.Mnu_Zwischenablage->trigger();
    const QMimeData* kopie = QApplication::clipboard()->mimeData();
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->text(), f.RichTextBox->toPlainText());
    EXPECT_TRUE(kopie->hasHtml());
    ASSERT_EQ(prompt_.asked().size(), 1);
    EXPECT_EQ(prompt_.asked()[0].text,
              QStringLiteral("Dieser Text befindet sich jetzt in der Zwischenablage.\r\nSie können den Text durch Einfügen "
                             "aus der Zwischenablage in ein anderes Programm übernehmen und dort weiterverarbeiten."));
    EXPECT_EQ(prompt_.asked()[0].style, prompt::vbInformation);
    f.Mnu_First->trigger();
    EXPECT_FALSE(f.RichTextBox->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(f.cmbZoom->isVisible());
    EXPECT_FALSE(f.Mnu_Zwischenablage->isEnabled());
}

TEST_F(FormularFenster, MarksToggleByKeyAndOptionsAreKept)
{
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("TFO_Wertformel"), QStringLiteral("0"));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    QLineEdit* aeab = B(f, "AEAB");
    aeab->setFocus();
    QTest::keyClick(aeab, Qt::Key_A);
    EXPECT_EQ(aeab->text(), "X");
    QTest::keyClick(aeab, Qt::Key_Space);
    EXPECT_EQ(aeab->text(), "");
    // A content text longer than the box's limit shows whole; typing stops at the limit.
    QLineEdit* referat = B(f, "Referat");
    referat->setFocus();
    QTest::keyClicks(referat, QStringLiteral("123456"));
    EXPECT_EQ(referat->text(), "1234");

    EXPECT_FALSE(f.Mnu_Wertformel->isChecked());
    f.Mnu_Wertformel->trigger();
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("TFO_Wertformel")), "1");
    f.Mnu_TausenderTrennzeichen->trigger();
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("TFO_Tausender")), "0");
    f.Mnu_TausenderTrennzeichen->trigger();

    f.Mnu_Ende->trigger();
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, QStringLiteral("Settings\\View"), QStringLiteral("Form")), "1");
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, QStringLiteral("Settings\\View"), QStringLiteral("Page")), "1");
    EXPECT_EQ(vb::GetSetting(modMain::kAppName, QStringLiteral("Settings\\View"), QStringLiteral("Zoom")), "100 %");
}

// An amount box of the form typed with keys: the table of typed texts in L1's KZ719, each left
// with Tab. What the one amount rule reads is shown as the amount (a point is never a decimal
// point: "1234.56" is refused, not 123.456,00; "250,-" is 250, not -250); the rest is refused,
// as the masks refuse it, with a message naming the box and the text, and the focus goes back.
TEST_F(FormularFenster, AnAmountBoxTakesWhatTheAmountRuleTakes)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_F7);
    QLineEdit* kz719 = B(f, "KZ719");
    ASSERT_NE(kz719, nullptr);
    ASSERT_TRUE(kz719->isVisible());
    int getippt = 0;
    for (const betragstexte::Zeile& z : betragstexte::kZeilen) {
        const QString text = QString::fromUtf8(z.text);
        // The box takes twelve characters, typed in one line.
        if (text.isEmpty() || text.size() > 12 || text.contains(QLatin1Char('\t')))
            continue;
        SCOPED_TRACE(z.text);
        ++getippt;
        prompt_.clear();
        kz719->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(kz719, Qt::Key_A, Qt::ControlModifier);
        Tippe(kz719, text);
        ASSERT_EQ(kz719->text(), text);
        QTest::keyClick(kz719, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (z.ergebnis == betragstexte::Ergebnis::Betrag) {
            EXPECT_EQ(prompt_.count(QStringLiteral("MsgBox")), 0);
            EXPECT_EQ(kz719->text(), vb::Format(vb::Variant(z.wert), u"#,##0.00"));
            EXPECT_EQ(f.Modell().GetU30Value(QStringLiteral("KZ719")), kz719->text());
            EXPECT_NE(QApplication::focusWidget(), kz719);
            continue;
        }
        ASSERT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1);
        EXPECT_EQ(prompt_.asked().back().text,
                  QStringLiteral("Dieses Feld muss numerisch sein.\n")
                      + betrag::Ablehnung(QStringLiteral("KZ719"), text,
                                          z.ergebnis == betragstexte::Ergebnis::ZuGross ? betrag::Fehler::ZuGross
                                                                                     : betrag::Fehler::KeinBetrag));
        EXPECT_EQ(kz719->text(), text);
        EXPECT_EQ(QApplication::focusWidget(), kz719);
    }
    EXPECT_GT(getippt, 40);
}

// Under xvfb-run (CTest "formswindow_xvfb"): L1 page 1 at "Seitenbreite" as the user sees it.
TEST_F(FormularFenster, BildschirmfotoSeite1)
{
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cmbZoom->setEditText(QStringLiteral("Seitenbreite"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    const QImage bild = f.grab().toImage();
    EXPECT_TRUE(bild.save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-L1-1.png")));
    EXPECT_EQ(B(f, "MandantName")->text(), "Huber");
    // The menu "&Datei" opened, with its print items, beside the window.
    QMenu* datei = f.Mnu_Drucken->associatedObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QMenu*>(f.Mnu_Drucken->associatedObjects().first());
    ASSERT_NE(datei, nullptr);
    datei->popup(f.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(datei));
    QApplication::processEvents();
    EXPECT_TRUE(datei->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-datei.png")));
    datei->close();
}

// Under xvfb-run: the heads of L1 and L1i with the office's address and the representative,
// and the appendix's burdens with their columns, as the user sees them.
TEST_F(FormularFenster, BildschirmfotoKoepfeUndAnhang)
{
    KlientAus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/ui/formulare/data/kopf.txt"));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto foto = [&f](const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-") +
                                            QLatin1String(name) + QStringLiteral(".png")));
    };
    f.cmbZoom->setEditText(QStringLiteral("150"));
    QTest::keyClick(f.cmbZoom->lineEdit(), Qt::Key_Return);
    foto("L1-kopf");
    ASSERT_EQ(f.MultiBox.size(), 2);
    EXPECT_EQ(f.MultiBox[1]->toPlainText(), QStringLiteral("Bahnhofsplatz 7\n4020 Linz"));
    QTest::keyClick(&f, Qt::Key_F8);
    ASSERT_EQ(f.cmbNav->currentText(), QStringLiteral("Anhang"));
    foto("L1-anhang");
    f.cmbNav->setCurrentIndex(f.cmbNav->findText(QStringLiteral("Seite 4")));
    f.VScroll1->setValue(B(f, "StVName")->y() - 150);
    foto("L1-vertretung");
    EXPECT_EQ(B(f, "StVStrNr")->text(), QString());
    f.Mnu_TaxForm[2]->trigger();
    foto("L1i-kopf");
    EXPECT_EQ(B(f, "StNr2")->text(), QStringLiteral("6789"));
}

TEST_F(FormularFenster, BildschirmfotoAnhang)
{
    modDaten::AktuellerTaxFormsContent().L1.UseAnhang = true;
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.cmbNav->itemText(f.cmbNav->count() - 1), "Anhang");
    f.cmbNav->setCurrentIndex(f.cmbNav->count() - 1);
    QApplication::processEvents();
    // The picture is of the appendix: its text in place of the form's page.
    EXPECT_TRUE(f.RichTextBox->isVisible());
    EXPECT_FALSE(f.picRahmen->isVisible());
    // The appendix is no page of the form: the status bar names it instead of counting it.
    EXPECT_EQ(f.panelSeite->text(), QStringLiteral("Anhang"));
    EXPECT_TRUE(f.RichTextBox->toPlainText().contains(QStringLiteral("Arbeitnehmerveranlagung")));
    EXPECT_TRUE(f.grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-anhang.png")));
}

}  // namespace

namespace {

// L1's box "Finanzamt" takes the longest office of the list whole at 100 % ("…Schwec").
TEST_F(FormularFenster, TheTaxOfficeBoxTakesEveryOfficeWhole)
{
    QFile tabelle(QStringLiteral(PELLINOR_SOURCE_DIR "/data/vareri/Combo.tsv"));
    ASSERT_TRUE(tabelle.open(QIODevice::ReadOnly));
    QStringList aemter;
    for (const QByteArray& zeile : tabelle.readAll().split('\n'))
        if (zeile.startsWith("1\t"))
            aemter << QString::fromUtf8(zeile.split('\t').value(2));
    ASSERT_GE(aemter.size(), 70);
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    QLineEdit* box = B(f, "FaKuerzel");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(f.cmbZoom->currentText(), QStringLiteral("100 %"));
    for (const QString& amt : aemter)
        EXPECT_LE(box->fontMetrics().horizontalAdvance(amt) + 4, box->width()) << amt.toStdString();
}

// The export choosers propose the client's name and the return, in the export folder first and
// then in the folder written to last.
TEST_F(FormularFenster, TheExportChoosersProposeTheClientAndTheReturn)
{
    QTemporaryDir ordner;
    {
        frmFormulare w;
        ASSERT_TRUE(w.Form_Load());
        w.show();
        QAction* l1 = w.findChild<QAction*>(QStringLiteral("Mnu_L1XML"));
        ASSERT_NE(l1, nullptr);
        prompt_.AnswerFile(ordner.filePath(QStringLiteral("eigen.xml")));
        prompt_.AnswerInput(std::nullopt);   // the export's tax-number question: cancelled
        l1->trigger();
        prompt_.AnswerFile(QString());
        l1->trigger();
    }
    ASSERT_EQ(prompt_.count(QStringLiteral("SaveFile")), 2);
    QList<prompt::ScriptedPrompt::Asked> gefragt;
    for (const auto& frage : prompt_.asked())
        if (frage.kind == QLatin1String("SaveFile"))
            gefragt << frage;
    EXPECT_EQ(gefragt[0].suggested, QStringLiteral("Huber_Maria_L1.xml"));
    EXPECT_EQ(gefragt[0].folder, modMain::ExportFolder());
    EXPECT_EQ(gefragt[1].suggested, QStringLiteral("eigen.xml")) << "the name chosen last";
    EXPECT_EQ(gefragt[1].folder, QFileInfo(ordner.path()).absoluteFilePath());
}

TEST_F(FormularFenster, TheL1ExportAsksBeforeOverwriting)
{
    QTemporaryDir ordner;
    const QString vorhanden = ordner.filePath(QStringLiteral("l1.xml"));
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    {
        frmFormulare w;
        ASSERT_TRUE(w.Form_Load());
        w.show();
        QAction* l1 = w.findChild<QAction*>(QStringLiteral("Mnu_L1XML"));
        ASSERT_NE(l1, nullptr);
        EXPECT_TRUE(l1->isVisible());
        prompt_.AnswerFile(QString());   // cancel: nothing
        l1->trigger();
        prompt_.AnswerFile(vorhanden);
        prompt_.AnswerMsgBox(prompt::vbNo);
        l1->trigger();
        EXPECT_EQ(prompt_.count(QStringLiteral("InputBox")), 0) << "the export did not start";
        ASSERT_EQ(prompt_.count(QStringLiteral("MsgBox")), 1);
        EXPECT_EQ(prompt_.asked().last().text, QStringLiteral("Soll die Datei ") + vorhanden + QStringLiteral(" überschrieben werden?"));
        // Yes hands the file to the export, which asks for the tax number first.
        prompt_.AnswerFile(vorhanden);
        prompt_.AnswerMsgBox(prompt::vbYes);
        prompt_.AnswerInput(std::nullopt);
        l1->trigger();
        EXPECT_EQ(prompt_.count(QStringLiteral("InputBox")), 1);
        w.Mnu_TaxForm[2]->trigger();
        EXPECT_FALSE(l1->isVisible());
    }
}

}  // namespace
