#pragma once
// The forms window: L1, L1i and the L1k of each child page by page, our own page drawn by the page
// renderer with an edit box over every box of the form. The form itself (definition, box texts,
// locks, saved states, formulas, editing rules) is the widget-free FormularModell; this window
// shows it and mirrors every box both ways.

#include "FormularModell.h"

#include <QMainWindow>
#include <QVector>
#include <functional>
#include <memory>

class Formularquelle;
class QAction;
class clsNormalCursor;
class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollBar;
class QTextBrowser;
class QTextDocument;
class QWidget;

class frmFormulare : public QMainWindow {
    Q_OBJECT
public:
    explicit frmFormulare(QWidget* parent = nullptr);
    ~frmFormulare() override;

    // The opening: the form content must be built. False when L1 cannot be loaded (the message
    // has been shown); the window must then not be shown.
    bool Form_Load();
    // Shows the window modally when it opens; returns when it was closed.
    static void Zeige(QWidget* parent);

    FormularModell& Modell() { return m_; }

    // Closing the window shows the selected node again in the main window when it is a receipts
    // journal, so that the journal shows what the forms left. The main window installs this
    // while it lives.
    using KnotenZeigen = std::function<void(const QString& key)>;
    static void SetzeKnotenZeigen(KnotenZeigen zeigen);

    // The export commands ("L1 als FinanzOnline-Datei speichern ..." …, one per row of
    // data/xmlexport/Befehle.tsv), one action each, named "Mnu_" + code + "XML". The command asks
    // for the file and hands it to its return's driver.
    void Mnu_XML_Click(const QString& code);
    // Offers each export command for the form shown now.
    void AktualisiereExportbefehle();
    // The box access of the exports over this window: their switches go through the window, so
    // that its boxes and the model's stay mirrored.
    Formularquelle& Quelle();

    // The commands of the menu "&Datei" that print the shown form (also the toolbar's
    // "drucken"), write it as PDF, and say how the page must be set up for printing.
    void Mnu_Drucken_Click();
    void Mnu_PDF_Click();
    void Mnu_SeiteEinrichten_Click();
    // "Der Druck der Formulare ist gem. den Richtlinien ... nur mit der Schriftart 'Courier New' zulässig. ..."
    static QString SchriftMeldung();

    // The help menu's topics: the forms window and the help's contents.
    void Mnu_HilfeZurVoransicht_Click();
    void Mnu_Inhalt_Click();
    static constexpr int kHilfeVoransicht = 99001;
    static constexpr int kHilfeInhalt = 8000;

    // Whatever closed the window: a receipts journal selected in the main window is shown again,
    // so that it shows what the forms left behind.
    void Form_Unload();

    // Switches to a form entry (Part of the forms menu's click handlers).
    void GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected);
    void Mnu_TaxForm_Click(int index);
    void Mnu_TaxFormL1k_Click(int index);

    // The page view.
    void ShowPage(int page, const QString& navText, double zoom, const QString& zoomText, int hScroll, int vScroll);
    void ZoomProz(double z);
    void cmbZoom_Click();
    void cmbNav_Click();
    void ZeigeAnhang();
    void SaveViewSettings();

    // What the tests and the main window reach.
    QVector<QLineEdit*> Box;             // element 0 unused
    QVector<QPlainTextEdit*> MultiBox;   // element 0 unused
    QComboBox* cmbNav = nullptr;
    QComboBox* cmbZoom = nullptr;
    QAction* cmbZoomAktion = nullptr;   // a toolbar shows or hides its widgets only through their action
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QTextBrowser* RichTextBox = nullptr;
    QWidget* picRahmen = nullptr;
    QWidget* picSeite = nullptr;
    QLabel* panelFormular = nullptr;
    QLabel* panelSeite = nullptr;
    QMenu* Mnu_TaxFormL1k = nullptr;
    QVector<QAction*> Mnu_TaxForm;          // 1..3
    QVector<QAction*> Mnu_XML;              // the export commands, in table order
    QVector<QAction*> Mnu_TaxFormL1kItems;  // 1..n (with the separator)
    QAction *Mnu_Drucken = nullptr, *Mnu_Zwischenablage = nullptr, *Mnu_PDF = nullptr,
            *Mnu_SeiteEinrichten = nullptr, *Mnu_Ende = nullptr, *Mnu_First = nullptr, *Mnu_Prev = nullptr,
            *Mnu_Next = nullptr, *Mnu_Last = nullptr, *Mnu_Strich_3 = nullptr, *Mnu_Anhang = nullptr,
            *Mnu_Optionsgruppen = nullptr, *Mnu_TausenderTrennzeichen = nullptr, *Mnu_Wertformel = nullptr,
            *Mnu_InfoDruckAnzeigen = nullptr, *Mnu_Taschenrechner = nullptr, *Mnu_HilfeZurVoransicht = nullptr,
            *Mnu_Inhalt = nullptr;
    QAction *btnErste = nullptr, *btnZurueck = nullptr, *btnVor = nullptr, *btnLetzte = nullptr, *btnDrucken = nullptr,
            *btnExit = nullptr;

    // A screen font "Courier New", or its metric twin "Liberation Mono", is installed.
    bool CourierNewInstalliert = false;

    static inline const QColor kFokus{0, 255, 255};
    static inline const QColor kNormal{223, 223, 255};
    static inline const QColor kFormel{192, 192, 192};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BaueMenues();
    void BaueFlaeche();
    void CreateBoxes();
    void UnloadBoxes();
    void FuelleNavListe();
    void AktualisiereBoxen();
    void Faerbe(int box, bool fokus);
    void NavZustand();
    void Layout();
    void ClearFormsMenuChecks();
    void OptionGeaendert();
    void Wertformel_Click();
    void Zwischenablage();
    void Taschenrechner();
    // The notice before printing unless "IsNotMsgBeforePrint" says "1"; the menu mark follows
    // the key as the notice left it.
    void DruckHinweis();
    // The shown form's appendix, when it has one.
    QTextDocument* Anhang() const;
    double VerfuegbareBreite() const;
    double VerfuegbareHoehe() const;
    void Rahmen(int breitePx, int hoehePx);
    int BoxIndex(QObject* o) const;

    // The normal pointer while the window is open, although the main window's command that
    // opened it still holds the hourglass.
    std::unique_ptr<clsNormalCursor> NormalCursor;
    FormularModell m_;
    std::unique_ptr<Formularquelle> quelle_;
    QString xmlDatei_;          // the chooser of the library exports starts in the folder written last
    QHash<QString, QString> xmlNamen_;   // and offers the name chosen last for that return
    bool WirdGeladen = false;
    bool NavAufbau = false;
    QString zoomMeldungFuer_;   // the invalid zoom text whose message was shown
    int letzteBox_ = 0;         // the box that had the focus last
    QString pdfName_;           // the PDF chooser's name: L1's own, else the one chosen last
    QWidget* flaeche_ = nullptr;
    QWidget* fraVH_ = nullptr;
    QEventLoop* schleife_ = nullptr;
};
