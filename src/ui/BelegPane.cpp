/*
 * Builds the entry rows for income and expense receipts inside the mask area's two receipt frames,
 * binds their grids to the journal tables and opens an edit dialog for a clicked receipt. An add
 * button hands the row's texts to modMaske's store functions; NeuerBelegGespeichert then selects
 * the grid's last row and refills the entry row from clientfile's proposals. The expense row's
 * business value is recomputed from price, VAT and private share whenever one of them changes,
 * using the net flag of the current mask's business. The pane registers itself as clientfile's
 * receipt view for as long as it exists.
 */
#include "BelegPane.h"

#include "BelegEingabe.h"
#include "BelegModell.h"
#include "Conversion.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "frmBelegeEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using clientfile::Journal;

namespace {

// A line edit with an object name, so that it can be looked up by that name.
QLineEdit* Feld(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// With an editable list, NoInsert keeps typed text (such as "13%") out of the item list; only the
// given entries stay selectable.
QComboBox* Liste(QWidget* parent, const char* name, const QStringList& eintraege, bool editierbar)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    if (editierbar)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(eintraege);
    return c;
}

// The entry row above the grid of a frame: captions over their boxes, the button at the end.
void Eintragszeile(QGroupBox* rahmen, const BelegFelder& felder, QPushButton* knopf)
{
    auto* zeile = new QWidget(rahmen);
    auto* g = new QGridLayout(zeile);
    g->setContentsMargins(0, 0, 0, 0);
    // BelegFelderAnordnen returns the first free column, so the button lands at the end of row 1,
    // beside the boxes rather than above them.
    const int spalte = BelegFelderAnordnen(g, zeile, felder);
    knopf->setParent(zeile);
    g->addWidget(knopf, 1, spalte);
    // Inserting at index 0 puts the row above whatever the frame already holds; a frame without a
    // layout gets a vertical one first.
    auto* aussen = qobject_cast<QBoxLayout*>(rahmen->layout());
    if (aussen == nullptr)
        aussen = new QVBoxLayout(rahmen);
    aussen->insertWidget(0, zeile);
}

// Both grids select whole rows, one at a time, so the row of a clicked receipt is highlighted as
// one.
void GridEinrichten(QTableView* grid, clientfile::BelegModell& modell)
{
    grid->setModel(&modell);
    // Receipts change only through the entry row and the edit dialogs.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
}

// The part of the current mask's key from the first '|' on, bar included: "Betrieb|2" gives "|2",
// a key without a bar gives the empty string.
QString Suffix()
{
    const QString& key = modDaten::AktMaske.Name;
    const qsizetype bar = key.indexOf(u'|');
    return bar < 0 ? QString() : key.mid(bar);
}

}  // namespace

// The pane is a child of the mask area, so the area deletes it and frmApplication::CalcWertBetr
// can find it with findChild.
BelegPane::BelegPane(MaskBereich* bereich)
    : QObject(bereich)
    , bereich_(bereich)
    , eingabe_(new BelegEingabe(this))
{
    setObjectName(QStringLiteral("BelegPane"));
    QGroupBox* ein = bereich->fraBelegeEin;
    txtBelEinDatum = Feld(ein, "txtBelEinDatum");
    txtBelEinPreis = Feld(ein, "txtBelEinPreis");
    cboBelegeEinUst = Liste(ein, "cboBelegeEinUst", {"0%", "10%", "20%"}, true);
    txtBelegeEinNr = Feld(ein, "txtBelegeEinNr");
    cboBelegeEinKat = Liste(ein, "cboBelegeEinKat", EinKategorien(), false);
    txtBelegeEinText = Feld(ein, "txtBelegeEinText");
    cmdBelegeEinAdd = new QPushButton(QStringLiteral("Hinzufügen"), ein);
    cmdBelegeEinAdd->setObjectName(QStringLiteral("cmdBelegeEinAdd"));
    Eintragszeile(ein,
                  {{"Datum", txtBelEinDatum},
                   {"Preis EUR incl", txtBelEinPreis},
                   {"USt", cboBelegeEinUst},
                   {"Nr.", txtBelegeEinNr},
                   {"Kategorie", cboBelegeEinKat},
                   {"Belegtext", txtBelegeEinText}},
                  cmdBelegeEinAdd);

    QGroupBox* aus = bereich->fraBelegeAus;
    txtBelAusDatum = Feld(aus, "txtBelAusDatum");
    txtBelAusPreis = Feld(aus, "txtBelAusPreis");
    cboBelegeAusUst = Liste(aus, "cboBelegeAusUst", {"0%", "10%", "20%"}, true);
    cboBelegeAusPrivat =
        Liste(aus, "cboBelegeAusPrivat", {"Keiner", "10%", "15%", "20%", "25%", "50%", "75%", "100%"}, true);
    txtBelegeAusWertbetr = Feld(aus, "txtBelegeAusWertbetr");
    // The business value is computed, never typed: read-only, with a pale yellow background that
    // marks it as such.
    txtBelegeAusWertbetr->setReadOnly(true);
    txtBelegeAusWertbetr->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFE1; }"));
    txtBelegeAusNr = Feld(aus, "txtBelegeAusNr");
    cboBelegeAusKat = Liste(aus, "cboBelegeAusKat", AusKategorien(), false);
    txtBelegeAusText = Feld(aus, "txtBelegeAusText");
    cmdBelegeAusAdd = new QPushButton(QStringLiteral("Hinzufügen"), aus);
    cmdBelegeAusAdd->setObjectName(QStringLiteral("cmdBelegeAusAdd"));
    Eintragszeile(aus,
                  {{"Datum", txtBelAusDatum},
                   {"Preis EUR incl", txtBelAusPreis},
                   {"USt", cboBelegeAusUst},
                   {"Privat %", cboBelegeAusPrivat},
                   {"Wert betrieblich", txtBelegeAusWertbetr},
                   {"Nr.", txtBelegeAusNr},
                   {"Kategorie", cboBelegeAusKat},
                   {"Belegtext", txtBelegeAusText}},
                  cmdBelegeAusAdd);

    // Both price boxes get the same price handling from BelegEingabe.
    for (QLineEdit* preis : {txtBelEinPreis, txtBelAusPreis})
        eingabe_->Preis(preis);
    connect(cmdBelegeEinAdd, &QPushButton::clicked, this, &BelegPane::cmdBelegeEinAdd_Click);
    connect(cmdBelegeAusAdd, &QPushButton::clicked, this, &BelegPane::cmdBelegeAusAdd_Click);
    // The net flag is read anew on each change, so the value follows the business of the mask
    // shown at that moment.
    const auto neu = [this] { CalcWertBetr(NettoVerst()); };
    connect(txtBelAusPreis, &QLineEdit::textChanged, this, neu);
    connect(cboBelegeAusUst, &QComboBox::currentTextChanged, this, neu);
    connect(cboBelegeAusPrivat, &QComboBox::currentTextChanged, this, neu);

    GridEinrichten(bereich->tgEinBelege, clientfile::BelegTabelle(Journal::Ein));
    GridEinrichten(bereich->tgAusBelege, clientfile::BelegTabelle(Journal::Aus));
    // Clicks land on the viewport, not the table view, so the filter sits on each viewport.
    for (QTableView* g : {bereich->tgEinBelege, bereich->tgAusBelege})
        g->viewport()->installEventFilter(this);
    clientfile::SetBelegAnsicht(this);
}

// Unregisters the pane, so clientfile no longer calls into it once it is gone.
BelegPane::~BelegPane()
{
    clientfile::SetBelegAnsicht(nullptr);
}

QStringList BelegPane::EinKategorien()
{
    return {"Erlöse", "Betriebseinnahmen gem § 109a", "Anlagenerlöse", "Übrige Erträge"};
}

QStringList BelegPane::AusKategorien()
{
    return {"Waren, Rohstoffe, Hilfsstoffe",
            "Fremdpersonal, Fremdleistungen",
            "Personalaufwand",
            "Abschreibungen",
            "Instandhaltungen",
            "Reisespesen, KM-Geld, Diäten",
            "KfZ-Kosten",
            "Miet- und Pachtaufwand, Leasing",
            "Provisionen an Dritte, Lizenzgebühren",
            "Werbeaufwand, Spenden, Trinkgelder",
            "Buchwert abgegangener Aufwendungen",
            "Zinsen",
            "Eigene Pflichtversicherungsbeiträge",
            "Körperliche Wirtschaftsgüter - FB f. investierte Gewinne",
            "Wertpapiere - FB f. investierte Gewinne",
            "Übrige und pauschale Betriebsausgaben"};
}

QTableView* BelegPane::Grid(Journal j) const
{
    return j == Journal::Ein ? bereich_->tgEinBelege : bereich_->tgAusBelege;
}

// True only when the business named by the mask key's suffix has its net check set to "1"; a mask
// key without '|' is never net.
bool BelegPane::NettoVerst()
{
    const QString suffix = Suffix();
    if (suffix.isEmpty())
        return false;
    return vb::TextOf(modDaten::AktuelleEingabefelder().BetriebNettoCheck.item(vb::Variant(suffix))) ==
           QLatin1String("1");
}

// The owner of the receipt is derived from the current mask's name; the entry row itself is not
// cleared here.
void BelegPane::cmdBelegeEinAdd_Click()
{
    QString ust = cboBelegeEinUst->currentText();
    modMaske::BelegEinSpeichern(txtBelEinDatum->text(), txtBelEinPreis->text(), ust, txtBelegeEinNr->text(),
                                cboBelegeEinKat->currentText(), txtBelegeEinText->text(),
                                clientfile::BelegBesitzer(modDaten::AktMaske.Name), -1);
}

void BelegPane::cmdBelegeAusAdd_Click()
{
    QString ust = cboBelegeAusUst->currentText();
    QString privat = cboBelegeAusPrivat->currentText();
    modMaske::BelegAusSpeichern(txtBelAusDatum->text(), txtBelAusPreis->text(), ust, privat, txtBelegeAusNr->text(),
                                txtBelegeAusWertbetr->text(), cboBelegeAusKat->currentText(), txtBelegeAusText->text(),
                                clientfile::BelegBesitzer(modDaten::AktMaske.Name), -1);
}

// Refills the entry row with the proposal for the next income receipt; the category is set by its
// index in EinKategorien.
void BelegPane::BelegEinVorbelegen()
{
    const clientfile::BelegVorbelegung v = clientfile::BelegEinVorbelegung();
    txtBelegeEinNr->setText(v.nr);
    txtBelegeEinText->setText(v.text);
    txtBelEinDatum->setText(v.datum);
    cboBelegeEinKat->setCurrentIndex(v.kategorie);
    txtBelEinPreis->setText(v.preis);
    cboBelegeEinUst->setCurrentText(v.ust);
}

void BelegPane::BelegAusVorbelegen()
{
    const clientfile::BelegVorbelegung v = clientfile::BelegAusVorbelegung();
    txtBelegeAusNr->setText(v.nr);
    txtBelegeAusText->setText(v.text);
    txtBelAusDatum->setText(v.datum);
    cboBelegeAusKat->setCurrentIndex(v.kategorie);
    txtBelAusPreis->setText(v.preis);
    cboBelegeAusUst->setCurrentText(v.ust);
    cboBelegeAusPrivat->setCurrentText(v.privat);
    // The empty price leaves no business value, whatever signal ran before.
    CalcWertBetr(NettoVerst());
}

// The shown value is whatever modMaske::WertBetrieblich makes of the three current texts and the
// net flag.
void BelegPane::CalcWertBetr(bool v_blnUstNettoVerst)
{
    txtBelegeAusWertbetr->setText(modMaske::WertBetrieblich(txtBelAusPreis->text(), cboBelegeAusUst->currentText(),
                                                            cboBelegeAusPrivat->currentText(), v_blnUstNettoVerst));
}

// Selects the last row of the journal's grid, an empty grid gives row -1 and selects nothing, then
// resets that journal's entry row and puts the cursor in its date box for the next receipt.
void BelegPane::NeuerBelegGespeichert(Journal j)
{
    QTableView* grid = Grid(j);
    grid->selectRow(grid->model()->rowCount() - 1);
    grid->scrollToBottom();
    if (j == Journal::Ein) {
        BelegEinVorbelegen();
        txtBelEinDatum->setFocus();
    } else {
        BelegAusVorbelegen();
        txtBelAusDatum->setFocus();
    }
}

// The bookmark is 1-based and the grid's rows 0-based: bookmark 3 selects row 2.
void BelegPane::BelegZeileWaehlen(Journal j, int zeile)
{
    QTableView* grid = Grid(j);
    grid->clearSelection();
    grid->selectRow(zeile - 1);
}

// A bookmark of 0 opens nothing; otherwise the row is highlighted and a modal edit dialog opens at
// the frame's top-left corner on screen.
void BelegPane::tgEinBelege_Click(const QPoint& pos)
{
    const QModelIndex index = bereich_->tgEinBelege->indexAt(pos);
    // The bookmark is the receipt's row of the shown table, wherever the grid is scrolled.
    const int zeile = clientfile::BelegModell::Lesezeichen(index);
    if (zeile == 0)
        return;
    BelegZeileWaehlen(Journal::Ein, zeile);
    frmBelegeEinEdit dialog(EinKategorien(), bereich_->fraBelegeEin->mapToGlobal(QPoint(0, 0)),
                            bereich_->tgEinBelege, bereich_->window());
    dialog.Execute(zeile);
}

// As the income grid, but the expense dialog also gets the net flag, which the business value of
// an edited receipt depends on.
void BelegPane::tgAusBelege_Click(const QPoint& pos)
{
    const int zeile = clientfile::BelegModell::Lesezeichen(bereich_->tgAusBelege->indexAt(pos));
    if (zeile == 0)
        return;
    BelegZeileWaehlen(Journal::Aus, zeile);
    frmBelegeAusEdit dialog(AusKategorien(), bereich_->fraBelegeAus->mapToGlobal(QPoint(0, 0)),
                            bereich_->tgAusBelege, bereich_->window());
    dialog.Execute(zeile, NettoVerst());
}

// Reacts only to the release of the left button and always returns false, so the grid still
// handles the click itself, selection included.
bool BelegPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* maus = static_cast<QMouseEvent*>(event);
    if (maus->button() != Qt::LeftButton)
        return false;
    if (watched == bereich_->tgEinBelege->viewport())
        tgEinBelege_Click(maus->position().toPoint());
    else if (watched == bereich_->tgAusBelege->viewport())
        tgAusBelege_Click(maus->position().toPoint());
    return false;
}

// Does nothing when the mask area holds no receipt pane.
void frmApplication::CalcWertBetr(bool v_blnUstNettoVerst)
{
    if (BelegPane* p = Bereich()->findChild<BelegPane*>())
        p->CalcWertBetr(v_blnUstNettoVerst);
}
