/*
 * Shows one sample letter in an editable text field, with a menu bar, a toolbar that repeats copy,
 * print and back, and a status hint. Laden finds the letter's kind, loads its HTML template from
 * the program folder, warns when letter-head data are blank and fills the placeholders through
 * musterbrief::Ausfuellen. Execute then runs the window modally between restoring and saving its
 * place. AusMenue turns a main-window menu item into a kind and runs a window created for that one
 * call. Menu actions are found again by object name, and toolbar buttons are dispatched by their
 * key.
 */
#include "frmMusterbrief.h"

#include "Desktop.h"
#include "MaskTooltip.h"
#include "Musterbrief.h"
#include "clHelp.h"
#include "frmCalculator.h"
#include "Prompt.h"
#include "modFenster.h"
#include "modDaten.h"
#include "modMain.h"
#include "modPrinter.h"
#include "modRtfPrint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One inch on every side of the letter.
constexpr int kRand = 1440;

}  // namespace

frmMusterbrief::frmMusterbrief(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMusterbrief"));
    setMinimumSize(kMindestPixel, kMindestPixel);
    resize(760, 720);

    // Each menu action gets its object name from NeueAktion; the connects below find the actions
    // by that name, so they must come after creation.
    menuBar_ = new QMenuBar(this);
    QMenu* datei = menuBar_->addMenu(QStringLiteral("Datei"));
    datei->setObjectName(QStringLiteral("Menu_Datei"));
    NeueAktion(datei, QStringLiteral("Mnu_Zwischenablage"), QStringLiteral("In Zwischenablage"));
    NeueAktion(datei, QStringLiteral("Mnu_Drucken"), QStringLiteral("Drucken"));
    datei->addSeparator();
    NeueAktion(datei, QStringLiteral("Mnu_Exit"), QStringLiteral("Zurück zur Eingabe"));
    QMenu* hilfe = menuBar_->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Menu_Hilfe"));
    NeueAktion(hilfe, QStringLiteral("Mnu_Taschenrechner"), QStringLiteral("&Taschenrechner"));
    hilfe->addSeparator();
    NeueAktion(hilfe, QStringLiteral("Mnu_HilfeZurVoransicht"), QStringLiteral("Hilfe zu den &Musterbriefen"));
    hilfe->addSeparator();
    NeueAktion(hilfe, QStringLiteral("Mnu_Inhalt"), QStringLiteral("&Inhalt"));
    NeueAktion(hilfe, QStringLiteral("Mnu_Suchen"), QStringLiteral("&Suchen"));
    NeueAktion(hilfe, QStringLiteral("Mnu_HilfeZurHilfe"), QStringLiteral("&Hilfe zur Hilfe"));
    connect(Menu(QStringLiteral("Mnu_Suchen")), &QAction::triggered, this, [] { modVonPallik::ShowHelpSearch(); });
    connect(Menu(QStringLiteral("Mnu_HilfeZurHilfe")), &QAction::triggered, this, [] { modVonPallik::ShowHelpOnHelp(); });
    connect(Menu(QStringLiteral("Mnu_Zwischenablage")), &QAction::triggered, this, [this] { Mnu_Zwischenablage_Click(); });
    connect(Menu(QStringLiteral("Mnu_Drucken")), &QAction::triggered, this, [this] { Mnu_Drucken_Click(); });
    connect(Menu(QStringLiteral("Mnu_Exit")), &QAction::triggered, this, [this] { Mnu_Exit_Click(); });
    connect(Menu(QStringLiteral("Mnu_Taschenrechner")), &QAction::triggered, this, [this] { Mnu_Taschenrechner_Click(); });
    connect(Menu(QStringLiteral("Mnu_HilfeZurVoransicht")), &QAction::triggered, this,
            [this] { Mnu_HilfeZurVoransicht_Click(); });
    connect(Menu(QStringLiteral("Mnu_Inhalt")), &QAction::triggered, this, [this] { Mnu_Inhalt_Click(); });

    toolbar_ = new QToolBar(QStringLiteral("Toolbar1"), this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // key is both the action's object name and the value Toolbar1_ButtonClick dispatches on; bild
    // names the icon ":/icons/<bild>.svg".
    struct Knopf {
        const char* caption;
        const char* key;
        const char* tooltip;
        const char* bild;
    };
    static const Knopf knoepfe[] = {
        {"Zwischenablage", "zwischenablage", "Text in Zwischenablage kopieren", "zwischenablage"},
        {"Drucken", "drucken", "Text drucken", "drucken"},
        {"Zurück ", "exit", "Zurück zur Eingabe", "zurueck"},
    };
    for (const Knopf& k : knoepfe) {
        const QString key = QString::fromLatin1(k.key);
        QAction* a = toolbar_->addAction(QIcon(QStringLiteral(":/icons/") + QLatin1String(k.bild) + QStringLiteral(".svg")),
                                         QString::fromUtf8(k.caption));
        a->setObjectName(key);
        a->setToolTip(QString::fromUtf8(k.tooltip));
        // The key is captured by value, because the loop's string does not outlive the loop.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    rtf_ = new QTextEdit(this);
    rtf_->setObjectName(QStringLiteral("RTF1"));
    rtf_->setAcceptRichText(true);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("stbStatus"));
    status_->setSizeGripEnabled(false);
    status_->showMessage(
        QStringLiteral("Wenn Teile fehlen oder nicht zutreffen, können Sie diese hier direkt ändern."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(toolbar_);
    layout->addWidget(rtf_, 1);
    layout->addWidget(status_);

    // Closing hides the main window's caption tooltip, which the mouse may have left showing.
    connect(this, &QDialog::finished, this, [] { modVonPallik::HideMaskTooltip(); });

    // The lines break where the printer will break them.
    modRtfPrint::SetRtfTargetPrinter(*rtf_, kRand, kRand);
}

QAction* frmMusterbrief::NeueAktion(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

// findChild searches the menus below the menu bar as well; a name that is not there gives nullptr.
QAction* frmMusterbrief::Menu(const QString& name) const
{
    return menuBar_->findChild<QAction*>(name);
}

bool frmMusterbrief::Laden(const QString& index, const QString& caption, bool useFA)
{
    // An unknown kind is logged and nothing is loaded or shown.
    const musterbrief::Art* art = musterbrief::ArtZu(index);
    if (art == nullptr) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmMusterbrief.Execute: unknown letter ") + index);
        return false;
    }
    // Cleared first, so a template that fails to open leaves an empty letter.
    rtf_->clear();
    QFile vorlage(musterbrief::Vorlagenpfad(*art));
    if (vorlage.open(QIODevice::ReadOnly)) {
        rtf_->setHtml(QString::fromUtf8(vorlage.readAll()));
    } else {
        // The window still opens, without a letter.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmMusterbrief.Execute: 53 - ") + vorlage.fileName() +
                                    QStringLiteral(": ") + vorlage.errorString());
    }
    // Only kinds with datenPruefung set warn; the support message does not.
    if (useFA && musterbrief::PersoenlicheDatenFehlen())
        vb::MsgBox(musterbrief::DatenPruefungText(), prompt::vbOKOnly | prompt::vbInformation);
    // Called before filling, since the system placeholders read modVonPallik::SystemInfo as last
    // read.
    modVonPallik::GetSystemInfoText();
    // A valid heute_ fixes the date that "%#HEUTE%" gets; otherwise today's date is used.
    musterbrief::Ausfuellen(*rtf_->document(), heute_.isValid() ? heute_ : QDate::currentDate());
    // The filled letter counts as unchanged until the user edits it.
    rtf_->document()->setModified(false);
    QTextCursor anfang(rtf_->document());
    rtf_->setTextCursor(anfang);
    // Mnemonic ampersands are dropped: "&Fristverlängerung wegen &Erkrankung" becomes
    // "Fristverlängerung wegen Erkrankung".
    setWindowTitle(QString(caption).remove(QLatin1Char('&')));
    return true;
}

void frmMusterbrief::Execute(const QString& index, const QString& caption, bool useFA)
{
    if (!Laden(index, caption, useFA))
        return;
    modFenster::PlatzWiederherstellen(*this);
    // exec blocks until the window closes; only then is its place saved.
    exec();
    modFenster::PlatzSpeichern(*this);
}

bool frmMusterbrief::AusMenue(const QString& menuItem, QWidget* parent)
{
    const musterbrief::Art* art = musterbrief::ArtZuMenue(menuItem);
    // False for a menu item that is not a letter, so the caller can handle it otherwise.
    if (art == nullptr)
        return false;
    frmMusterbrief brief(parent);
    brief.Execute(QString::fromLatin1(art->kind), musterbrief::Titel(*art), art->datenPruefung);
    return true;
}

void frmMusterbrief::Mnu_Zwischenablage_Click()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* daten = new QMimeData;
    daten->setText(rtf_->toPlainText());
    // Other programs take the formatted letter as HTML, as this program's letters are written.
    daten->setHtml(rtf_->toHtml());
    clipboard->setMimeData(daten);
    vb::MsgBox(QStringLiteral("Dieser Text befindet sich jetzt in der Zwischenablage.\r\n"
                              "Sie können den Text durch Einfügen aus der Zwischenablage in ein anderes Programm "
                              "übernehmen und dort weiterverarbeiten."),
               prompt::vbOKOnly | prompt::vbInformation);
}

void frmMusterbrief::Mnu_Drucken_Click()
{
    // Printing goes ahead only when PrintLetterSetup(false) returns false.
    if (modVonPallik::PrintLetterSetup(false))
        return;
    // The text is printed with kRand twips on all four sides; a negative result is logged, and the
    // user gets no message.
    if (modRtfPrint::PrintRtf(*rtf_, kRand, kRand, kRand, kRand) < 0)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmMusterbrief.Mnu_Drucken_Click(): 482 - ") +
                                    QStringLiteral("Druckerfehler"));
}

void frmMusterbrief::Mnu_Exit_Click()
{
    close();
}

void frmMusterbrief::Mnu_Taschenrechner_Click()
{
    // Started empty; what it computes is the user's to type into the letter.
    frmCalculator rechner(this);
    rechner.Execute(QString());
}

void frmMusterbrief::Mnu_HilfeZurVoransicht_Click()
{
    // Opens the help topic kHilfeMusterbriefe.
    modMain::Help().RH_ShowHelp(this, clHelp::HH_HELP_CONTEXT, kHilfeMusterbriefe);
}

void frmMusterbrief::Mnu_Inhalt_Click()
{
    modMain::Help().RH_ShowHelp(this, clHelp::HH_DISPLAY_TOC, 0);
}

void frmMusterbrief::Toolbar1_ButtonClick(const QString& key)
{
    // The keys match those in the constructor's button table; any other key does nothing.
    if (key == QLatin1String("zwischenablage"))
        Mnu_Zwischenablage_Click();
    else if (key == QLatin1String("drucken"))
        Mnu_Drucken_Click();
    else if (key == QLatin1String("exit"))
        Mnu_Exit_Click();
}
