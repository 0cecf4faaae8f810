#pragma once
// The main window of the program: the tree of masks on the left, the mask area on the right.

#include <QMainWindow>

class QTreeView;
class QWidget;

class frmApplication : public QMainWindow {
    Q_OBJECT
public:
    explicit frmApplication(QWidget* parent = nullptr);

    // "Pellinor " and the tax year + 1.
    static QString ProgramTitle(int taxYear);

    QTreeView* trvTree() const { return trvTree_; }
    QWidget* MaskPic() const { return maskPic_; }

private:
    QTreeView* trvTree_ = nullptr;
    QWidget* maskPic_ = nullptr;
};
