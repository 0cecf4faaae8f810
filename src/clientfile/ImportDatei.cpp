#include "ImportDatei.h"

#include "Betragsregel.h"
#include "Conversion.h"
#include "Dates.h"
#include "modMain.h"

#include <QFileInfo>

namespace modImport {

ImportText LiesImportDatei(const QString& path)
{
    ImportText t;
    std::int16_t nummer = 0;
    QString text;
    // Too large a file gets its message from the reader and comes back empty.
    t.text = modMain::ReadWholeFile(path, nummer, text);
    t.gelesen = nummer == 0 && QFileInfo(path).size() <= modMain::kMaxReadBytes;
    t.binaer = t.text.contains(QChar(u'\0'));
    return t;
}

QStringList ImportZeilen(const QString& text)
{
    QString t = text;
    // CR LF, LF CR (some exporters write the pair the wrong way round) and a lone CR end a line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = t.split(u'\n');
    if (zeilen.size() > 1 && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

bool LiesPeriode(const QString& zeile, double& beginn, double& ende)
{
    const qsizetype strich = zeile.indexOf(u'-');
    if (strich < 0)
        return false;
    const auto b = vb::ParseDate(zeile.left(strich).trimmed());
    const auto e = vb::ParseDate(zeile.mid(strich + 1).trimmed());
    if (!b || !e)
        return false;
    beginn = *b;
    ende = *e;
    return true;
}

namespace {

// A line as a message quotes it: long lines cut, so that a line of a binary file fits the box.
QString Zitat(const QString& text)
{
    constexpr qsizetype kHoechstens = 60;
    const QString t = text.trimmed();
    return QStringLiteral("„") + (t.size() > kHoechstens ? t.left(kHoechstens) + QStringLiteral("…") : t)
         + QStringLiteral("“");
}

}  // namespace

BetragsDatei LiesBetragsDatei(const QString& text)
{
    BetragsDatei d;
    const QStringList zeilen = ImportZeilen(text);
    if (zeilen.isEmpty() || !LiesPeriode(zeilen.first(), d.beginn, d.ende))
        return d;
    d.periodeGueltig = true;
    if (zeilen.size() > kMaxBetragsZeilen) {
        d.fehlerZeile = kMaxBetragsZeilen + 1;
        d.fehler = QStringLiteral("more than %1 lines").arg(kMaxBetragsZeilen);
        d.meldung = QStringLiteral("Die Datei hat mehr als %1 Zeilen.").arg(kMaxBetragsZeilen);
        return d;
    }
    for (int i = 1; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        const auto schlecht = [&](const QString& warum, const QString& meldung) {
            d.fehlerZeile = i + 1;
            d.fehler = warum;
            d.meldung = QStringLiteral("Zeile %1").arg(i + 1) + meldung + u'.';
        };
        // Blank lines (blanks and tabs alone, too) stand between groups of codes in hand-made files.
        if (z.trimmed().isEmpty())
            continue;
        const qsizetype semikolon = z.indexOf(u';');
        if (semikolon < 0) {
            schlecht(QStringLiteral("no \";\""),
                     QStringLiteral(": ") + Zitat(z) + QStringLiteral(" – zwischen Kennzahl und Betrag fehlt das „;“"));
            return d;
        }
        // Blanks around a code are no part of it: " 9040 " is the code 9040.
        const QString code = z.left(semikolon).trimmed();
        const QString betragstext = z.mid(semikolon + 1).trimmed();
        const betrag::Lesung l = betrag::Lies(betragstext);
        if (!l.ok()) {
            schlecht(l.fehler == betrag::Fehler::ZuGross ? QStringLiteral("the amount is too large")
                                                         : QStringLiteral("the amount is no amount"),
                     QStringLiteral(", Kennzahl ") + code.left(20) + QStringLiteral(": ") + Zitat(betragstext) + u' '
                         + betrag::Grund(l.fehler));
            return d;
        }
        d.zeilen.push_back({i + 1, code, l.wert});
    }
    return d;
}

}  // namespace modImport
