/*
 * Evaluates the notice templates' postfix expressions. An expression is split on single blanks,
 * and each token is an operator applied to a fixed stack of ten entries, a literal pushed onto it,
 * a per-pass collection read or a member read through the by-name interface. Auswertung runs each
 * step inside Step, so a failure records its error number and evaluation continues with the next
 * token. The result is stack entry 1 together with the first failure. EvalAndFormat formats that
 * result or turns a failure into an error text, and ExpandPlaceholders splices such results into
 * line texts. Member reads go through CallByNameGetShowError, which reads only members the source
 * declares readable for templates.
 */
#include "modAusgabeTexte.h"

#include "ByName.h"
#include "Conversion.h"
#include "Decimal.h"
#include "Format.h"
#include "VariantOps.h"
#include "VbError.h"
#include "modDaten.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <exception>
#include <functional>

namespace modAusgabeTexte {

namespace {

using vb::Variant;

constexpr int kStackSize = 10;

// Blanks only, as the templates were written: a tab is no blank.
QString TrimBlanks(const QString& s)
{
    // Only the space character is trimmed, so "\t" stays and counts as non-blank text in Bool and
    // ISBLANK.
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

// A number token's value: read with "." as decimal point up to the first character that
// cannot continue a number ("0.5" is 0.5, "1,5" is 1), "&H"/"&O" for hexadecimal and octal.
double Val(const QString& token)
{
    // Blanks, tabs and line feeds are removed before reading, so "1 000" reads as 1000.
    QString s;
    for (const QChar ch : token)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\n'))
            s.append(ch);
    // At least one digit must follow the prefix: "&H1F" gives 31, while "&H" alone falls through
    // to the decimal path and gives 0.
    if (s.size() > 2 && s.at(0) == QLatin1Char('&')) {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base != 0) {
            qsizetype i = 2;
            // Reading stops at the first character invalid for the base, so "&HFFZ" gives 255 and
            // "&HZ" gives 0.
            for (; i < s.size(); ++i) {
                bool ok = false;
                QString(s.at(i)).toInt(&ok, base);
                if (!ok)
                    break;
            }
            return static_cast<double>(QStringView(s).mid(2, i - 2).toLongLong(nullptr, base));
        }
    }
    QString number;
    qsizetype i = 0;
    // Only one leading sign is taken; "--5" yields no digits and gives 0.
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        number.append(s.at(i++));
    bool digits = false;
    while (i < s.size() && s.at(i).isDigit()) {
        number.append(s.at(i++));
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append(s.at(i++));
        while (i < s.size() && s.at(i).isDigit()) {
            number.append(s.at(i++));
            digits = true;
        }
    }
    // A token without a digit before or after the point, such as "." or "-", reads as 0.
    if (!digits)
        return 0.0;
    // "D" is accepted as an exponent letter like "E", so "1D3" gives 1000; the letter needs a
    // following character at all.
    if (i + 1 < s.size() && QStringLiteral("EeDd").contains(s.at(i))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-'))
            exponent.append(s.at(j++));
        const qsizetype firstDigit = j;
        while (j < s.size() && s.at(j).isDigit())
            exponent.append(s.at(j++));
        // An exponent without digits is dropped, so "2E+" reads as 2.
        if (j > firstDigit)
            number.append(exponent);
    }
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number.toDouble();   // QString reads the C format whatever the locale
}

// Two Booleans give a Boolean through the -1/0 bit patterns: True AND False is -1 & 0, i.e. False.
// Any other pair is combined bitwise as Long, e.g. 6 AND 3 gives 2.
Variant Logic(const Variant& ain, const Variant& bin, const std::function<std::int32_t(std::int32_t, std::int32_t)>& op)
{
    const Variant a = vb::ValueOf(ain);
    const Variant b = vb::ValueOf(bin);
    if (a.isBoolean() && b.isBoolean())
        return Variant(op(a.boolValue() ? -1 : 0, b.boolValue() ? -1 : 0) != 0);
    return Variant::Long(op(vb::CLng(a), vb::CLng(b)));
}

// Non-Booleans are complemented bitwise, so NOT 0 gives -1 and NOT 5 gives -6, both of them true.
Variant Not(const Variant& in)
{
    const Variant v = vb::ValueOf(in);
    if (v.isBoolean())
        return Variant(!v.boolValue());
    return Variant::Long(~vb::CLng(v));
}

Variant Abs(const Variant& in)
{
    const Variant v = vb::ValueOf(in);
    switch (v.type()) {
    case vb::VarType::Empty:
        return Variant::Integer(0);
    case vb::VarType::Null:
        return v;
    case vb::VarType::Boolean:
        return Variant::Integer(v.boolValue() ? 1 : 0);
    case vb::VarType::Integer:
    case vb::VarType::Long:
        // The most negative Integer or Long has no positive counterpart in its type, so it raises
        // overflow instead of wrapping.
        if (v.longValue() == (v.type() == vb::VarType::Integer ? -32768 : INT32_MIN))
            vb::Raise(vb::ErrOverflow);
        return v.type() == vb::VarType::Integer ? Variant::Integer(static_cast<std::int16_t>(std::abs(v.longValue())))
                                                : Variant::Long(std::abs(v.longValue()));
    default:
        return Variant(std::fabs(vb::CDbl(v)));
    }
}

Variant Sgn(const Variant& in)
{
    const Variant v = vb::ValueOf(in);
    if (v.isNull())
        return v;
    const double x = vb::CDbl(v);
    return Variant::Integer(static_cast<std::int16_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
}

// A text is true whenever it holds a non-blank character, so "0" and "False" both give True; other
// types go through CBool.
Variant Bool(const Variant& in)
{
    const Variant v = vb::ValueOf(in);
    if (v.isString())
        return Variant(!TrimBlanks(v.stringValue()).isEmpty());
    return Variant(vb::CBool(v));
}

Variant Compared(const Variant& a, const Variant& b, const std::function<bool(int)>& holds)
{
    const std::optional<int> c = vb::Compare(a, b);
    // When Compare yields no order the result is Null, which TruthValue treats as having no truth
    // value, so a condition built on it hides its row.
    return c ? Variant(holds(*c)) : Variant::Null();
}

// The evaluator's stack of ten entries, numbered 1 to 10 like the templates' authors counted.
// An access outside 1..10 fails with 9; the depth counter moves whether or not a step fails.
class Stapel {
public:
    // Indices are 1-based; depth 0 or above 10 raises 9, which Step records as the expression's
    // failure.
    Variant& At(int i)
    {
        if (i < 1 || i > kStackSize)
            vb::Raise(vb::ErrSubscript);
        return entries_[static_cast<std::size_t>(i - 1)];
    }
    // Entry 1 is the expression's result whatever the final depth, so "1 2" evaluates to 1.
    const Variant& Bottom() const { return entries_[0]; }

    int depth = 0;

private:
    std::array<Variant, kStackSize> entries_;
};

class Auswertung {
public:
    Auswertung(byname::ByNameObject* source, std::int16_t zaehler) : source_(source), zaehler_(zaehler) {}

    // One step: a failure is recorded (the first one stays) and the walk goes on.
    template <class F>
    void Step(F&& f)
    {
        try {
            f();
        } catch (const vb::VbError& e) {
            Record(e.number());
        } catch (const std::exception&) {
            Record(vb::ErrInvalidCall);
        }
    }

    void Record(int number)
    {
        if (failure_ == 0)
            failure_ = number;
    }

    // Depth grows even when the value fails, so the operators that follow still pair with the
    // right entries; the failed slot keeps whatever value it held before.
    void Push(const std::function<Variant()>& value)
    {
        Variant v;
        bool ok = true;
        Step([&] {
            ok = false;
            v = value();
            ok = true;
        });
        ++s_.depth;
        if (ok)
            Step([&] { s_.At(s_.depth) = v; });
    }

    // The top is the right operand and the entry below the left one, so "5 2 -" leaves 3 in entry
    // 1. Depth shrinks even when the operation fails.
    void Binary(const std::function<Variant(const Variant&, const Variant&)>& op)
    {
        Step([&] {
            const Variant& b = s_.At(s_.depth);
            Variant& a = s_.At(s_.depth - 1);
            a = op(a, b);
        });
        --s_.depth;
    }

    // The top is replaced in place; depth does not change.
    void Unary(const std::function<Variant(const Variant&)>& op)
    {
        Step([&] {
            Variant& top = s_.At(s_.depth);
            top = op(top);
        });
    }

    void Token(const QString& raw)
    {
        // Upper-casing makes keywords case-insensitive; the upper-cased token is also the name
        // handed to member and per-pass reads.
        const QString t = raw.toUpper();
        // Operators and keywords are tested first. Empty tokens, which doubled blanks produce, are
        // skipped. Numeric tokens are pushed as Val, a trailing "#" makes a per-pass read, and
        // anything else is a member read whose Empty or "" result becomes 0.
        if (t == QLatin1String("<"))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c < 0; }); });
        else if (t == QLatin1String("<="))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c <= 0; }); });
        else if (t == QLatin1String(">"))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c > 0; }); });
        else if (t == QLatin1String(">="))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c >= 0; }); });
        else if (t == QLatin1String("="))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c == 0; }); });
        else if (t == QLatin1String("<>"))
            Binary([](const Variant& a, const Variant& b) { return Compared(a, b, [](int c) { return c != 0; }); });
        else if (t == QLatin1String("NOT"))
            Unary(Not);
        else if (t == QLatin1String("BOOL"))
            Unary(Bool);
        else if (t == QLatin1String("AND"))
            Binary([](const Variant& a, const Variant& b) { return Logic(a, b, [](auto x, auto y) { return x & y; }); });
        else if (t == QLatin1String("OR"))
            Binary([](const Variant& a, const Variant& b) { return Logic(a, b, [](auto x, auto y) { return x | y; }); });
        else if (t == QLatin1String("XOR"))
            Binary([](const Variant& a, const Variant& b) { return Logic(a, b, [](auto x, auto y) { return x ^ y; }); });
        else if (t == QLatin1String("+"))
            Binary(vb::Add);
        else if (t == QLatin1String("-"))
            Binary(vb::Sub);
        else if (t == QLatin1String("/"))
            Binary(vb::Div);
        else if (t == QLatin1String("*"))
            Binary(vb::Mul);
        else if (t == QLatin1String("&"))
            Binary(vb::Concat);
        else if (t == QLatin1String("ROUND"))
            // The top is the number, the entry below it the decimals; halves go to the even digit.
            Binary([](const Variant& decimals, const Variant& number) {
                // "0 2.5 ROUND" gives 2 and "0 3.5 ROUND" gives 4.
                const std::int16_t n = vb::CInt(decimals);
                // Negative decimals are refused with invalid call, which the step then records as
                // the failure.
                if (n < 0)
                    vb::Raise(vb::ErrInvalidCall);
                return Variant(vb::decimal::Round(vb::CDbl(number), n, vb::decimal::Mode::HalfEven));
            });
        else if (t == QLatin1String("TRUE"))
            Push([] { return Variant(true); });
        else if (t == QLatin1String("FALSE"))
            Push([] { return Variant(false); });
        else if (t == QLatin1String("ABS"))
            Unary(Abs);
        else if (t == QLatin1String("SGN"))
            Unary(Sgn);
        else if (t == QLatin1String("ISBLANK"))
            Unary([](const Variant& v) { return Variant(TrimBlanks(vb::TextOf(v)).isEmpty()); });
        else if (t == QLatin1String("BLANK"))
            Push([] { return Variant(QStringLiteral(" ")); });
        else if (t.isEmpty())
            return;
        else if (vb::IsNumeric(Variant(t)))
            Push([&t] { return Variant(Val(t)); });
        else if (t.endsWith(QLatin1Char('#')))
            Push([this, &t] { return PerPass(t.left(t.size() - 1)); });
        else
            Push([this, &t] { return EmptyToZero(CallByNameGetShowError(source_, t)); });
    }

    // The value of a collection member in the current pass of the template loop.
    Variant PerPass(const QString& name)
    {
        static const QString kGetCollection = QStringLiteral("GetCollection");
        // Unlike a plain member read, a missing source, or GetCollection not being readable,
        // raises and records a failure instead of reading as Empty.
        if (source_ == nullptr)
            vb::Raise(vb::ErrObjectNotSet);
        const auto* readable = dynamic_cast<const TemplateReadable*>(source_);
        if (readable == nullptr || !readable->IsTemplateReadable(kGetCollection)) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in EvaluateExpression with Property ") + kGetCollection
                                        + QStringLiteral(" - für Bescheidvorlagen nicht freigegeben"));
            vb::Raise(vb::ErrNoSuchMember);
        }
        // "BETRAG#" in pass 2 calls GetCollection with the name "BETRAG" and the pass 2; outside a
        // loop the pass is 0.
        const Variant args[2] = {Variant(name), Variant::Integer(zaehler_)};
        return source_->GetByName(kGetCollection, byname::Args(args, 2));
    }

    Evaluation Result() const { return {s_.Bottom(), failure_}; }

private:
    byname::ByNameObject* source_;
    std::int16_t zaehler_;
    Stapel s_;
    int failure_ = 0;
};

}  // namespace

Evaluation Evaluate(const QString& expression, byname::ByNameObject* source, std::int16_t zaehler)
{
    Auswertung a(source, zaehler);
    // Only the single blank separates tokens; tabs stay inside a token.
    for (const QString& token : expression.split(QLatin1Char(' ')))
        a.Token(token);
    return a.Result();
}

vb::Variant EvaluateExpression(const QString& expression, byname::ByNameObject* source, std::int16_t zaehler)
{
    return Evaluate(expression, source, zaehler).value;
}

QString EvalAndFormat(const QString& format, const QString& expression, byname::ByNameObject* source,
                      std::int16_t zaehler)
{
    const Evaluation e = Evaluate(expression, source, zaehler);
    int failure = e.failure;
    QString text;
    // A format failure is caught only when no step failed, so the first failure number is the one
    // shown.
    if (failure == 0) {
        try {
            text = vb::Format(e.value, format);
        } catch (const vb::VbError& err) {
            failure = err.number();
        }
    }
    if (failure != 0)
        return QStringLiteral("Fehler bei Variable '%1' mit '%2': [%3]0").arg(expression, format).arg(failure);
    return text;
}

QString ExpandPlaceholders(const QString& text, byname::ByNameObject* source, std::int16_t zaehler)
{
    QString result;
    QString rest = text;
    // Each pass consumes "text{…}" from the front of rest, so "Summe {BETRAG|0.00} EUR" becomes
    // "Summe ", then the formatted value, then " EUR".
    for (qsizetype open = rest.indexOf(QLatin1Char('{')); open >= 0; open = rest.indexOf(QLatin1Char('{'))) {
        const qsizetype close = rest.indexOf(QLatin1Char('}'), open + 1);
        // The exception leaves this function; Formatiere catches it and writes its error line
        // instead of the text.
        if (close < 0)
            vb::Raise(vb::ErrInvalidCall);
        result += rest.left(open);
        const QString inner = rest.mid(open + 1, close - open - 1);
        const qsizetype bar = inner.indexOf(QLatin1Char('|'));
        // The first "|" splits expression from format, so any further "|" belongs to the format.
        if (bar >= 0)
            result += EvalAndFormat(inner.mid(bar + 1), inner.left(bar), source, zaehler);
        else
            result += inner;
        rest = rest.mid(close + 1);
    }
    return result + rest;
}

vb::Variant CallByNameGetShowError(byname::ByNameObject* object, const QString& name)
{
    static const QString kLine = QStringLiteral("Error in CallByNameGetShowError with Property ");
    try {
        // A missing object is raised only to reach the handler below, which logs it and returns
        // Empty.
        if (object == nullptr)
            vb::Raise(vb::ErrObjectNotSet);
        // Reading a notice must never compute or change anything: only members the source
        // declares readable for templates are reached.
        const auto* readable = dynamic_cast<const TemplateReadable*>(object);
        // A refused name is logged and read as Empty, just like an unknown one, and then becomes 0
        // through EmptyToZero.
        if (readable == nullptr || !readable->IsTemplateReadable(name)) {
            modDaten::ErrorLog.AddToLog(kLine + name + QStringLiteral(" - für Bescheidvorlagen nicht freigegeben"));
            return {};
        }
        return object->GetByName(name, byname::Args());
    } catch (const std::exception&) {
        modDaten::ErrorLog.AddToLog(kLine + name);
        return {};
    }
}

vb::Variant EmptyToZero(const vb::Variant& value)
{
    // Member reads that give Empty or "" become the number 0, so that arithmetic and comparisons
    // on them still work.
    return vb::IsEmptyText(value) ? vb::Variant::Integer(0) : value;
}

vb::Variant EmptyToFalse(const vb::Variant& value)
{
    return vb::IsEmptyText(value) ? vb::Variant(false) : value;
}

std::optional<bool> TruthValue(const vb::Variant& value)
{
    // Empty counts as false, so an unset value hides its row without being a failure.
    if (value.isEmpty())
        return false;
    if (value.isNull())
        return std::nullopt;
    try {
        return vb::CBool(value);
    } catch (const std::exception&) {
        // A value CBool cannot convert, such as "abc", has no truth value, and its row is hidden.
        return std::nullopt;
    }
}

}  // namespace modAusgabeTexte
