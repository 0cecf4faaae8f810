/*
 * Expands {name} and {name(·key·)} placeholders in mask texts with the current year's parameters,
 * and wraps text at spaces to a line width. A malformed placeholder logs a warning and yields an
 * empty text instead of a partly expanded one.
 */
#include "MaskTexts.h"

#include "Conversion.h"
#include "JahresParameter.h"
#include "MaskData.h"
#include "modDaten.h"

namespace modMaske {

namespace {
QString Warnung(const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMaske.ReplaceConstants: ") + text);
    // Returning an empty text lets each error path in ReplaceConstants return this call directly.
    return QString();
}
}  // namespace

QString ReplaceConstants(const QString& text)
{
    const JahresParameter& parameter = modDaten::AktuelleJahresparameter();
    QString s = text;
    // One placeholder per round, always the first one of the text as it stands; a value that
    // brings a "{" of its own is scanned again.
    for (qsizetype p = s.indexOf(QLatin1Char('{')); p >= 0; p = s.indexOf(QLatin1Char('{'))) {
        // The depth counter pairs nested braces, so "{a{b}}" spans to the outer "}". The inner
        // loop ends with i on the closing brace.
        int depth = 1;
        qsizetype i = p + 1;
        for (; i < s.size(); ++i) {
            if (s.at(i) == QLatin1Char('{'))
                ++depth;
            else if (s.at(i) == QLatin1Char('}') && --depth == 0)
                break;
        }
        // A "{" without its matching "}" rejects the whole text.
        if (depth > 0)
            return Warnung(QStringLiteral("Ungültige Formel: ") + s);

        const QString content = s.mid(p + 1, i - p - 1);
        vb::Variant value;
        const qsizetype q = content.indexOf(QLatin1Char('('));
        if (q < 0) {
            value = parameter.GetParameterValue(content, std::nullopt, true);
        } else {
            const qsizetype r = content.indexOf(QLatin1Char(')'));
            // "(", a delimiter, at least one character of the year key, a delimiter, ")".
            if (r < 0 || r < q + 4)
                return Warnung(QStringLiteral("Unbekannter Paramter in Formel: ") + s);
            // With q at "(" and r at ")", the key skips one delimiter on each side. For
            // "Rate(_ab_)", q=4 and r=9, so the key is mid(6, 2) = "ab".
            const QString key = content.mid(q + 2, r - q - 3);
            // The key is looked up as a parameter itself. Its value, which must be numeric, then
            // selects the year for the name before "(".
            const vb::Variant jahr = parameter.GetParameterValue(key, std::nullopt, false);
            if (vb::IsEmptyText(jahr) || !vb::IsNumeric(jahr))
                return Warnung(QStringLiteral("Unbekannter Paramter in Formel: ") + s);
            value = parameter.GetParameterValue(content.left(q), jahr, true);
        }
        // The whole span from "{" to "}" is replaced, and the next round searches again from the
        // start of the new text.
        s = s.left(p) + vb::TextOf(value) + s.mid(i + 1);
    }
    return s;
}

QString UmbrechenText(const QString& text, int width)
{
    QString result;
    QString s = text;
    while (s.size() > width) {
        // Searching back from width-1 finds the last space within the first width characters; that
        // space gives way to CRLF. With width 5, "ab cd ef" becomes "ab\r\ncd ef".
        qsizetype i = s.lastIndexOf(QLatin1Char(' '), width - 1);
        // A leading word longer than the width has no space to break at, so the rest is returned
        // unwrapped.
        if (i < 0)
            break;
        result += s.left(i) + QStringLiteral("\r\n");
        s = s.mid(i + 1);
    }
    return result + s;
}

}  // namespace modMaske
