#pragma once
// The main window of the program: the tree of masks on the left, the mask area on the right,
// the status bar with the running totals below.

#include "MaskFenster.h"
#include "modFenster.h"
#include "modMandant.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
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
class WWCol;
class ctrlMSIE;

class frmApplication : public QMainWindow, public modMandant::MandantAnsicht, public MaskFenster,
                       public modFenster::Arbeitsfenster {
    Q_OBJECT
public:
    explicit frmApplication(QWidget* parent = nullptr);
    ~frmApplication() override;

    // The window that shows the masks (the one made last and not yet closed); nullptr for none.
    static frmApplication* Aktuell();

    // "Pellinor " and the tax year + 1.
    static QString ProgramTitle(int taxYear);

    QTreeView* trvTree() const { return trvTree_; }
    // The tree and the mask (or the start page) shown, on the screen.
    QRect Arbeitsbereich() const override;
    // The shown mask's rows as the user reads and fills them: its text and combo boxes with
    // their captions, its check boxes and notes, on the screen.
    QRect Eingabebereich() const override;
    MaskBereich* Bereich() const override { return bereich_; }
    MaskPic* Pic() const override;

    // A menu item or submenu by its name ("Mnu_Pruefen", "Mnu_File_1(3)"); nullptr for none.
    QAction* Aktion(const QString& name) const;
    QToolBar* panSymbol() const { return panSymbol_; }
    // The marks of the settings menu and the context-help caption as the options hold them.
    void EinstellungenAnzeigen();
    // Runs the command of a menu item as its click does: its handler in the command table, or
    // the message that the command is not available in this version.
    void AktionAusfuehren(const QString& name);
    // Whether the command table holds a handler for the item of that name.
    static bool HatBefehl(const QString& name);
    // The import button of the shown mask, by its caption (modImport).
    void cmdImport_Click(const QString& caption);
    // File ▸ Importieren ▸ Pellinor 2014: "Nur Stammdaten" and "Alle Daten inkl. Beträge" (modImport).
    void Mnu_StammdatenL_Click();
    void Mnu_ZahlenL_Click();
    // Runs the command of a toolbar button by its key (compared exactly); other keys do nothing.
    void panSymbol_ButtonClick(const QString& key);
    // "Eingabe&assistent" and the toolbar's "assistent", and the start when the setting
    // "Assistent" is "1": the wizard (modal, without owner), then the mask "PersDaten", then the
    // wizard's summary beside the window (modeless, without owner) with the focus.
    void Mnu_Assistent_Click();
    // "Update-Manager": the update settings, modal, without an owner window.
    void Mnu_Update_Click();
    // The open summary of the wizard; nullptr when none is open.
    QWidget* AssistentZusammenfassung() const;

    // The status bar's panels by key: "allgemein", "S1t", "S1", "S2t", "S2", "S3t", "S3".
    QString PanelText(const QString& key) const;
    void SetPanelText(const QString& key, const QString& text) override;
    void Neuzeichnen() override { update(); }

    // The mask switch of a tree node: the checks of the mask left when it changed, then the
    // mask area cleared, the node's mask built, its field states and computed fields brought up
    // to date, and the first field focused. Selects the node when it is not selected yet.
    void trvTree_NodeClick(const QString& key);
    // Focuses modDaten::ErstesControl; does nothing when it is gone or cannot take the focus.
    void FocusSetFocus();
    // Whether the tree has the node of that key (checkNodeOK: of the shown mask's name).
    bool checkNodeOK(const QString& NodeName) const;
    bool KnotenExists(const QString& KnotenKey) const;
    // The toolbar's back button is off on the tree's first node, its forward button on the last
    // top-level node.
    void CheckPreviousNext();
    // The navigation commands; each runs the mask switch once for the node it selects.
    void Mnu_ErsterMaske_Click();
    void Mnu_VorherigerMaske_Click();
    void Mnu_NaechsterMaske_Click();
    void Mnu_LetzterMaske_Click();
    void Mnu_AlleMaskenAnzeigen_Click();
    void Mnu_NurToplevelmaskenAnzeigen_Click();
    // The commands that check, compute and show (frmApplicationBefehle.cpp).
    void Mnu_Pruefen_Click();
    void Mnu_SteuererklaerungAnzeigen_Click();
    void Mnu_BerechnungAnzeigen_Click();
    void Mnu_BerechnungDrucken_Click();
    // Asks which taxation of capital income the run shall use when the last run of
    // modDaten::Berechnung calls for it, and runs the engine again with the answer.
    void AskFavourableCapitalTaxation();
    // The buttons of a repeatable mask (frmApplicationInstanzen.cpp): a new instance of the
    // selected node's mask, selected and shown; the selected instance deleted with its sub-masks,
    // values and receipts, and a neighbouring instance (or the template again) shown.
    void cmd_Hinzufuegen_Click();
    void cmd_Loeschen_Click();
    // Clears the record of the key and of its sub-masks: values, dictionary entries, rule rows,
    // receipts, records and their nodes.
    void LoescheAlleDatenZuMaske(const QString& v_strMaskkey);
    // The instances the guided-entry wizard writes into (frmApplicationAssistent.cpp). Each
    // returns the suffix of the instance ("|3"): a new one made by the add button, or where the
    // mask keeps one instance per kind (expenses, statutory insurance) or one at all (private
    // insurance, burden) the existing one. "" when no instance could be made.
    QString AddLohnzettel();
    QString AddAbschreibung();
    QString AddAussergBel();
    QString AddWerbekosten(const QString& strWK);
    QString AddVersicherung(bool blnPrivat, const QString& strVers);
    QString AddWohnraum(bool blnEigen);
    // Children up to iAnzahl, the first iBeihilfe with the family-allowance flags, the next
    // iAlimente with the maintenance flags; alimenteKinderfreibetrag is the wizard's check box
    // for the child allowance of children with maintenance.
    void AddKind(int iAnzahl, int iBeihilfe, int iAlimente, bool blnBeihilfeKFreib, bool blnAlimKFreib,
                 bool alimenteKinderfreibetrag);
    // The node after and before key in tree order (children before siblings, expanded or not);
    // "" for none.
    static QString NaechsterKnoten(const QString& key);
    static QString VorherigerKnoten(const QString& key);

    // The handlers of the mask's fields (Index = the element of the control array).
    void ATextbox_Validate(int Index, bool& Cancel);
    void ATextbox_GotFocus(int Index);
    void ATextbox_KeyDown(int Index, int KeyCode);
    void ATextbox_LostFocus(int Index);
    void ATextboxLabel_Click(int Index);
    void ACheckbox_Click(int Index);
    void ACombo_Validate(int Index, bool& Cancel) override;
    void ACombo_Click(int Index);
    void AComboNurWerte_Click(int Index) override;

Q_SIGNALS:
    // Context help of a field (its help number), while context help is switched on.
    void feldHilfe(int helpContextId);
    // The tooltip of a caption (a caption label, check box or information label) with its
    // help text, and its end.
    void maskTooltipZeigen(QWidget* element, const QString& text);
    void maskTooltipVerbergen();
    // The import button of a mask.
    void importGeklickt(const QString& caption);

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
    ctrlMSIE* ctrlMSIE1() const;
    // The tree's share of the outer width since the splitter was last dragged (0: not yet).
    double dblTreeRatio() const;
    void imgMover_MouseDown(int Button, int Shift, float X, float Y);
    void imgMover_MouseMove(int Button, int Shift, float X, float Y);
    void imgMover_MouseUp(int Button, int Shift, float X, float Y);
    // The end of the mask switch: the mask area for a mask, the start page for the node "Start",
    // the help pane under a mask while the context help is on.
    void BereicheZeigen(const QString& key);

    // The help pane and the help window (frmApplicationHilfe.cpp).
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
    // The wizard's link to this window, kept while its summary is open.
    std::unique_ptr<class AssistentAnbindung> assistentZiel_;
    QPointer<QWidget> zusammenfassung_;
    void MenuesAufbauen();
    // The calculator with the focused amount box's text, the answer written back into it.
    void Mnu_Taschenrechner_Click();
    void Markieren(const QString& name, bool an);
    void ElementEinrichten(QWidget* element);
    // The tree's user choices run the mask switch (frmApplicationNavigation.cpp).
    void BaumVerbinden();
    void BaumKlick(const QString& key);
    // Selects the node in the tree and its model without running the switch.
    void KnotenWaehlen(const QString& key);
    void NavigiereZu(const QString& key);
    void AlleKnoten(bool aufgeklappt);
    // Every command of the menus and the toolbar by its item's name (frmApplicationBefehle.cpp):
    // the one table through which a click reaches its handler.
    static const QHash<QString, std::function<void(frmApplication&)>>& Befehle();
    QAction* Knopf(const QString& key) const;
    // The wizard's add step: the last instance (or the template) of the mask shown, then the
    // add button; the new instance's suffix, "" when none was made.
    QString AddInstanz(const QString& maske, const WWCol& zaehler);
    QString AddVorhandeneOderNeue(const QString& maske, const WWCol& zaehler);
    QString AddArt(const QString& maske, WWCol& art, const QString& wert, bool vorlageEntfernen, const QString& tag);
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
    // Set while code selects a node: the selection runs no switch.
    bool vonCode_ = false;
};
