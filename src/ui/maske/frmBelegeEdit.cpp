/*
 * Modal dialogs for changing or deleting one row of the income (Ein) or expense (Aus) receipt
 * journal. BelegEditDialog owns the three buttons and the journal, row and grid state, and puts
 * any field list into a grid with Anordnen. The two subclasses create their own fields and fill
 * them in Laden. Execute loads the row and then runs the dialog. Saving checks that a category is
 * chosen, then calls the subclass's Speichern and reselects the row in the grid. Deleting asks
 * first, and cancel or Esc clears the grid selection.
 */
#include "frmBelegeEdit.h"

#include "BelegEingabe.h"
#include "BelegErfassung.h"
#include "ClientFile.h"
#include "Conversion.h"
#include "MaskData.h"
#include "Prompt.h"
#include "modMandant.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Picks the table the mask shows for the given journal.
const XArrayDB& Angezeigt(clientfile::Journal j)
{
    return j == clientfile::Journal::Ein ? modDaten::XA_BelegeEinMaske : modDaten::XA_BelegeAusMaske;
}

// zeile is 1-based and the table 0-based, so row 1 reads table row 0.
QString Zelle(clientfile::Journal j, int zeile, int spalte)
{
    return vb::TextOf(Angezeigt(j).Value(zeile - 1, spalte));
}

// Editable with NoInsert, so typed text is kept as the current text but never added as an entry;
// vorgabe becomes the current text.
QComboBox* SatzListe(QWidget* parent, const QStringList& eintraege, const QString& vorgabe)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(eintraege);
    c->setCurrentText(vorgabe);
    return c;
}

QLineEdit* Textfeld(QWidget* parent)
{
    return new QLineEdit(parent);
}

}  // namespace

// Only the buttons are created here; the fields come from the subclass, which then calls Anordnen.
BelegEditDialog::BelegEditDialog(clientfile::Journal j, const QStringList& kategorien, const QPoint& obenLinks,
                                 QAbstractItemView* grid, QWidget* parent)
    : QDialog(parent)
    , journal_(j)
    , eingabe_(new BelegEingabe(this))
    , kategorien_(kategorien)
    , grid_(grid)
{
    setModal(true);
    if (parent != nullptr)
        setWindowIcon(parent->window()->windowIcon());
    move(obenLinks);
    cmdEdit = new QPushButton(QStringLiteral("Ändern"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdDelete = new QPushButton(QStringLiteral("Löschen"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter belongs to the boxes (it stores), not to a default button.
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdEdit, &QPushButton::clicked, this, &BelegEditDialog::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &BelegEditDialog::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &BelegEditDialog::cmdCancel_Click);
}

// Not editable and starts at index -1, so no category is preselected; cmdEdit_Click refuses to
// save while the index stays below 0.
QComboBox* BelegEditDialog::NeueKategorieListe()
{
    auto* c = new QComboBox(this);
    c->addItems(kategorien_);
    c->setCurrentIndex(-1);
    return c;
}

// Exact, case-sensitive match; if the stored text is not in the list, findText gives -1 and the
// list is left without a selection.
void BelegEditDialog::KategorieWaehlen(QComboBox* liste, const QString& text)
{
    liste->setCurrentIndex(liste->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The column count that BelegFelderAnordnen returns lets the button row in grid row 2 span the
// whole width.
void BelegEditDialog::Anordnen(const BelegFelder& felder)
{
    auto* g = new QGridLayout(this);
    const int spalte = BelegFelderAnordnen(g, this, felder);
    for (const auto& [caption, feld] : felder) {
        const auto* combo = qobject_cast<QComboBox*>(feld);
        const bool nurLesen = feld->property("nurLesen").toBool();
        // The category lists and the business value keep their text when entered.
        if (!nurLesen && (qobject_cast<QLineEdit*>(feld) != nullptr || (combo != nullptr && combo->isEditable())))
            eingabe_->GanzWaehlen(feld);
        // Read-only fields only swallow Enter; every other field saves with Enter, just as the
        // Ändern button does.
        if (nurLesen)
            eingabe_->EnterSchlucken(feld);
        else
            eingabe_->BeiEnter(feld, [this] { cmdEdit_Click(); });
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdCancel})
        knoepfe->addWidget(b);
    g->addLayout(knoepfe, 2, 0, 1, spalte);
}

// The fields are filled before exec blocks, so the dialog opens showing the row's stored values.
void BelegEditDialog::Execute(int v_lngID)
{
    Laden(v_lngID);
    exec();
}

void BelegEditDialog::cmdEdit_Click()
{
    // Looks up the category list by the object name the subclass constructor gave it; no list or
    // no selection shows a message and keeps the dialog open.
    const auto* kat = findChild<QComboBox*>(journal_ == clientfile::Journal::Ein ? QStringLiteral("cboBelegeEinKat")
                                                                                 : QStringLiteral("cboBelegeAusKat"));
    if (kat == nullptr || kat->currentIndex() < 0) {
        vb::MsgBox(QStringLiteral("Bitte wählen Sie eine gültige Kategorie."),
                   prompt::vbOKOnly | prompt::vbExclamation, modMandant::ProgrammTitel());
        return;
    }
    // When saving fails, the dialog stays open with the user's input.
    if (!Speichern(clientfile::BelegBesitzer(modDaten::AktMaske.Name)))
        return;
    if (grid_ != nullptr) {
        grid_->clearSelection();
        // zeile_ is 1-based, so model row zeile_-1 is selected again after saving.
        grid_->selectionModel()->select(grid_->model()->index(zeile_ - 1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    accept();
}

void BelegEditDialog::cmdDelete_Click()
{
    // The row is removed only on an explicit Yes; any other answer keeps the dialog open.
    if (vb::MsgBox(QStringLiteral("Beleg wirlich löschen?"), prompt::vbYesNo | prompt::vbQuestion,
                   modMandant::ProgrammTitel()) != prompt::vbYes)
        return;
    clientfile::BelegLoeschen(journal_, zeile_, clientfile::BelegBesitzer(modDaten::AktMaske.Name));
    accept();
}

void BelegEditDialog::cmdCancel_Click()
{
    if (grid_ != nullptr)
        grid_->clearSelection();
    // Calls the base reject directly; calling reject here would loop back into this override.
    QDialog::reject();
}

// Esc and the close button go through cancel as well, so the grid selection is cleared however the
// dialog is dismissed.
void BelegEditDialog::reject()
{
    cmdCancel_Click();
}

frmBelegeEinEdit::frmBelegeEinEdit(const QStringList& kategorien, const QPoint& obenLinks, QAbstractItemView* grid,
                                   QWidget* parent)
    : BelegEditDialog(clientfile::Journal::Ein, kategorien, obenLinks, grid, parent)
{
    setObjectName(QStringLiteral("frmBelegeEinEdit"));
    setWindowTitle(QStringLiteral("Belege Einnahmen ändern/löschen"));
    txtBelEinDatum = Textfeld(this);
    txtBelEinPreis = Textfeld(this);
    // Rate list defaults to 20%, which Laden overwrites with the stored rate.
    cboBelegeEinUst = SatzListe(this, {"0%", "10%", "20%"}, QStringLiteral("20%"));
    txtBelegeEinNr = Textfeld(this);
    cboBelegeEinKat = NeueKategorieListe();
    txtBelegeEinText = Textfeld(this);
    txtBelEinDatum->setObjectName(QStringLiteral("txtBelEinDatum"));
    txtBelEinPreis->setObjectName(QStringLiteral("txtBelEinPreis"));
    cboBelegeEinUst->setObjectName(QStringLiteral("cboBelegeEinUst"));
    txtBelegeEinNr->setObjectName(QStringLiteral("txtBelegeEinNr"));
    cboBelegeEinKat->setObjectName(QStringLiteral("cboBelegeEinKat"));
    txtBelegeEinText->setObjectName(QStringLiteral("txtBelegeEinText"));
    eingabe_->Preis(txtBelEinPreis);
    Anordnen({{"Datum", txtBelEinDatum},
              {"Preis EUR incl", txtBelEinPreis},
              {"USt", cboBelegeEinUst},
              {"Nr.", txtBelegeEinNr},
              {"Kategorie", cboBelegeEinKat},
              {"Belegtext", txtBelegeEinText}});
}

// Income columns: 0 date, 1 rate, 2 price, 3 number, 4 category, 5 text.
void frmBelegeEinEdit::Laden(int v_lngID)
{
    using clientfile::Journal;
    zeile_ = v_lngID;
    txtBelEinDatum->setText(Zelle(Journal::Ein, v_lngID, 0));
    txtBelEinPreis->setText(Zelle(Journal::Ein, v_lngID, 2));
    cboBelegeEinUst->setCurrentText(Zelle(Journal::Ein, v_lngID, 1));
    txtBelegeEinNr->setText(Zelle(Journal::Ein, v_lngID, 3));
    KategorieWaehlen(cboBelegeEinKat, Zelle(Journal::Ein, v_lngID, 4));
    txtBelegeEinText->setText(Zelle(Journal::Ein, v_lngID, 5));
}

bool frmBelegeEinEdit::Speichern(const QString& besitzer)
{
    QString ust = cboBelegeEinUst->currentText();
    return modMaske::BelegEinSpeichern(txtBelEinDatum->text(), txtBelEinPreis->text(), ust, txtBelegeEinNr->text(),
                                       cboBelegeEinKat->currentText(), txtBelegeEinText->text(), besitzer, zeile_);
}

frmBelegeAusEdit::frmBelegeAusEdit(const QStringList& kategorien, const QPoint& obenLinks, QAbstractItemView* grid,
                                   QWidget* parent)
    : BelegEditDialog(clientfile::Journal::Aus, kategorien, obenLinks, grid, parent)
{
    setObjectName(QStringLiteral("frmBelegeAusEdit"));
    setWindowTitle(QStringLiteral("Belege Ausgaben ändern/löschen"));
    txtBelAusDatum = Textfeld(this);
    txtBelAusPreis = Textfeld(this);
    cboBelegeAusUst = SatzListe(this, {"0%", "10%", "20%"}, QStringLiteral("20%"));
    cboBelegeAusPrivat = SatzListe(this, {"Keiner", "10%", "15%", "20%", "25%", "50%", "75%", "100%"},
                                   QStringLiteral("Keiner"));
    txtBelegeAusWertbetr = Textfeld(this);
    txtBelegeAusNr = Textfeld(this);
    cboBelegeAusKat = NeueKategorieListe();
    txtBelegeAusText = Textfeld(this);
    txtBelAusDatum->setObjectName(QStringLiteral("txtBelAusDatum"));
    txtBelAusPreis->setObjectName(QStringLiteral("txtBelAusPreis"));
    cboBelegeAusUst->setObjectName(QStringLiteral("cboBelegeAusUst"));
    cboBelegeAusPrivat->setObjectName(QStringLiteral("cboBelegeAusPrivat"));
    txtBelegeAusWertbetr->setObjectName(QStringLiteral("txtBelegeAusWertbetr"));
    txtBelegeAusNr->setObjectName(QStringLiteral("txtBelegeAusNr"));
    cboBelegeAusKat->setObjectName(QStringLiteral("cboBelegeAusKat"));
    txtBelegeAusText->setObjectName(QStringLiteral("txtBelegeAusText"));
    // The business value is computed, never typed: what is stored is what the prices give.
    txtBelegeAusWertbetr->setReadOnly(true);
    txtBelegeAusWertbetr->setProperty("nurLesen", true);
    txtBelegeAusWertbetr->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFE1; }"));
    eingabe_->Preis(txtBelAusPreis);
    // Reads netto_ when it runs, so recalculations use the flag set by the latest Execute or
    // Laden.
    const auto neu = [this] { CalcWertBetr(netto_); };
    connect(txtBelAusPreis, &QLineEdit::textChanged, this, neu);
    connect(cboBelegeAusUst, &QComboBox::currentTextChanged, this, neu);
    connect(cboBelegeAusPrivat, &QComboBox::currentTextChanged, this, neu);
    Anordnen({{"Datum", txtBelAusDatum},
              {"Preis EUR incl", txtBelAusPreis},
              {"USt", cboBelegeAusUst},
              {"Privat %", cboBelegeAusPrivat},
              {"Wert betrieblich", txtBelegeAusWertbetr},
              {"Nr.", txtBelegeAusNr},
              {"Kategorie", cboBelegeAusKat},
              {"Belegtext", txtBelegeAusText}});
}

// netto_ is set before loading, so any recalculation triggered while the fields are filled already
// uses this run's flag.
void frmBelegeAusEdit::Execute(int v_lngID, bool v_blnUstNettoVerst)
{
    netto_ = v_blnUstNettoVerst;
    BelegEditDialog::Execute(v_lngID);
}

void frmBelegeAusEdit::Laden(int v_lngID, bool v_blnUstNettoVerst)
{
    netto_ = v_blnUstNettoVerst;
    Laden(v_lngID);
}

// Expense columns: 0 date, 1 rate, 2 private share, 3 price, 4 business value, 5 number, 6
// category, 7 text.
void frmBelegeAusEdit::Laden(int v_lngID)
{
    using clientfile::Journal;
    zeile_ = v_lngID;
    txtBelAusDatum->setText(Zelle(Journal::Aus, v_lngID, 0));
    cboBelegeAusUst->setCurrentText(Zelle(Journal::Aus, v_lngID, 1));
    cboBelegeAusPrivat->setCurrentText(Zelle(Journal::Aus, v_lngID, 2));
    txtBelAusPreis->setText(Zelle(Journal::Aus, v_lngID, 3));
    // After the price, rate and share: the dialog opens with the stored business value.
    txtBelegeAusWertbetr->setText(Zelle(Journal::Aus, v_lngID, 4));
    txtBelegeAusNr->setText(Zelle(Journal::Aus, v_lngID, 5));
    KategorieWaehlen(cboBelegeAusKat, Zelle(Journal::Aus, v_lngID, 6));
    txtBelegeAusText->setText(Zelle(Journal::Aus, v_lngID, 7));
}

// Derives the business value from the current price, rate and private-share texts; the shown field
// is what Speichern later stores.
void frmBelegeAusEdit::CalcWertBetr(bool v_blnUstNettoVerst)
{
    txtBelegeAusWertbetr->setText(modMaske::WertBetrieblich(txtBelAusPreis->text(), cboBelegeAusUst->currentText(),
                                                            cboBelegeAusPrivat->currentText(), v_blnUstNettoVerst));
}

// The stored business value is the read-only field's text, not a new calculation.
bool frmBelegeAusEdit::Speichern(const QString& besitzer)
{
    QString ust = cboBelegeAusUst->currentText();
    QString privat = cboBelegeAusPrivat->currentText();
    return modMaske::BelegAusSpeichern(txtBelAusDatum->text(), txtBelAusPreis->text(), ust, privat,
                                       txtBelegeAusNr->text(), txtBelegeAusWertbetr->text(),
                                       cboBelegeAusKat->currentText(), txtBelegeAusText->text(), besitzer, zeile_);
}
