/*
 * A keypad calculator that keeps numbers as text on a small stack of entries, each with an
 * unsigned text, a sign (SI), a point flag (MV) and a state character (OP). CheckKey takes a key
 * index and hands it to Digit, Point, Operator, Brackets, Equals, Unary or the memory keys. It
 * then refreshes the display through ShowTop. OP means '#' for a number being typed, ' ' for a
 * finished result, an operator or '(' for a pending step, and 'E' for the error state. Reduce
 * applies the operator stored on the entry below the top, and CheckLimits turns a failed or
 * too-long result into the error state.
 */
#include "Calc.h"

#include "Decimal.h"
#include "Format.h"
#include "modVonPallik.h"

#include <cmath>

namespace {

bool IstOperator(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

// The text's number up to its first character that does not belong to one ("12." is 12,
// "Error" is 0).
double Zahl(const QString& text)
{
    // Reads digits and at most one point from the start; a sign is never part of the text, it
    // lives in SI. "12.5x" gives 12.5, "Error" or "" gives 0.
    qsizetype n = 0;
    bool punkt = false;
    while (n < text.size() && (text[n].isDigit() || (!punkt && text[n] == QLatin1Char('.')))) {
        punkt = punkt || text[n] == QLatin1Char('.');
        ++n;
    }
    bool ok = false;
    const double d = text.left(n).toDouble(&ok);
    return ok ? d : 0.0;
}

int Ziffern(const QString& text)
{
    // The point is not counted as a digit: "123.45" has 5.
    return static_cast<int>(text.size() - text.count(QLatin1Char('.')));
}

}  // namespace

Calc::Calc()
{
    // Resets the stack and memory; with no display attached yet, ShowTop does nothing.
    CheckKey(Loeschen);
    CheckKey(MC);
}

void Calc::Init(CalcAnzeige* anzeige)
{
    // Attaches the display first, so the reset that follows is shown on it.
    anzeige_ = anzeige;
    CheckKey(Loeschen);
    CheckKey(MC);
}

int Calc::DigitKey(int digit)
{
    // The inverse of the digit cases in CheckKey: digit 4 gives key 10, which CheckKey turns back
    // into 10 - 6 = 4. The digit must be 0 to 9.
    static constexpr int kTasten[] = {0, 5, 6, 7, 10, 11, 12, 15, 16, 17};
    return kTasten[digit];
}

bool Calc::Push()
{
    // A full stack is an error, not a silent overflow.
    if (sp_ + 1 >= kStapel) {
        SetError();
        return false;
    }
    ++sp_;
    return true;
}

void Calc::InitTop()
{
    top() = CalcEntry();
}

double Calc::GetValue(int offset) const
{
    const CalcEntry& e = stack_[static_cast<std::size_t>(sp_ + offset)];
    // The offset is relative to the top (-1 is the entry below); the text is unsigned, so its
    // value times SI gives the signed number.
    return Zahl(e.Text) * e.SI;
}

void Calc::SetError()
{
    // Collapses the stack to one entry; its OP 'E' is what Operator, Brackets and Equals stop at.
    sp_ = 0;
    InitTop();
    top().Text = QStringLiteral("Error");
    top().OP = QLatin1Char('E');
}

QString Calc::FormatResult(double value, bool& pointFlag)
{
    // The old text is kept; the flag makes the following CheckLimits call switch to the error
    // state.
    if (!std::isfinite(value)) {
        fehler_ = true;
        return top().Text;
    }
    // At most 13 decimals of the value's 15 significant digits, no grouping, "." as the point.
    const vb::decimal::Fixed f = vb::decimal::ToFixed(value, 13);
    // Trailing zeros are dropped, so 0.5 becomes "0.5" and 3 becomes "3"; a value that rounds to
    // zero gets no minus.
    QString bruch = QString::fromStdString(f.fraction);
    while (bruch.endsWith(QLatin1Char('0')))
        bruch.chop(1);
    QString text = QString::fromStdString(f.integer);
    if (!bruch.isEmpty())
        text += QLatin1Char('.') + bruch;
    if (f.negative && !f.isZero())
        text.prepend(QLatin1Char('-'));
    // The pattern of the result always writes a point, so every result carries the point flag.
    pointFlag = true;
    return text;
}

void Calc::VorzeichenAbnehmen(CalcEntry& e)
{
    // Moves the minus that FormatResult writes into SI, so the text stays unsigned as Zahl
    // expects.
    if (e.Text.startsWith(QLatin1Char('-'))) {
        e.SI = -1;
        e.Text.remove(0, 1);
    } else {
        e.SI = 1;
    }
}

void Calc::CheckLimits()
{
    // The error comes from a pending flag or a top with too many digits; an overlong memory is
    // also cleared, so the error does not come back on the next key.
    bool fehler = fehler_;
    if (!fehler && Ziffern(top().Text) > kStellen)
        fehler = true;
    if (Ziffern(memory_.Text) > kStellen) {
        memory_ = CalcEntry();
        fehler = true;
    }
    if (fehler)
        SetError();
}

void Calc::Reduce()
{
    if (IsError() || sp_ == 0)
        return;
    // The operator pending between two numbers is stored on the left operand's entry. For 7 - 2,
    // entry 0 holds "7" with '-', entry 1 holds "2"; after this step the stack has one entry, "5".
    const QChar unten = stack_[static_cast<std::size_t>(sp_ - 1)].OP;
    if (IstOperator(unten)) {
        --sp_;
        const double a = GetValue(0);
        const double b = GetValue(1);
        double r = 0;
        if (unten == QLatin1Char('+'))
            r = a + b;
        else if (unten == QLatin1Char('-'))
            r = a - b;
        else if (unten == QLatin1Char('*'))
            r = a * b;
        else if (b == 0)
            fehler_ = true;   // the text stays; the limits check turns it into the error
        else
            r = a / b;
        if (!fehler_)
            top().Text = FormatResult(r, top().MV);
        VorzeichenAbnehmen(top());
    } else if (unten == QLatin1Char('(')) {
        // Closing the bracket hands its value, sign included, to the entry that opened it.
        CalcEntry& ziel = stack_[static_cast<std::size_t>(sp_ - 1)];
        ziel.Text = top().Text;
        ziel.SI = top().SI;
        ziel.MV = top().MV;
        --sp_;
        top().OP = QLatin1Char(' ');
    }
    // Runs after either branch.
    CheckLimits();
}

void Calc::Digit(int digit)
{
    // A digit typed after a result starts a new calculation.
    if (top().OP == QLatin1Char(' '))
        CheckKey(Loeschen);
    // After an operator or a bracket, the digit opens a new entry above.
    if (top().OP != QLatin1Char(' ') && top().OP != QLatin1Char('#')) {
        if (!Push())
            return;
        InitTop();
    }
    if (top().Text == QLatin1String("0"))
        top().Text.clear();
    // The length limit does not count the point.
    if (top().Text.size() - (top().MV ? 1 : 0) < kStellen)
        top().Text += QChar(QLatin1Char('0' + digit));
    top().OP = QLatin1Char('#');
}

void Calc::Point()
{
    // A second point is ignored.
    if (top().MV)
        return;
    if (top().OP == QLatin1Char(' '))
        CheckKey(Loeschen);
    if (top().OP == QLatin1Char('E'))
        return;
    if (IstOperator(top().OP) || top().OP == QLatin1Char('(')) {
        if (!Push())
            return;
        InitTop();
    }
    // A number of 15 digits takes no point.
    if (top().Text.size() <= kStellen - 1) {
        top().MV = true;
        top().Text += QLatin1Char('.');
    }
    top().OP = QLatin1Char('#');
}

void Calc::Operator(QChar op, bool multiplicative)
{
    // Pending operators of the same or a higher rank apply first, left to right.
    while (sp_ > 0) {
        const QChar unten = stack_[static_cast<std::size_t>(sp_ - 1)].OP;
        if (unten == QLatin1Char(' ') || unten == QLatin1Char('('))
            break;
        // Precedence: * and / leave a pending + or - alone. In 2 + 3 *, nothing is reduced; in 2 *
        // 3 +, 6 is worked out first.
        if (multiplicative && (unten == QLatin1Char('+') || unten == QLatin1Char('-')))
            break;
        if (unten == QLatin1Char('E'))
            return;
        Reduce();
    }
    // Two operators in a row replace each other, since only the top's OP is overwritten.
    top().OP = op;
}

void Calc::Brackets(bool open)
{
    // Opening a bracket after a result only clears. After an operator or a bracket it pushes an
    // entry marked '('. While a number is being typed it does nothing.
    if (open) {
        const QChar op = top().OP;
        if (op == QLatin1Char(' ')) {
            CheckKey(Loeschen);
        } else if (IstOperator(op) || op == QLatin1Char('(')) {
            if (!Push())
                return;
            InitTop();
            top().OP = QLatin1Char('(');
        }
        return;
    }
    bool klammer = false;
    // Reduces until the '(' entry is directly below; the extra Reduce then hands the value into
    // it. With no open bracket, nothing changes.
    while (sp_ > 0) {
        const QChar unten = stack_[static_cast<std::size_t>(sp_ - 1)].OP;
        if (unten == QLatin1Char(' ') || unten == QLatin1Char('E'))
            return;
        if (unten == QLatin1Char('(')) {
            klammer = true;
            break;
        }
        Reduce();
    }
    if (klammer)
        Reduce();
}

void Calc::Equals()
{
    // Everything pending is applied down to the bottom or a finished entry; OP ' ' then makes the
    // next digit start afresh.
    while (sp_ > 0) {
        const QChar unten = stack_[static_cast<std::size_t>(sp_ - 1)].OP;
        if (unten == QLatin1Char(' '))
            break;
        if (unten == QLatin1Char('E'))
            return;
        Reduce();
    }
    top().OP = QLatin1Char(' ');
}

void Calc::Ergebnis(double r)
{
    // Shared by the one-operand keys; a non-finite result goes through CheckLimits into the error
    // state.
    if (!std::isfinite(r)) {
        fehler_ = true;
    } else {
        top().Text = FormatResult(r, top().MV);
        VorzeichenAbnehmen(top());
    }
    CheckLimits();
    if (!IsError())
        top().OP = QLatin1Char(' ');
}

void Calc::Unary(int Index)
{
    // Works only on a number being typed or on a result, not on a pending operator.
    if (top().OP != QLatin1Char(' ') && top().OP != QLatin1Char('#'))
        return;
    fehler_ = false;
    if (Index == Kehrwert) {
        const double x = GetValue(0);
        if (x == 0) {
            fehler_ = true;
            CheckLimits();
            return;
        }
        Ergebnis(1.0 / x);
    } else if (sp_ > 0) {
        // Percentage of the entry below: in 200 + 10 %, the top becomes 20, and = then gives 220.
        // With no entry below, the top becomes 0.
        Ergebnis(GetValue(-1) * GetValue(0) / 100.0);
    } else {
        top().Text = QStringLiteral("0");
        top().MV = false;
        top().SI = 1;
    }
}

void Calc::Schilling()
{
    // Converts only a typed number or a result; the display is refreshed either way.
    if (top().OP == QLatin1Char(' ') || top().OP == QLatin1Char('#')) {
        fehler_ = false;
        Ergebnis(modVonPallik::EuroToSchilling(GetValue(0), 6));
    }
    ShowTop();
}

void Calc::Euro()
{
    if (top().OP == QLatin1Char(' ') || top().OP == QLatin1Char('#')) {
        fehler_ = false;
        Ergebnis(modVonPallik::SchillingToEuro(GetValue(0), 6));
    }
    ShowTop();
}

void Calc::CheckKey(int Index)
{
    // Each key clears the pending error flag first. In the error state, only Loeschen and Abbruch
    // are acted on, and the display is not refreshed.
    fehler_ = false;
    if (IsError() && Index != Loeschen && Index != Abbruch)
        return;
    switch (Index) {
    case 0: Digit(0); break;
    case 5: case 6: case 7: Digit(Index - 4); break;
    case 10: case 11: case 12: Digit(Index - 6); break;
    case 15: case 16: case 17: Digit(Index - 8); break;
    case Komma: Point(); break;
    case Plus: Operator(QLatin1Char('+'), false); break;
    case Minus: Operator(QLatin1Char('-'), false); break;
    case Mal: Operator(QLatin1Char('*'), true); break;
    case Durch: Operator(QLatin1Char('/'), true); break;
    case KlammerAuf: Brackets(true); break;
    case KlammerZu: Brackets(false); break;
    case Gleich: Equals(); break;
    case Kehrwert:
    case Prozent: Unary(Index); break;
    // Changes the sign only; the text stays unsigned.
    case VorzeichenWechsel: top().SI = static_cast<std::int16_t>(-top().SI); break;
    case MC: memory_ = CalcEntry(); break;
    case MS:
        memory_.Text = top().Text;
        memory_.SI = top().SI;
        memory_.MV = top().MV;
        break;
    case MR:
        // Recalling is refused while an operator is pending; the recalled value counts as a
        // result, so a following digit starts afresh.
        if (top().OP == QLatin1Char(' ') || top().OP == QLatin1Char('#')) {
            top().Text = memory_.Text;
            top().SI = memory_.SI;
            top().MV = memory_.MV;
            top().OP = QLatin1Char(' ');
        }
        break;
    case MP: {
        // Adds the top's signed value to memory and stores it in the same unsigned form.
        const double m = Zahl(memory_.Text) * memory_.SI + GetValue(0);
        memory_.Text = FormatResult(m, memory_.MV);
        VorzeichenAbnehmen(memory_);
        CheckLimits();
        break;
    }
    case Loeschen:
        // Clears the stack but keeps the memory.
        sp_ = 0;
        InitTop();
        break;
    default: break;   // OK, Abbruch and the two narrow keys only refresh the display
    }
    ShowTop();
}

std::optional<double> Calc::GetTos() const
{
    // No value while the calculator shows an error.
    if (IsError())
        return std::nullopt;
    return GetValue(0);
}

void Calc::StartNumber(const QString& s)
{
    // Replays the text as key presses: ASCII digits, '-' as the minus operator (not the sign
    // change), and both ',' and '.' as Komma; anything else is skipped. "12,5" becomes 1, 2,
    // Komma, 5, then =.
    for (const QChar c : s) {
        if (c.isDigit() && c.unicode() < 128)
            CheckKey(DigitKey(c.digitValue()));
        else if (c == QLatin1Char('-'))
            CheckKey(Minus);
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            CheckKey(Komma);
    }
    CheckKey(Gleich);
}

QString Calc::DisplayText(const QString& va, int SI, QChar OP, bool MV)
{
    // The error text is padded; otherwise the sign, the text, two blanks, the state character, and
    // 'M' when MV is set.
    if (va == QLatin1String("Error"))
        return QStringLiteral("Error   ");
    return (SI < 0 ? QStringLiteral("-") : QString()) + va + QStringLiteral("  ") + OP +
           (MV ? QLatin1Char('M') : QLatin1Char(' '));
}

void Calc::ShowTop()
{
    if (anzeige_ == nullptr)
        return;
    anzeige_->DisplayClear();
    // The last argument says whether the memory holds anything other than "0".
    anzeige_->DisplaySet(top().Text, top().SI, top().OP, memory_.Text != QLatin1String("0"));
    // The diagnostic view: one line per entry, then the memory.
    auto zeile = [](const CalcEntry& e) {
        // One diagnostic line: the value with fifteen digits on each side of the point, the sign,
        // and the point flag as T or F.
        return vb::Format(vb::Variant(Zahl(e.Text)), u"000000000000000.000000000000000") + QLatin1Char(' ') +
               vb::Format(vb::Variant(static_cast<int>(e.SI)), u"+0;-0;00;00") + QLatin1Char(' ') +
               (e.MV ? QLatin1Char('T') : QLatin1Char('F'));
    };
    QStringList stapel;
    // Lists the entries from the bottom to the top, with each one's state character between > and
    // <.
    for (int i = 0; i <= sp_; ++i) {
        const CalcEntry& e = stack_[static_cast<std::size_t>(i)];
        stapel << zeile(e) + QStringLiteral(" >") + e.OP + QStringLiteral("< ") +
                      (memory_.Text != QLatin1String("0") ? QLatin1Char('M') : QLatin1Char(' '));
    }
    anzeige_->Diagnose(stapel.join(QStringLiteral("\r\n")), zeile(memory_));
}
