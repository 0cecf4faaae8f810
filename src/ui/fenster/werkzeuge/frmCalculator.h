#pragma once
// The calculator window: a display, 30 keys and the two Schilling/euro keys over the engine
// Calc. Execute takes the text of an amount box and gives back the text OK chose.

#include "Calc.h"

#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QFrame;
class QVButtonCtl;

class frmCalculator : public QDialog, public CalcAnzeige {
    Q_OBJECT
public:
    explicit frmCalculator(QWidget* parent = nullptr);

    // Starts the engine at the number of s (a text that is no number starts at 0), shows the
    // window modally and gives back the result text: the value OK handed back (with the decimal
    // comma), else s unchanged.
    QString Execute(const QString& s);

    void DisplayClear() override;
    void DisplaySet(const QString& va, int SI, QChar OP, bool MV) override;
    void Diagnose(const QString& stapel, const QString& speicher) override;

    void Command1_Click(int Index);
    void CommandNach_Click(int Index);
    // The key of a typed character (the keyboard table), -1 for none; the conversion keys give
    // 100 (in euro) and 101 (in Schilling).
    static int TasteFuer(int key, const QString& text);

    QLineEdit* Text1 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QVButtonCtl*, 30> Command1{};
    std::array<QVButtonCtl*, 2> CommandNach{};
    QLineEdit* DummyText = nullptr;
    QLineEdit* RText = nullptr;
    QLineEdit* MText = nullptr;
    const Calc& Engine() const { return *calc_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Taste(QKeyEvent* event);
    std::unique_ptr<Calc> calc_;
    QString ergebnis_;
};
