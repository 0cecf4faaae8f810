#pragma once
// The right side of the main window around the mask area: the heading of the shown mask, the
// mask area MaskPic in a scroll area, the receipt panes and the buttons of a mask (import, add
// and delete). A field that takes the focus is scrolled into view.

#include "MaskPic.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QWidget>

class MaskBereich : public QWidget {
    Q_OBJECT
public:
    explicit MaskBereich(QWidget* parent = nullptr);

    MaskPic* Pic() const { return pic_; }
    QScrollArea* Scroll() const { return scroll_; }

    // Scrolls the field into view when it lies in the mask area.
    void ZeigeFeld(QWidget* feld);

    QFrame* frame_Ueberschrift = nullptr;
    QLabel* lbl_Ueberschrift = nullptr;
    // The receipt panes. Their journals come with the receipts; until then they stay empty.
    QGroupBox* fraBelegeEin = nullptr;
    QGroupBox* fraBelegeAus = nullptr;
    QTableView* tgEinBelege = nullptr;
    QTableView* tgAusBelege = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmd_Hinzufuegen = nullptr;
    QPushButton* cmd_Loeschen = nullptr;

private:
    MaskPic* pic_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};
