#pragma once
// The deadlines window: a fixed text on the deadlines of the returns, and OK. Enter and Escape
// close it too.

#include <QDialog>

class QPushButton;
class QTextBrowser;
class QVButtonCtl;

class frmFristen : public QDialog {
    Q_OBJECT
public:
    explicit frmFristen(QWidget* parent = nullptr);

    // Shows the window modally; when its text cannot be read, says so and shows nothing.
    static void Zeigen(QWidget* parent);

    void comOK_Click();
    void comDEFAULT_Click();

    QTextBrowser* RTF1 = nullptr;
    QVButtonCtl* comOK = nullptr;
    QPushButton* comDEFAULT = nullptr;
    // Whether the text was read.
    bool Geladen() const { return geladen_; }

private:
    bool geladen_ = false;
};
