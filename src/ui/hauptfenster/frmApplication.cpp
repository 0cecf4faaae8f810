/*
 * Builds the main window: menus and toolbar from the action tables, the tree over the masks model,
 * the mask area and the status-bar panels. It then registers itself and its displayed-mask object
 * with shared modules, through which other code reaches it. Every mask control passes through
 * ElementEinrichten, which makes this window its event filter and connects its signals to the
 * array handlers by name and index. eventFilter blocks input to locked combo boxes and to other
 * controls while an entry is refused, and it routes Return, focus and hover. Menu and toolbar
 * clicks reach their commands only by item name, through AktionAusfuehren.
 */
#include "frmApplication.h"

#include "Kuerzelvorrang.h"
#include "Symbolleiste.h"
#include "clHelp.h"

#include "AssistentAnbindung.h"

#include "Aktionen.h"
#include "Einstellungen.h"
#include "ProgrammEinstellungen.h"
#include "AngezeigteMaske.h"
#include "CheckDriver.h"
#include "ControlArray.h"
#include "Instanzbefehle.h"
#include "KnotenBaum.h"
#include "MaskBereich.h"
#include "MaskBuilderHilfen.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "MaskTooltip.h"
#include "MaskValidierung.h"
#include "clsError.h"
#include "frmError.h"
#include "frmFormulare.h"
#include "Settings.h"
#include "modMandant.h"
#include "modDaten.h"
#include "modMaskeFenster.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QSet>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

using namespace maskui;

namespace {

// The status bar's panels in their order: key and the text of the design.
const std::pair<const char*, const char*> kPanels[] = {
    {"allgemein", "Veranlagungsjahr:"}, {"S1t", "  Einkommen"}, {"S1", "0,00"}, {"S2t", "       ESt."},
    {"S2", "0,00"},                     {"S3t", "       USt."}, {"S3", "0,00"},
};
}  // namespace

frmApplication::frmApplication(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmApplication"));
    // Adds one to the year passed, so the title carries 2015 while the first status panel reads
    // 2014.
    setWindowTitle(ProgramTitle(2014));
    // 15360 × 11520 twips: the least size at which the mask area and the tree fit.
    setMinimumSize(1024, 768);
    resize(1024, 768);
    MenuesAufbauen();
    new Kuerzelvorrang(*this);

    trvTree_ = new KnotenBaum;
    trvTree_->setObjectName(QStringLiteral("trvTree"));
    trvTree_->setHeaderHidden(true);
    // The tree shows the masks model; nodes come and go with the mask records.
    trvTree_->setModel(&modDaten::MaskenBaum());
    trvTree_->expandAll();

    bereich_ = new MaskBereich;
    connect(this, &frmApplication::importGeklickt, this, &frmApplication::cmdImport_Click);
    // The click becomes importGeklickt with the button's current caption; the connection above
    // routes it to cmdImport_Click, which tells the imports apart by that caption alone.
    connect(bereich_->cmdImport, &QPushButton::clicked, this, [this] { Q_EMIT importGeklickt(bereich_->cmdImport->text()); });
    // The button took the focus from the field: a refused entry keeps the instance as it is.
    connect(bereich_->cmd_Hinzufuegen, &QPushButton::clicked, this, [this] {
        // EingabeAbschliessen returns false when the field being left refuses its entry, and then
        // the add does not run; the delete button below follows the same rule.
        if (EingabeAbschliessen())
            cmd_Hinzufuegen_Click();
    });
    connect(bereich_->cmd_Loeschen, &QPushButton::clicked, this, [this] {
        if (EingabeAbschliessen())
            cmd_Loeschen_Click();
    });

    FlaecheAufbauen(trvTree_, bereich_);

    // Makes one label per row of kPanels, in table order, and keys each by its key so that
    // PanelText and SetPanelText can find it; the design text is only the starting caption.
    for (const auto& [key, text] : kPanels) {
        auto* panel = new QLabel(QString::fromUtf8(text), this);
        panel->setObjectName(QString::fromUtf8(key));
        statusBar()->addWidget(panel);
        panels_.insert(QString::fromUtf8(key), panel);
    }
    panels_.value(QStringLiteral("allgemein"))->setText(QStringLiteral("Veranlagungsjahr: 2014"));
    // The value-added-tax total is not shown in this edition.
    panels_.value(QStringLiteral("S3t"))->hide();
    panels_.value(QStringLiteral("S3"))->hide();

    validierung_ = new MaskValidierung(this);
    maskui::SetFenster(this);
    frmFormulare::SetzeKnotenZeigen([this](const QString& key) { trvTree_NodeClick(key); });
    angezeigt_ = std::make_unique<AngezeigteMaske>(this);
    // Both shared pointers name the one object that angezeigt_ owns; the destructor clears each
    // only while it still points at that object.
    modDaten::AngezeigteMaske = angezeigt_.get();
    modDaten::ATextbox = angezeigt_.get();
    // The mask area passes every element it sets up to ElementEinrichten, which installs the event
    // filter and connects the handlers.
    bereich_->Pic()->SetzeEinrichtung([this](QWidget* e) { ElementEinrichten(e); });
    DateiMenue();
    // The imports add their instances (wage slips, employers) through the window's add command,
    // so the new instance is selected and shown as after the user's click.
    Instanzbefehle::Installieren([this](const QString& key) {
        // Returns "" when the key cannot be selected, or when the add leaves the selection on the
        // same node; otherwise it returns the key of the new instance.
        MaskTree& baum = modDaten::MaskenBaum();
        NavigiereZu(key);
        if (baum.SelectedKey() != key)
            return QString();
        cmd_Hinzufuegen_Click();
        const QString neu = baum.SelectedKey();
        return neu == key ? QString() : neu;
    });
    QLabel* tooltip = modVonPallik::TooltipBox(*this);
    connect(this, &frmApplication::maskTooltipZeigen, tooltip,
            [tooltip](QWidget* element, const QString& text) { modVonPallik::ShowMaskTooltip(element, tooltip, text); });
    connect(this, &frmApplication::maskTooltipVerbergen, tooltip, [] { modVonPallik::HideMaskTooltip(); });
    BaumVerbinden();
}

frmApplication::~frmApplication()
{
    // The wizard's summary has no owner: it goes with the window it leads into.
    delete zusammenfassung_.data();
    modMandant::SetAnsicht(nullptr);
    Instanzbefehle::Installieren({});
    // The mask window and the node callback are released only while this window is still the
    // registered one, so a registration made by a newer window stays in place.
    if (maskui::AktuellesFenster() == this) {
        maskui::SetFenster(nullptr);
        frmFormulare::SetzeKnotenZeigen({});
    }
    if (modDaten::AngezeigteMaske == angezeigt_.get())
        modDaten::AngezeigteMaske = nullptr;
    if (modDaten::ATextbox == angezeigt_.get())
        modDaten::ATextbox = nullptr;
}

frmApplication* frmApplication::Aktuell()
{
    // The registered window may be a MaskFenster of another class, in which case dynamic_cast
    // gives nullptr.
    return dynamic_cast<frmApplication*>(maskui::AktuellesFenster());
}

QString frmApplication::ProgramTitle(int taxYear)
{
    return QStringLiteral("Pellinor %1").arg(taxYear + 1);
}

MaskPic* frmApplication::Pic() const
{
    return bereich_->Pic();
}

QString frmApplication::PanelText(const QString& key) const
{
    // QHash::value gives nullptr for an unknown key, and that case is passed to vb::Raise as error
    // 35601.
    QLabel* panel = panels_.value(key);
    if (panel == nullptr)
        vb::Raise(35601, QStringLiteral("Element nicht gefunden"));
    return panel->text();
}

void frmApplication::SetPanelText(const QString& key, const QString& text)
{
    QLabel* panel = panels_.value(key);
    if (panel == nullptr)
        vb::Raise(35601, QStringLiteral("Element nicht gefunden"));
    panel->setText(text);
}

void frmApplication::ElementEinrichten(QWidget* element)
{
    // The control-array name decides the wiring; elements with any other name get only the event
    // filter.
    const QString name = ArrayName(element);
    element->installEventFilter(this);
    if (name == QLatin1String("ACheckbox")) {
        auto* box = static_cast<QCheckBox*>(element);
        connect(box, &QCheckBox::toggled, this, [this, box] { ACheckbox_Click(ArrayIndex(box)); });
    } else if (name == QLatin1String("ACombo")) {
        auto* combo = static_cast<QComboBox*>(element);
        // activated fires only when the user makes a choice, even of the entry already shown, so
        // code that sets the index runs no click here.
        connect(combo, &QComboBox::activated, this, [this, combo] { ACombo_Click(ArrayIndex(combo)); });
        // The line edit of an editable box is filtered as well; eventFilter maps it back to its
        // box through its parent.
        if (combo->lineEdit() != nullptr)
            combo->lineEdit()->installEventFilter(this);
    } else if (name == QLatin1String("AComboNurWerte")) {
        auto* combo = static_cast<QComboBox*>(element);
        // A change made by code or by the user runs the click; a choice of the entry already shown
        // (no change) runs it too, as a choice of the user.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int i) {
            // The flag lasts for one turn of the event loop. The activated signal that follows a
            // user's change sees the flag set and skips its call, so one change runs the click
            // once. Choosing the entry already shown changes no index, so activated finds the flag
            // false and runs the click.
            combo->setProperty("KlickGelaufen", true);
            QTimer::singleShot(0, combo, [combo] { combo->setProperty("KlickGelaufen", false); });
            QPalette p = combo->palette();
            // An entry that carries its own foreground colour turns the box's text red; any other
            // entry, or no entry at all (index -1), restores the application palette's colours.
            const bool fremd = i >= 0 && combo->itemData(i, Qt::ForegroundRole).isValid();
            p.setColor(QPalette::ButtonText, fremd ? QColor(Qt::red) : QPalette().color(QPalette::ButtonText));
            p.setColor(QPalette::Text, fremd ? QColor(Qt::red) : QPalette().color(QPalette::Text));
            combo->setPalette(p);
            AComboNurWerte_Click(ArrayIndex(combo));
        });
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (combo->property("KlickGelaufen").toBool()) {
                combo->setProperty("KlickGelaufen", false);
                return;
            }
            AComboNurWerte_Click(ArrayIndex(combo));
        });
    }
}

bool frmApplication::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr)
        return QMainWindow::eventFilter(watched, event);
    // The line edit of an editable combo box speaks for its box.
    QWidget* element = ArrayName(w).isEmpty() && w->parentWidget() != nullptr ? w->parentWidget() : w;
    const QString name = ArrayName(element);
    const int index = ArrayIndex(element);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A locked combo box swallows every key except Tab and Shift+Tab, so its value cannot
        // change while the focus can still leave it.
        if (IstGesperrt(element) && name.startsWith(QLatin1String("ACombo")) && key != Qt::Key_Tab &&
            key != Qt::Key_Backtab)
            return true;
        // Return and Enter both pass key code 13 to the text-box handler; in a combo box either
        // key counts as a choice.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (name == QLatin1String("ATextbox"))
                ATextbox_KeyDown(index, 13);
            else if (name == QLatin1String("ACombo"))
                ACombo_Click(index);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Clicks and wheel turns never reach a locked combo box, so its list can neither open nor
        // scroll.
        if (IstGesperrt(element) && name.startsWith(QLatin1String("ACombo")))
            return true;
        // The click that took the focus from a refused entry does not reach its control.
        if (QWidget* abgelehnt = validierung_->Abgelehnt(); abgelehnt != nullptr && MaskValidierung::Feld(element) != abgelehnt)
            return true;
        if (event->type() == QEvent::MouseButtonPress && name == QLatin1String("ATextboxLabel"))
            ATextboxLabel_Click(index);
        break;
    case QEvent::FocusIn:
        // The check watched == element limits the got-focus handler to the text box itself; every
        // other named element goes to the mask area's ZeigeFeld.
        if (name == QLatin1String("ATextbox") && watched == element)
            ATextbox_GotFocus(index);
        else if (!name.isEmpty())
            bereich_->ZeigeFeld(element);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // FokusVerlassen runs for text boxes and combo boxes alike. The lost-focus handler runs
        // only for a text box whose entry passes and whose focus did not go to another window or
        // to a popup.
        if ((name == QLatin1String("ATextbox") || name == QLatin1String("ACombo")) && watched == element &&
            validierung_->FokusVerlassen(element, reason) && name == QLatin1String("ATextbox") &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ATextbox_LostFocus(index);
        break;
    }
    case QEvent::MouseMove:
    case QEvent::Enter:
        // Captions show their help while the pointer is over them, and text boxes and frames hide
        // it; help appears only while Optionen.Ballonhilfe is false, the state in which
        // EinstellungenAnzeigen checks that menu item.
        if (name == QLatin1String("ATextboxLabel") || name == QLatin1String("ACheckbox") ||
            name == QLatin1String("AComboLabel") || name == QLatin1String("AComboNurWerteLabel") ||
            name == QLatin1String("AInfolabel")) {
            // An element that is gone from the mask (kept for the next one) names no field shown.
            if (!modDaten::Optionen.Ballonhilfe && element->isVisible()) {
                QString text = modMaske::GetBubbleHelp(name, index);
                // A '|' in the help text marks a line break, and a help text that is empty shows
                // nothing.
                text.replace(QLatin1Char('|'), QLatin1Char('\n'));
                if (!text.isEmpty())
                    Q_EMIT maskTooltipZeigen(element, text);
            }
        } else if (name == QLatin1String("ATextbox") || name == QLatin1String("AFrame")) {
            Q_EMIT maskTooltipVerbergen();
        }
        break;
    case QEvent::Leave:
        // The help goes with the mouse: it stood over the next control and hid it, while the
        // pointer had long moved on to the mask's background, the window or the box itself. A
        // caption reached next shows its own.
        if (name == QLatin1String("ATextboxLabel") || name == QLatin1String("ACheckbox") || name == QLatin1String("AComboLabel")
            || name == QLatin1String("AComboNurWerteLabel") || name == QLatin1String("AInfolabel"))
            Q_EMIT maskTooltipVerbergen();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmApplication::MenuesAufbauen()
{
    // Menus are keyed by path: top menus by their name, submenus by "parent/name" once they are
    // made. An item therefore finds its submenu only if the submenu's row comes earlier in the
    // table, and items whose menu is unknown are skipped.
    QHash<QString, QMenu*> menues;
    for (const auto& [name, caption] : aktionen::Menues()) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromUtf8(name));
        menues.insert(QString::fromUtf8(name), m);
    }
    QHash<QString, QActionGroup*> gruppen;
    // An item that other items name as their menu is a submenu.
    QSet<QString> untermenues;
    for (const aktionen::Aktion& a : aktionen::Tabelle()) {
        const QString menu = QString::fromUtf8(a.menu);
        // For an item whose menu is "A/B", "B" becomes a submenu name; only the segment after the
        // last '/' counts.
        if (const qsizetype strich = menu.lastIndexOf(QLatin1Char('/')); strich >= 0)
            untermenues.insert(menu.mid(strich + 1));
    }
    for (const aktionen::Aktion& a : aktionen::Tabelle()) {
        const QString name = QString::fromUtf8(a.name);
        QMenu* menu = menues.value(QString::fromUtf8(a.menu));
        if (menu == nullptr)
            continue;
        QAction* action = nullptr;
        // Separators are recognised by their name prefix alone, and they still receive the name,
        // shortcut and flags set below.
        if (name.startsWith(QLatin1String("Mnu_Strich_"))) {
            action = menu->addSeparator();
        } else if (untermenues.contains(name)) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(a.caption));
            sub->setObjectName(name);
            menues.insert(QString::fromUtf8(a.menu) + QLatin1Char('/') + name, sub);
            action = sub->menuAction();
        } else {
            action = menu->addAction(QString::fromUtf8(a.caption));
            // Only plain items run a command, and they reach it only by name, through
            // AktionAusfuehren.
            connect(action, &QAction::triggered, this, [this, name] { AktionAusfuehren(name); });
        }
        action->setObjectName(name);
        // An empty shortcut text means no shortcut; otherwise QKeySequence parses the Latin-1
        // text.
        if (*a.shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(a.shortcut)));
        action->setCheckable(a.markierbar);
        action->setChecked(a.markiert);
        action->setVisible(a.sichtbar);
        if (*a.gruppe != '\0') {
            // The groups' marks are set by their handlers, which also save them.
            QActionGroup*& g = gruppen[QString::fromUtf8(a.gruppe)];
            if (g == nullptr) {
                g = new QActionGroup(this);
                g->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            }
            g->addAction(action);
        }
        // Every item is kept by name for Aktion and Markieren, separators and submenus included.
        aktionen_.insert(name, action);
    }
    // The developer switch: anything but "1" keeps the test routine hidden.
    if (vb::GetSetting(QStringLiteral("Veltrane"), QStringLiteral("\\"), QStringLiteral("DefSeg")) == QLatin1String("1"))
        aktionen_.value(QStringLiteral("Mnu_Testroutine"))->setVisible(true);

    panSymbol_ = new Symbolleiste(QStringLiteral("panSymbol"), this);
    addToolBar(panSymbol_);
    panSymbol_->setObjectName(QStringLiteral("panSymbol"));
    // Because the bar is fixed at the top, Symbolleiste can draw its own face under Fusion.
    panSymbol_->setMovable(false);
    panSymbol_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const aktionen::Knopf& k : aktionen::Knoepfe()) {
        const QString key = QString::fromUtf8(k.key);
        QAction* knopf = panSymbol_->addAction(QIcon(QStringLiteral(":/icons/") + key + QStringLiteral(".svg")),
                                               QString::fromUtf8(k.caption));
        knopf->setObjectName(key);
        knopf->setToolTip(QString::fromUtf8(k.tooltip));
        knopf->setVisible(k.sichtbar);
        connect(knopf, &QAction::triggered, this, [this, key] { panSymbol_ButtonClick(key); });
    }
    // Comes last because it marks items that must already be in aktionen_.
    EinstellungenAnzeigen();
}

QAction* frmApplication::Aktion(const QString& name) const
{
    return aktionen_.value(name);
}

void frmApplication::Markieren(const QString& name, bool an)
{
    if (QAction* a = aktionen_.value(name))
        a->setChecked(an);
}

void frmApplication::EinstellungenAnzeigen()
{
    const auto& o = modDaten::Optionen;
    // The mark is inverted: the item is checked while the option is false.
    Markieren(QStringLiteral("Mnu_Ballonhilfe"), !o.Ballonhilfe);
    Markieren(QStringLiteral("Mnu_Startbildschirm"), o.Startbildschirm);
    Markieren(QStringLiteral("Mnu_StatuszeileBerechnungAnzeigen"), o.StatuszeileTyp == modMaske::kStatuszeileBerechnung);
    Markieren(QStringLiteral("Mnu_StatuszeileMaskenWechsel"), o.StatuszeileTyp == modMaske::kStatuszeileMaskenwechsel);
    Markieren(QStringLiteral("Mnu_StatuszeileJedesFeld"), o.StatuszeileTyp == modMaske::kStatuszeileJedesFeld);
    // Meldungsstufe values 0, 1 and 2 each check one item; any other value leaves all three
    // unchecked.
    Markieren(QStringLiteral("Mnu_Warning_Info"), o.Meldungsstufe == 0);
    Markieren(QStringLiteral("Mnu_Warning_Warning"), o.Meldungsstufe == 1);
    Markieren(QStringLiteral("Mnu_Warning_Error"), o.Meldungsstufe == 2);
    Markieren(QStringLiteral("Mnu_Modus_Steuerberater"), modDaten::IsStb);
    Markieren(QStringLiteral("Mnu_Modus_privat"), !modDaten::IsStb);
    if (QAction* k = aktionen_.value(QStringLiteral("Mnu_KontextHilfe")))
        k->setText(o.KontextHilfeAn ? QStringLiteral("Kontextsensitive Hilfe ausblenden")
                                    : QStringLiteral("Kontextsensitive Hilfe einblenden"));
}

void frmApplication::panSymbol_ButtonClick(const QString& key)
{
    // The first button whose key matches decides; if its command name is empty, nothing happens.
    for (const aktionen::Knopf& k : aktionen::Knoepfe()) {
        if (QString::fromUtf8(k.key) != key)
            continue;
        if (*k.aktion != '\0')
            AktionAusfuehren(QString::fromUtf8(k.aktion));
        return;
    }
}
