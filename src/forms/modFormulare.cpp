/*
 * Turns values into box texts and stores them in the current form content, and supplies
 * fixed-width text helpers for printing and the appendix. SetFormValue splits the form id with
 * FormNoOf and InstanceNoOf, looks up the content object through
 * modDaten::AktuellerTaxFormsContent and writes one key/value pair. A missing box name or a Null
 * value only goes to the error log. The padding, date and alignment helpers are text functions
 * that share no state; GetFAAdresse reads modDaten::ComboListe.
 */
#include "modFormulare.h"

#include "Conversion.h"
#include "Dates.h"
#include "Format.h"
#include "MaskData.h"
#include "VbError.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

namespace modFormulare {

namespace {

void Log(const QString& wo, const QString& text)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modFormulare.") + wo + QStringLiteral(": ") + text);
}

// A number or Boolean equal to 0, or a text that reads as 0 ("0", "0,00"); any other text is no
// zero and raises nothing.
bool ZaehltAlsNull(const vb::Variant& v)
{
    if (v.isBoolean())
        return !v.boolValue();
    if (v.isNumber())
        return vb::CDbl(v) == 0.0;
    if (v.isString()) {
        // A text counts only when ParseNumber accepts it and yields exactly 0; a text that gives
        // no number is no zero.
        const auto n = vb::ParseNumber(v.stringValue());
        return n && *n == 0.0;
    }
    return false;
}

QString Datumsteile(const vb::Variant& value, bool vierstellig)
{
    if (!vb::IsDate(value))
        return QString();
    const vb::Variant d = vb::CDate(value);
    const vb::DateParts t = vb::SplitDate(d.doubleValue());
    const QString jahr = QString::number(t.year);
    // A year outside 1000..9999 has another length and yields "" instead of a misaligned field.
    // Day and month are padded to two digits, and the short form keeps the year's last two digits.
    if (jahr.size() != 4)
        return QString();
    return QStringLiteral("%1%2").arg(t.day, 2, 10, QLatin1Char('0')).arg(t.month, 2, 10, QLatin1Char('0'))
           + (vierstellig ? jahr : jahr.right(2));
}

}  // namespace

void SetFormValue(long FormId, const QString& Box, const vb::Variant& Value, int Type, bool SuppressZero)
{
    const vb::Variant v = vb::ValueOf(Value);
    // The box name is checked before the Empty test, so a missing name is logged even when there
    // is nothing to write.
    if (Box.isEmpty()) {
        Log(QStringLiteral("SetFormValue"), QStringLiteral("Feldname fehlt (Formular %1)").arg(FormId));
        return;
    }
    if (v.isEmpty())
        return;
    if (v.isNull()) {
        Log(QStringLiteral("SetFormValue"), QStringLiteral("%1 - %2 (Formular %3, Feld %4)")
                                                .arg(vb::ErrInvalidUseOfNull)
                                                .arg(vb::ErrorText(vb::ErrInvalidUseOfNull))
                                                .arg(FormId)
                                                .arg(Box));
        return;
    }
    const bool nullErlaubt = Box == QLatin1String("K1KZ827") || Box == QLatin1String("K1KZ726");
    if (!nullErlaubt && SuppressZero && ZaehltAlsNull(v))
        return;

    const QString text = Type == TypBetrag && vb::IsNumeric(v) ? vb::Format(vb::CDbl(v), u"#,##0.00") : vb::CStr(v);

    // The lookup comes after all filters, so an Empty, Null or suppressed value never raises 91,
    // even for a form without content.
    clsTaxFormSpecific* inhalt =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(FormNoOf(FormId), static_cast<int>(InstanceNoOf(FormId)));
    if (!inhalt)
        vb::Raise(vb::ErrObjectNotSet, QStringLiteral("Formular %1 hat keinen Inhalt").arg(FormId));
    inhalt->AddKeyValue(Box, text);
}

long FormNoOf(long FormId)
{
    // Ids below 1000 are plain form numbers. 3002 gives form 3 and, in InstanceNoOf, instance 2;
    // 51 gives form 51 and instance 0.
    return FormId < 1000 ? FormId : FormId / 1000;
}

long InstanceNoOf(long FormId)
{
    return FormId < 1000 ? 0 : FormId - 1000 * FormNoOf(FormId);
}

QString PadRight(const QString& text, int width, const QString& fill)
{
    if (width < 0)
        vb::Raise(vb::ErrInvalidCall);
    if (text.size() > width)
        return text.left(width);
    // Unlike PadLeft, an empty text stays empty here instead of becoming fill characters. When the
    // text already has width characters, the fill is repeated zero times, so an empty fill is
    // accepted.
    if (text.isEmpty())
        return text;
    if (text.size() < width && fill.isEmpty())
        vb::Raise(vb::ErrInvalidCall);
    return QString(width - text.size(), fill.isEmpty() ? QChar() : fill.at(0)) + text;
}

QString PadLeft(const QString& text, int width, const QString& fill)
{
    if (width < 0)
        vb::Raise(vb::ErrInvalidCall);
    if (text.size() > width)
        return text.left(width);
    if (text.size() < width && fill.isEmpty())
        vb::Raise(vb::ErrInvalidCall);
    return text + QString(width - text.size(), fill.isEmpty() ? QChar() : fill.at(0));
}

QString DateDDMMYY(const vb::Variant& value)
{
    return Datumsteile(value, false);
}

QString DateDDMMYYYY(const vb::Variant& value)
{
    return Datumsteile(value, true);
}

QString FormatAmountAligned(const vb::Variant& value, bool EmptyStaysEmpty)
{
    const vb::Variant v = vb::ValueOf(value);
    if (EmptyStaysEmpty && vb::TextOf(v).isEmpty())
        return QString();
    double d = 0.0;
    try {
        d = vb::CDbl(v);
    } catch (const vb::VbError&) {
        // A value CDbl cannot convert falls back to zero with the blanks of a one-digit amount.
        return QString(16, QLatin1Char(' ')) + QStringLiteral("0,00");
    }
    const double betrag = std::abs(d);
    int blanks = 0;
    // The blank count drops by about two per extra digit, with one more at each thousands point.
    // 7.5 gets 16 blanks, 1234.5 gets 9 and -5 gets 15; from 10,000,000 up no blanks are added.
    if (betrag < 10)
        blanks = 16;
    else if (betrag < 100)
        blanks = 14;
    else if (betrag < 1000)
        blanks = 12;
    else if (betrag < 10000)
        blanks = 9;
    else if (betrag < 100000)
        blanks = 7;
    else if (betrag < 1000000)
        blanks = 5;
    else if (betrag < 10000000)
        blanks = 2;
    // Room for the minus sign.
    if (d < 0 && blanks > 0)
        --blanks;
    return QString(blanks, QLatin1Char(' ')) + vb::Format(d, u"#,##0.00");
}

QString FormatIntAligned(const vb::Variant& value)
{
    std::int32_t n = 0;
    try {
        n = vb::CLng(value);
    } catch (const vb::VbError&) {
        return QString(8, QLatin1Char(' ')) + QStringLiteral("0");
    }
    int blanks = 0;
    // Negative numbers fall into the first branch and get 8 blanks; 250 gets 4, and from 10000 on
    // no blanks are added.
    if (n < 10)
        blanks = 8;
    else if (n < 100)
        blanks = 6;
    else if (n < 1000)
        blanks = 4;
    else if (n < 10000)
        blanks = 2;
    return QString(blanks, QLatin1Char(' ')) + QString::number(n);
}

QString FormatByFieldType(const QString& text, const QString& fieldType, const QString& /*unused*/,
                          const QString& separator)
{
    if (text.isEmpty() || text.toUpper() == QLatin1String("X"))
        return text;
    const bool ohnePunkte = fieldType == QLatin1String("Dezimalzahl") || fieldType == QLatin1String("Geldbetrag");
    QString ergebnis;
    for (const QChar c : text) {
        // With separator " ", a Geldbetrag text "1.234,50" becomes "1 2 3 4 , 5 0". The point is
        // dropped, every kept character is followed by the separator, and chop removes the final
        // one.
        if (ohnePunkte && c == QLatin1Char('.'))
            continue;
        ergebnis += c;
        ergebnis += separator;
    }
    if (!separator.isEmpty())
        ergebnis.chop(1);
    // Letter by letter: a whole-string upper case turns "ß" into "SS", two characters for one cell.
    for (QChar& c : ergebnis)
        c = c.toUpper();
    return ergebnis;
}

QString GetFAAdresse(const QString& office)
{
    for (const ComboEintrag& e : modDaten::ComboListe) {
        if (e.ID != 1 || e.Text != office)
            continue;
        const QString crlf = QStringLiteral("\r\n");
        const int erste = e.Text1.indexOf(crlf);
        // A value of 0 or -1 means the entry's text has no first line ending in a line break, so
        // it has no address part.
        if (erste <= 0)
            return QString();
        const QString rest = e.Text1.mid(erste + crlf.size());
        // The search for the second break starts past the first break of rest, so rest.left keeps
        // exactly two lines: "Name\r\nStreet\r\nCity\r\nPhone" gives "Street\r\nCity". With fewer
        // than two breaks the whole rest is returned.
        const int zweite = rest.indexOf(crlf, rest.indexOf(crlf) + crlf.size());
        if (rest.indexOf(crlf) < 0 || zweite < 0)
            return rest;
        return rest.left(zweite);
    }
    return QString();
}

QString GetFaNr(const QString& text)
{
    return text.left(2);
}

void SplitAtComma(const QString& text, QString& first, QString& rest)
{
    first.clear();
    rest.clear();
    const int komma = text.indexOf(QLatin1Char(','));
    if (komma < 0) {
        first = text;
        return;
    }
    first = text.left(komma);
    // Only the first comma splits: "a, b, c" gives first "a" and rest "b, c", and first keeps its
    // blanks.
    rest = text.mid(komma + 1).trimmed();
}

}  // namespace modFormulare
