#pragma once
// The keys and focus habits of the receipt boxes, shared by the receipts pane and the edit
// dialogs: entering a text box or an editable list selects its text, leaving a price box formats
// the price, and Enter in the boxes of a dialog stores the receipt.

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

// The boxes of a receipt in one row, each under its caption: a date and a price in full, a
// category long enough to tell it, and the receipt text (the last box) takes the rest. The boxes
// become children of `eltern`. Returns the number of columns used.
using BelegFelder = QList<std::pair<const char*, QWidget*>>;
int BelegFelderAnordnen(QGridLayout* g, QWidget* eltern, const BelegFelder& felder);

class BelegEingabe : public QObject {
    Q_OBJECT
public:
    explicit BelegEingabe(QObject* parent);

    // Entering the box selects its whole text.
    void GanzWaehlen(QWidget* box);
    // Leaving the box formats a numeric price ("1234,5" → "1.234,50").
    void Preis(QLineEdit* box);
    // Enter in the box runs `aktion` (a price box formats its price first).
    void BeiEnter(QWidget* box, std::function<void()> aktion);
    // Enter in the box does nothing.
    void EnterSchlucken(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Regel {
        bool ganz = false;
        bool preis = false;
        bool enterSchlucken = false;
        std::function<void()> enter;
    };
    Regel& RegelFuer(QWidget* box);
    QHash<QObject*, Regel> regeln_;
};
