/*
 * Turns an element tree into the text of the portal's XML files and encodes it. Layout walks the
 * tree depth first and indents each level by one tab. Zeilentext cleans each text, and Maskiere
 * escapes each text and attribute value. Utf8 and Latin1 put a declaration in front of that text
 * and encode it. Wurzel builds the root with its INFO_DATEN header, and the clock that SetzeUhr
 * sets feeds the header's date and time through Jetzt.
 */
#include "XmlSchreiber.h"

#include <QStringEncoder>

namespace xmlschreiber {

namespace {

const QString kZeilenende = QStringLiteral("\r\n");

// The Char production of XML 1.0: a few control characters, then the ranges that leave out the
// surrogates, U+FFFE and U+FFFF.
bool XmlZeichen(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// A text as the layout holds it: CR LF and tabs become blanks, blanks at both ends go.
QString Zeilentext(const QString& text)
{
    QString t = text;
    // Only CR LF pairs are replaced, so a lone CR or LF stays in the text.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] == QLatin1Char(' '))
        --b;
    return t.mid(a, b - a);
}

Uhr& GesetzteUhr()
{
    // Empty until SetzeUhr is called; it is shared by every caller in the process.
    static Uhr uhr;
    return uhr;
}

}  // namespace

Element& Element::Kind(const QString& name, const QString& text, const QString& typ)
{
    Element& k = Kinder.emplace_back(name, text);
    if (!typ.isEmpty())
        k.Attribut(QStringLiteral("type"), typ);
    return k;
}

QString Maskiere(const QString& text, bool attribut)
{
    QString aus;
    aus.reserve(text.size() + 8);
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        // A valid pair is kept or dropped as a whole. A surrogate without its partner is dropped
        // by the check below.
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            if (XmlZeichen(c)) {
                aus.append(*it);
                aus.append(*(it + 1));
            }
            ++it;
            continue;
        }
        if (!XmlZeichen(c) || it->isSurrogate())
            continue;
        switch (c) {
        case U'&': aus.append(QLatin1String("&amp;")); break;
        case U'<': aus.append(QLatin1String("&lt;")); break;
        case U'>': aus.append(QLatin1String("&gt;")); break;
        // The quote is escaped only in attribute values, where it would end the value. The
        // apostrophe is never escaped, since the layout quotes attributes with double quotes.
        case U'"':
            aus.append(attribut ? QLatin1String("&quot;") : QLatin1String("\""));
            break;
        default: aus.append(*it);
        }
    }
    return aus;
}

bool HatInhalt(const QString& text)
{
    // For example, "\t \t" becomes empty after Zeilentext, so the element would be written as
    // "<X/>".
    return !Maskiere(Zeilentext(text)).isEmpty();
}

QString Layout(const Element& e, int ebene)
{
    const QString einzug(ebene, QLatin1Char('\t'));
    QString aus = einzug + QLatin1Char('<') + e.Name;
    // Attributes keep the order they were added in.
    for (const auto& [name, wert] : e.Attribute)
        aus += QLatin1Char(' ') + name + QStringLiteral("=\"") + Maskiere(wert, true) + QLatin1Char('"');
    // An element with children is laid out from its children alone, and its own Text is not
    // written.
    if (e.Kinder.empty()) {
        const QString text = Zeilentext(e.Text);
        if (text.isEmpty())
            return aus + QStringLiteral("/>") + kZeilenende;
        return aus + QLatin1Char('>') + Maskiere(text) + QStringLiteral("</") + e.Name + QLatin1Char('>') + kZeilenende;
    }
    aus += QLatin1Char('>') + kZeilenende;
    for (const Element& k : e.Kinder)
        aus += Layout(k, ebene + 1);
    return aus + einzug + QStringLiteral("</") + e.Name + QLatin1Char('>') + kZeilenende;
}

QByteArray Utf8(const Element& wurzel, bool deklaration)
{
    QString text = Layout(wurzel);
    if (deklaration)
        text.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kZeilenende);
    return text.toUtf8();
}

QByteArray Latin1(const Element& wurzel)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + kZeilenende + Layout(wurzel);
    // The markup is ASCII; only the texts can hold characters beyond Latin-1, and a character
    // reference stands for them wherever text may stand.
    QString lesbar;
    lesbar.reserve(text.size());
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        // Every code unit below 0x100 fits Latin-1 as it is.
        if (it->unicode() < 0x100) {
            lesbar.append(*it);
            continue;
        }
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        // For example, U+20AC becomes "&#x20AC;". A surrogate pair becomes one reference to its
        // code point, and a lone surrogate becomes a reference to its own value.
        lesbar += QStringLiteral("&#x") + QString::number(static_cast<uint>(c), 16).toUpper() + QLatin1Char(';');
    }
    QStringEncoder latin1(QStringConverter::Latin1);
    return latin1.encode(lesbar);
}

void SetzeUhr(Uhr uhr)
{
    GesetzteUhr() = std::move(uhr);
}

QDateTime Jetzt()
{
    const Uhr& uhr = GesetzteUhr();
    // Without a clock set, the local current time is used.
    return uhr ? uhr() : QDateTime::currentDateTime();
}

Element Wurzel(const InfoDaten& info)
{
    Element wurzel(QStringLiteral("ERKLAERUNGS_UEBERMITTLUNG"));
    Element& kopf = wurzel.Kind(QStringLiteral("INFO_DATEN"));
    kopf.Kind(QStringLiteral("ART_IDENTIFIKATIONSBEGRIFF"), QStringLiteral("FASTNR"));
    // The identification is left out only when the flag is set and the value is empty. Otherwise
    // it is written, even when empty.
    if (!(info.LeereIdentifikationWeglassen && info.IDENTIFIKATIONSBEGRIFF.isEmpty()))
        kopf.Kind(QStringLiteral("IDENTIFIKATIONSBEGRIFF"), info.IDENTIFIKATIONSBEGRIFF);
    kopf.Kind(QStringLiteral("PAKET_NR"), info.PAKET_NR);
    kopf.Kind(QStringLiteral("DATUM_ERSTELLUNG"), info.DATUM_ERSTELLUNG, kXmlTypDatum);
    kopf.Kind(QStringLiteral("UHRZEIT_ERSTELLUNG"), info.UHRZEIT_ERSTELLUNG, kXmlTypUhrzeit);
    kopf.Kind(QStringLiteral("ANZAHL_ERKLAERUNGEN"), info.ANZAHL_ERKLAERUNGEN);
    return wurzel;
}

}  // namespace xmlschreiber
