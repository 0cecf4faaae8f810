#pragma once
// The right side of the main window around the mask area: the heading of the shown mask, the
// mask area MaskPic in a scroll area with the receipt frames on it, and the buttons of a mask
// (import, add and delete). A field that takes the focus is scrolled into view. The receipt
// journals belong to the window's client area (JournaleAuf), where they lie under the frames'
// entry rows down to the tree's bottom.

#include "MaskPic.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QWidget>

class BelegPane;

class MaskBereich : public QWidget {
    Q_OBJECT
public:
    explicit MaskBereich(QWidget* parent = nullptr);

    MaskPic* Pic() const { return pic_; }
    QScrollArea* Scroll() const { return scroll_; }

    // Scrolls the field into view when it lies in the mask area.
    void ZeigeFeld(QWidget* feld);

    // Puts the two receipt journals into the window's client area. A journal shows while its
    // receipt mask is built and the mask area shows; hiding the area hides it with it.
    void JournaleAuf(QWidget* flaeche);
    void setVisible(bool visible) override;

    // The receipts pane (the frames' entry rows and the journals' grids), built the first time
    // anything asks for it: most sessions never show a receipt mask, and the start should not
    // pay for its widgets. It reads the shown tables and masks as they are when it is built.
    BelegPane* Belege();

    // The frames' place on the mask area and their heights, in twips: each ends a little above
    // its journal (2700 and 3100 in the window, the mask area's top being 1440).
    static constexpr int kBelegeRahmenOben = 80;
    static constexpr int kBelegeEinRahmenHoehe = 1095;
    static constexpr int kBelegeAusRahmenHoehe = 1495;

    QFrame* frame_Ueberschrift = nullptr;
    QLabel* lbl_Ueberschrift = nullptr;
    // The receipt frames with the entry rows (BelegPane), on the mask area, and the journals.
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
    BelegPane* belege_ = nullptr;
};
