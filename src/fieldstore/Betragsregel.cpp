#include "Betragsregel.h"

#include "Conversion.h"
#include "Format.h"

#include <QRegularExpression>

namespace betrag {

namespace {

bool IstLeer(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0);
}

QStringView Getrimmt(QStringView t)
{
    while (!t.isEmpty() && IstLeer(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && IstLeer(t.back()))
        t.chop(1);
    return t;
}

constexpr QChar kEuro(0x20AC);

// Takes the sign (in front only) and one euro sign (in front or behind) off the text; false when
// nothing is left.
bool OhneZeichen(QStringView& t, bool& negativ)
{
    bool vorzeichen = false;
    bool euro = false;
    for (;;) {
        if (t.isEmpty())
            return false;
        const QChar c = t.front();
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !vorzeichen) {
            vorzeichen = true;
            negativ = c == QLatin1Char('-');
        } else if (c == kEuro && !euro) {
            euro = true;
        } else {
            break;
        }
        t = Getrimmt(t.sliced(1));
    }
    if (!euro && t.back() == kEuro)
        t = Getrimmt(t.chopped(1));
    return !t.isEmpty();
}

}  // namespace

Lesung Lies(QStringView text)
{
    Lesung l;
    QStringView kern = Getrimmt(text);
    bool negativ = false;
    if (!OhneZeichen(kern, negativ))
        return l;
    // The whole part: real groups of three behind a first group without a leading zero, or
    // digits without points. Then a comma with the cents, or ",-"/",--" for whole euros.
    static const QRegularExpression form(
        QStringLiteral("^([1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[0-9]*)(?:,([0-9]*|--?))?$"));
    const QRegularExpressionMatch m = form.match(kern);
    if (!m.hasMatch())
        return l;
    QString ganz = m.captured(1).remove(QLatin1Char('.'));
    const QStringView nachKomma = m.capturedView(2);
    const bool ganzeEuro = nachKomma.startsWith(QLatin1Char('-'));
    if (ganz.isEmpty() && (nachKomma.isEmpty() || ganzeEuro))
        return l;
    const QStringView cents = ganzeEuro ? QStringView() : nachKomma;
    // Judged on the digits as written, not on the double: the box shows cents, so
    // 9.999.999.999.999,995 is 10.000.000.000.000,00 and too large, and a text of a thousand
    // digits is too large, not no number.
    while (ganz.size() > 1 && ganz.front() == QLatin1Char('0'))
        ganz.remove(0, 1);
    const bool rundetHinauf = cents.size() > 2 && cents.startsWith(u"99") && cents[2] >= QLatin1Char('5');
    if (ganz.size() > 13 || (ganz == QLatin1String("9999999999999") && rundetHinauf)) {
        l.fehler = Fehler::ZuGross;
        return l;
    }
    const QString zahl = (ganz.isEmpty() ? QStringLiteral("0") : ganz) + QLatin1Char('.') + cents.toString();
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    if (!ok)
        return l;
    l.fehler = Fehler::Keiner;
    // "-0" is nought, not a negative nought that would show as "-0,00".
    l.wert = negativ && wert != 0 ? -wert : wert;
    return l;
}

QString Grund(Fehler fehler)
{
    switch (fehler) {
    case Fehler::Keiner: break;
    case Fehler::KeinBetrag:
        return QStringLiteral("ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen Dreiergruppen, "
                              "Vorzeichen nur vorne, zum Beispiel 1.234,56 oder 60.000,-)");
    case Fehler::ZuGross: return QStringLiteral("ist zu groß (höchstens 9.999.999.999.999,99)");
    }
    return {};
}

bool WieGetipptBehalten(const QString& text, double wert)
{
    return vb::ParseNumber(text) == wert && !text.contains(QLatin1String(",-"));
}

QString Speichertext(const QString& text, const Lesung& l)
{
    if (WieGetipptBehalten(text, l.wert))
        return text;
    return vb::Format(vb::Variant(l.wert), u"##,##0.00");
}

QString Ablehnung(const QString& box, const QString& text, Fehler fehler)
{
    return box + QStringLiteral(": „") + text + QStringLiteral("“ ") + Grund(fehler);
}

}  // namespace betrag
