/*
 * Shows the form preview: a page drawn by SeitenFlaeche at a zoom, with line edits and plain-text
 * edits placed over it at field positions, scroll bars, a navigation combo of pages and the
 * appendix, and menus for forms, options, export and help. The state lives in the model m_: user
 * edits and focus changes copy box texts into it, and AktualisiereBoxen copies them back after
 * each model call. Zeige creates the window on the stack, Form_Load opens the model and builds the
 * first page, and a local event loop runs until closeEvent quits it. GenericTaxFromClick switches
 * forms by saving the view into m_, rebuilding the boxes and restoring the target form's view.
 * NavAufbau and WirdGeladen keep combo handlers quiet during changes made by code.
 */
#include "frmFormulare.h"

#include "Dateivorschlag.h"

#include "Dokumentenordner.h"

#include "Exportbefehle.h"
#include "Exportlauf.h"
#include "Exporttreiber.h"
#include "Formularquelle.h"

#include "Einstellungen.h"
#include "FieldKeys.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "ProgrammEinstellungen.h"
#include "ScopeGuards.h"
#include "clHelp.h"
#include "frmCalculator.h"
#include "Prompt.h"
#include "Ausdruck.h"
#include "Seitenrenderer.h"
#include "Settings.h"
#include "clsBerechnung.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modMain.h"
#include "modFenster.h"
#include "modMandant.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QFileInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace {

// Page sizes and field positions in m_.Def are in twips, and every conversion to pixels divides by
// this after applying the zoom.
constexpr double kTwipsProPixel = 15;
constexpr int kBalken = 17;   // scroll bar thickness in pixels
// Section for the form, page and zoom that SaveViewSettings remembers.
const QString kViewSection = QStringLiteral("Settings\\View");

// One callback shared by every window of this class, set through SetzeKnotenZeigen and called by
// Form_Unload. As a function-local static it exists from its first use.
frmFormulare::KnotenZeigen& KnotenZeiger()
{
    static frmFormulare::KnotenZeigen z;
    return z;
}

// Reads a value from the program's own settings section.
QString Einstellung(const QString& key)
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, key);
}

// Whole pixels of a twips value at a zoom, half to even.
int Px(double twips, double zoom)
{
    // Example: 1500 twips at 150 % gives 1500*150/100/15 = 150 pixels, and 337.5 twips at 100 %
    // gives 22.5, which rounds to 22.
    return static_cast<int>(std::nearbyint(twips * zoom / 100.0 / kTwipsProPixel));
}

// The key code the handlers were written against, for a Qt key.
int VirtuellerCode(const QKeyEvent* k)
{
    const int key = k->key();
    // Letters, digits and function keys map by offset from their first key: Qt::Key_C gives 67 and
    // Qt::Key_F5 gives 116.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    default: return 186;   // punctuation and the rest: no toggle
    }
}

// The page under the boxes: our page description, drawn at the zoom.
class SeitenFlaeche : public QWidget {
public:
    // Holds a reference to the model, not a copy, so each paint reads the model's current page and
    // definition.
    SeitenFlaeche(QWidget* parent, const FormularModell& m) : QWidget(parent), m_(m) {}
    // Zoom in percent, set by ZoomProz. Painting turns it into a scale of zoom/100/15 pixels per
    // twip.
    double zoom = 100;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // At 150 % the scale is 0.1, so 1500 twips draw as 150 pixels, which matches where Px
        // places the boxes.
        seitenbild::Zeichne(p, m_.Def, m_.AktSeite, zoom / 100.0 / kTwipsProPixel);
    }

private:
    const FormularModell& m_;
};

}  // namespace

frmFormulare::frmFormulare(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmFormulare"));
    setWindowTitle(modMandant::ProgrammTitel());
    setWindowModality(Qt::ApplicationModal);
    // Zeige creates the window on the stack, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BaueMenues();
    BaueFlaeche();
    panelFormular = new QLabel(this);
    panelFormular->setObjectName(QStringLiteral("formular"));
    panelSeite = new QLabel(this);
    panelSeite->setObjectName(QStringLiteral("Seite"));
    // The form title takes the stretching space; the page counter stays at the right edge.
    statusBar()->addWidget(panelFormular, 1);
    statusBar()->addPermanentWidget(panelSeite);
    resize(1000, 760);
}

frmFormulare::~frmFormulare() = default;

void frmFormulare::BaueMenues()
{
    auto aktion = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    Mnu_Drucken = aktion(datei, "Mnu_Drucken", QStringLiteral("&Drucken"));
    Mnu_Zwischenablage = aktion(datei, "Mnu_Zwischenablage", QStringLiteral("&Text in Zwischenablage"));
    Mnu_PDF = aktion(datei, "Mnu_PDF", QStringLiteral("&Als PDF speichern ..."));
    // Adds one hidden action for each export command, in order. AktualisiereExportbefehle relies
    // on Mnu_XML[i] belonging to Exportbefehle()[i] when it shows only the commands on offer.
    for (const xmlexport::Exportbefehl& b : xmlexport::Exportbefehle()) {
        // The code is copied so that the lambda captures a string of its own rather than a
        // reference into the command list.
        const QString code = b.Code;
        QAction* a = datei->addAction(b.Beschriftung);
        a->setObjectName(QStringLiteral("Mnu_") + code + QStringLiteral("XML"));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, code] { Mnu_XML_Click(code); });
        Mnu_XML << a;
    }
    datei->addSeparator();
    Mnu_SeiteEinrichten = aktion(datei, "Mnu_SeiteEinrichten", QStringLiteral("&Seite einrichten"));
    datei->addSeparator();
    Mnu_Ende = aktion(datei, "Mnu_Ende", QStringLiteral("Zurück zur &Eingabe"));
    connect(Mnu_Drucken, &QAction::triggered, this, [this] { Mnu_Drucken_Click(); });
    connect(Mnu_PDF, &QAction::triggered, this, [this] { Mnu_PDF_Click(); });
    connect(Mnu_SeiteEinrichten, &QAction::triggered, this, [this] { Mnu_SeiteEinrichten_Click(); });
    connect(Mnu_Zwischenablage, &QAction::triggered, this, [this] { Zwischenablage(); });
    // Only this path saves the view settings; closeEvent stores just the window's place.
    connect(Mnu_Ende, &QAction::triggered, this, [this] {
        SaveViewSettings();
        close();
    });

    QMenu* nav = menuBar()->addMenu(QStringLiteral("&Navigation"));
    Mnu_First = aktion(nav, "Mnu_First", QStringLiteral("&Erste Seite"));
    Mnu_Prev = aktion(nav, "Mnu_Prev", QStringLiteral("&Vorherige Seite"));
    Mnu_Next = aktion(nav, "Mnu_Next", QStringLiteral("&Nächste Seite"));
    Mnu_Last = aktion(nav, "Mnu_Last", QStringLiteral("&Letzte Seite"));
    // The toolbar buttons forward to these actions, so F5 to F8 and the buttons share one handler.
    Mnu_First->setShortcut(Qt::Key_F5);
    Mnu_Prev->setShortcut(Qt::Key_F6);
    Mnu_Next->setShortcut(Qt::Key_F7);
    Mnu_Last->setShortcut(Qt::Key_F8);
    Mnu_Strich_3 = nav->addSeparator();
    Mnu_Anhang = aktion(nav, "Mnu_Anhang", QStringLiteral("&Anhang"));
    // Navigation only changes cmbNav's index; its currentIndexChanged signal then shows the page.
    // Prev stops at 0 and Next at count-1, and an unchanged index sends no signal.
    connect(Mnu_First, &QAction::triggered, this, [this] { cmbNav->setCurrentIndex(0); });
    connect(Mnu_Prev, &QAction::triggered, this, [this] { cmbNav->setCurrentIndex(std::max(0, cmbNav->currentIndex() - 1)); });
    connect(Mnu_Next, &QAction::triggered, this,
            [this] { cmbNav->setCurrentIndex(std::min(cmbNav->count() - 1, cmbNav->currentIndex() + 1)); });
    connect(Mnu_Last, &QAction::triggered, this, [this] { cmbNav->setCurrentIndex(cmbNav->count() - 1); });
    connect(Mnu_Anhang, &QAction::triggered, this, [this] { ZeigeAnhang(); });

    QMenu* formulare = menuBar()->addMenu(QStringLiteral("&Formulare"));
    // Index 0 is a placeholder so that form numbers index directly: [1] is L1, [2] is L1i and [3]
    // is the L1k submenu's own action. Box, MultiBox and Mnu_TaxFormL1kItems follow the same
    // pattern.
    Mnu_TaxForm = {nullptr};
    Mnu_TaxForm << aktion(formulare, "Mnu_TaxForm1", QStringLiteral("&Lohnsteuer (L1)"))
                << aktion(formulare, "Mnu_TaxForm2", QStringLiteral("Beilage L1i zur Lohnsteuer"));
    Mnu_TaxFormL1k = formulare->addMenu(QStringLiteral("Beilage L1k zur Lohnsteuer"));
    Mnu_TaxForm << Mnu_TaxFormL1k->menuAction();
    for (int i = 1; i <= 3; ++i)
        Mnu_TaxForm[i]->setCheckable(true);
    // Only forms 1 and 2 are connected here; the L1k items are created and connected in Form_Load,
    // once the number of children is known.
    connect(Mnu_TaxForm[1], &QAction::triggered, this, [this] { Mnu_TaxForm_Click(1); });
    connect(Mnu_TaxForm[2], &QAction::triggered, this, [this] { Mnu_TaxForm_Click(2); });

    QMenu* extras = menuBar()->addMenu(QStringLiteral("&Extras"));
    Mnu_Optionsgruppen = aktion(extras, "Mnu_Optionsgruppen", QStringLiteral("&Optionsgruppen berücksichtigen"));
    Mnu_TausenderTrennzeichen =
        aktion(extras, "Mnu_TausenderTrennzeichen", QStringLiteral("&Tausender-Trennzeichen automatisch setzen"));
    Mnu_Wertformel = aktion(extras, "Mnu_Wertformel", QStringLiteral("&abhängige Felder automatisch berechnen"));
    Mnu_InfoDruckAnzeigen = aktion(extras, "Mnu_InfoDruckAnzeigen", QStringLiteral("&Infomeldung zum Druck anzeigen"));
    for (QAction* a : {Mnu_Optionsgruppen, Mnu_TausenderTrennzeichen, Mnu_Wertformel, Mnu_InfoDruckAnzeigen})
        a->setCheckable(true);
    // The menu sets the mark before the handler runs; the handlers read it.
    connect(Mnu_Optionsgruppen, &QAction::triggered, this, [this] { OptionGeaendert(); });
    connect(Mnu_TausenderTrennzeichen, &QAction::triggered, this, [this] { OptionGeaendert(); });
    connect(Mnu_Wertformel, &QAction::triggered, this, [this] { Wertformel_Click(); });
    connect(Mnu_InfoDruckAnzeigen, &QAction::triggered, this, [this] {
        // The setting is stored inverted: a checked mark writes "0", an unchecked one writes "1".
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsNotMsgBeforePrint"),
                        Mnu_InfoDruckAnzeigen->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    });

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    Mnu_Taschenrechner = aktion(hilfe, "Mnu_Taschenrechner", QStringLiteral("&Taschenrechner"));
    hilfe->addSeparator();
    Mnu_HilfeZurVoransicht = aktion(hilfe, "Mnu_HilfeZurVoransicht", QStringLiteral("Hilfe zur &Voransicht"));
    hilfe->addSeparator();
    Mnu_Inhalt = aktion(hilfe, "Mnu_Inhalt", QStringLiteral("&Inhalt"));
    // Search and help-on-help need no member, so they are connected straight away.
    connect(aktion(hilfe, "Mnu_Suchen", QStringLiteral("&Suchen")), &QAction::triggered, this,
            [] { modVonPallik::ShowHelpSearch(); });
    connect(aktion(hilfe, "Mnu_HilfeZurHilfe", QStringLiteral("&Hilfe zur Hilfe")), &QAction::triggered, this,
            [] { modVonPallik::ShowHelpOnHelp(); });
    connect(Mnu_Taschenrechner, &QAction::triggered, this, [this] { Taschenrechner(); });
    connect(Mnu_HilfeZurVoransicht, &QAction::triggered, this, [this] { Mnu_HilfeZurVoransicht_Click(); });
    connect(Mnu_Inhalt, &QAction::triggered, this, [this] { Mnu_Inhalt_Click(); });

    QToolBar* leiste = addToolBar(QStringLiteral("panSymbol"));
    leiste->setObjectName(QStringLiteral("panSymbol"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    leiste->setIconSize(QSize(16, 16));
    // Each button shows the picture named by its key.
    auto knopf = [leiste](const QString& text, const char* key, const QString& tip) {
        // The icon comes from the resource path ":/icons/<key>.svg".
        QAction* a = leiste->addAction(QIcon(QStringLiteral(":/icons/") + QLatin1String(key) + QStringLiteral(".svg")), text);
        a->setObjectName(QLatin1String(key));
        a->setToolTip(tip);
        return a;
    };
    btnErste = knopf(QStringLiteral("Erste "), "erste", QStringLiteral("Erste Seite (F5)"));
    btnZurueck = knopf(QStringLiteral("Vorherige "), "zurueck", QStringLiteral("Vorherige Seite (F6)"));
    cmbNav = new QComboBox(leiste);
    cmbNav->setObjectName(QStringLiteral("cmbNav"));
    cmbNav->setMinimumContentsLength(10);
    leiste->addWidget(cmbNav);
    btnVor = knopf(QStringLiteral("Nächste"), "vor", QStringLiteral("Nächste Seite (F7)"));
    btnLetzte = knopf(QStringLiteral("Letzte"), "letzte", QStringLiteral("Letzte Seite (F8)"));
    leiste->addSeparator();
    btnDrucken = knopf(QStringLiteral("Drucken"), "drucken", QStringLiteral("Drucken"));
    btnExit = knopf(QStringLiteral("Zurück "), "exit", QStringLiteral("Zurück zur Eingabe"));
    cmbZoom = new QComboBox(leiste);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    // Typed values are not added to the list. Enter in the line edit reaches cmbZoom_Click through
    // the event filter installed below.
    cmbZoom->setEditable(true);
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    cmbZoom->addItems({QStringLiteral("Ganze Seite"), QStringLiteral("Seitenbreite"), QStringLiteral("25 %"),
                       QStringLiteral("50 %"), QStringLiteral("75 %"), QStringLiteral("100 %"), QStringLiteral("150 %"),
                       QStringLiteral("200 %")});
    cmbZoom->setMinimumContentsLength(12);
    // The action is kept so that ZeigeAnhang can hide the zoom box while the appendix shows, and
    // ShowPage can show it again.
    cmbZoomAktion = leiste->addWidget(cmbZoom);
    connect(btnErste, &QAction::triggered, Mnu_First, &QAction::trigger);
    connect(btnZurueck, &QAction::triggered, Mnu_Prev, &QAction::trigger);
    connect(btnVor, &QAction::triggered, Mnu_Next, &QAction::trigger);
    connect(btnLetzte, &QAction::triggered, Mnu_Last, &QAction::trigger);
    connect(btnDrucken, &QAction::triggered, this, [this] { Mnu_Drucken_Click(); });
    connect(btnExit, &QAction::triggered, Mnu_Ende, &QAction::trigger);
    // currentIndexChanged also fires on clear, addItems and setCurrentIndex made by code, so
    // cmbNav_Click checks WirdGeladen and NavAufbau. activated, used for zoom, fires only on the
    // user's choice.
    connect(cmbNav, &QComboBox::currentIndexChanged, this, [this] { cmbNav_Click(); });
    connect(cmbZoom, &QComboBox::activated, this, [this] { cmbZoom_Click(); });
    cmbZoom->lineEdit()->installEventFilter(this);
}

// picRahmen is the visible frame and picSeite the full-size page inside it, moved by the scroll
// bars. The two bars and the corner square fraVH_ sit along the edges of flaeche_.
void frmFormulare::BaueFlaeche()
{
    flaeche_ = new QWidget(this);
    setCentralWidget(flaeche_);
    picRahmen = new QWidget(flaeche_);
    picRahmen->setObjectName(QStringLiteral("picRahmen"));
    picSeite = new SeitenFlaeche(picRahmen, m_);
    picSeite->setObjectName(QStringLiteral("picSeite"));
    HScroll1 = new QScrollBar(Qt::Horizontal, flaeche_);
    VScroll1 = new QScrollBar(Qt::Vertical, flaeche_);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    fraVH_ = new QWidget(flaeche_);
    fraVH_->setObjectName(QStringLiteral("fraVH"));
    // A value v moves the page v pixels left or up inside the frame: with v = 120 the frame shows
    // the page from its pixel 120 onward.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { picSeite->move(-v, picSeite->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { picSeite->move(picSeite->x(), -v); });
    RichTextBox = new QTextBrowser(flaeche_);
    RichTextBox->setObjectName(QStringLiteral("RichTextBox"));
    RichTextBox->setReadOnly(true);
    RichTextBox->hide();
    // The area's resize and wheel events go through eventFilter.
    flaeche_->installEventFilter(this);
}

double frmFormulare::VerfuegbareBreite() const
{
    // Pixel width less the vertical bar, in twips: 817 pixels gives 800*15 = 12000. It is clamped
    // at 0 for a tiny window, and cmbZoom_Click checks for that before dividing.
    return std::max(0, flaeche_->width() - kBalken) * kTwipsProPixel;
}

double frmFormulare::VerfuegbareHoehe() const
{
    return std::max(0, flaeche_->height() - kBalken) * kTwipsProPixel;
}

void frmFormulare::Layout()
{
    const int w = flaeche_->width(), h = flaeche_->height();
    VScroll1->setGeometry(w - kBalken, 0, kBalken, std::max(0, h - kBalken));
    HScroll1->setGeometry(0, h - kBalken, std::max(0, w - kBalken), kBalken);
    fraVH_->setGeometry(w - kBalken, h - kBalken, kBalken, kBalken);
    // A hidden appendix box is left alone; ZeigeAnhang sizes it when it shows it.
    if (RichTextBox->isVisible())
        RichTextBox->setGeometry(0, 0, w, h);
}

void frmFormulare::closeEvent(QCloseEvent* e)
{
    modFenster::PlatzSpeichern(*this);
    QMainWindow::closeEvent(e);
    // Unloading runs after Qt has handled the close. Quitting the loop then lets Zeige return,
    // which ends the window's life on the stack. The null check covers a window shown without
    // Zeige.
    Form_Unload();
    if (schleife_ != nullptr)
        schleife_->quit();
}

void frmFormulare::Form_Unload()
{
    // Only when a callback is set and the mask tree has a selection whose mask part, in upper
    // case, is BELEGEEIN or BELEGEAUS, does the callback get that key.
    const QString key = modDaten::MaskenBaum().SelectedKey();
    if (KnotenZeiger() && !key.isEmpty()) {
        QString maske, suffix;
        modMaske::ZerlegeKey(key, maske, suffix);
        maske = maske.toUpper();
        if (maske == QLatin1String("BELEGEEIN") || maske == QLatin1String("BELEGEAUS"))
            KnotenZeiger()(key);
    }
    NormalCursor.reset();
}

void frmFormulare::Mnu_HilfeZurVoransicht_Click()
{
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, kHilfeVoransicht);
}

void frmFormulare::Mnu_Inhalt_Click()
{
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, kHilfeInhalt);
}

void frmFormulare::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Before Form_Load there is no page to lay out.
    if (!m_.Geladen)
        return;
    Layout();
    // Reapplies the zoom choice so that "Seitenbreite" and "Ganze Seite" follow the window size.
    // Through ZoomProz this also scrolls back to 0.
    cmbZoom_Click();
}

bool frmFormulare::Form_Load()
{
    // Stops cmbNav_Click while the navigation list fills during loading.
    WirdGeladen = true;
    // The options must be loaded before the marks below are read from them.
    modMain::LoadSettings();
    const ::FormularOptionen& optionen = modDaten::FormularOptionen;
    m_.Optionsgruppen = optionen.Optionsgruppe;
    m_.Tausender = optionen.Tausender;
    m_.Wertformel = optionen.Wertformel;
    Mnu_Optionsgruppen->setChecked(m_.Optionsgruppen);
    Mnu_TausenderTrennzeichen->setChecked(m_.Tausender);
    Mnu_Wertformel->setChecked(m_.Wertformel);
    // The notice shows unless the key says "1" (a key never written among them): the mark says so.
    Mnu_InfoDruckAnzeigen->setChecked(Einstellung(QStringLiteral("IsNotMsgBeforePrint")) != QLatin1String("1"));

    // If the model fails to open, Zeige shows nothing.
    if (!m_.Oeffne()) {
        WirdGeladen = false;
        return false;
    }

    // The L1k submenu: the children, a separator and the empty instance, or the empty one alone.
    const clsTaxFromMultiple& l1k = modDaten::AktuellerTaxFormsContent().L1k;
    const int n = l1k.Count();
    Mnu_TaxFormL1kItems = {nullptr};
    // Example with n = 3: the items are child 1, child 2, the separator and "Leeres Formular", at
    // list indexes 1 to 4. With n of 1 or 0 the empty form alone sits at index 1.
    for (int i = 1; i < n; ++i)
        Mnu_TaxFormL1kItems << Mnu_TaxFormL1k->addAction(l1k.GetLabelByIndex(i));
    if (n > 1)
        Mnu_TaxFormL1kItems << Mnu_TaxFormL1k->addSeparator();
    Mnu_TaxFormL1kItems << Mnu_TaxFormL1k->addAction(QStringLiteral("Leeres Formular"));
    for (int i = 1; i < Mnu_TaxFormL1kItems.size(); ++i) {
        QAction* a = Mnu_TaxFormL1kItems[i];
        // Names and click indexes count list positions, separator included, which
        // Mnu_TaxFormL1k_Click undoes.
        a->setObjectName(QStringLiteral("Mnu_TaxFormL1k%1").arg(i));
        if (a->isSeparator())
            continue;
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { Mnu_TaxFormL1k_Click(i); });
    }

    // The order matters: ShowPage needs the boxes for their visibility and Layout for the
    // available size. cmbNav_Click runs after WirdGeladen is cleared so that the status bar
    // matches the page.
    CreateBoxes();
    Layout();
    ShowPage(1, QStringLiteral("Seite 1"), 100, QStringLiteral("100 %"), 0, 0);
    ClearFormsMenuChecks();
    Mnu_TaxForm[1]->setChecked(true);
    AktualisiereExportbefehle();
    // The model computes its formulas, and AktualisiereBoxen then copies the model's texts into
    // the boxes.
    m_.Wertformeln(false);
    AktualisiereBoxen();
    NormalCursor = std::make_unique<clsNormalCursor>();
    NormalCursor->Show();
    WirdGeladen = false;
    cmbNav_Click();
    const QStringList schriften = QFontDatabase::families();
    // True when either of the two monospace families is installed.
    CourierNewInstalliert = schriften.contains(QStringLiteral("Courier New")) || schriften.contains(QStringLiteral("Liberation Mono"));
    return true;
}

void frmFormulare::Zeige(QWidget* parent)
{
    frmFormulare f(parent);
    if (!f.Form_Load())
        return;
    // Modal for as long as the window is open.
    QEventLoop schleife;
    f.schleife_ = &schleife;
    // Where it was left; the first time over the main window it comes from.
    if (!modFenster::PlatzWiederherstellen(f) && parent != nullptr)
        modFenster::UeberOeffnen(f, *parent);
    f.show();
    schleife.exec();
}

void frmFormulare::CreateBoxes()
{
    const QString schrift = seitenbild::BoxSchrift();
    Box = {nullptr};
    MultiBox = {nullptr};
    for (size_t k = 1; k < m_.Box.size(); ++k) {
        auto* e = new QLineEdit(picSeite);
        e->setObjectName(QStringLiteral("Box%1").arg(k));
        e->setFrame(false);
        QFont f(schrift);
        f.setItalic(true);
        e->setFont(f);
        const int feld = m_.BoxFeld[k];
        const QString& typ = m_.Def.FeldTyp[feld];
        const QString& format = m_.Def.Format[feld];
        // Check and option boxes are centred; whole-number and money text boxes are right-aligned.
        if (typ == feldtyp::Checkbox || typ == feldtyp::Optionbox)
            e->setAlignment(Qt::AlignCenter);
        else if (typ == feldtyp::Textbox && (format == feldformat::GanzeZahl || format == feldformat::Geldbetrag))
            e->setAlignment(Qt::AlignRight);
        e->setProperty("Tag", feld);
        e->installEventFilter(this);
        // textEdited fires only on user input, so the setText calls in AktualisiereBoxen do not
        // echo back into the model.
        connect(e, &QLineEdit::textEdited, this, [this, k](const QString& t) { m_.Box[k].Text = t; });
        Box << e;
        // Called after the append: Faerbe reads Box[k], which exists only from this point.
        Faerbe(static_cast<int>(k), false);
    }
    for (size_t k = 1; k < m_.MultiBox.size(); ++k) {
        auto* e = new QPlainTextEdit(picSeite);
        e->setObjectName(QStringLiteral("MultiBox%1").arg(k));
        e->setFrameStyle(QFrame::NoFrame);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont f(schrift);
        f.setItalic(true);
        e->setFont(f);
        e->installEventFilter(this);
        connect(e, &QPlainTextEdit::textChanged, this, [this, k, e] {
            // The model keeps CR LF line ends: "a\nb" is stored as "a\r\nb". AktualisiereBoxen
            // converts them back.
            m_.MultiBox[k].Text = e->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        });
        MultiBox << e;
    }
    // The tab order follows the rows of the form.
    QWidget* vorige = nullptr;
    // Only the single-line boxes are chained, in index order; the multi-line boxes are left out of
    // the tab chain.
    for (int i = 1; i < Box.size(); ++i) {
        if (vorige)
            setTabOrder(vorige, Box[i]);
        vorige = Box[i];
    }
    AktualisiereBoxen();
}

void frmFormulare::UnloadBoxes()
{
    // Deleted from the end; the lists then shrink back to their null placeholder.
    for (int i = Box.size() - 1; i >= 1; --i)
        delete Box[i];
    for (int i = MultiBox.size() - 1; i >= 1; --i)
        delete MultiBox[i];
    Box = {nullptr};
    MultiBox = {nullptr};
}

void frmFormulare::AktualisiereBoxen()
{
    for (int i = 1; i < Box.size(); ++i) {
        const QString& t = m_.Box[static_cast<size_t>(i)].Text;
        // Only changed texts are set, so the box being typed in keeps its cursor. Cursor 0 shows
        // the start of a long text.
        if (Box[i]->text() != t) {
            Box[i]->setText(t);
            Box[i]->setCursorPosition(0);
        }
    }
    for (int i = 1; i < MultiBox.size(); ++i) {
        QString t = m_.MultiBox[static_cast<size_t>(i)].Text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (MultiBox[i]->toPlainText() != t) {
            const QSignalBlocker sperre(MultiBox[i]);
            // textChanged also fires on setPlainText; blocking it stops the same text from being
            // written back into the model.
            MultiBox[i]->setPlainText(t);
        }
    }
}

void frmFormulare::Faerbe(int box, bool fokus)
{
    const int feld = m_.BoxFeld[static_cast<size_t>(box)];
    // Focus colour wins. The formula colour shows only while the formula mark is on and the field
    // has a WertIst formula.
    QColor c = kNormal;
    if (fokus)
        c = kFokus;
    else if (Mnu_Wertformel->isChecked() && !m_.Def.WertIst[feld].isEmpty())
        c = kFormel;
    QPalette p = Box[box]->palette();
    p.setColor(QPalette::Base, c);
    Box[box]->setPalette(p);
}

int frmFormulare::BoxIndex(QObject* o) const
{
    for (int i = 1; i < Box.size(); ++i)
        if (Box[i] == o)
            return i;
    // 0 means the object is no box, since index 0 is the placeholder.
    return 0;
}

bool frmFormulare::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmbZoom->lineEdit() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter applies a typed zoom and is consumed; every other key reaches the line edit.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            cmbZoom_Click();
            return true;
        }
        return false;
    }
    if (o == flaeche_ && e->type() == QEvent::Resize) {
        Layout();
        return false;
    }
    // The wheel over the page (or a box on it, which passes it on) scrolls the page: the page's
    // scroll bars are the window's own, beside the page, not around it. With Shift it goes sideways.
    if (o == flaeche_ && e->type() == QEvent::Wheel) {
        auto* rad = static_cast<QWheelEvent*>(e);
        QScrollBar* leiste = (rad->modifiers() & Qt::ShiftModifier) || !VScroll1->isEnabled() ? HScroll1 : VScroll1;
        // Returns true even when no bar is enabled, so the wheel never scrolls anything else.
        if (leiste->isEnabled())
            QCoreApplication::sendEvent(leiste, e);
        return true;
    }
    const int box = BoxIndex(o);
    if (box > 0) {
        auto* edit = Box[box];
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Tab keys go to Qt, which follows the tab chain built in CreateBoxes.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return false;
            // The box's handler runs before the box takes the key.
            const bool verbraucht = m_.BoxTaste(box, VirtuellerCode(k), k->modifiers() & Qt::ShiftModifier);
            // Called after every key because BoxTaste can change the texts of this box or of other
            // boxes.
            AktualisiereBoxen();
            if (verbraucht)
                return true;
            // The length limit holds for typing only; a longer content value stays whole.
            const int feld = m_.BoxFeld[static_cast<size_t>(box)];
            const int grenze = m_.Def.MaxLaenge[static_cast<size_t>(feld)];
            const QString& typ = m_.Def.FeldTyp[feld];
            // Example with a limit of 5 and "12345" in the box: with nothing selected, 5-0 >= 5
            // refuses the key; with "45" selected, 5-2 = 3 lets it replace the selection.
            // Backspace and the arrow keys carry no printable text and pass.
            if (grenze > 0 && (typ == feldtyp::Textbox || typ == feldtyp::FinanzamtKuerzel) && !k->text().isEmpty()
                && k->text()[0].isPrint() && edit->text().size() - edit->selectedText().size() >= grenze)
                return true;
            return false;
        }
        case QEvent::MouseButtonPress:
            // Queued, so BoxKlick runs after Qt has handled the press in the box.
            QMetaObject::invokeMethod(this, [this, box] {
                m_.BoxKlick(box);
                AktualisiereBoxen();
            }, Qt::QueuedConnection);
            return false;
        case QEvent::FocusIn:
            letzteBox_ = box;
            m_.AktivIstBox = true;
            // AktivArt 0 marks a single-line box, 1 a multi-line one; GenericTaxFromClick restores
            // the focus from these.
            m_.AktivArt = 0;
            m_.AktivIndex = box;
            // Queued, so the selection happens after the event that gave the focus has been
            // handled.
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
            Faerbe(box, true);
            return false;
        case QEvent::FocusOut: {
            // The text reaches the model before either check reads it.
            m_.Box[static_cast<size_t>(box)].Text = edit->text();
            // A message box, a menu or another program took the focus: an amount the box refuses
            // waits there, unchecked, for the focus to move on inside the window.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
            const bool fensterVerlassen = grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
            // Through short-circuiting, if the focus left the window and the amount is refused,
            // BoxVerlassen never runs and no refocus follows. Otherwise a false from BoxVerlassen
            // brings the focus back.
            if (!(fensterVerlassen && m_.BetragAbgelehnt(box, false)) && !m_.BoxVerlassen(box)) {
                // Refused, as the masks refuse: the focus goes back, the text selected. Queued:
                // the focus change that led here is still being delivered.
                QTimer::singleShot(0, edit, [edit] {
                    // By then a page switch may have hidden or disabled the box; in that case the
                    // focus is not forced back.
                    if (edit->isVisible() && edit->isEnabled()) {
                        edit->setFocus(Qt::OtherFocusReason);
                        edit->selectAll();
                    }
                });
            }
            AktualisiereBoxen();
            Faerbe(box, false);
            return false;
        }
        default:
            return false;
        }
    }
    // Multi-line boxes only track the active element and their colour; no checks run on leaving
    // them.
    for (int i = 1; i < MultiBox.size(); ++i) {
        if (MultiBox[i] != o)
            continue;
        QPalette p = MultiBox[i]->palette();
        if (e->type() == QEvent::FocusIn) {
            m_.AktivIstBox = true;
            m_.AktivArt = 1;
            m_.AktivIndex = i;
            p.setColor(QPalette::Base, kFokus);
        } else if (e->type() == QEvent::FocusOut) {
            p.setColor(QPalette::Base, kNormal);
        }
        MultiBox[i]->setPalette(p);
    }
    return false;
}

void frmFormulare::ShowPage(int page, const QString& navText, double zoom, const QString& zoomText, int hScroll,
                            int vScroll)
{
    // Combo changes made here must not call cmbNav_Click and so show a page again.
    NavAufbau = true;
    cmbZoomAktion->setVisible(true);
    RichTextBox->hide();
    m_.AktSeite = page;
    FuelleNavListe();
    const int i = cmbNav->findText(navText);
    if (i >= 0)
        cmbNav->setCurrentIndex(i);
    cmbZoom->setEditText(zoomText);
    // ZoomProz sets both bars to 0, so the given scroll values are applied after it.
    ZoomProz(zoom);
    NavAufbau = false;
    // Disabled bars stay at 0, because the page then fits in that direction.
    if (HScroll1->isEnabled())
        HScroll1->setValue(hScroll);
    if (VScroll1->isEnabled())
        VScroll1->setValue(vScroll);
    // A box shows only when its field's page is the page shown.
    for (int k = 1; k < Box.size(); ++k)
        Box[k]->setVisible(m_.Def.Seite[static_cast<size_t>(m_.BoxFeld[static_cast<size_t>(k)])] == page);
    for (int k = 1; k < MultiBox.size(); ++k)
        MultiBox[k]->setVisible(m_.Def.Seite[static_cast<size_t>(m_.MultiBoxFeld[static_cast<size_t>(k)])] == page);
    // Copying to the clipboard is offered only for the appendix.
    Mnu_Zwischenablage->setEnabled(false);
    picRahmen->show();
    picSeite->update();
    NavZustand();
}

void frmFormulare::FuelleNavListe()
{
    QStringList jetzt;
    for (int i = 0; i < cmbNav->count(); ++i)
        jetzt << cmbNav->itemText(i);
    // Rebuilt only when the entries differ, which keeps the current index and avoids signals.
    if (jetzt == m_.NavEintraege)
        return;
    // The previous flag is restored, because ShowPage has already set it. Clearing the list resets
    // its index, which ShowPage then finds again by text.
    const bool alt = NavAufbau;
    NavAufbau = true;
    cmbNav->clear();
    cmbNav->addItems(m_.NavEintraege);
    NavAufbau = alt;
    Mnu_Anhang->setVisible(m_.AnhangMenue);
    Mnu_Strich_3->setVisible(m_.AnhangMenue);
}

void frmFormulare::ZoomProz(double z)
{
    const Seitenbeschreibung& s = m_.Def.SeiteNr(m_.AktSeite);
    // Example: a 12000-twip-wide page gives 800 pixels at 100 % and 1200 at 150 %.
    const int breite = Px(s.breite, z), hoehe = Px(s.hoehe, z);
    picSeite->move(0, 0);
    picSeite->resize(breite, hoehe);
    static_cast<SeitenFlaeche*>(picSeite)->zoom = z;
    // The available size goes back from twips to pixels: 817 pixels of area gives vb = 800.
    const int vb = static_cast<int>(std::nearbyint(VerfuegbareBreite() / kTwipsProPixel));
    const int vh = static_cast<int>(std::nearbyint(VerfuegbareHoehe() / kTwipsProPixel));
    // Scroll ranges in pixels as int: no 16-bit limit.
    if (breite > vb) {
        picRahmen->setGeometry(0, picRahmen->y(), vb, picRahmen->height());
        HScroll1->setRange(0, breite - vb);
        HScroll1->setPageStep(breite - vb);
        HScroll1->setSingleStep(std::max(1, (breite - vb) / 20));
        HScroll1->setValue(0);
        HScroll1->setEnabled(true);
    } else {
        picRahmen->setGeometry((vb - breite) / 2, picRahmen->y(), breite, picRahmen->height());
        HScroll1->setValue(0);
        HScroll1->setEnabled(false);
    }
    if (hoehe > vh) {
        picRahmen->setGeometry(picRahmen->x(), 0, picRahmen->width(), vh);
        VScroll1->setRange(0, hoehe - vh);
        // The vertical page step is a third of the overflow, at least 1.
        VScroll1->setPageStep(std::max(1, (hoehe - vh) / 3));
        VScroll1->setSingleStep(std::max(1, (hoehe - vh) / 20));
        VScroll1->setValue(0);
        VScroll1->setEnabled(true);
    } else {
        picRahmen->setGeometry(picRahmen->x(), (vh - hoehe) / 2, picRahmen->width(), hoehe);
        VScroll1->setValue(0);
        VScroll1->setEnabled(false);
    }
    // One loop covers both lists: k below Box.size() means Box[k], and higher k means
    // MultiBox[k-Box.size()+1]. Example with Box.size() 4 and MultiBox.size() 3: k runs from 1 to
    // 5, k = 4 is MultiBox[1] and k = 5 is MultiBox[2].
    for (int k = 1; k < Box.size() + MultiBox.size() - 1; ++k) {
        const bool multi = k >= Box.size();
        const int idx = multi ? k - Box.size() + 1 : k;
        QWidget* w = multi ? static_cast<QWidget*>(MultiBox[idx]) : static_cast<QWidget*>(Box[idx]);
        const size_t feld = static_cast<size_t>(multi ? m_.MultiBoxFeld[static_cast<size_t>(idx)] : m_.BoxFeld[static_cast<size_t>(idx)]);
        QFont f = w->font();
        // Fonts scale with the zoom, down to at least 1 point: 9 points at 50 % becomes 4.5.
        f.setPointSizeF(std::max(1.0, m_.Def.Schriftgroesse[feld] * z / 100.0));
        w->setFont(f);
        w->setGeometry(Px(m_.Def.X[feld], z), Px(m_.Def.Y[feld], z), Px(m_.Def.Breite[feld], z), Px(m_.Def.Hoehe[feld], z));
    }
    m_.ZoomProzent = z;
    picSeite->update();
}

void frmFormulare::cmbZoom_Click()
{
    // Does nothing while the list is filled by code or before the model is loaded.
    if (NavAufbau || !m_.Geladen)
        return;
    const QString text = cmbZoom->currentText();
    const Seitenbeschreibung& s = m_.Def.SeiteNr(m_.AktSeite);
    // Every page has a size (a missing description is a blank A4); with no room the zoom stays.
    if (text == QLatin1String("Seitenbreite")) {
        if (VerfuegbareBreite() > 0)
            ZoomProz(VerfuegbareBreite() / s.breite * 100.0);
        m_.ZoomText = text;
        return;
    }
    if (text == QLatin1String("Ganze Seite")) {
        if (VerfuegbareHoehe() > 0)
            ZoomProz(VerfuegbareHoehe() / s.hoehe * 100.0);
        m_.ZoomText = text;
        return;
    }
    // The number at the start of the text, with "." as the decimal point.
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    QString zahl;
    while (i < text.size() && (text[i].isDigit() || (text[i] == QLatin1Char('.') && !zahl.contains(QLatin1Char('.')))))
        zahl += text[i++];
    // Examples: " 150 %" reads 150, "75,5 %" stops at the comma and reads 75, and "abc" reads an
    // empty string, which converts to 0 and fails the range check.
    const double v = zahl.toDouble();
    if (v >= 25 && v <= 200) {
        zoomMeldungFuer_.clear();
        ZoomProz(v);
        // The value is written back in the list's form: 62.5 shows as "62,5 %".
        cmbZoom->setEditText(QString::number(v).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %"));
        m_.ZoomText = cmbZoom->currentText();
        return;
    }
    // Once per text: a resize drag must not bring the message again and again.
    if (zoomMeldungFuer_ == text)
        return;
    zoomMeldungFuer_ = text;
    prompt::Current().MsgBox(QStringLiteral("Der Zoom-Faktor muss zwischen 25 und 200 liegen."), prompt::vbOKOnly,
                             modMandant::ProgrammTitel());
}

void frmFormulare::NavZustand()
{
    const int i = cmbNav->currentIndex(), c = cmbNav->count();
    m_.NavIndex = std::max(0, i);
    // With no entries (index -1, count 0) both groups are disabled, since -1 > 0 and -1 < -1 are
    // both false.
    for (QAction* a : {Mnu_First, Mnu_Prev, btnErste, btnZurueck})
        a->setEnabled(i > 0);
    for (QAction* a : {Mnu_Last, Mnu_Next, btnLetzte, btnVor})
        a->setEnabled(i < c - 1);
    // The pages alone are counted, as the page itself counts them ("Seite 1 von 4"): the appendix
    // is no page of the form.
    const int seiten = static_cast<int>(m_.NavEintraege.filter(QRegularExpression(QStringLiteral("^Seite \\d+$"))).size());
    panelSeite->setText(cmbNav->currentText() == FormularModell::kAnhang
                            ? FormularModell::kAnhang
                            : QStringLiteral("Seite %1 von %2").arg(m_.AktSeite).arg(seiten));
    panelFormular->setText(m_.Titel);
    setWindowTitle(m_.Titel.isEmpty() ? modMandant::ProgrammTitel() : modMandant::ProgrammTitel() + QStringLiteral(" - ") + m_.Titel);
}

void frmFormulare::cmbNav_Click()
{
    if (WirdGeladen)
        return;
    if (!NavAufbau) {
        const QString t = cmbNav->currentText();
        // "Seite 3" gives mid(6) = "3" and shows page 3 at the current zoom, scrolled to 0. Other
        // texts only update the state.
        if (t.startsWith(QLatin1String("Seite ")))
            ShowPage(t.mid(6).toInt(), t, m_.ZoomProzent, cmbZoom->currentText(), 0, 0);
        else if (t == FormularModell::kAnhang)
            ZeigeAnhang();
    }
    // Runs during NavAufbau too, so the buttons always match the list.
    NavZustand();
}

void frmFormulare::ZeigeAnhang()
{
    picRahmen->hide();
    RichTextBox->setGeometry(0, 0, flaeche_->width(), flaeche_->height());
    RichTextBox->raise();
    // When there is no such object the box keeps the document it showed before.
    clsTaxFormSpecific* inhalt =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(m_.Def.FormularNr, m_.Def.SubForm);
    if (inhalt != nullptr) {
        // The appendix keeps indents and tab stops in twips; shown as they stand, a 500-twip indent
        // would be 500 pixels wide.
        // The box owns the copy; it deletes the one shown before when it takes the next.
        QTextDocument* neu = druck::AnhangInEinheiten(inhalt->RTF(), 15).release();
        neu->setParent(RichTextBox);
        RichTextBox->setDocument(neu);
    }
    cmbZoomAktion->setVisible(false);
    RichTextBox->show();
    Mnu_Zwischenablage->setEnabled(true);
}

void frmFormulare::Zwischenablage()
{
    // Plain text and HTML are both offered; the clipboard takes ownership of the MIME data.
    auto* daten = new QMimeData;
    daten->setText(RichTextBox->document()->toPlainText());
    daten->setHtml(RichTextBox->document()->toHtml());
    QApplication::clipboard()->setMimeData(daten);
    prompt::Current().MsgBox(QStringLiteral("Dieser Text befindet sich jetzt in der Zwischenablage.\r\nSie können den Text "
                                            "durch Einfügen aus der Zwischenablage in ein anderes Programm übernehmen "
                                            "und dort weiterverarbeiten."),
                             prompt::vbInformation, modMandant::ProgrammTitel());
}

void frmFormulare::SaveViewSettings()
{
    vb::SaveSetting(modMain::kAppName, kViewSection, QStringLiteral("Form"), QString::number(m_.Def.FormularNr));
    // A page entry such as "Seite 3" is stored as "3"; the appendix entry is stored as it stands.
    vb::SaveSetting(modMain::kAppName, kViewSection, QStringLiteral("Page"),
                    cmbNav->currentText().remove(QStringLiteral("Seite ")));
    vb::SaveSetting(modMain::kAppName, kViewSection, QStringLiteral("Zoom"), cmbZoom->currentText());
}

void frmFormulare::ClearFormsMenuChecks()
{
    // Starts at 1 to skip the null placeholders; the separator in the L1k list is included.
    for (int i = 1; i < Mnu_TaxForm.size(); ++i)
        Mnu_TaxForm[i]->setChecked(false);
    for (int i = 1; i < Mnu_TaxFormL1kItems.size(); ++i)
        Mnu_TaxFormL1kItems[i]->setChecked(false);
}

void frmFormulare::GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The current view goes into m_ before the switch, so the model can keep it for the form being
    // left.
    m_.HScrollWert = HScroll1->value();
    m_.VScrollWert = VScroll1->value();
    m_.ZoomText = cmbZoom->currentText();
    m_.NavIndex = std::max(0, cmbNav->currentIndex());
    // If the model refuses the switch, the window stays as it was; the wait cursor is restored on
    // both paths.
    if (!m_.GenericTaxFromClick(index, subForm)) {
        QApplication::restoreOverrideCursor();
        return;
    }
    UnloadBoxes();
    picRahmen->hide();
    ClearFormsMenuChecks();
    if (index == 3) {
        // With the separator present, a corrected subForm is one less than its list index, so 1 is
        // added back to find the item to check.
        const int item = subFormIndexCorrected ? subForm + 1 : subForm;
        if (item >= 1 && item < Mnu_TaxFormL1kItems.size())
            Mnu_TaxFormL1kItems[item]->setChecked(true);
    } else {
        Mnu_TaxForm[static_cast<int>(index)]->setChecked(true);
    }
    AktualisiereExportbefehle();
    CreateBoxes();
    const FormularZustand* z = nullptr;
    const int k = m_.AktuellerIndex();
    // Only a form that has already been shown has a stored view; any other form starts on page 1.
    if (k >= 0 && static_cast<size_t>(k) < modDaten::FormularAngezeigt.size() && modDaten::FormularAngezeigt[static_cast<size_t>(k)])
        z = &m_.FormularZustaende[static_cast<size_t>(k)];
    if (z == nullptr) {
        ShowPage(1, QStringLiteral("Seite 1"), m_.ZoomProzent, m_.ZoomText, 0, 0);
    } else {
        ShowPage(z->Seite, z->NavText, z->Zoom, z->ZoomText, z->HScrollWert, z->VScrollWert);
        // The appendix the user left open comes back open, not the page drawn under the list's "Anhang".
        if (z->NavText == FormularModell::kAnhang && cmbNav->currentText() == FormularModell::kAnhang) {
            ZeigeAnhang();
            NavZustand();
        } else if (z->AktivIndex >= 1) {
            // AktivArt decides which list gets the focus back, each bounded by that list's size.
            if (z->AktivArt != 0 && z->AktivIndex < MultiBox.size())
                MultiBox[z->AktivIndex]->setFocus();
            else if (z->AktivArt == 0 && z->AktivIndex < Box.size())
                Box[z->AktivIndex]->setFocus();
        }
    }
    QApplication::restoreOverrideCursor();
}

void frmFormulare::Mnu_TaxForm_Click(int index)
{
    GenericTaxFromClick(index, 0, false);
    // After the switch the formulas are computed again for the new form, when the mark is on.
    if (Mnu_Wertformel->isChecked()) {
        m_.Wertformeln(false);
        AktualisiereBoxen();
    }
}

void frmFormulare::Mnu_TaxFormL1k_Click(int index)
{
    // Example with n = 3: the list is [0, child 1, child 2, separator, empty], so clicking the
    // empty form (4) sends subForm 3, corrected. With n = 1 the list is [0, empty]: letztes is
    // false and subForm is 1. In both cases the empty form's subForm equals n.
    const bool letztes = index == Mnu_TaxFormL1kItems.size() - 1 && Mnu_TaxFormL1kItems.size() - 1 > 1;
    GenericTaxFromClick(3, letztes ? index - 1 : index, letztes);
}

void frmFormulare::OptionGeaendert()
{
    // Both marks are read, whichever one was clicked, and go into the shared options and the saved
    // settings.
    m_.Optionsgruppen = Mnu_Optionsgruppen->isChecked();
    m_.Tausender = Mnu_TausenderTrennzeichen->isChecked();
    modDaten::FormularOptionen.Optionsgruppe = m_.Optionsgruppen;
    modDaten::FormularOptionen.Tausender = m_.Tausender;
    modMain::SaveSettings();
}

void frmFormulare::Wertformel_Click()
{
    m_.Wertformel = Mnu_Wertformel->isChecked();
    // Every box is coloured again because the formula colour depends on the mark; the focused box
    // keeps its focus colour.
    for (int k = 1; k < Box.size(); ++k)
        Faerbe(k, Box[k]->hasFocus());
    if (m_.Wertformel) {
        m_.Wertformeln(false);
        AktualisiereBoxen();
    }
    modDaten::FormularOptionen.Wertformel = m_.Wertformel;
    modMain::SaveSettings();
}

void frmFormulare::Taschenrechner()
{
    // A focused box that is not locked gives the calculator its start value and takes the
    // result; otherwise the calculator starts empty and its result goes nowhere.
    int k = static_cast<int>(Box.indexOf(qobject_cast<QLineEdit*>(focusWidget())));
    if (k < 1 || m_.Box[static_cast<std::size_t>(k)].Gesperrt)
        k = 0;
    // A QPointer turns null if the box is deleted while the calculator is open.
    QPointer<QLineEdit> box = k > 0 ? Box[k] : nullptr;
    frmCalculator rechner(this);
    const QString antwort = rechner.Execute(box ? box->text() : QString());
    if (!box)
        return;
    // Execute gives back the start text when OK was not chosen, so the box and the model then keep
    // their value.
    box->setText(antwort);
    m_.Box[static_cast<std::size_t>(k)].Text = antwort;
    box->setFocus();
}

void frmFormulare::SetzeKnotenZeigen(KnotenZeigen zeigen)
{
    // Applies to every window of this class, through the shared static.
    KnotenZeiger() = std::move(zeigen);
}

namespace {

// Where an export's chooser starts: the folder of the file written last, else the export folder.
QString ExportOrdner(const QString& letzte)
{
    // Example: "/daten/a.xml" gives "/daten".
    return letzte.isEmpty() ? modMain::ExportFolder() : QFileInfo(letzte).absolutePath();
}

}  // namespace

void frmFormulare::AktualisiereExportbefehle()
{
    const auto& befehle = xmlexport::Exportbefehle();
    for (int i = 0; i < Mnu_XML.size(); ++i) {
        const xmlexport::Exportbefehl& b = befehle[static_cast<std::size_t>(i)];
        // The window shows the forms of its form menu; the other returns it exports from their
        // content while the client has them.
        const bool zeigbar = b.Formular < Mnu_TaxForm.size();
        Mnu_XML[i]->setVisible(xmlexport::Angeboten(b, m_.Def.FormularNr, zeigbar));
    }
}

Formularquelle& frmFormulare::Quelle()
{
    // Created on first use and kept. The callbacks let the source switch forms through
    // GenericTaxFromClick and ask whether a form's menu entry is visible.
    if (!quelle_)
        quelle_ = std::make_unique<ModellFormularquelle>(
            m_, modDaten::AktuellerTaxFormsContent(),
            [this](long index, int subForm, bool korrigiert) { GenericTaxFromClick(index, subForm, korrigiert); },
            [this](long n) { return n >= 1 && n < Mnu_TaxForm.size() && Mnu_TaxForm[static_cast<int>(n)]->isVisible(); });
    return *quelle_;
}

void frmFormulare::Mnu_XML_Click(const QString& code)
{
    const xmlexport::Exportbefehl* befehl = xmlexport::ExportbefehlZu(code);
    if (!befehl)
        return;
    // Constructed from the source and kept for the rest of the export.
    Formularquelle::FehlendeKaesten fehlend(Quelle());
    // The export reads the shown form's texts as the window keeps them when it leaves a form.
    m_.HScrollWert = HScroll1->value();
    m_.VScrollWert = VScroll1->value();
    m_.ZoomText = cmbZoom->currentText();
    m_.NavIndex = std::max(0, cmbNav->currentIndex());
    m_.SaveShownFormState();
    // The driver's Vorab step may stop the export before any file is asked for.
    if (befehl->Treiber->Vorab && !befehl->Treiber->Vorab(Quelle()))
        return;
    const QString datei = prompt::Current().SaveFileName(QStringLiteral("Als XML speichern"), ExportOrdner(xmlDatei_),
                                                         QStringLiteral("*.xml|*.xml"),
                                                         xmlNamen_.value(code, modFenster::Dateivorschlag(code, QStringLiteral("xml"))));
    if (datei.isEmpty())
        return;
    xmlDatei_ = datei;
    xmlNamen_.insert(code, QFileInfo(datei).fileName());
    // For an existing file only Yes continues; No and Cancel both end the export.
    if (modMain::FileExists(datei)
        && prompt::Current().MsgBox(QStringLiteral("Soll die Datei ") + datei + QStringLiteral(" überschrieben werden?"),
                                    prompt::vbYesNoCancel | prompt::vbQuestion, modMandant::ProgrammTitel())
               != prompt::vbYes)
        return;
    // The forms show the last assessment; the exports take its flat rates from it.
    modXML::Exportoptionen optionen;
    clsBerechnung* berechnung = modDaten::Berechnung.get();
    // The lambda reads the calculation when the driver calls it, and gives 0 when there is none.
    optionen.berufPauschAnz = [berechnung] { return berechnung ? berechnung->BerufPauschAnz() : 0; };
    befehl->Treiber->Lauf(datei, Quelle(), optionen);
}
