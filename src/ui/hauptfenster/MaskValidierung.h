#pragma once
// "Validate with Cancel" for the text boxes and editable combo boxes of the mask: when the focus
// leaves such a field for another control of the same window, its validate handler runs before
// the field's own focus-out handler; when it refuses the entry (Cancel), the focus goes back to
// the field and the focus-out handler does not run. Leaving the window (a message box, another
// program) validates nothing, and while a handler's own message box is open no second
// validation starts.

#include <QObject>
#include <QPointer>
#include <QWidget>

class frmApplication;

class MaskValidierung : public QObject {
    Q_OBJECT
public:
    explicit MaskValidierung(frmApplication* fenster);

    // The field a refusal sends the focus back to, until it has it again; nullptr for none.
    QWidget* Abgelehnt() const { return zurueck_; }
    // The text box or editable combo box of the mask that w lies in; nullptr for none.
    static QWidget* Feld(QWidget* w);
    // Runs the field's validate handler now; false when it refused the entry.
    bool Validiere(QWidget* feld);
    // Runs the validate handler of a field that keeps the focus (a command checks the entry
    // before it runs): false when it refused the entry, which stays in the field.
    bool ValidiereAmPlatz(QWidget* feld);
    // The field lost the focus (its FocusOut, before the control that takes the focus gets
    // it): validates unless the window itself lost the focus. False when the entry was refused.
    bool FokusVerlassen(QWidget* feld, Qt::FocusReason grund);

private:
    void FokusGewechselt(QWidget* alt, QWidget* neu);

    frmApplication* fenster_;
    bool laeuft_ = false;
    QPointer<QWidget> zurueck_;
};
