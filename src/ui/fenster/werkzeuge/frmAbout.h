#pragma once
// The about box: title and version, the authors, the publisher's notice and addresses, and a
// snapshot of the computer. Shift and a right click on OK offer to forget the form the forms
// window showed last.

#include "Desktop.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Fills the window anew, with a fresh snapshot, and shows it modally.
    void Execute(QWidget* f);

    void cmd_OK_Click();
    // Button 2 is the right button, Shift 1 the shift key alone.
    void cmd_OK_MouseDown(int Button, int Shift);
    void lblURL_Click();
    void lblEmail_Click();
    void picVeltrane_Click();

    // The four lines of the snapshot.
    static QString Grafik(const modVonPallik::SystemInfoDaten& s);
    static QString Prozessor(const modVonPallik::SystemInfoDaten& s);
    static QString System(const modVonPallik::SystemInfoDaten& s);
    static QString Speicher(const modVonPallik::SystemInfoDaten& s);

    QLabel* labCaptionX = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* picVeltrane = nullptr;
    QLabel* labHinweis = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* labGrafik = nullptr;
    QLabel* labProzessor = nullptr;
    QLabel* labSystem = nullptr;
    QLabel* labSpeicher = nullptr;
    QPushButton* cmd_OK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString url_;
    QString email_;
};
