/*
 * Shows the computed notice from ActiveReport1 as a scrolling column of page images in a dialog,
 * with a toolbar for printing, zoom, paging, PDF export and closing. The constructor fills the
 * report from the given object and modDaten::BescheidZeilen, builds the toolbar into tools_
 * indexed by the Tool enum, then renders the pages and shows the first. A zoom change renders
 * every page again through SeitenAufbauen and scrolls back to the current page through
 * SeiteZeigen. Export and closing reach ToolClick, which acts on the clicked action's caption.
 * done saves the window place, and Aufraeumen then releases pages, report and override cursor
 * once, and may rebuild a receipts mask in the main tree.
 */
#include "frmBerechnung.h"
#include "Dateivorschlag.h"
#include "Dokumentenordner.h"

#include "FieldKeys.h"
#include "MaskData.h"
#include "Prompt.h"
#include "VbError.h"
#include "modDaten.h"
#include "modFenster.h"
#include "modMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace {

// Ascending order matters: the minus and plus tools step through this array in order, and index 2
// (1.0) is the combo box's start, matching zoom_'s initial 1.0.
const double kZoomStufen[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

// A tool click passes over a failing statement; what it passes over goes to the error log, so
// that a print or an export that failed leaves a trace.
template <class F>
void Geschuetzt(const char* schritt, F&& f)
{
    // A VbError 482 with description "x" in step "Drucken" is logged as "Error in
    // frmBerechnung.Drucken: 482 - x".
    const auto protokolliere = [schritt](const QString& fehler) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmBerechnung.") + QString::fromLatin1(schritt)
                                    + QStringLiteral(": ") + fehler);
    };
    // Only VbError and std::exception are caught here; other exception types pass on to the
    // caller.
    try {
        f();
    } catch (const vb::VbError& e) {
        protokolliere(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    } catch (const std::exception& e) {
        protokolliere(QStringLiteral("0 - ") + QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace

frmBerechnung::frmBerechnung(byname::ByNameObject* berechnung, QWidget* parent)
    : QDialog(parent), report_(std::make_unique<ActiveReport1>())
{
    setWindowTitle(QStringLiteral("Steuerberechnung"));
    setObjectName(QStringLiteral("frmBerechnung"));
    // The normal pointer while the notice is open, whatever the computing left behind.
    zeiger_.Setzen();
    setMinimumSize(kMindestPixel, kMindestPixel);
    resize(900, 1000);

    // The report is filled before any page is rendered; SeitenAufbauen at the end of the
    // constructor depends on it.
    report_->InitArray(berechnung, modDaten::BescheidZeilen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(this);
    layout->addWidget(toolbar_);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);
    seitenFlaeche_ = new QWidget;
    seitenLayout_ = new QVBoxLayout(seitenFlaeche_);
    seitenLayout_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    seitenLayout_->setSpacing(12);
    scroll_->setWidget(seitenFlaeche_);
    layout->addWidget(scroll_, 1);

    // The built-in tools 0 to 13; the places without a tool of their own are separators.
    tools_.assign(kToolAnzahl, nullptr);
    const auto trenner = [this](int i) { tools_[static_cast<std::size_t>(i)] = toolbar_->addSeparator(); };
    const auto tool = [this](int i, const QString& caption) {
        QAction* a = toolbar_->addAction(caption);
        tools_[static_cast<std::size_t>(i)] = a;
        return a;
    };
    // Index 0 is a hidden separator, so that every tool sits at its enum number: separators at 0,
    // 1, 3, 7 and 11, Drucken at 2 and so on up to 15.
    tools_[0] = toolbar_->addSeparator();
    tools_[0]->setVisible(false);
    trenner(1);
    // Drucken is also connected to ToolClick by the loop below, which does nothing for its
    // caption.
    connect(tool(ToolDrucken, QString()), &QAction::triggered, this, [this] { Geschuetzt("Drucken", [this] { Drucken(); }); });
    trenner(3);
    // Walks the steps from the largest down and takes the first one below the current zoom; the
    // 1e-9 margin keeps the current step from matching itself. At 1.25 this gives 1.0; at 0.5
    // nothing is smaller, so nothing happens.
    connect(tool(ToolVerkleinern, QStringLiteral("−")), &QAction::triggered, this, [this] {
        for (auto it = std::rbegin(kZoomStufen); it != std::rend(kZoomStufen); ++it)
            if (*it < zoom_ - 1e-9) {
                ZoomSetzen(*it);
                return;
            }
    });
    // Takes the first step above the current zoom: 1.0 gives 1.25; at 2.0 nothing happens.
    connect(tool(ToolVergroessern, QStringLiteral("+")), &QAction::triggered, this, [this] {
        for (double z : kZoomStufen)
            if (z > zoom_ + 1e-9) {
                ZoomSetzen(z);
                return;
            }
    });
    zoomBox_ = new QComboBox(toolbar_);
    for (double z : kZoomStufen)
        zoomBox_->addItem(QString::number(static_cast<int>(z * 100)) + QStringLiteral(" %"), z);
    zoomBox_->setCurrentIndex(2);
    tools_[ToolZoom] = toolbar_->addWidget(zoomBox_);
    // activated fires only on the user's choice, not on the setCurrentIndex in ZoomSetzen, so
    // syncing the box does not call ZoomSetzen again.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { ZoomSetzen(zoomBox_->itemData(i).toDouble()); });
    trenner(7);
    // SeiteZeigen clamps the number, so these leave the first or last page in place.
    connect(tool(ToolVorherige, QStringLiteral("◀")), &QAction::triggered, this, [this] { SeiteZeigen(seite_ - 1); });
    connect(tool(ToolNaechste, QStringLiteral("▶")), &QAction::triggered, this, [this] { SeiteZeigen(seite_ + 1); });
    seitenAnzeige_ = new QLabel(toolbar_);
    tools_[ToolSeite] = toolbar_->addWidget(seitenAnzeige_);
    trenner(11);
    // Zurück and Weiter get their captions below and stay disabled.
    tool(ToolZurueck, QString());
    tool(ToolWeiter, QString());

    // The added tools, then captions and states, then the tooltips.
    tool(ToolExport, QString());
    tool(ToolSchliessen, QString());
    Tool(ToolDrucken)->setText(QStringLiteral("Drucken"));
    Tool(ToolZurueck)->setEnabled(false);
    Tool(ToolZurueck)->setText(QStringLiteral("Zurück"));
    Tool(ToolWeiter)->setEnabled(false);
    Tool(ToolWeiter)->setText(QStringLiteral("Weiter"));
    Tool(ToolExport)->setText(QStringLiteral("Export"));
    Tool(ToolExport)->setEnabled(true);
    Tool(ToolDrucken)->setToolTip(QStringLiteral("Ausdrucken der Berechnung"));
    Tool(ToolVerkleinern)->setToolTip(QStringLiteral("Verkleinern"));
    Tool(ToolVergroessern)->setToolTip(QStringLiteral("Vergrößern"));
    zoomBox_->setToolTip(QStringLiteral("Skalierungsfaktor"));
    Tool(ToolVorherige)->setToolTip(QStringLiteral("Vorherige Seite"));
    Tool(ToolNaechste)->setToolTip(QStringLiteral("Nächste Seite"));
    seitenAnzeige_->setToolTip(QStringLiteral("Seite n von m"));
    Tool(ToolExport)->setToolTip(QStringLiteral("Abspeichern in Datei"));
    Tool(ToolSchliessen)->setText(QStringLiteral("Schließen"));
    Tool(ToolSchliessen)->setToolTip(QStringLiteral("Zurück zur Eingabe"));
    // Widget actions (zoom box, page label) are not separators and are connected too; ToolClick
    // compares captions at click time, so "Schließen" and "Export" must keep exactly these texts.
    for (QAction* a : tools_)
        if (a != nullptr && !a->isSeparator())
            connect(a, &QAction::triggered, this, [this, a] { Geschuetzt("ToolClick", [&] { ToolClick(a); }); });

    // SeiteZeigen(0) also writes the page label and scrolls to the top of the first page.
    SeitenAufbauen();
    SeiteZeigen(0);
}

frmBerechnung::~frmBerechnung() = default;

// Qt override cursors stack, so the flag keeps this to one push, matched by one restore.
void frmBerechnung::NormalerZeiger::Setzen()
{
    if (gesetzt_)
        return;
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    gesetzt_ = true;
}

// Called from Aufraeumen and from the destructor; the flag restores the cursor only once.
void frmBerechnung::NormalerZeiger::Zuruecksetzen()
{
    if (!gesetzt_)
        return;
    QGuiApplication::restoreOverrideCursor();
    gesetzt_ = false;
}

QAction* frmBerechnung::Tool(int index) const
{
    // Out of range gives nullptr; an index in range may still give a separator action.
    return index >= 0 && index < kToolAnzahl ? tools_[static_cast<std::size_t>(index)] : nullptr;
}

void frmBerechnung::SetzeHauptbaum(std::function<QString()> selectedKey, std::function<void()> nodeClick)
{
    // Both functions must be set for Aufraeumen to rebuild a receipts mask.
    selectedKey_ = std::move(selectedKey);
    nodeClick_ = std::move(nodeClick);
}

void frmBerechnung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On the first show only; the flag also tells done whether a place was restored and so should
    // be saved.
    if (!geladenGemeldet_) {
        geladenGemeldet_ = true;
        modFenster::PlatzWiederherstellen(*this);
        // Through the event loop, so that a listener may close the window from its handler.
        QTimer::singleShot(0, this, [this] { Q_EMIT doneLoading(); });
    }
}

void frmBerechnung::ToolClick(QAction* tool)
{
    const QString caption = tool->text();
    // Dispatch by caption: every other tool falls through without effect.
    if (caption == QStringLiteral("Schließen")) {
        close();
    } else if (caption == QLatin1String("Export")) {
        exportPDF(ExportOrdner());
    }
}

void frmBerechnung::exportPDF(const QString& startFolder)
{
    QString name = prompt::Current().SaveFileName(QStringLiteral("Export"), startFolder,
                                                  QStringLiteral("Portable Document Format (*.pdf)|*.pdf"),
                                                  modFenster::Dateivorschlag(QStringLiteral("Berechnung"), QStringLiteral("pdf")));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    // The default extension: the dialog confirmed the name as typed, so a file that exists
    // under the completed name is asked about here.
    if (QFileInfo(name).suffix().isEmpty()) {
        // "Steuer" becomes "Steuer.pdf"; a name that already has any suffix, such as "a.txt", is
        // kept as typed.
        name += QStringLiteral(".pdf");
        if (QFileInfo::exists(name)
            && vb::MsgBox(QStringLiteral("Die Datei %1 ist bereits vorhanden.\r\nSoll sie ersetzt werden?")
                              .arg(QDir::toNativeSeparators(name)),
                          prompt::vbYesNo | prompt::vbExclamation, QStringLiteral("Export"))
                != prompt::vbYes)
            return;
    }
    // makePDF leaves the reason in letzterFehler_, which the message shows.
    if (!makePDF(name))
        vb::MsgBox(QStringLiteral("Die Datei %1 konnte nicht erstellt werden.\r\n%2")
                       .arg(QDir::toNativeSeparators(name), letzterFehler_),
                   prompt::vbOKOnly | prompt::vbExclamation, QStringLiteral("Export"));
}

QString frmBerechnung::ExportOrdner()
{
    // The user's files go with the user's documents: the program folder may be shared, read-only
    // or replaced by the next update.
    return modMain::DocumentsFolder();
}

bool frmBerechnung::makePDF(const QString& v_strFilename)
{
    // Cleared first so that after a success LetzterFehler() is empty.
    letzterFehler_.clear();
    // After Aufraeumen the report is gone, so export fails with this message.
    if (report_ == nullptr) {
        letzterFehler_ = QStringLiteral("Es ist keine Berechnung geladen.");
    } else if (report_->ExportPdf(v_strFilename, letzterFehler_)) {
        return true;
    }
    // Every failure, including the missing report, is logged with the file name.
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmBerechnung.makePDF: ") + v_strFilename +
                                QStringLiteral(": ") + letzterFehler_);
    return false;
}

void frmBerechnung::Drucken()
{
    // Without a report (after closing) the call returns silently.
    if (report_ == nullptr)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Steuerberechnung"));
    // The dialog proposes its PDF file in the current folder (or the home folder): for as long
    // as it is open that is the user's documents, where the program's other choosers start.
    const QString vorher = QDir::currentPath();
    // The previous folder is saved first and set back right after the dialog, whether it was
    // accepted or not.
    QDir::setCurrent(ExportOrdner());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    const int antwort = dialog.exec();
    QDir::setCurrent(vorher);
    if (antwort != QDialog::Accepted)
        return;
    // The printer's resolution is passed so the report is laid out for the chosen printer.
    report_->Print(printer, printer.resolution());
}

void frmBerechnung::SeitenAufbauen()
{
    // Deleting a label also removes it from seitenLayout_, so the old page images disappear before
    // the new ones are added.
    for (QLabel* l : seitenBilder_)
        delete l;
    seitenBilder_.clear();
    if (report_ == nullptr)
        return;
    // Every page is rendered at zoom_; the labels are named "Seite1", "Seite2" and so on.
    for (int i = 0; i < report_->PageCount(); ++i) {
        auto* bild = new QLabel(seitenFlaeche_);
        bild->setPixmap(QPixmap::fromImage(report_->PageImage(i, zoom_)));
        bild->setObjectName(QStringLiteral("Seite%1").arg(i + 1));
        seitenLayout_->addWidget(bild);
        seitenBilder_.push_back(bild);
    }
}

void frmBerechnung::ZoomSetzen(double zoom)
{
    zoom_ = zoom;
    // A factor that is not one of the steps leaves the combo box unchanged.
    for (int i = 0; i < zoomBox_->count(); ++i)
        if (std::abs(zoomBox_->itemData(i).toDouble() - zoom) < 1e-9)
            zoomBox_->setCurrentIndex(i);
    // The pages are rebuilt at the new size, then the same page is scrolled to.
    SeitenAufbauen();
    SeiteZeigen(seite_);
}

void frmBerechnung::SeiteZeigen(int seite)
{
    const int anzahl = report_ != nullptr ? report_->PageCount() : 0;
    // With 3 pages, a request for page 5 shows page index 2 as " 3 / 3 "; with no pages the index
    // is 0, the label reads " 1 / 0 ", and nothing is scrolled.
    seite_ = std::clamp(seite, 0, std::max(0, anzahl - 1));
    seitenAnzeige_->setText(QStringLiteral(" %1 / %2 ").arg(seite_ + 1).arg(anzahl));
    if (seite_ < static_cast<int>(seitenBilder_.size())) {
        // Lays out the new labels first, so that y() holds the page's final position before the
        // scroll bar is moved.
        seitenFlaeche_->adjustSize();
        scroll_->verticalScrollBar()->setValue(seitenBilder_[static_cast<std::size_t>(seite_)]->y());
    }
}

void frmBerechnung::done(int result)
{
    // A window closed before it was ever shown saves no place.
    if (geladenGemeldet_)
        modFenster::PlatzSpeichern(*this);
    // Runs before QDialog::done, so pages, report and cursor are released while the window is
    // closing.
    Aufraeumen();
    QDialog::done(result);
}

void frmBerechnung::Aufraeumen()
{
    // Idempotent: a second close does nothing.
    if (aufgeraeumt_)
        return;
    aufgeraeumt_ = true;
    for (QLabel* l : seitenBilder_)
        delete l;
    seitenBilder_.clear();
    report_.reset();
    zeiger_.Zuruecksetzen();
    // Closing over a receipts journal builds it anew: the notice may have changed the business
    // values the journal shows.
    if (selectedKey_ && nodeClick_) {
        QString name, suffix;
        // The selected key is split and its name compared in upper case, so the case of the key
        // does not matter.
        modMaske::ZerlegeKey(selectedKey_(), name, suffix);
        const QString maske = name.toUpper();
        if (maske == QLatin1String("BELEGEEIN") || maske == QLatin1String("BELEGEAUS"))
            nodeClick_();
    }
}
