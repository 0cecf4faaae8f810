#pragma once
// The main window of the program: the tree of masks on the left, the mask area on the right,
// the status bar with the running totals below.

#include "modMandant.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class AngezeigteMaske;
class MaskBereich;
class MaskPic;
class MaskValidierung;
class QAction;
class QCloseEvent;
class QLabel;
class QTextBrowser;
class QUrl;
class QToolBar;
class frmError;
class QTreeView;
class QWidget;

class frmApplication : public QMainWindow, public modMandant::MandantAnsicht {
    Q_OBJECT
public:
    explicit frmApplication(QWidget* parent = nullptr);
    ~frmApplication() override;

    // The window that shows the masks (the one made last and not yet closed); nullptr for none.
    static frmApplication* Aktuell();

    // "Pellinor " and the tax year + 1.
    static QString ProgramTitle(int taxYear);

    QTreeView* trvTree() const { return trvTree_; }
    MaskBereich* Bereich() const { return bereich_; }
    MaskPic* Pic() const;

    // A menu item or submenu by its name ("Mnu_Pruefen", "Mnu_File_1(3)"); nullptr for none.
    QAction* Aktion(const QString& name) const;
    QToolBar* panSymbol() const { return panSymbol_; }
    // The marks of the settings menu and the context-help caption as the options hold them.
    void EinstellungenAnzeigen();
    // Runs the command of a menu item as its click does.
    void AktionAusfuehren(const QString& name);
    // The business value of the receipts pane's expense entry row (BelegPane.h).
    void CalcWertBetr(bool v_blnUstNettoVerst);
    // The import button of the shown mask, by its caption (modImport).
    void cmdImport_Click(const QString& caption);
    // Runs the command of a toolbar button by its key (compared exactly); other keys do nothing.
    void panSymbol_ButtonClick(const QString& key);

    // The status bar's panels by key: "allgemein", "S1t", "S1", "S2t", "S2", "S3t", "S3".
    QString PanelText(const QString& key) const;
    void SetPanelText(const QString& key, const QString& text);

    // The mask switch of a tree node: the mask area is cleared, the node's mask built, its field
    // states and computed fields brought up to date, and the first field focused.
    void trvTree_NodeClick(const QString& key);
    // Focuses modDaten::ErstesControl; does nothing when it is gone or cannot take the focus.
    void FocusSetFocus();

    // The handlers of the mask's fields (Index = the element of the control array).
    void ATextbox_Validate(int Index, bool& Cancel);
    void ATextbox_GotFocus(int Index);
    void ATextbox_KeyDown(int Index, int KeyCode);
    void ATextbox_LostFocus(int Index);
    void ATextboxLabel_Click(int Index);
    void ACheckbox_Click(int Index);
    void ACombo_Validate(int Index, bool& Cancel);
    void ACombo_Click(int Index);
    void AComboNurWerte_Click(int Index);

Q_SIGNALS:
    // Context help of a field (its help number), while context help is switched on.
    void feldHilfe(int helpContextId);
    // The tooltip of a caption (a caption label, check box or information label) with its
    // help text, and its end.
    void maskTooltipZeigen(QWidget* element, const QString& text);
    void maskTooltipVerbergen();
    // The three buttons of a mask.
    void importGeklickt(const QString& caption);
    void hinzufuegenGeklickt();
    void loeschenGeklickt();

public:
    // The File menu's items (frmApplicationDatei.cpp); entries 1..8 of the recent files.
    QAction* Mnu_Neu() const { return mnuNeu_; }
    QAction* Mnu_Laden() const { return mnuLaden_; }
    QAction* Mnu_Speichern() const { return mnuSpeichern_; }
    QAction* Mnu_SpeichernUnter() const { return mnuSpeichernUnter_; }
    QAction* Mnu_File_1(int index) const { return mnuFile1_.at(static_cast<std::size_t>(index)); }

    // What the client commands ask of the window.
    bool EingabeAbschliessen() override;
    void MaskenbereichZeigen(bool sichtbar) override;
    void MaskenPicLeeren() override;
    void MaskeAnzeigen(const QString& key) override;
    void Statusleiste() override;
    void StartseiteVerbergen() override;
    // After a client is opened: the pension switch of every wage slip applied again.
    void ZZ6PensionMaskenAktualisieren() override;
    void Titel(const QString& text) override;
    void ZuletztGeoeffnet(const QStringList& pfade) override;

public Q_SLOTS:
    void Mnu_Neu_Click();
    void Mnu_Laden_Click();
    void Mnu_Speichern_Click();
    void Mnu_SpeichernUnter_Click();
    void Mnu_File_1_Click(int index);
    void Mnu_Mandant1_Click();
    void Mnu_Mandant2_Click();

protected:
    // Closing asks whether to save changed data; Cancel keeps the window.
    void closeEvent(QCloseEvent* event) override;

public:
    // The layout in twips, the splitter, the start page and the help pane
    // (frmApplicationLayout.cpp).
    void Form_Resize();
    void EnforceMinimumSize();
    QWidget* imgMover() const;
    QTextBrowser* wbHelp() const;
    QTextBrowser* ctrlMSIE1() const;
    // The tree's share of the outer width since the splitter was last dragged (0: not yet).
    double dblTreeRatio() const;
    void imgMover_MouseDown(int Button, int Shift, float X, float Y);
    void imgMover_MouseMove(int Button, int Shift, float X, float Y);
    void imgMover_MouseUp(int Button, int Shift, float X, float Y);
    // The end of the mask switch: the mask area for a mask, the start page for the node "Start",
    // the help pane under a mask while the context help is on.
    void BereicheZeigen(const QString& key);

    // The help pane, the start page and the help window (frmApplicationHilfe.cpp).
    void LoadContextHelpMap();
    // Shows the page of a help number in the help pane; the same page again does nothing.
    void ShowFieldHelp(const QString& nummer);
    QString strLastHelpPage() const { return strLastHelpPage_; }
    // A link of the help pane: a page of the help folder follows, a web address opens in the
    // desktop's browser, a page the folder lacks opens the help window at its topic.
    void wbHelp_LinkGeklickt(const QUrl& url);
    // F1: the help window at the topic of the focused control.
    void Form_KeyDown(int KeyCode, int Shift);
    void Mnu_HilfeProgramm_Click();
    void Mnu_HilfeSteuerrechtliche_Click();

    // The batch test of the computation (frmApplicationTestroutine.cpp): every client file of the
    // program folder's BTest computed and its PDF compared with the one stored beside it.
    void Mnu_Testroutine_Click();
    // The result folder of the running test, ending in "/"; whether a case differed.
    QString strBTestPath;
    bool g_blnTestroutineError = false;

private:
    void FlaecheAufbauen(QWidget* baum, QWidget* bereich);
    // The central area that holds the tree, the mask area, the start page and the help pane.
    class Arbeitsflaeche* flaeche_ = nullptr;
    void HilfeEinrichten();
    QString strLastHelpPage_;

private:
    void MenuesAufbauen();
    // The tools of the menu "&?" (frmApplicationWerkzeuge.cpp): true when name is one of them.
    bool WerkzeugAusfuehren(const QString& name);
    // The calculator with the focused amount box's text, the answer written back into it.
    void Mnu_Taschenrechner_Click();
    void Markieren(const QString& name, bool an);
    void ElementEinrichten(QWidget* element);
    void MaskenKnotenGewaehlt(const QString& key);
    // The checks of the mask the user leaves, when a value of it changed: False when the user
    // stays on it after reading its messages.
    bool MaskeVerlassen();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The check-box handler's state across its nested clicks.
    bool CheckboxGesetzt(int Index) const;
    void PPAGOptionAbgleichen(const QString& name, const QString& suffix);
    void WerbungskostenOptionenAbwaehlen(bool Zaehlen, int Wert, const QString& suffix);
    void FormulardatenPruefen(int Index, const QString& name);
    int intOffeneAbwahlen_ = 0;
    bool bolVerwerfenAbgelehnt_ = false;
    int klickTiefe_ = 0;

    void DateiMenue();
    // The tree view shows the nodes expanded that the model has expanded.
    void BaumAufklappen();

    QAction* mnuNeu_ = nullptr;
    QAction* mnuLaden_ = nullptr;
    QAction* mnuSpeichern_ = nullptr;
    QAction* mnuSpeichernUnter_ = nullptr;
    QAction* mnuStrichDatei3_ = nullptr;
    std::array<QAction*, 9> mnuFile1_{};   // 1..8; 0 unused

    QTreeView* trvTree_ = nullptr;
    MaskBereich* bereich_ = nullptr;
    MaskValidierung* validierung_ = nullptr;
    std::unique_ptr<AngezeigteMaske> angezeigt_;
    QHash<QString, QLabel*> panels_;
    QHash<QString, QAction*> aktionen_;
    QToolBar* panSymbol_ = nullptr;
    QString gewaehlterKnoten_;
    // The one message window of the mask switch (and of the export views).
    frmError* fehlerfenster_ = nullptr;
};
