#include "modVonPallik.h"

#include "Decimal.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace modVonPallik {

namespace {

// The reader's buffer holds 1000 characters with the closing NUL.
constexpr qsizetype kHoechstens = 999;

QString Text(const QByteArray& daten)
{
    // Files in UTF-8 read as such; anything else is taken as the single-byte code page the files
    // were once written in.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(daten);
    if (utf8.hasError())
        text = QString::fromLatin1(daten);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString OhneAnfuehrung(QString wert)
{
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
        wert = wert.mid(1, wert.size() - 2);
    return wert;
}

}  // namespace

QString CutAtNul(const QString& s)
{
    const qsizetype nul = s.indexOf(QChar(0));
    return nul < 0 ? QString() : s.left(nul);
}

QString AddBackslash(const QString& s)
{
    const QChar trenner = QDir::separator();
    return s.endsWith(trenner) ? s : s + trenner;
}

QString JoinPath(const QString& folder, const QString& name)
{
    return AddBackslash(folder) + name;
}

// The INI reader of the page update: the rules of the platform's profile reader that the update's
// files were written for.
QString ReadIniString(const QString& strIniFile, const QString& strSection, const QString& strKey,
                      const QString& strDefault)
{
    QFile datei(strIniFile);
    QString wert = strDefault;
    if (datei.open(QIODevice::ReadOnly)) {
        const QString text = Text(datei.readAll());
        bool imAbschnitt = false;
        for (QStringView zeile : QStringView(text).split(u'\n')) {
            zeile = zeile.trimmed();
            if (zeile.startsWith(u'[')) {
                const qsizetype ende = zeile.indexOf(u']');
                const QStringView name = zeile.mid(1, ende < 0 ? -1 : ende - 1).trimmed();
                // Only the first section of the name counts.
                if (imAbschnitt)
                    break;
                imAbschnitt = name.compare(strSection, Qt::CaseInsensitive) == 0;
                continue;
            }
            if (!imAbschnitt || zeile.isEmpty() || zeile.startsWith(u';'))
                continue;
            const qsizetype gleich = zeile.indexOf(u'=');
            if (gleich < 0)
                continue;
            if (zeile.left(gleich).trimmed().compare(strKey, Qt::CaseInsensitive) == 0) {
                wert = OhneAnfuehrung(zeile.mid(gleich + 1).trimmed().toString());
                break;
            }
        }
    }
    return wert.left(kHoechstens);
}

double EuroToSchilling(double value, int digits)
{
    return vb::decimal::Round(value * kSchillingProEuro, digits, vb::decimal::Mode::HalfEven);
}

double SchillingToEuro(double value, int digits)
{
    return vb::decimal::Round(value / kSchillingProEuro, digits, vb::decimal::Mode::HalfEven);
}

}  // namespace modVonPallik
