#include "Laendereinstellungen.h"

#include "Conversion.h"
#include "Format.h"
#include "modDaten.h"

#include <QDate>
#include <QLocale>

namespace modMain {

Regionalwerte ProgrammRegionalwerte()
{
    Regionalwerte w;
    // The separators alone: 0 with the decimal point, today with the date separator.
    w.Dezimaltrennzeichen = vb::Format(vb::Variant(0.0), u".");
    w.Gruppiert = vb::Format(vb::Variant(1234.56), u"#,##0.##");
    const vb::Variant heute = vb::CDate(vb::Variant(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    w.Datumstrenner = vb::Format(heute, u"/");
    return w;
}

Regionalwerte QtRegionalwerte()
{
    const QLocale l;
    Regionalwerte w;
    w.Dezimaltrennzeichen = l.decimalPoint();
    // Qt's widgets never group (start-up sets the locale without group separators: Austria's
    // is a blank in Qt's tables), so every grouped amount comes from the program's own layer.
    w.Gruppiert = l.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                      ? ProgrammRegionalwerte().Gruppiert
                      : QStringLiteral("1") + l.groupSeparator() + QStringLiteral("234") + l.decimalPoint() +
                            QStringLiteral("56");
    // The separator of the short date: the first character of its pattern that is no letter.
    const QString muster = l.dateFormat(QLocale::ShortFormat);
    for (const QChar c : muster)
        if (!c.isLetter()) {
            w.Datumstrenner = c;
            break;
        }
    return w;
}

void QtLocaleSetzen()
{
    QLocale l(QLocale::German, QLocale::Austria);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(l);
}

bool RegionalwertePruefen(const Regionalwerte& w)
{
    if (w.Dezimaltrennzeichen == QLatin1String(",") && w.Gruppiert == QLatin1String("1.234,56") &&
        w.Datumstrenner == QLatin1String("."))
        return true;
    auto log = [](const QString& text) { modDaten::ErrorLog.AddToLog(text); };
    if (w.Dezimaltrennzeichen != QLatin1String(","))
        log(QStringLiteral("Dezimaltrennzeichen: '") + w.Dezimaltrennzeichen + QLatin1Char('\''));
    const QString zweites = w.Gruppiert.mid(1, 1);
    if (zweites != QLatin1String("."))
        log(QStringLiteral("Tausendertrennzeichen: '") + zweites + QLatin1Char('\''));
    if (w.Datumstrenner != QLatin1String("."))
        log(QStringLiteral("Datumstrenner: '") + w.Datumstrenner + QLatin1Char('\''));
    return false;
}

}  // namespace modMain
