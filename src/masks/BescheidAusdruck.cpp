/*
 * Checks a notice row's postfix expression without evaluating it. It walks the tokens and keeps
 * the depth the evaluator's stack would reach. OperatorStelligkeit gives each operator's change in
 * depth, and AusdruckFehler uses it to report the first problem it finds.
 */
#include "BescheidAusdruck.h"

#include "Conversion.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace masks {

namespace {

// The evaluator's ten places (modAusgabeTexte).
constexpr int kStapel = 10;

}  // namespace

std::optional<int> OperatorStelligkeit(const QString& token)
{
    // Built once on first call. The keys are upper case, so the lookup below upper-cases the
    // token.
    static const QHash<QString, int> operatoren{
        {QStringLiteral("<"), -1},    {QStringLiteral("<="), -1},  {QStringLiteral(">"), -1},
        {QStringLiteral(">="), -1},   {QStringLiteral("="), -1},   {QStringLiteral("<>"), -1},
        {QStringLiteral("AND"), -1},  {QStringLiteral("OR"), -1},  {QStringLiteral("XOR"), -1},
        {QStringLiteral("+"), -1},    {QStringLiteral("-"), -1},   {QStringLiteral("/"), -1},
        {QStringLiteral("*"), -1},    {QStringLiteral("&"), -1},   {QStringLiteral("ROUND"), -1},
        {QStringLiteral("NOT"), 0},   {QStringLiteral("BOOL"), 0}, {QStringLiteral("ABS"), 0},
        {QStringLiteral("SGN"), 0},   {QStringLiteral("ISBLANK"), 0},
    };
    const auto it = operatoren.constFind(token.toUpper());
    return it == operatoren.cend() ? std::nullopt : std::optional<int>(it.value());
}

std::optional<QString> AusdruckFehler(const QString& ausdruck)
{
    // A member of the engine, read by name; "Name#" reads it for the pass of a template loop.
    static const QRegularExpression name(QStringLiteral(R"(^[^\W\d]\w*#?$)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    // Tracks the stack depth. For example, "A B +" goes 1, 2, 1, and "A +" fails at "+" with depth
    // 1.
    int tiefe = 0;
    for (const QString& token : ausdruck.split(QLatin1Char(' '))) {
        // Runs of blanks split into empty tokens, which are skipped.
        if (token.isEmpty())
            continue;
        if (const auto s = OperatorStelligkeit(token)) {
            // An operator taking two values (-1) needs depth 2; one taking a single value (0)
            // needs depth 1.
            if (tiefe < 1 - *s)
                return QStringLiteral("\"%1\" fehlen Werte").arg(token);
            tiefe += *s;
            continue;
        }
        if (!vb::IsNumeric(vb::Variant(token)) && !name.match(token).hasMatch())
            return QStringLiteral("\"%1\" ist weder Zahl noch Operator noch Name").arg(token);
        // Each value adds one place, and an eleventh place fails at once.
        if (++tiefe > kStapel)
            return QStringLiteral("mehr als %1 Werte zugleich").arg(kStapel);
    }
    // Both an empty expression (0) and leftover values (2 or more) fail here.
    if (tiefe != 1)
        return QStringLiteral("der Ausdruck ergibt %1 Werte statt einem").arg(tiefe);
    return std::nullopt;
}

}  // namespace masks
