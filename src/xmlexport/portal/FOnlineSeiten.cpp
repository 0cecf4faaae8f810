// The portal pages' markers. All searches are exact and case-sensitive and find the first
// occurrence; trimming takes blanks only, as the portal pads its cells with blanks.

#include "FOnlineSeiten.h"

#include <utility>

namespace FOnlineSeiten {

namespace {

const QString kL1 = QStringLiteral(">L1<");
const QString kM1 = QStringLiteral(">M1<");
const QString kBezugs = QStringLiteral(">Bezugs");
const QString kGesamtbetrag = QStringLiteral(">Gesamtbetrag der Leistungen<");
const QString kTage = QStringLiteral(">Anzahl der Tage<");

// Only U+0020 counts as a blank here, unlike QString::trimmed, which also takes tabs and line
// breaks. For example, "  12,50 " gives "12,50", and an all-blank view gives an empty string.
QString Getrimmt(QStringView t)
{
    qsizetype a = 0;
    qsizetype e = t.size();
    while (a < e && t[a] == u' ')
        ++a;
    // The `e > a` condition stops the second loop at the first one's end, so an all-blank view
    // never yields a negative length.
    while (e > a && t[e - 1] == u' ')
        --e;
    return t.sliced(a, e - a).toString();
}

// The position after the next `zeichen` from `ab`; -1 when there is none.
qsizetype Hinter(const QString& text, QChar zeichen, qsizetype ab)
{
    // A negative start carries an earlier failure along a chain, so Zellwert can nest Hinter calls
    // without checking each one. For example, with text "a>b" and ab 0, indexOf gives 1 and the
    // result 2 points at "b".
    if (ab < 0)
        return -1;
    const qsizetype i = text.indexOf(zeichen, ab);
    return i < 0 ? -1 : i + 1;
}

// The text from `ab` up to the next "<", trimmed; nullopt when no "<" follows.
std::optional<QString> BisTag(const QString& text, qsizetype ab)
{
    // A failed Hinter before this passes -1, which ends here as nullopt.
    if (ab < 0)
        return std::nullopt;
    const qsizetype ende = text.indexOf(u'<', ab);
    if (ende < 0)
        return std::nullopt;
    // The text is trimmed before entities are decoded, so a blank written as "&#32;" stays in the
    // value while "&nbsp;5" gives "5".
    return Entschluesseln(Getrimmt(QStringView(text).sliced(ab, ende - ab)));
}

QString OhneNbsp(QString text)
{
    // Removes every occurrence. DetailLesen applies this to the whole page before any search, so
    // no value or position it finds contains this entity.
    return text.remove(QStringLiteral("&nbsp;"));
}

}  // namespace

QString Entschluesseln(const QString& text)
{
    // At each "&" the table is tried in order, and the first match wins. "&nbsp;" maps to a null
    // QChar, which the loop reads as "drop". Names are case-sensitive, so "&AMP;" stays as
    // written.
    static const std::pair<QLatin1String, QChar> benannt[] = {
        {QLatin1String("&nbsp;"), QChar()},     {QLatin1String("&amp;"), u'&'},
        {QLatin1String("&quot;"), u'"'},        {QLatin1String("&apos;"), u'\''},
        {QLatin1String("&lt;"), u'<'},          {QLatin1String("&gt;"), u'>'},
        {QLatin1String("&auml;"), QChar(0xE4)}, {QLatin1String("&ouml;"), QChar(0xF6)},
        {QLatin1String("&uuml;"), QChar(0xFC)}, {QLatin1String("&Auml;"), QChar(0xC4)},
        {QLatin1String("&Ouml;"), QChar(0xD6)}, {QLatin1String("&Uuml;"), QChar(0xDC)},
        {QLatin1String("&szlig;"), QChar(0xDF)}, {QLatin1String("&euro;"), QChar(0x20AC)},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u'&') {
            out += text[i++];
            continue;
        }
        const QStringView rest = QStringView(text).sliced(i);
        bool ersetzt = false;
        for (const auto& [name, zeichen] : benannt) {
            if (rest.startsWith(name)) {
                if (!zeichen.isNull())
                    out += zeichen;
                i += name.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt && rest.startsWith(u"&#")) {
            const qsizetype semikolon = rest.indexOf(u';');
            // `semikolon > 2` asks for at least one character after "&#", and `< 10` keeps a ";"
            // far away from swallowing plain text. For example, "&#x20AC;" has its ";" at 7 and
            // passes.
            if (semikolon > 2 && semikolon < 10) {
                const bool hex = rest[2] == u'x' || rest[2] == u'X';
                bool ok = false;
                // Hex digits start after the "x". An empty or non-numeric run fails toUInt, and
                // then the "&" is copied as it is.
                const uint code = rest.sliced(hex ? 3 : 2, semikolon - (hex ? 3 : 2)).toUInt(&ok, hex ? 16 : 10);
                if (ok && code > 0 && code <= 0x10FFFF) {
                    // The one code point is read from the uint's storage, so a value above U+FFFF
                    // becomes two UTF-16 units, as "&#128512;" does.
                    out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                    // `semikolon` counts from `rest`, which starts at `i`, so this steps just past
                    // the ";".
                    i += semikolon + 1;
                    ersetzt = true;
                }
            }
        }
        // An unmatched "&" is copied, and the scan goes on with the next character, so "&foo;"
        // stays as written.
        if (!ersetzt)
            out += text[i++];
    }
    return out;
}

// The two Hinter calls pass the end of the marker's closing tag and then the value cell's opening
// tag. For example, ">Name</TD><TD class=x> Firma <" gives "Firma".
std::optional<QString> Zellwert(const QString& text, const QString& marke)
{
    const qsizetype m = text.indexOf(marke);
    if (m < 0)
        return std::nullopt;
    return BisTag(text, Hinter(text, u'>', Hinter(text, u'>', m + marke.size())));
}

std::optional<QString> Betrag(const QString& text, const QString& marke)
{
    const qsizetype m = text.indexOf(marke);
    if (m < 0)
        return std::nullopt;
    // Seven is the length of "erlaeut". The search starts at the marker, so an "erlaeut" before it
    // is ignored, while the first one after it is taken.
    const qsizetype e = text.indexOf(QLatin1String("erlaeut"), m);
    if (e < 0)
        return std::nullopt;
    return BisTag(text, Hinter(text, u'>', e + 7));
}

std::optional<QString> Zeitraum(const QString& text)
{
    static const QString marke = QStringLiteral("Zeitraum:</TD>");
    const qsizetype m = text.indexOf(marke);
    if (m < 0)
        return std::nullopt;
    const qsizetype a = m + marke.size();
    // The cell runs to the next "</TD>", and cutting up to its first ">" drops the value cell's
    // opening tag. For example, "Zeitraum:</TD><TD> 01.01.2014 bis 31.12.2014 </TD>" gives
    // "01.01.2014-31.12.2014".
    const qsizetype e = text.indexOf(QLatin1String("</TD>"), a);
    if (e < 0)
        return std::nullopt;
    QString zelle = text.mid(a, e - a);
    const qsizetype tag = zelle.indexOf(u'>');
    if (tag >= 0)
        zelle = zelle.mid(tag + 1);
    return Entschluesseln(Getrimmt(zelle)).replace(QLatin1String(" bis "), QLatin1String("-"));
}

bool IstLohnzettel(const QString& text)
{
    const qsizetype l = text.indexOf(kL1);
    const qsizetype m = text.indexOf(kM1);
    // When both markers are present, the earlier one decides. With only ">M1<" present, `l` is -1
    // and the result is false.
    return l >= 0 && (m < 0 || l < m);
}

bool HatDatensatz(const QString& text)
{
    return text.contains(kL1) || text.contains(kM1);
}

bool AnmeldungAbgelehnt(const QString& html)
{
    // The page is searched as received, so the sentence must carry a literal "ü", not an entity.
    return html.contains(QStringLiteral("Die eingegebenen Zugangskennungen sind nicht gültig."));
}

std::optional<QString> Sitzungsparameter(const QString& html)
{
    static const QString marke = QStringLiteral("reqkey=");
    const qsizetype m = html.indexOf(marke);
    if (m < 0)
        return std::nullopt;
    const qsizetype a = m + marke.size();
    const qsizetype e = html.indexOf(u'&', a);
    // `e <= a` refuses an empty value such as "reqkey=&". A value that runs to the page's end
    // without an "&" is not found either.
    if (e <= a)
        return std::nullopt;
    return html.mid(a, e - a);
}

std::optional<QString> Suchobjekt(const QString& html)
{
    const qsizetype m = html.indexOf(QLatin1String("SUCHOB"));
    if (m < 0)
        return std::nullopt;
    const qsizetype option = html.indexOf(QLatin1String("<OPTION"), m);
    if (option < 0)
        return std::nullopt;
    // `a` lies after the option tag's ">", so attributes such as "selected" are skipped.
    const qsizetype a = Hinter(html, u'>', option);
    const qsizetype e = a < 0 ? -1 : html.indexOf(u'<', a);
    if (e < 0)
        return std::nullopt;
    // Sent back as the page has it: the portal matches the option's text, blanks included.
    return html.mid(a, e - a);
}

std::optional<Liste> ListeLesen(const QString& html)
{
    Liste liste;
    liste.leer = !HatDatensatz(html);
    if (liste.leer)
        return liste;
    liste.istLohnzettel = IstLohnzettel(html);
    // Both markers are four characters long, so `rest` starts right after the first record's
    // marker. The index is never -1 here, because HatDatensatz found whichever marker the kind
    // names.
    const QString rest = html.mid(html.indexOf(liste.istLohnzettel ? kL1 : kM1) + 4);
    const qsizetype anfang = rest.indexOf(QLatin1String(">Seitenanfang<"));
    // The link is the first href after the line break that follows ">Seitenanfang<". Any -1 in
    // this chain passes down and ends as nullopt.
    const qsizetype zeile = anfang < 0 ? -1 : rest.indexOf(QLatin1String("\r\n"), anfang);
    const qsizetype href = zeile < 0 ? -1 : rest.indexOf(QLatin1String("href="), zeile);
    // `href + 5` points at the opening quote, which Hinter steps over.
    const qsizetype a = Hinter(rest, u'"', href < 0 ? -1 : href + 5);
    const qsizetype e = a < 0 ? -1 : rest.indexOf(u'"', a);
    if (e < 0)
        return std::nullopt;
    liste.detailAdresse = rest.mid(a, e - a).remove(QLatin1String("amp;"));
    return liste;
}

std::optional<std::vector<Datensatz>> DetailLesen(const QString& html, bool ersterIstLohnzettel, QString& fehlt)
{
    std::vector<Datensatz> saetze;
    QString t = OhneNbsp(html);
    bool lohnzettel = ersterIstLohnzettel;
    // Records the missing marker and returns nullopt, which converts to the function's optional
    // result.
    const auto ohne = [&fehlt](const QString& marke) {
        fehlt = marke;
        return std::nullopt;
    };
    // Every record on the page, not only as many as the list announced: a list of benefit
    // notices alone used to give one file, however many notices it held.
    do {
        Datensatz d;
        d.lohnzettel = lohnzettel;
        // `t` is cut just past each handled record's ">Bezugs" or ">Gesamtbetrag" marker, so each
        // pass reads the first period left after it.
        const auto zeitraum = Zeitraum(t);
        if (!zeitraum)
            return ohne(QStringLiteral("Zeitraum:"));
        d.zeitraum = *zeitraum;
        if (lohnzettel) {
            const qsizetype b = t.indexOf(kBezugs);
            if (b < 0)
                return ohne(kBezugs.mid(1));
            // The slip is cut off at the next ">Bezugs", so its name, address and amounts never
            // come from the following slip.
            const qsizetype naechster = t.indexOf(kBezugs, b + 1);
            const QString s = t.mid(b, naechster < 0 ? -1 : naechster - b);
            const auto name = Zellwert(s, QStringLiteral(">Name<"));
            const auto adresse = Zellwert(s, QStringLiteral(">Adresse<"));
            if (!name || !adresse)
                return ohne(name ? QStringLiteral("Adresse") : QStringLiteral("Name"));
            d.arbeitgeber = *name;
            d.adresse = *adresse;
            for (const char* code : kLohnzettelCodes) {
                const QString marke = QLatin1Char('>') + QLatin1String(code) + QLatin1Char('<');
                // `betraege` gets one entry per code, in kLohnzettelCodes order. A code that is
                // shown but has no amount found gives an empty string, while a code that is not
                // shown gives "0,00".
                d.betraege << (s.contains(marke) ? Betrag(s, marke).value_or(QString()) : QStringLiteral("0,00"));
            }
            t = t.mid(b + 1);
        } else {
            const qsizetype g = t.indexOf(kGesamtbetrag);
            // The marker without its ">" and "<", which is "Gesamtbetrag der Leistungen".
            if (g < 0)
                return ohne(kGesamtbetrag.mid(1, kGesamtbetrag.size() - 2));
            // The notice ends where the next record begins: a later notice's days are not this one's.
            const qsizetype l = t.indexOf(kL1, g);
            const qsizetype m = t.indexOf(kM1, g);
            // This is the nearer of the next two markers. It is -1 only when neither follows, and
            // then the notice runs to the end of `t`.
            const qsizetype ende = l < 0 ? m : (m < 0 ? l : std::min(l, m));
            const QString s = t.left(ende < 0 ? t.size() : ende);
            d.tage = s.contains(kTage) ? Betrag(s, kTage).value_or(QStringLiteral("0")) : QStringLiteral("0");
            d.gesamt = Betrag(s, kGesamtbetrag).value_or(QStringLiteral("0,00"));
            t = t.mid(g + 1);
        }
        saetze.push_back(std::move(d));
        // The earlier marker left in `t` names the next record's kind, and the loop goes on while
        // any marker remains.
        lohnzettel = IstLohnzettel(t);
    } while (HatDatensatz(t));
    return saetze;
}

}  // namespace FOnlineSeiten
