/*
 * A fixed-size dialog that shows an assistent::AssistentModell. Building creates a toolbar of
 * three model buttons, a status box, a help browser, an intro frame, one frame per page, and the
 * autostart box. Each page's controls come from modell_.Elemente() and are kept by name in
 * widgets_. Data flows one way: most user actions go through Handlung, which runs the model step
 * guarded under a procedure name and then calls Abgleichen to copy the whole model state back to
 * the widgets. Laden opens the model and fills in the texts it composes. The close paths all pass
 * through fertig_, so Form_Unload runs once.
 */
#include "frmAssistent.h"

#include "modDaten.h"
#include "modMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using assistent::Art;

namespace {

// Twips to pixels: the layout was drawn at 15 twips per pixel.
constexpr int Px(int twips)
{
    // Integer division truncates. For example, the dialog's 11910 by 6975 twips becomes 794 by 465
    // pixels.
    return twips / 15;
}

// A check box's caption that wraps: a click on it is a click on the box.
class KlickText : public QLabel {
public:
    // box_ is not owned. The caption and its box sit in the same wrapper widget, so they live and
    // die together.
    KlickText(const QString& text, QCheckBox* box) : QLabel(text), box_(box)
    {
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // click() toggles the box and emits clicked, so a click on the caption runs the same model
        // handler as a click on the box. A disabled box ignores it.
        if (e->button() == Qt::LeftButton && box_->isEnabled())
            box_->click();
    }

private:
    QCheckBox* box_;
};

// A font set on a widget carries down to its children. So a bold frame makes its contents bold
// unless they are set back, as the intro text and each page's content are.
void Fett(QWidget* w, bool fett)
{
    QFont f = w->font();
    f.setBold(fett);
    w->setFont(f);
}

// A picture of the program's own; a missing one leaves its place empty.
QLabel* Bild(const QString& pfad, const QSize& groesse, QWidget* parent)
{
    auto* bild = new QLabel(parent);
    bild->setFixedSize(groesse);
    // A path with no image gives an empty pixmap. The label keeps its fixed size, so the layout
    // does not shift.
    bild->setPixmap(QIcon(pfad).pixmap(groesse));
    return bild;
}

// The depth of a follow-up below its main question, for the indent.
int Tiefe(const assistent::AssistentModell& m, const assistent::Steuerelement& s)
{
    int tiefe = 0;
    // Follows the folgeVon chain through the model. The cap of 5 ends the walk even if the chain
    // loops. For example, a follow-up of a follow-up of a main question has depth 2 and is
    // indented 40 px.
    for (QString v = s.folgeVon; !v.isEmpty() && tiefe < 5; v = m.S(v).folgeVon)
        ++tiefe;
    return tiefe;
}

// The width of a text box by what it takes: a short number, an amount, a name.
int Breite(const assistent::Steuerelement& s)
{
    // Left-aligned boxes are 200 px wide. Right-aligned ones are 48 px for a limit of 1 to 3
    // characters and 96 px otherwise, including no limit (0).
    if (!s.rechts)
        return 200;
    return s.maxLaenge > 0 && s.maxLaenge <= 3 ? 48 : 96;
}

}  // namespace

frmAssistent::frmAssistent(assistent::AssistentZiel* ziel, const QString& titel, QWidget* parent)
    : QDialog(parent), modell_(ziel), titel_(titel)
{
    setObjectName(QStringLiteral("frmAssistent"));
    setWindowTitle(titel + QStringLiteral(" - Assistent"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 794 by 465 pixels, fixed.
    setFixedSize(Px(11910), Px(6975));
    // The pages were laid out for a small dialog font.
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);

    panSymbol_ = new QToolBar(this);
    panSymbol_->setObjectName(QStringLiteral("panSymbol"));
    panSymbol_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    panSymbol_->setIconSize(QSize(24, 24));
    // Spans the width, 52 px high.
    panSymbol_->setGeometry(0, 0, width(), Px(780));
    // Index i here pairs with model button i + 1, since the model counts its buttons from 1. The
    // keys become the actions' object names, which Knopf searches.
    const struct {
        const char* key;
        const char* bild;
    } knoepfe[] = {{"zurueck", ":/assistent/bilder/zurueck.svg"}, {"vor", ":/assistent/bilder/weiter.svg"},
                   {"schliessen", ":/assistent/bilder/abschliessen.svg"}};
    for (int i = 0; i < 3; ++i) {
        const assistent::Knopf& k = modell_.Knopf_(i + 1);
        QAction* a = panSymbol_->addAction(QIcon(QString::fromLatin1(knoepfe[i].bild)), k.text);
        a->setObjectName(QString::fromLatin1(knoepfe[i].key));
        const QString key = a->objectName();
        // The key is captured by value, so each action reports its own name.
        connect(a, &QAction::triggered, this, [this, key] { KnopfGeklickt(key); });
        knoepfe_.append(a);
    }

    txtStatus_ = new QLineEdit(this);
    txtStatus_->setObjectName(QStringLiteral("txtStatus"));
    txtStatus_->setReadOnly(true);
    txtStatus_->setFocusPolicy(Qt::NoFocus);
    txtStatus_->setAlignment(Qt::AlignCenter);
    txtStatus_->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    // Sits 128 px in from the right edge; its height is 33 - 6 = 27 px.
    txtStatus_->setGeometry(width() - 128, Px(360), 120, Px(495) - 6);

    rtfToolTip_ = new QTextBrowser(this);
    rtfToolTip_->setObjectName(QStringLiteral("rtfToolTip"));
    // The help box ends at 8 + 201 = 209 px, left of every page except the final one.
    rtfToolTip_->setGeometry(Px(120), Px(960), Px(3015), Px(5775));
    // Lines break between words (a long compound carries soft hyphens in the help text), never
    // inside a word as the box's default does where a word is wider than a line.
    rtfToolTip_->setWordWrapMode(QTextOption::WordWrap);

    fraVorschalt_ = new QGroupBox(this);
    fraVorschalt_->setObjectName(QStringLiteral("fraVorschalt"));
    Fett(fraVorschalt_, true);
    fraVorschalt_->setTitle(QStringLiteral("Herzlich Willkommen zum Eingabeassistenten im ") + titel + QStringLiteral("!"));
    // Covers the same area as the final page's frame, in front of the help box.
    fraVorschalt_->setGeometry(Px(120), Px(840), Px(11055), Px(5415));
    {
        auto* zeile = new QHBoxLayout(fraVorschalt_);
        auto* bild = Bild(QStringLiteral(":/assistent/bilder/vorschalt.svg"), QSize(220, 300), fraVorschalt_);
        zeile->addWidget(bild, 0, Qt::AlignTop);
        lblVorschalt_ = new QLabel(fraVorschalt_);
        lblVorschalt_->setObjectName(QStringLiteral("lblVorschalt"));
        lblVorschalt_->setWordWrap(true);
        lblVorschalt_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // Set back to normal weight, because the frame's bold font would otherwise carry down to
        // it.
        Fett(lblVorschalt_, false);
        zeile->addWidget(lblVorschalt_, 1);
    }
    fraVorschalt_->hide();

    for (int i = 0; i < assistent::kSeiten; ++i) {
        auto* rahmen = new QGroupBox(assistent::SeitenTitel(i), this);
        rahmen->setObjectName(QStringLiteral("fraMaske(%1)").arg(i));
        Fett(rahmen, true);
        // The final page runs the full width of 737 px. Page 0 starts at 232 px and is 521 px
        // wide. The others start at 224 px and are 529 px wide. Pages 1 to 3 are 353 px high, the
        // rest 361 px.
        if (i == assistent::kSchlussSeite)
            rahmen->setGeometry(Px(120), Px(840), Px(11055), Px(5415));
        else
            rahmen->setGeometry(Px(i == 0 ? 3480 : 3360), Px(840), Px(7935) - (i == 0 ? Px(120) : 0), Px(i >= 1 && i <= 3 ? 5295 : 5415));
        BaueSeite(i, rahmen);
        rahmen->hide();
        // fraMaske_ indexes equal page numbers, which Abgleichen relies on when it picks the frame
        // for modell_.Seite().
        fraMaske_.append(rahmen);
    }

    chkAutostart_ = new QCheckBox(QStringLiteral("Assistent beim Start weiterhin öffnen"), this);
    chkAutostart_->setObjectName(QStringLiteral("chkAutostart"));
    // Sized first, so its width is known when it is aligned to the right edge.
    chkAutostart_->adjustSize();
    chkAutostart_->move(width() - chkAutostart_->width() - 8, Px(6480));
    // Goes straight to the model without Handlung, so no Abgleichen follows. The setChecked in
    // Laden, when it changes the state, writes the model's own value back.
    connect(chkAutostart_, &QCheckBox::toggled, this, [this](bool an) { modell_.SetzeAutostart(an); });

    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // F6 and F7 reach the model as Form_KeyDown with their key, through Handlung like a click.
    connect(f6, &QShortcut::activated, this, [this] { Handlung(QStringLiteral("Form_KeyDown"), [this] { modell_.Form_KeyDown(Qt::Key_F6); }); });
    auto* f7 = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(f7, &QShortcut::activated, this, [this] { Handlung(QStringLiteral("Form_KeyDown"), [this] { modell_.Form_KeyDown(Qt::Key_F7); }); });
}

void frmAssistent::BaueSeite(int seite, QGroupBox* rahmen)
{
    auto* aussen = new QVBoxLayout(rahmen);
    aussen->setContentsMargins(4, 4, 4, 4);
    // The final page has a picture and four texts in a column. The first text has no title.
    // lblNachschalt_ keeps their order, and Laden fills entry i with NachschaltText(i + 1).
    if (seite == assistent::kSchlussSeite) {
        auto* zeile = new QHBoxLayout;
        aussen->addLayout(zeile);
        auto* bild = Bild(QStringLiteral(":/assistent/bilder/nachschalt.svg"), QSize(200, 260), rahmen);
        bild->setObjectName(QStringLiteral("picNachschalt"));
        zeile->addWidget(bild, 0, Qt::AlignTop);
        auto* spalte = new QVBoxLayout;
        zeile->addLayout(spalte, 1);
        const char* const titel[4] = {nullptr, "Formular anzeigen", "Gutschrift anzeigen", "Speichern"};
        for (int i = 0; i < 4; ++i) {
            if (titel[i] != nullptr) {
                auto* t = new QLabel(QString::fromUtf8(titel[i]), rahmen);
                t->setObjectName(QStringLiteral("lblNachschalt%1Titel").arg(i + 1));
                Fett(t, true);
                spalte->addWidget(t);
            }
            auto* l = new QLabel(rahmen);
            l->setObjectName(QStringLiteral("lblNachschalt%1").arg(i + 1));
            l->setWordWrap(true);
            Fett(l, false);
            spalte->addWidget(l);
            lblNachschalt_.append(l);
        }
        spalte->addStretch(1);
        return;
    }
    // Without a horizontal scroll bar and with a resizable content widget, the content takes the
    // area's width, so long captions wrap instead of widening the page.
    auto* flaeche = new QScrollArea(rahmen);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhalt = new QWidget;
    // Normal weight, against the frame's bold.
    Fett(inhalt, false);
    auto* spalte = new QVBoxLayout(inhalt);
    // Rows close enough that the fullest page (employment with the commuting questions) shows
    // whole without scrolling.
    spalte->setSpacing(2);
    spalte->setContentsMargins(4, 2, 4, 2);
    QHBoxLayout* zeile = nullptr;
    // A row whose texts wrap takes the whole width; a row of short parts stands at the left.
    bool zeileDehnbar = false;
    // Closes a row. A trailing stretch pushes short parts to the left, but a row with a stretching
    // part already fills the width.
    const auto abschliessen = [&] {
        if (zeile != nullptr && !zeileDehnbar)
            zeile->addStretch(1);
    };
    std::vector<const assistent::Steuerelement*> elemente;
    for (const assistent::Steuerelement& s : modell_.Elemente())
        if (s.seite == seite)
            elemente.push_back(&s);
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const assistent::Steuerelement& s = *elemente[i];
        // A label alone in its row is a question: its text (often composed only when the page
        // shows) may use the whole width.
        const bool alleinInZeile = !s.gleicheZeile && (i + 1 == elemente.size() || !elemente[i + 1]->gleicheZeile);
        QWidget* w = BaueSteuerelement(s);
        w->setParent(inhalt);
        // A new row also starts when the first control of a page is marked for the same row, since
        // no row exists yet.
        if (!s.gleicheZeile || zeile == nullptr) {
            abschliessen();
            zeile = new QHBoxLayout;
            zeile->setSpacing(8);
            // 20 px of indent per level of Tiefe.
            zeile->addSpacing(20 * Tiefe(modell_, s));
            spalte->addLayout(zeile);
            zeileDehnbar = false;
        }
        // Labels longer than 12 characters or alone in their row, and check boxes, take the spare
        // width. A 7-character label beside a text box keeps its size, and its row gets a trailing
        // stretch.
        const bool dehnbar = (s.art == Art::Label && (s.beschriftung.size() > 12 || alleinInZeile)) || s.art == Art::Check;
        zeileDehnbar = zeileDehnbar || dehnbar;
        zeile->addWidget(w, dehnbar ? 1 : 0);
    }
    abschliessen();
    spalte->addStretch(1);
    flaeche->setWidget(inhalt);
    aussen->addWidget(flaeche);
}

// Makes one widget for the control's Art and connects its user signal to the model. It records the
// widget in widgets_ under the control's name so that Abgleichen can find it.
QWidget* frmAssistent::BaueSteuerelement(const assistent::Steuerelement& s)
{
    const QString name = s.name;
    QWidget* w = nullptr;
    switch (s.art) {
    case Art::Label: {
        auto* l = new QLabel(s.beschriftung);
        // The question texts are composed after the widgets are made: every caption may wrap.
        l->setWordWrap(true);
        w = l;
        break;
    }
    case Art::Text: {
        auto* t = new QLineEdit;
        if (s.maxLaenge > 0)
            t->setMaxLength(s.maxLaenge);
        t->setAlignment(s.rechts ? Qt::AlignRight : Qt::AlignLeft);
        t->setFixedWidth(Breite(s));
        // textEdited fires only on typing, never on setText. So Abgleichen writing the model's
        // text back does not feed the model again.
        connect(t, &QLineEdit::textEdited, this, [this, name](const QString& text) { modell_.SetzeText(name, text); });
        w = t;
        break;
    }
    case Art::Check: {
        // The box and its wrapping caption stand as one widget; the box keeps the control's name.
        auto* huelle = new QWidget;
        auto* zeile = new QHBoxLayout(huelle);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->setSpacing(4);
        auto* box = new QCheckBox(huelle);
        box->setObjectName(name);
        auto* text = new KlickText(s.beschriftung, box);
        text->setObjectName(name + QStringLiteral("_Text"));
        zeile->addWidget(box, 0, Qt::AlignTop);
        zeile->addWidget(text, 1);
        Fett(text, s.fett);
        // clicked, not toggled, so Abgleichen's setChecked does not run the model's click handler.
        connect(box, &QCheckBox::clicked, this, [this, name] { Handlung(name + QStringLiteral("_Click"), [this, name] { modell_.Klick(name); }); });
        checkTexte_.insert(name, text);
        // widgets_ holds the box itself. Abgleichen reaches the wrapper through its parentWidget,
        // and the caption through checkTexte_.
        widgets_.insert(name, box);
        huelle->setObjectName(name + QStringLiteral("_Zeile"));
        // Returns early, so the common naming below does not take the control's name from the box
        // and give it to the wrapper.
        return huelle;
    }
    case Art::Option: {
        auto* o = new QRadioButton(s.beschriftung);
        // The model keeps the groups: a click on the selected option must not clear it.
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this, [this, name] { Handlung(name + QStringLiteral("_Click"), [this, name] { modell_.Klick(name); }); });
        w = o;
        break;
    }
    case Art::Liste:
    case Art::EingabeListe: {
        auto* c = new QComboBox;
        c->setEditable(s.art == Art::EingabeListe);
        c->setMinimumWidth(s.art == Art::EingabeListe ? 330 : 260);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // activated fires only on the user's choice, not on setCurrentIndex from Abgleichen.
        connect(c, &QComboBox::activated, this, [this, name](int i) {
            Handlung(name + QStringLiteral("_Click"), [this, name, i] { modell_.SetzeListenPosition(name, i, true); });
        });
        if (c->isEditable())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString& text) { modell_.SetzeListenText(name, text); });
        w = c;
        break;
    }
    }
    Fett(w, s.fett);
    w->setObjectName(name);
    widgets_.insert(name, w);
    return w;
}

// Named controls first. Other children, such as a check box's "_Text" caption or "_Zeile" wrapper,
// are found by object name. Returns nullptr when neither finds one.
QWidget* frmAssistent::Steuerelement(const QString& name) const
{
    if (QWidget* w = widgets_.value(name))
        return w;
    return findChild<QWidget*>(name);
}

// Searches the three actions by object name ("zurueck", "vor", "schliessen"). Any other key gives
// nullptr.
QAction* frmAssistent::Knopf(const QString& key) const
{
    for (QAction* a : knoepfe_)
        if (a->objectName() == key)
            return a;
    return nullptr;
}

void frmAssistent::Laden()
{
    // The model composes the intro, final and question texts when it opens, so they are copied
    // into the widgets only after this.
    Handlung(QStringLiteral("Form_Load"), [this] { modell_.Oeffnen(); });
    chkAutostart_->setChecked(modell_.Autostart());
    lblVorschalt_->setText(modell_.VorschaltText());
    for (int i = 0; i < lblNachschalt_.size(); ++i)
        lblNachschalt_[i]->setText(modell_.NachschaltText(i + 1));
    for (const assistent::Steuerelement& s : modell_.Elemente()) {
        // Text boxes and lists keep what BaueSteuerelement gave them; only captions are refreshed.
        if (s.art == Art::Check)
            checkTexte_.value(s.name)->setText(s.beschriftung);
        else if (auto* l = qobject_cast<QLabel*>(widgets_.value(s.name)))
            l->setText(s.beschriftung);
        else if (auto* o = qobject_cast<QRadioButton*>(widgets_.value(s.name)))
            o->setText(s.beschriftung);
    }
    // A second pass, since Handlung already ran Abgleichen before the captions and the autostart
    // box were set.
    Abgleichen();
}

void frmAssistent::Abgleichen()
{
    // Copies every control's visibility, enabled state and value from the model. Setters are
    // guarded by comparisons, so unchanged values do not move a cursor or rebuild a list.
    for (const assistent::Steuerelement& s : modell_.Elemente()) {
        QWidget* w = widgets_.value(s.name);
        if (s.art == Art::Check) {
            // widgets_ holds the QCheckBox for every Check, as BaueSteuerelement stores it.
            auto* box = static_cast<QCheckBox*>(w);
            // Hides the wrapper, so the caption goes with the box.
            box->parentWidget()->setVisible(s.sichtbar);
            box->setEnabled(s.aktiviert);
            checkTexte_.value(s.name)->setEnabled(s.aktiviert);
            box->setChecked(s.wert != 0);
            continue;
        }
        w->setVisible(s.sichtbar);
        w->setEnabled(s.aktiviert);
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // The limit is for typing: a value loaded from the client shows whole, never cut to
            // the limit ("33,33" of a share, "180,00" of a church contribution in a box of three).
            if (s.maxLaenge > 0) {
                // The limit grows to fit a loaded value. For example, with a limit of 3 and the
                // text "33,33", grenze is 5.
                const int grenze = std::max(s.maxLaenge, static_cast<int>(s.text.size()));
                if (t->maxLength() != grenze)
                    t->setMaxLength(grenze);
                const QMargins m = t->textMargins();
                // The width never falls below Breite. It grows to the text's pixel width plus the
                // margins and 12.
                const int breite = std::max(Breite(s), t->fontMetrics().horizontalAdvance(s.text) + m.left() + m.right() + 12);
                // setFixedWidth sets the minimum too, so the minimum shows the width last set.
                if (t->minimumWidth() != breite)
                    t->setFixedWidth(breite);
            }
            // setText would move the cursor to the end while the user types, so it runs only on a
            // change.
            if (t->text() != s.text)
                t->setText(s.text);
        } else if (auto* o = qobject_cast<QRadioButton*>(w)) {
            o->setChecked(s.wert != 0);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStringList jetzt;
            for (int i = 0; i < c->count(); ++i)
                jetzt << c->itemText(i);
            // The items are rebuilt only when their texts differ. A missing daten entry gives an
            // empty QVariant.
            if (jetzt != s.eintraege) {
                c->clear();
                for (int i = 0; i < s.eintraege.size(); ++i)
                    c->addItem(s.eintraege.at(i), s.daten.value(i));
            }
            // A position of -1 leaves no item selected.
            c->setCurrentIndex(s.position);
            // Set after the index, since choosing an item replaces an editable list's text.
            if (c->isEditable() && c->currentText() != s.text)
                c->setEditText(s.text);
        }
    }
    const int seite = modell_.Seite();
    for (int i = 0; i < fraMaske_.size(); ++i)
        fraMaske_[i]->setVisible(i == seite);
    fraVorschalt_->setVisible(modell_.VorschaltSichtbar());
    rtfToolTip_->setVisible(modell_.HilfeSichtbar());
    ZeigeHilfeText(modell_.HilfeNummer());
    txtStatus_->setText(modell_.Status());
    // Action i shows model button i + 1.
    for (int i = 0; i < knoepfe_.size(); ++i) {
        const assistent::Knopf& k = modell_.Knopf_(i + 1);
        knoepfe_[i]->setEnabled(k.aktiviert);
        knoepfe_[i]->setText(k.text);
        knoepfe_[i]->setToolTip(k.tip);
    }
    if (!modell_.Fokus().isEmpty())
        if (QWidget* w = widgets_.value(modell_.Fokus()); w != nullptr && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
    modell_.FokusErledigt();
}

void frmAssistent::ZeigeHilfeText(int nummer)
{
    // Loads a help page only when its number changes, so Abgleichen after every action does not
    // reread the file.
    if (nummer == hilfeGeladen_)
        return;
    // Stored before the read, so a missing page is logged once and not retried until the number
    // changes.
    hilfeGeladen_ = nummer;
    // Number 12, for example, reads html/assistent/a12.html in the program folder.
    const QString pfad = modMain::ProgramFolder() + QStringLiteral("/html/assistent/a%1.html").arg(nummer);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        // A missing page leaves the box empty; the wizard goes on.
        rtfToolTip_->clear();
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmAssistent.ZeigeHilfeText: ") + pfad + QStringLiteral(" fehlt"));
        return;
    }
    rtfToolTip_->setHtml(QString::fromUtf8(datei.readAll()));
}

void frmAssistent::Handlung(const QString& prozedur, const std::function<void()>& fn)
{
    // Abgleichen follows whatever the model step did.
    modell_.Geschuetzt(prozedur, fn);
    Abgleichen();
}

void frmAssistent::KnopfGeklickt(const QString& key)
{
    bool schliessen = false;
    // schliessen is captured by reference and set inside the guarded step. The window closes only
    // after the widgets have been brought up to date.
    Handlung(QStringLiteral("panSymbol_ButtonClick"), [this, &key, &schliessen] { schliessen = modell_.panSymbol_ButtonClick(key); });
    if (schliessen)
        Beenden();
}

void frmAssistent::Beenden()
{
    // Set before accept, so a later close or reject goes through without asking the model again.
    fertig_ = true;
    modell_.Form_Unload();
    accept();
}

void frmAssistent::closeEvent(QCloseEvent* event)
{
    // After Beenden or an earlier accepted close, the window closes without another question or
    // unload.
    if (fertig_) {
        event->accept();
        return;
    }
    bool schliessen = false;
    // The model decides whether the window may close. A refusal keeps it open.
    Handlung(QStringLiteral("Form_QueryUnload"), [this, &schliessen] { schliessen = modell_.Form_QueryUnload(); });
    if (!schliessen) {
        event->ignore();
        return;
    }
    fertig_ = true;
    modell_.Form_Unload();
    event->accept();
    // Ends exec with the Rejected result. With fertig_ already set, a further reject does not ask
    // again.
    QDialog::reject();
}

// Escape calls reject, which is sent through close() so the model's close question runs. Once
// fertig_ is set, the dialog's own reject ends it.
void frmAssistent::reject()
{
    // Escape closes as the close box does: with the question.
    if (!fertig_)
        close();
    else
        QDialog::reject();
}
