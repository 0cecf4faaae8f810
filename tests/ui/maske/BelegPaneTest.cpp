// The receipts pane and the receipt edit dialogs, driven with keys and the mouse: the presets,
// "Hinzufügen", the live business value, prices formatted on leaving the box, a grid click that
// opens the dialog of the clicked receipt, and the dialogs' keys and buttons.

#include "BelegModell.h"
#include "BelegPane.h"
#include "ClientFile.h"
#include "Conversion.h"
#include "MandantDaten.h"
#include "MaskFensterFixture.h"
#include "clsEingabefelder.h"
#include "frmBelegeEdit.h"
#include "modMandant.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using clientfile::Journal;

namespace {

// The pane costs the start its widgets, so it is built only when first needed. What the
// client file held before that must show once it is.
class BelegPaneAufbauTest : public BetriebImFensterTest {};

// Each test asks the mask area for its receipts pane in SetUp, so every test here starts with a
// pane in place. The build-on-first-use path is checked separately by the base fixture's own test
// at the end of the file.
class BelegPaneTest : public BelegPaneAufbauTest {
protected:
    void SetUp() override
    {
        BelegPaneAufbauTest::SetUp();
        pane = fenster->Bereich()->Belege();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test here
        // dereferences a null pane.
        ASSERT_NE(pane, nullptr);
    }

    // Clears a line edit, or a combo box's edit text, before typing, so the typed text replaces a
    // preset instead of being appended to it. keyClicks sends real key events, so text-changed
    // handlers such as the live business value run as they would for a user. Other widgets get the
    // keys without clearing.
    static void Tippen(QWidget* w, const QString& text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        if (auto* c = qobject_cast<QComboBox*>(w))
            c->clearEditText();
        QTest::keyClicks(w, text);
    }

    // Fills only date, price and number of the income entry row, then clicks Add. Tax rate and
    // category keep whatever the pane preset.
    void EinErfassen(const QString& datum, const QString& preis, const QString& nr)
    {
        Tippen(pane->txtBelEinDatum, datum);
        Tippen(pane->txtBelEinPreis, preis);
        Tippen(pane->txtBelegeEinNr, nr);
        QTest::mouseClick(pane->cmdBelegeEinAdd, Qt::LeftButton);
    }

    // Clicks the grid row (from 0, as on screen) and gives the modal dialog to `pruefen`.
    template <class Dialog>
    bool KlickAufZeile(QTableView* grid, int bildschirmZeile, const std::function<void(Dialog&)>& pruefen)
    {
        // Stays false unless a dialog of the requested type is the active modal widget when the
        // queued timer runs.
        bool geoeffnet = false;
        // A modal dialog blocks mouseClick inside its own event loop. A zero-delay timer queued
        // before the click runs inside that loop, checks the dialog and closes it.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                geoeffnet = true;
                pruefen(*d);
                // Without closing the dialog, the click below would never return and the test
                // would hang.
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        // A negative row means a point 2 px above the viewport's bottom, below the rows. Otherwise
        // the point is 3 px into the row's top as placed after scrolling. With rows 30 px high,
        // screen row 2 sits at 60 and is hit at y = 63.
        const int y = bildschirmZeile < 0 ? grid->viewport()->height() - 2
                                          : grid->rowViewportPosition(bildschirmZeile) + 3;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, y));
        // If no dialog opened, the timer fires here and finds nothing, instead of firing later
        // into some other window.
        QApplication::processEvents();
        return geoeffnet;
    }

    BelegPane* pane = nullptr;
};

TEST_F(BelegPaneTest, AnIncomeReceiptIsAddedAndTheEntryRowPresetForTheNext)
{
    // Choosing the income receipts mask shows the income frame and hides the expense frame. The
    // entry row is preset with number 1, that date, 20% and the first category.
    Waehle(QStringLiteral("BelegeEin|1"));
    EXPECT_FALSE(Bereich().fraBelegeEin->isHidden());
    EXPECT_TRUE(Bereich().fraBelegeAus->isHidden());
    EXPECT_EQ(pane->txtBelegeEinNr->text(), "1");
    EXPECT_EQ(pane->txtBelEinDatum->text(), "01.01.2014");
    EXPECT_EQ(pane->cboBelegeEinUst->currentText(), "20%");
    EXPECT_EQ(pane->cboBelegeEinKat->currentText(), "Erlöse");

    // The price is formatted when the box is left; a text that is no number stays.
    Tippen(pane->txtBelEinPreis, "1234,5");
    // The box must hold the focus so that Tab actually leaves it, which triggers the formatting:
    // "1234,5" becomes "1.234,50".
    pane->txtBelEinPreis->setFocus();
    QTest::keyClick(pane->txtBelEinPreis, Qt::Key_Tab);
    EXPECT_EQ(pane->txtBelEinPreis->text(), "1.234,50");

    // After Add, the grid shows the price as typed ("120", not reformatted). The number advances
    // from 1 to 2, the date stays for the next receipt, the price is cleared and the client data
    // counts as changed.
    EinErfassen("15.03.2014", "120", "1");
    ASSERT_EQ(Bereich().tgEinBelege->model()->rowCount(), 1);
    EXPECT_EQ(Bereich().tgEinBelege->model()->index(0, 2).data().toString(), "120");
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 1);
    EXPECT_EQ(pane->txtBelegeEinNr->text(), "2");
    EXPECT_EQ(pane->txtBelEinDatum->text(), "15.03.2014");
    EXPECT_TRUE(pane->txtBelEinPreis->text().isEmpty());
    EXPECT_TRUE(modMandant::DatenGeaendert());

    // A refused receipt keeps the entry row's texts.
    EinErfassen("16.03.2014", "abc", "7");
    // The refusal is a message box recorded by prompts. The entry row keeps "abc" and "7", and the
    // grid stays at one row.
    EXPECT_EQ(prompts.asked().last().text, "Preis ist nicht numerisch.");
    EXPECT_EQ(pane->txtBelEinPreis->text(), "abc");
    EXPECT_EQ(pane->txtBelegeEinNr->text(), "7");
    EXPECT_EQ(Bereich().tgEinBelege->model()->rowCount(), 1);
}

TEST_F(BelegPaneTest, TheExpenseRowShowsItsBusinessValueWhileTyping)
{
    // With this check set to 1, the business value follows the net price. A price of 120 at 20%
    // gives 100,00, a private share of 50% halves it to 50,00, and an empty tax rate leaves the
    // value empty.
    modDaten::AktuelleEingabefelder().BetriebNettoCheck.SetValue(vb::Variant("1"), vb::Variant("|1"));
    Waehle(QStringLiteral("BelegeAus|1"));
    EXPECT_FALSE(Bereich().fraBelegeAus->isHidden());
    EXPECT_EQ(pane->cboBelegeAusPrivat->currentText(), "Keiner");
    EXPECT_TRUE(pane->txtBelegeAusWertbetr->text().isEmpty());
    Tippen(pane->txtBelAusPreis, "120");
    EXPECT_EQ(pane->txtBelegeAusWertbetr->text(), "100,00");
    pane->cboBelegeAusPrivat->setCurrentIndex(pane->cboBelegeAusPrivat->findText("50%"));
    EXPECT_EQ(pane->txtBelegeAusWertbetr->text(), "50,00");
    Tippen(pane->cboBelegeAusUst, "");
    EXPECT_TRUE(pane->txtBelegeAusWertbetr->text().isEmpty());
    // The tax rate is typed back as a bare "20" before Add. The stored row then carries the halved
    // value 50,00 in column 4 and "50%" in column 2.
    Tippen(pane->cboBelegeAusUst, "20");
    QTest::mouseClick(pane->cmdBelegeAusAdd, Qt::LeftButton);
    ASSERT_EQ(modDaten::XA_BelegeAus.Count(), 1);
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAus.Value(0, 4)), "50,00");
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAus.Value(0, 2)), "50%");
    // A picture of the pane to look at, when asked for.
    if (const QString bild = qEnvironmentVariable("PELLINOR_BELEGE_SCREENSHOT"); !bild.isEmpty())
        fenster->grab().save(bild);
}

// Thirty receipts priced 1 to 30 put price r + 1 in model row r. After scrolling to the top,
// screen row 2 must open the receipt priced 3.
TEST_F(BelegPaneTest, AGridClickOpensTheDialogOfTheClickedReceiptEvenWhenScrolled)
{
    Waehle(QStringLiteral("BelegeEin|1"));
    for (int i = 1; i <= 30; ++i)
        EinErfassen("15.03.2014", QString::number(i), QString::number(i));
    QTableView* grid = Bereich().tgEinBelege;
    grid->scrollToTop();
    QString preis;
    EXPECT_TRUE(KlickAufZeile<frmBelegeEinEdit>(grid, 2, [&](frmBelegeEinEdit& d) {
        preis = d.txtBelEinPreis->text();
        // Placed over the pane.
        EXPECT_EQ(d.pos(), Bereich().fraBelegeEin->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(d.cboBelegeEinKat->count(), 4);
    }));
    EXPECT_EQ(preis, "3");
    grid->scrollToBottom();
    const int oben = grid->rowAt(0);
    // A first visible row above 0 proves the grid really scrolled. The click on screen row 0 must
    // then open model row oben, priced oben + 1, so the click is mapped through the scroll offset.
    ASSERT_GT(oben, 0);
    EXPECT_TRUE(KlickAufZeile<frmBelegeEinEdit>(grid, oben, [&](frmBelegeEinEdit& d) {
        preis = d.txtBelEinPreis->text();
    }));
    EXPECT_EQ(preis, QString::number(oben + 1));
}

TEST_F(BelegPaneTest, AClickBelowTheLastRowOpensNoDialog)
{
    Waehle(QStringLiteral("BelegeAus|1"));
    // A click below every row hits no receipt, so the timer finds no dialog and the helper returns
    // false.
    EXPECT_FALSE(KlickAufZeile<frmBelegeAusEdit>(Bereich().tgAusBelege, -1, [](frmBelegeAusEdit&) {}));
}

// SetUp stores three expense receipts numbered 1, 2 and 3 straight through modMaske, each 120,00
// at 20% with no private share. It then clears prompts, so asked().last() only ever shows a
// message from the test itself.
class BelegDialogTest : public BelegPaneTest {
protected:
    void SetUp() override
    {
        BelegPaneTest::SetUp();
        Waehle(QStringLiteral("BelegeAus|1"));
        for (const char* nr : {"1", "2", "3"}) {
            QString ust = "20%", privat = "Keiner";
            ASSERT_TRUE(modMaske::BelegAusSpeichern("02.02.2014", "120,00", ust, privat, nr, "120,00", "KfZ-Kosten",
                                                    "Tanken", "1", -1));
        }
        prompts.clear();
    }
    // Builds the edit dialog without exec(), so the test keeps control. zeile counts from 1:
    // Offen(2) edits stored row 1, as the checks on XA_BelegeAusMaske show. The dialog is shown
    // and activated so key clicks reach it.
    std::unique_ptr<frmBelegeAusEdit> Offen(int zeile, bool netto)
    {
        auto d = std::make_unique<frmBelegeAusEdit>(BelegPane::AusKategorien(), QPoint(10, 10),
                                                    Bereich().tgAusBelege, fenster.get());
        d->Laden(zeile, netto);
        d->show();
        QApplication::setActiveWindow(d.get());
        // The helper returns a value, so a failed activation is reported with EXPECT instead of
        // ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
};

TEST_F(BelegDialogTest, EnterStoresTheChangedReceipt)
{
    // The business value first shows the stored 120,00 rather than a recomputed one. Typing 240
    // with netto set recomputes it to 200,00, which is 240 at 20% net.
    auto d = Offen(2, true);
    EXPECT_EQ(d->windowTitle(), "Belege Ausgaben ändern/löschen");
    EXPECT_EQ(d->cboBelegeAusKat->currentText(), "KfZ-Kosten");
    EXPECT_EQ(d->txtBelegeAusWertbetr->text(), "120,00");   // as stored
    EXPECT_TRUE(d->txtBelegeAusWertbetr->isReadOnly());
    d->txtBelAusPreis->setFocus();
    d->txtBelAusPreis->selectAll();
    QTest::keyClicks(d->txtBelAusPreis, "240");
    EXPECT_EQ(d->txtBelegeAusWertbetr->text(), "200,00");
    // Return accepts the dialog, writes price and value into both receipt lists, and selects the
    // edited row 1 in the grid.
    QTest::keyClick(d->txtBelAusPreis, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_EQ(modDaten::XA_BelegeAusMaske.Count(), 3);
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAusMaske.Value(1, 3)), "240,00");
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAusMaske.Value(1, 4)), "200,00");
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAus.Value(1, 3)), "240,00");
    EXPECT_TRUE(Bereich().tgAusBelege->selectionModel()->isRowSelected(1, {}));
}

TEST_F(BelegDialogTest, EscCancelsEvenInTheBusinessValueWhereEnterDoesNothing)
{
    auto d = Offen(1, false);
    // setText sends no keys. In the read-only business value box Return leaves the dialog open,
    // while Escape closes it and stores nothing, so row 0 keeps 120,00.
    d->txtBelAusPreis->setText("999");
    d->txtBelegeAusWertbetr->setFocus();
    QTest::keyClick(d->txtBelegeAusWertbetr, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d->txtBelegeAusWertbetr, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAusMaske.Value(0, 3)), "120,00");
}

TEST_F(BelegDialogTest, DeletingAsksFirst)
{
    auto d = Offen(3, false);
    // Answering No to the yes/no question keeps the dialog open and all three receipts. Answering
    // Yes closes the dialog and removes the receipt from both lists and from the grid.
    prompts.AnswerMsgBox(prompt::vbNo);
    QTest::mouseClick(d->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(prompts.asked().last().text, "Beleg wirlich löschen?");
    EXPECT_EQ(prompts.asked().last().style, prompt::vbYesNo | prompt::vbQuestion);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(modDaten::XA_BelegeAusMaske.Count(), 3);
    prompts.AnswerMsgBox(prompt::vbYes);
    QTest::mouseClick(d->cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(modDaten::XA_BelegeAusMaske.Count(), 2);
    EXPECT_EQ(modDaten::XA_BelegeAus.Count(), 2);
    EXPECT_EQ(Bereich().tgAusBelege->model()->rowCount(), 2);
}

TEST_F(BelegDialogTest, AReceiptWithoutCategoryIsNotStoredAndTheIncomeDialogFillsItsColumns)
{
    QString ust = "10";
    // Storing through modMaske accepts a category that is not in the income list. The dialog then
    // shows no category (index -1) and the tax rate "10" as "10%".
    ASSERT_TRUE(modMaske::BelegEinSpeichern("03.03.2014", "50,00", ust, "9", "Sonstwas", "Honorar", "1", -1));
    frmBelegeEinEdit d(BelegPane::EinKategorien(), QPoint(0, 0), nullptr, fenster.get());
    d.Laden(1);
    d.show();
    EXPECT_EQ(d.txtBelEinDatum->text(), "03.03.2014");
    EXPECT_EQ(d.txtBelEinPreis->text(), "50,00");
    EXPECT_EQ(d.cboBelegeEinUst->currentText(), "10%");
    EXPECT_EQ(d.txtBelegeEinNr->text(), "9");
    EXPECT_EQ(d.cboBelegeEinKat->currentIndex(), -1);
    EXPECT_EQ(d.txtBelegeEinText->text(), "Honorar");
    // With no category chosen, Return only shows the message. After index 2 ("Anlagenerlöse") is
    // picked, Return stores it in column 4 and closes the dialog.
    QTest::keyClick(d.txtBelegeEinText, Qt::Key_Return);
    EXPECT_EQ(prompts.asked().last().text, "Bitte wählen Sie eine gültige Kategorie.");
    EXPECT_TRUE(d.isVisible());
    d.cboBelegeEinKat->setCurrentIndex(2);
    QTest::keyClick(d.txtBelegeEinText, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeEinMaske.Value(0, 4)), "Anlagenerlöse");
}

TEST_F(BelegPaneAufbauTest, TheFirstReceiptMaskBuildsThePaneOverTheReceiptsStoredBefore)
{
    // No pane exists before a receipt mask is chosen, and choosing another mask does not build
    // one.
    EXPECT_EQ(Bereich().findChild<BelegPane*>(), nullptr);
    Waehle(QStringLiteral("Betrieb|1"));
    EXPECT_EQ(Bereich().findChild<BelegPane*>(), nullptr) << "no receipt mask shown yet";
    QString ust = "10";
    ASSERT_TRUE(modMaske::BelegEinSpeichern("03.03.2014", "50,00", ust, "9", "Erlöse", "Honorar", "1", -1));

    Waehle(QStringLiteral("BelegeEin|1"));
    auto* pane = Bereich().findChild<BelegPane*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane, Bereich().Belege()) << "built once";
    ASSERT_EQ(Bereich().tgEinBelege->model()->rowCount(), 1);
    EXPECT_EQ(Bereich().tgEinBelege->model()->index(0, 5).data().toString(), "Honorar");
    // The pane is built over the receipt stored before it existed: the number preset is 10 (stored
    // 9 plus 1) and the date is taken from that receipt.
    EXPECT_EQ(pane->txtBelegeEinNr->text(), "10");
    EXPECT_EQ(pane->txtBelEinDatum->text(), "03.03.2014");
    EXPECT_FALSE(Bereich().fraBelegeEin->isHidden());
    EXPECT_TRUE(Bereich().tgEinBelege->isVisible());

    // In the tab chain the entry rows follow the mask area's buttons, as when they were built
    // with the window.
    QList<QWidget*> kette;
    // Walks the circular focus chain once around, starting and ending at the window. It keeps only
    // widgets that take Tab focus and skips the line edits owned by combo boxes, so each combo box
    // appears once.
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster.get(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && qobject_cast<QComboBox*>(w->parentWidget()) == nullptr)
            kette.append(w);
    const QList<QWidget*> zeilen{pane->txtBelEinDatum,     pane->txtBelEinPreis,     pane->cboBelegeEinUst,
                                 pane->txtBelegeEinNr,     pane->cboBelegeEinKat,    pane->txtBelegeEinText,
                                 pane->cmdBelegeEinAdd,    pane->txtBelAusDatum,     pane->txtBelAusPreis,
                                 pane->cboBelegeAusUst,    pane->cboBelegeAusPrivat, pane->txtBelegeAusWertbetr,
                                 pane->txtBelegeAusNr,     pane->cboBelegeAusKat,    pane->txtBelegeAusText,
                                 pane->cmdBelegeAusAdd};
    const qsizetype knopf = kette.indexOf(Bereich().cmd_Loeschen);
    ASSERT_GE(knopf, 0);
    // The sixteen entry widgets must directly follow the mask area's delete button, in pane order.
    EXPECT_EQ(kette.mid(knopf + 1, zeilen.size()), zeilen);
}

}  // namespace
