#pragma once
// The start screen: a welcome text and three ways to begin — continue with the last client,
// begin without a client, or open a client file. Its check box decides whether it shows at the
// next start.

#include <QDialog>

class QCheckBox;
class QTextBrowser;
class QToolBar;

class frmStartWizard : public QDialog {
    Q_OBJECT
public:
    // The answers of Execute.
    enum Antwort { Geschlossen = 0, Neu = 1, Fortsetzen = 2, Oeffnen = 3 };

    explicit frmStartWizard(QWidget* parent = nullptr);

    // Shows the start screen modally; the answer of the pressed button, 0 when it was closed.
    int Execute();

    void Toolbar1_ButtonClick(const QString& key);
    // Stores the check box's choice at once: checked means no start screen next time.
    void chkNextTime_Click();

    QTextBrowser* RTF1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QCheckBox* chkNextTime = nullptr;

private:
    int antwort_ = 0;
};
