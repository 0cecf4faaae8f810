#pragma once
// The message window "Hinweise und Fehler": the messages of a plausibility check with the
// question whether to go on, the notice before printing official forms, and the export views
// that show a portal writer's validation messages before its file is written.
//
// The window object keeps its state (Result and the export flags) between showings; each use
// builds its controls anew from their design state. Enter, J, j and Alt+J answer "Ja"; Esc, N,
// n and Alt+N answer "Nein", also while the list has the focus and when those buttons are hidden.

#include "Fehlerfenster.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class XmlPruefergebnis;
class clsError;

class frmError : public QDialog, public modPlausible::Fehlerfenster {
    Q_OBJECT
public:
    explicit frmError(QWidget* parent = nullptr);

    // The plausibility view of modDaten::Fehlerliste. True when the user did not confirm.
    bool Execute(bool GesamtPruefung = false, bool VorAnzeigen = false) override;
    // The notice on printing official forms; always False.
    bool MsgPrintL1L1iL1k();

    // The export views. True: do not write the file; False: write it.
    bool ExecuteU31(const XmlPruefergebnis& writer) override;
    bool executeU30(const XmlPruefergebnis& writer) override;
    bool executeL1(const XmlPruefergebnis& writer) override;
    bool executeAS30(const XmlPruefergebnis& writer) override;
    bool executeAS31(const XmlPruefergebnis& writer) override;
    bool executeAS32(const XmlPruefergebnis& writer) override;
    // A ready list (built from the export library's log) for the form named strFormName.
    // RetVal comes in as the start of ExportDespiteErrors and goes back with it when the window
    // was shown: the callers write the file only when it comes back True.
    bool ExecuteE1U1K1(const clsError& objErr, const QString& strFormName, bool& RetVal) override;

    // The state of the window object.
    bool Result = false;
    bool OverrideUsed = false;
    bool ExportMode = false;
    bool ExportDespiteErrors = false;

    // The controls, by their design names.
    QLabel* Label1 = nullptr;
    QTextEdit* txtError = nullptr;
    QCheckBox* chkIsNotMsgBeforePrint = nullptr;
    QLabel* labInfo = nullptr;
    QPushButton* comYes = nullptr;
    QPushButton* comOK = nullptr;
    QPushButton* comNo = nullptr;
    // Shown in an export view with errors: the user may write the file despite them.
    QPushButton* cmdTrotzdem = nullptr;

    static constexpr const char* kTitel = "Hinweise und Fehler";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls as the design has them (the window's Load).
    void Laden();
    void SchreibeUeberschrift(const QString& text);
    void SchreibeMeldung(int art, const QString& text);
    void SchreibeListe(const clsError& liste, const QStringList& keys, bool nurMitMeldungen);
    // Shows the window modally with the normal mouse pointer.
    void Zeigen();
    bool Taste(QKeyEvent* event);
    void Ja();
    void Nein();
    void OK();
    void TrotzdemExportieren();

    // The export views' common part.
    enum class Zaehlung { Fehler, Warnungen, Hinweise };
    void FrageBeiFehlern(int fehler);
    void SetzeExportTitel(int fehler, int warnungen, int hinweise, const QString& fehlerTitel, const QString& code);
    bool WriterView(const XmlPruefergebnis& writer, const QString& code);

    QString exportCode_;
};
