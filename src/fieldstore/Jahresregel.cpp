/*
 * Reads a typed year into a Lesung and words the German finding on a refused text. Lies sorts each
 * text into one of three outcomes: not a whole number, a whole number that fails the four-digit
 * range test, or a year.
 */
#include "Jahresregel.h"

#include <QRegularExpression>

namespace jahr {

Lesung Lies(QStringView text)
{
    Lesung l;
    static const QRegularExpression ganzzahl(QStringLiteral("^\\s*([-+]?)([0-9]+)\\s*$"));
    const QRegularExpressionMatch m = ganzzahl.match(text);
    if (!m.hasMatch())
        return l;
    // From here on every refusal is AusserhalbBereich. "+2014" is refused for its sign, "50" for
    // its length, and " 0999 " has four digits but 999 is below kVon.
    l.fehler = Fehler::AusserhalbBereich;
    const QStringView ziffern = m.capturedView(2);
    if (m.capturedLength(1) != 0 || ziffern.size() != 4)
        return l;
    const int wert = ziffern.toInt();
    if (wert < kVon || wert > kBis)
        return l;
    l.fehler = Fehler::Keiner;
    l.wert = wert;
    return l;
}

QString Befund(const QString& text, Fehler fehler)
{
    switch (fehler) {
    case Fehler::Keiner: break;
    case Fehler::KeinJahr:
        return QStringLiteral("„%1“ ist keine Jahreszahl. Erwartet werden vier Ziffern, zum Beispiel 2014.").arg(text);
    case Fehler::AusserhalbBereich:
        // This case names the text without its surrounding blanks; KeinJahr names it as given.
        return QStringLiteral("Das Jahr „%1“ liegt nicht zwischen %2 und %3.").arg(text.trimmed()).arg(kVon).arg(kBis);
    }
    return {};
}

}  // namespace jahr
