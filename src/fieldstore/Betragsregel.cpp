#include "Betragsregel.h"

#include "Conversion.h"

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

bool IstVorzeichen(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+');
}

// Takes the sign and the euro sign off both ends, each at most once in all.
bool OhneZeichen(QStringView& t)
{
    bool vorzeichen = false;
    bool euro = false;
    const auto nimm = [&](QChar c) {
        if (IstVorzeichen(c) && !vorzeichen)
            return vorzeichen = true;
        if (c == QChar(0x20AC) && !euro)
            return euro = true;
        return false;
    };
    while (!t.isEmpty() && nimm(t.front()))
        t = Getrimmt(t.sliced(1));
    while (!t.isEmpty() && nimm(t.back())) {
        t.chop(1);
        t = Getrimmt(t);
    }
    return !t.isEmpty();
}

}  // namespace

Lesung Lies(QStringView text)
{
    Lesung l;
    QStringView kern = Getrimmt(text);
    if (!OhneZeichen(kern))
        return l;
    // Groups of three after the first point, or no point at all; then a comma and the cents.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,3}(?:\\.[0-9]{3})+|[0-9]*)(?:,([0-9]*))?$"));
    const QRegularExpressionMatch m = form.match(kern);
    if (!m.hasMatch() || m.capturedLength(1) + m.capturedLength(2) == 0)
        return l;
    // Judged on the digits as written, not on the double: the box shows cents, so
    // 9.999.999.999.999,995 is 10.000.000.000.000,00 and too large, and a text of a thousand
    // digits is too large, not no number.
    QString ganz = m.captured(1).remove(QLatin1Char('.'));
    while (ganz.size() > 1 && ganz.front() == QLatin1Char('0'))
        ganz.remove(0, 1);
    const QStringView cents = m.capturedView(2);
    const bool rundetHinauf = cents.size() > 2 && cents.startsWith(u"99") && cents[2] >= QLatin1Char('5');
    if (ganz.size() > 13 || (ganz == QLatin1String("9999999999999") && rundetHinauf)) {
        l.fehler = Fehler::ZuGross;
        return l;
    }
    const std::optional<double> wert = vb::ParseNumber(text);
    if (!wert)
        return l;
    l.fehler = Fehler::Keiner;
    l.wert = *wert;
    return l;
}

QString Grund(Fehler fehler)
{
    switch (fehler) {
    case Fehler::Keiner: break;
    case Fehler::KeinBetrag:
        return QStringLiteral("ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen Dreiergruppen, "
                              "zum Beispiel 1.234,56)");
    case Fehler::ZuGross: return QStringLiteral("ist zu groß (höchstens 9.999.999.999.999,99)");
    }
    return {};
}

}  // namespace betrag
