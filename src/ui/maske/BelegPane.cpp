/*
 * Builds the entry rows of the receipt pane in the mask area's income and expense frames, wires
 * their buttons and the recalculation of the business value, and watches the two journal grids for
 * clicks that open the edit dialogs. The pane registers itself as the receipt view with clientfile
 * while it exists, and the store reaches NeuerBelegGespeichert and BelegZeileWaehlen through that
 * registration. Saving goes through modMaske with an owner derived from the current mask name.
 * NeuerBelegGespeichert selects the last grid row, presets the entry row and puts the focus back
 * on its date.
 */
#include "BelegPane.h"

#include "BelegEingabe.h"
#include "BelegModell.h"
#include "Conversion.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskPic.h"
#include "clsEingabefelder.h"
#include "frmBelegeEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using clientfile::Journal;

namespace {

// Every box gets an object name, because BelegFelderAnordnen chooses widths from names containing
// Datum, Preis or Wertbetr.
QLineEdit* Feld(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// An editable list accepts typed text without adding it as an entry, so the given choices stay as
// they are; a non-editable list offers only its entries.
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

// The entry row of a frame, to fit the mask area's width above the journal: the short boxes
// under their captions, then the category and the receipt text behind theirs with the button at
// the end. The income frame has them in one line; the expense frame, with room for three lines,
// gives its long categories a line of their own.
void Eintragszeile(QGroupBox* rahmen, const BelegFelder& kurz, QComboBox* kategorie, QLineEdit* text,
                   QPushButton* knopf, bool kategorieEigeneZeile)
{
    // The boxes at the heights of the masks' fields, so that the lines keep them in the frame.
    QList<QWidget*> boxen{kategorie, text};
    // The short boxes join the category and the text, so that all of them get the same fixed
    // heights.
    for (const auto& [caption, feld] : kurz)
        boxen.append(feld);
    for (QWidget* box : boxen)
        box->setFixedHeight(maskui::Px(qobject_cast<QComboBox*>(box) != nullptr ? 315 : 285));
    knopf->setFixedHeight(maskui::Px(330));
    auto* aussen = new QVBoxLayout(rahmen);
    aussen->setContentsMargins(maskui::Px(90), maskui::Px(60), maskui::Px(90), maskui::Px(60));
    aussen->setSpacing(maskui::Px(60));
    auto* oben = new QGridLayout;
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setVerticalSpacing(0);
    // The short boxes are laid out on the frame itself; the column count returned is not needed
    // here.
    BelegFelderAnordnen(oben, rahmen, kurz);
    aussen->addLayout(oben);

    // Columns: caption, box, caption, box, button.
    auto* unten = new QGridLayout;
    unten->setContentsMargins(0, 0, 0, 0);
    unten->setVerticalSpacing(maskui::Px(60));
    // Puts a caption, with its box as buddy, in column spalte and the box to its right across
    // breite columns; the box is reparented to the frame.
    const auto beschriftet = [&](const char* caption, QWidget* feld, int zeile, int spalte, int breite) {
        auto* l = new QLabel(QString::fromUtf8(caption), rahmen);
        l->setBuddy(feld);
        feld->setParent(rahmen);
        unten->addWidget(l, zeile, spalte);
        unten->addWidget(feld, zeile, spalte + 1, 1, breite);
    };
    kategorie->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kategorie->setMinimumContentsLength(18);
    // The list opens wide enough to read the long categories in full.
    kategorie->view()->setMinimumWidth(kategorie->view()->sizeHintForColumn(0) + maskui::Px(300));
    knopf->setParent(rahmen);
    // With its own line, the category spans columns 1 to 4 of row 0, and the text spans 1 to 3 of
    // row 1 with the button in column 4. In one line, caption 0, category 1, caption 2, text 3,
    // button 4.
    if (kategorieEigeneZeile) {
        beschriftet("Kategorie", kategorie, 0, 0, 4);
        beschriftet("Belegtext", text, 1, 0, 3);
        unten->addWidget(knopf, 1, 4);
    } else {
        beschriftet("Kategorie", kategorie, 0, 0, 1);
        beschriftet("Belegtext", text, 0, 2, 1);
        unten->addWidget(knopf, 0, 4);
    }
    // Column 3 holds part of the text box in both arrangements, so the spare width goes there.
    unten->setColumnStretch(3, 1);
    aussen->addLayout(unten);
    // The stretch keeps the rows at the top of a frame that is taller than they need.
    aussen->addStretch(1);
}

// Each column as wide as its content, the receipt text taking the rest; one line per receipt.
void GridEinrichten(QTableView* grid, clientfile::BelegModell& modell)
{
    // The reset handler below holds the model by reference, so the model must live at least as
    // long as that connection.
    grid->setModel(&modell);
    // Receipts change only through the entry row and the edit dialogs.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFont(MaskPic::CaptionFont());
    grid->setWordWrap(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(maskui::Px(285));
    QHeaderView* kopf = grid->horizontalHeader();
    kopf->setStretchLastSection(false);
    // Sets the resize modes again after every reset. The Belegtext column is found by its header
    // text, not by its position.
    const auto spalten = [kopf, &modell] {
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        for (int s = 0; s < modell.columnCount(); ++s)
            if (modell.headerData(s, Qt::Horizontal).toString() == QLatin1String("Belegtext"))
                kopf->setSectionResizeMode(s, QHeaderView::Stretch);
    };
    spalten();
    QObject::connect(&modell, &QAbstractItemModel::modelReset, grid, spalten);
}

// Returns the current mask name from its first bar on, bar included: a name "Beleg|3" gives "|3",
// and a name without a bar gives an empty string.
QString Suffix()
{
    const QString& key = modDaten::AktMaske.Name;
    const qsizetype bar = key.indexOf(u'|');
    return bar < 0 ? QString() : key.mid(bar);
}

}  // namespace

BelegPane::BelegPane(MaskBereich* bereich)
    : QObject(bereich)
    , bereich_(bereich)
    , eingabe_(new BelegEingabe(this))
{
    setObjectName(QStringLiteral("BelegPane"));
    // Every widget of a row starts as a child of its frame; Eintragszeile then lays them out
    // there.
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
                   {"Nr.", txtBelegeEinNr}},
                  cboBelegeEinKat, txtBelegeEinText, cmdBelegeEinAdd, false);

    QGroupBox* aus = bereich->fraBelegeAus;
    txtBelAusDatum = Feld(aus, "txtBelAusDatum");
    txtBelAusPreis = Feld(aus, "txtBelAusPreis");
    cboBelegeAusUst = Liste(aus, "cboBelegeAusUst", {"0%", "10%", "20%"}, true);
    cboBelegeAusPrivat =
        Liste(aus, "cboBelegeAusPrivat", {"Keiner", "10%", "15%", "20%", "25%", "50%", "75%", "100%"}, true);
    txtBelegeAusWertbetr = Feld(aus, "txtBelegeAusWertbetr");
    // The business value is never typed; CalcWertBetr fills it.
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
                   {"Nr.", txtBelegeAusNr}},
                  cboBelegeAusKat, txtBelegeAusText, cmdBelegeAusAdd, true);

    // Only the two price boxes get a rule, the formatting of the price on leaving; no box of the
    // pane gets the select-all or Enter rules.
    for (QLineEdit* preis : {txtBelEinPreis, txtBelAusPreis})
        eingabe_->Preis(preis);
    connect(cmdBelegeEinAdd, &QPushButton::clicked, this, &BelegPane::cmdBelegeEinAdd_Click);
    connect(cmdBelegeAusAdd, &QPushButton::clicked, this, &BelegPane::cmdBelegeAusAdd_Click);
    // Any change to the price, the tax rate or the private share recomputes the business value and
    // reads the net setting again each time.
    const auto neu = [this] { CalcWertBetr(NettoVerst()); };
    connect(txtBelAusPreis, &QLineEdit::textChanged, this, neu);
    connect(cboBelegeAusUst, &QComboBox::currentTextChanged, this, neu);
    connect(cboBelegeAusPrivat, &QComboBox::currentTextChanged, this, neu);

    // The filter sits on the viewports, where the grids' mouse events arrive.
    for (QTableView* g : {bereich->tgEinBelege, bereich->tgAusBelege})
        g->viewport()->installEventFilter(this);
    // Built on first use, the rows would come last in the window's tab chain; they keep the place
    // they have among the mask area's widgets, behind its buttons.
    QWidget* vorher = bereich->cmd_Loeschen;
    // Each call puts a widget right after the one before, starting from the area's delete button,
    // so the sixteen widgets follow it: first the income row, then the expense row, read-only
    // value box included.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtBelEinDatum, txtBelEinPreis, cboBelegeEinUst, txtBelegeEinNr, cboBelegeEinKat, txtBelegeEinText,
             cmdBelegeEinAdd, txtBelAusDatum, txtBelAusPreis, cboBelegeAusUst, cboBelegeAusPrivat,
             txtBelegeAusWertbetr, txtBelegeAusNr, cboBelegeAusKat, txtBelegeAusText, cmdBelegeAusAdd}) {
        QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    // The pane registers only after all its widgets exist, so calls from the store find a complete
    // pane.
    clientfile::SetBelegAnsicht(this);
}

BelegPane::~BelegPane()
{
    // The registration is removed here, so the store no longer reaches this pane.
    clientfile::SetBelegAnsicht(nullptr);
}

void BelegPane::JournaleEinrichten(QTableView* ein, QTableView* aus)
{
    // Static: the grids get their models without a pane.
    GridEinrichten(ein, clientfile::BelegTabelle(Journal::Ein));
    GridEinrichten(aus, clientfile::BelegTabelle(Journal::Aus));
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

// Looks up the mask name's bar suffix in BetriebNettoCheck of the current input fields; only the
// text "1" counts as net, and a mask name without a bar is never net.
bool BelegPane::NettoVerst()
{
    const QString suffix = Suffix();
    if (suffix.isEmpty())
        return false;
    return vb::TextOf(modDaten::AktuelleEingabefelder().BetriebNettoCheck.item(vb::Variant(suffix))) ==
           QLatin1String("1");
}

// Hands the entry row's texts, unchanged, to modMaske together with the owner derived from the
// current mask name.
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

void BelegPane::BelegEinVorbelegen()
{
    const clientfile::BelegVorbelegung v = clientfile::BelegEinVorbelegung();
    txtBelegeEinNr->setText(v.nr);
    txtBelegeEinText->setText(v.text);
    txtBelEinDatum->setText(v.datum);
    // The category is set by its index in the list, the other fields by their texts; in the
    // editable rate list a text that is not an entry stays as typed.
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

// Recomputes the value from the row's current texts through modMaske; the caller decides the net
// setting, usually from NettoVerst.
void BelegPane::CalcWertBetr(bool v_blnUstNettoVerst)
{
    txtBelegeAusWertbetr->setText(modMaske::WertBetrieblich(txtBelAusPreis->text(), cboBelegeAusUst->currentText(),
                                                            cboBelegeAusPrivat->currentText(), v_blnUstNettoVerst));
}

void BelegPane::NeuerBelegGespeichert(Journal j)
{
    QTableView* grid = Grid(j);
    // Selects the model's last row and scrolls to it, then moves the focus back to the date for
    // the next receipt.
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

void BelegPane::BelegZeileWaehlen(Journal j, int zeile)
{
    QTableView* grid = Grid(j);
    grid->clearSelection();
    // zeile counts from 1 and view rows from 0: zeile 3 selects view row 2.
    grid->selectRow(zeile - 1);
}

void BelegPane::tgEinBelege_Click(const QPoint& pos)
{
    const QModelIndex index = bereich_->tgEinBelege->indexAt(pos);
    // The bookmark is the receipt's row of the shown table, wherever the grid is scrolled.
    const int zeile = clientfile::BelegModell::Lesezeichen(index);
    // A bookmark of 0 means no receipt row under the point; the click then does nothing.
    if (zeile == 0)
        return;
    BelegZeileWaehlen(Journal::Ein, zeile);
    // The dialog is placed by the frame's top left corner in screen coordinates.
    frmBelegeEinEdit dialog(EinKategorien(), bereich_->fraBelegeEin->mapToGlobal(QPoint(0, 0)),
                            bereich_->tgEinBelege, bereich_->window());
    dialog.Execute(zeile);
}

void BelegPane::tgAusBelege_Click(const QPoint& pos)
{
    const int zeile = clientfile::BelegModell::Lesezeichen(bereich_->tgAusBelege->indexAt(pos));
    if (zeile == 0)
        return;
    BelegZeileWaehlen(Journal::Aus, zeile);
    frmBelegeAusEdit dialog(AusKategorien(), bereich_->fraBelegeAus->mapToGlobal(QPoint(0, 0)),
                            bereich_->tgAusBelege, bereich_->window());
    // The expense dialog also gets the net setting, read at the time of the click.
    dialog.Execute(zeile, NettoVerst());
}

bool BelegPane::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release of the left button counts as a click.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* maus = static_cast<QMouseEvent*>(event);
    if (maus->button() != Qt::LeftButton)
        return false;
    if (watched == bereich_->tgEinBelege->viewport())
        tgEinBelege_Click(maus->position().toPoint());
    else if (watched == bereich_->tgAusBelege->viewport())
        tgAusBelege_Click(maus->position().toPoint());
    // The event always passes on, so the grid's own selection handling still runs.
    return false;
}
