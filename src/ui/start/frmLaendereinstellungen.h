#pragma once
// The dialog of the start when the number or date format is not the Austrian one: it explains,
// links the instructions and lets the user go on or stop the start.

#include <QDialog>

class QLabel;
class QPushButton;

class frmLaendereinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit frmLaendereinstellungen(QWidget* parent = nullptr);

    // Shows the dialog modally: true for "Startvorgang fortsetzen", false for "Startvorgang
    // abbrechen" and for the close box.
    bool Execute();

    void cmdYes_Click();
    void cmdNo_Click();
    void lblFile_Click(int Index);

    QLabel* Label1 = nullptr;
    QLabel* lblFile = nullptr;   // the one link row, index 0
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool antwort_ = false;
};
