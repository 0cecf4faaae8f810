#pragma once
// The calculator's engine: infix input with precedence and brackets on a stack of 256 entries,
// percent, reciprocal, a one-value memory and the Schilling/euro keys. Keys come by the index
// of the calculator's key (0..29); the engine tells its window what to show through
// CalcAnzeige. Numbers hold at most 15 digits; a longer result, a division by zero, an overflow
// or a full stack is the error state, which only "C" (29) leaves.

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// What the engine shows: the display and the diagnostic view of the stack.
class CalcAnzeige {
public:
    virtual ~CalcAnzeige() = default;
    virtual void DisplayClear() = 0;
    virtual void DisplaySet(const QString& va, int SI, QChar OP, bool MV) = 0;
    virtual void Diagnose(const QString& stapel, const QString& speicher) = 0;
};

struct CalcEntry {
    QString Text = QStringLiteral("0");  // unsigned digits, "." as the point; "Error" in the error state
    std::int16_t SI = 1;                 // the sign, 1 or -1
    bool MV = false;                     // the point flag
    QChar OP = QLatin1Char(' ');         // " " value, "#" typing, "+-*/" pending, "(" bracket, "E" error
};

class Calc {
public:
    // The keys by index.
    enum Taste : int {
        Plus = 3, Gleich = 4, Minus = 8, MP = 9, Mal = 13, MS = 14, Durch = 18, MR = 19,
        KlammerAuf = 20, KlammerZu = 21, Kehrwert = 22, Prozent = 23, MC = 24, OK = 25, Abbruch = 26,
        VorzeichenWechsel = 1, Komma = 2, Loeschen = 29,
    };
    static constexpr int kStapel = 256;
    static constexpr int kStellen = 15;

    Calc();

    // Types a start value: its digits, "-" as the minus key, "," and "." as the point, then "=".
    void StartNumber(const QString& s);
    // The top value; nothing in the error state.
    std::optional<double> GetTos() const;
    void CheckKey(int Index);
    // Binds the window (nullptr for none), then clears the calculation and the memory.
    void Init(CalcAnzeige* anzeige);
    // The top value read as euro in Schilling, and read as Schilling in euro (6 decimals).
    void Schilling();
    void Euro();

    // What the display shows for an entry: "Error   ", or the sign, the digits, two blanks, the
    // marker and "M" while the memory holds a value (else a blank).
    static QString DisplayText(const QString& va, int SI, QChar OP, bool MV);
    // The digit key of a digit (0 → 0, 1 → 5 … 9 → 17).
    static int DigitKey(int digit);

    const CalcEntry& Top() const { return stack_[static_cast<std::size_t>(sp_)]; }
    const CalcEntry& Memory() const { return memory_; }
    bool IsError() const { return Top().Text == QLatin1String("Error"); }

private:
    CalcEntry& top() { return stack_[static_cast<std::size_t>(sp_)]; }
    bool Push();
    void InitTop();
    double GetValue(int offset) const;
    void Reduce();
    QString FormatResult(double value, bool& pointFlag);
    void VorzeichenAbnehmen(CalcEntry& e);
    void CheckLimits();
    void SetError();
    void ShowTop();
    void Digit(int digit);
    void Point();
    void Operator(QChar op, bool multiplicative);
    void Brackets(bool open);
    void Equals();
    void Unary(int Index);
    void Ergebnis(double r);

    std::array<CalcEntry, kStapel> stack_{};
    int sp_ = 0;
    CalcEntry memory_;
    CalcAnzeige* anzeige_ = nullptr;
    // A failed operation since the key began (division by zero, overflow).
    bool fehler_ = false;
};
