#include "Werte.h"

#include "Betragsregel.h"
#include "Decimal.h"
#include "Jahresregel.h"

#include <QDate>
#include <QRegularExpression>

namespace xmlexport {

namespace {

Wertpruefung Gut(QString ausgabe)
{
    return {true, std::move(ausgabe), {}};
}

Wertpruefung Falsch(QString meldung)
{
    return {false, {}, std::move(meldung)};
}

// Blanks around a box text do not count; a line break or tab inside a text counts as a blank,
// as the file's layout keeps every value on one line.
QString Einzeilig(const QString& wert)
{
    QString t = wert;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t.trimmed();
}

Wertpruefung Betrag(const QString& text, bool nullBehalten)
{
    // Read as the boxes take an amount (the one amount rule), so that "12,-" is twelve euros
    // here as in the box, and "1200-" is refused here as there.
    const betrag::Lesung l = betrag::Lies(text);
    if (!l.ok())
        return Falsch(QStringLiteral("„%1“ %2.").arg(text, betrag::Grund(l.fehler)));
    // The cents as the box shows them: the decimal value rounded half away from zero.
    const vb::decimal::Fixed f = vb::decimal::ToFixed(l.wert, 2);
    if (f.isZero() && !nullBehalten)
        return Gut({});
    const QString vorzeichen = f.negative && !f.isZero() ? QStringLiteral("-") : QString();
    return Gut(vorzeichen + QString::fromStdString(f.integer) + QLatin1Char('.') + QString::fromStdString(f.fraction));
}

Wertpruefung Datum(const QString& text)
{
    // TT.MM.JJJJ as the boxes show a date (day and month may have one digit, as the masks take
    // them), or TTMMJJJJ as the drivers write a business year's first and last day.
    static const QRegularExpression punkte(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    static const QRegularExpression ziffern(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{4})$"));
    QRegularExpressionMatch m = punkte.match(text);
    if (!m.hasMatch())
        m = ziffern.match(text);
    if (!m.hasMatch())
        return Falsch(QStringLiteral("„%1“ ist kein gültiges Datum. Erwartet wird ein Datum im Format TT.MM.JJJJ.").arg(text));
    // The form is right, the day is not: the user mistyped a day, not the format.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return Falsch(QStringLiteral("„%1“ ist kein gültiges Datum: diesen Tag gibt es im Kalender nicht.").arg(text));
    return Gut(d.toString(QStringLiteral("yyyy-MM-dd")));
}

Wertpruefung TagMonat(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^([0-9]{2})\\.([0-9]{2})\\.$"));
    const QRegularExpressionMatch m = muster.match(text);
    // A leap year, so that the 29th of February is a day of the period.
    if (!m.hasMatch() || !QDate(2000, m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return Falsch(kMeldungZeitraum);
    return Gut(text);
}

Wertpruefung Zahl(const QString& text, int maxLaenge)
{
    static const QRegularExpression muster(QStringLiteral("^-?[0-9]+$"));
    if (!muster.match(text).hasMatch())
        return Falsch(QStringLiteral("„%1“ ist keine gültige Zahl. Erwartet wird eine ganze Zahl ohne Trennzeichen.").arg(text));
    if (text.size() > maxLaenge)
        return Falsch(QStringLiteral("Die Zahl „%1“ ist länger als %2 Stellen.").arg(text, QString::number(maxLaenge)));
    return Gut(text);
}

Wertpruefung Jahr(const QString& text)
{
    const jahr::Lesung l = jahr::Lies(text);
    if (!l.ok())
        return Falsch(jahr::Befund(text, l.fehler));
    return Gut(QString::number(l.wert));
}

Wertpruefung Code(const QString& text, int maxLaenge)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!muster.match(text).hasMatch())
        return Falsch(QStringLiteral("Ungültiger Code. Erlaubt sind nur Buchstaben ohne Umlaute und Ziffern."));
    if (text.size() > maxLaenge)
        return Falsch(QStringLiteral("Der Code ist länger als %1 Zeichen.").arg(maxLaenge));
    return Gut(text);
}

// A share as the boxes show it ("25", "25,5"); the document holds it with a point and two
// decimals, without the blanks of the printed form.
Wertpruefung Prozent(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^([0-9]{1,3})(?:,([0-9]{1,2}))?$"));
    const QRegularExpressionMatch m = muster.match(text);
    const QString cent = (m.captured(2) + QStringLiteral("00")).left(2);
    if (!m.hasMatch() || m.captured(1).toInt() * 100 + cent.toInt() > 10000)
        return Falsch(QStringLiteral("„%1“ ist kein gültiger Anteil. Erwartet wird ein Prozentsatz von 0 bis 100 mit "
                                     "höchstens zwei Nachkommastellen, zum Beispiel 25,5.")
                          .arg(text));
    return Gut(QString::number(m.captured(1).toInt()) + QLatin1Char('.') + cent);
}

Wertpruefung Text(const QString& text, int maxLaenge)
{
    if (text.size() > maxLaenge)
        return Falsch(QStringLiteral("Der Text ist länger als %1 Zeichen.").arg(maxLaenge));
    return Gut(text);
}

// The file number of an assessed value as the assessment notice prints it; the user fills a
// shorter part up with zeros.
Wertpruefung Aktenzeichen(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]{2} [0-9]{3}-[0-9]-[0-9]{4}/[0-9]$"));
    if (!muster.match(text).hasMatch())
        return Falsch(kMeldungEinheitswert);
    return Gut(text);
}

}  // namespace

bool XmlZeichenErlaubt(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
            continue;
        }
        if (QChar::isLowSurrogate(c))
            return false;
        if (c == 0x9 || c == 0xA || c == 0xD)
            continue;
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

Wertpruefung PruefeWert(const ElementZeile& zeile, const QString& wert)
{
    if (!XmlZeichenErlaubt(wert))
        return Falsch(kMeldungZeichen);
    const QString text = Einzeilig(wert);
    if (text.isEmpty())
        return Gut({});
    switch (zeile.Typ) {
    case Werttyp::Betrag: return Betrag(text, false);
    case Werttyp::Betrag0: return Betrag(text, true);
    case Werttyp::Kennzeichen:
        // A marked box shows "X"; a flag the drivers set themselves may come as "J".
        if (text.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0)
            return Gut(QStringLiteral("J"));
        return Falsch(QStringLiteral("Ungültiges Kennzeichen. Ein Kästchen ist angekreuzt (X) oder leer."));
    case Werttyp::Datum: return Datum(text);
    case Werttyp::TagMonat: return TagMonat(text);
    case Werttyp::Zahl: return Zahl(text, zeile.MaxLaenge);
    case Werttyp::Jahr: return Jahr(text);
    case Werttyp::Code: return Code(text, zeile.MaxLaenge);
    case Werttyp::Prozent: return Prozent(text);
    case Werttyp::Text: return Text(text, zeile.MaxLaenge);
    case Werttyp::Aktenzeichen: return Aktenzeichen(text);
    }
    return Falsch(QStringLiteral("Unbekannter Werttyp."));
}

}  // namespace xmlexport
