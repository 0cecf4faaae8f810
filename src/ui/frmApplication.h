#pragma once
// The main window of the program.

#include <QMainWindow>

class frmApplication : public QMainWindow {
    Q_OBJECT
public:
    explicit frmApplication(QWidget* parent = nullptr);

    // "Pellinor " and the tax year + 1.
    static QString ProgramTitle(int taxYear);
};
