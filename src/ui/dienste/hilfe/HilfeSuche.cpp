/*
 * Searches a folder of HTML help pages for those holding every word of a query and builds HTML
 * pages listing hits or all pages. Seiten reads each .htm and .html file anew on every call into
 * file name, title and plain text. Suchen splits query and page into lowercase words with Woerter
 * and keeps pages containing all query words, sorted by title. TrefferSeite and IndexSeite turn
 * such lists into HTML, linking each page by its full file address through Link.
 */
#include "HilfeSuche.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>

namespace hilfesuche {

namespace {

struct Seite {
    QString datei, titel, text;
};

QList<Seite> Seiten(const QString& ordner)
{
    // Lazy and case-insensitive across line breaks, so "<TITLE>Drucken</TITLE>" matches and the
    // capture stops at the first closing tag.
    static const QRegularExpression titelMuster(QStringLiteral("<title>(.*?)</title>"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption);
    QList<Seite> seiten;
    const QDir dir(ordner);
    for (const QString& datei : dir.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                                              QDir::Name)) {
        QFile f(dir.filePath(datei));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Every file is decoded as UTF-8, whatever charset it declares.
        const QString html = QString::fromUtf8(f.readAll());
        // The searchable text is the page rendered to plain text, so tags and entity names never
        // count as words.
        Seite s{datei, QString(), QTextDocumentFragment::fromHtml(html).toPlainText()};
        const QRegularExpressionMatch m = titelMuster.match(html);
        // Entities in the title are resolved and whitespace collapsed; a page without a usable
        // title is listed under its file name, such as "drucken.htm".
        s.titel = m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified() : QString();
        if (s.titel.isEmpty())
            s.titel = datei;
        seiten << s;
    }
    return seiten;
}

void NachTitel(QList<Treffer>& liste)
{
    // Stable, so pages with equal titles keep the file-name order Seiten read them in; titles
    // compare by the system locale.
    std::stable_sort(liste.begin(), liste.end(), [](const Treffer& a, const Treffer& b) {
        return QString::localeAwareCompare(a.titel, b.titel) < 0;
    });
}

// Links by their full address: the page is shown without an address of its own.
QString Link(const QString& ordner, const Treffer& t)
{
    return QStringLiteral("<li><a href=\"") + QUrl::fromLocalFile(QDir(ordner).filePath(t.datei)).toString().toHtmlEscaped() +
           QStringLiteral("\">") + t.titel.toHtmlEscaped() +
           QStringLiteral("</a></li>\n");
}

}  // namespace

QStringList Woerter(const QString& text)
{
    // Any run of characters that are neither letters nor digits separates words: "L1-Formular,
    // Seite 2" gives "l1", "formular", "seite" and "2".
    static const QRegularExpression trenner(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toLower().split(trenner, Qt::SkipEmptyParts);
}

QList<Treffer> Suchen(const QString& ordner, const QString& suchtext)
{
    const QStringList gesucht = Woerter(suchtext);
    QList<Treffer> treffer;
    // A query without any word finds nothing rather than every page.
    if (gesucht.isEmpty())
        return treffer;
    for (const Seite& s : Seiten(ordner)) {
        // The title counts as part of the page, so a word found only in the title still matches.
        const QStringList woerter = Woerter(s.titel + QLatin1Char(' ') + s.text);
        // Whole words only: "druck" does not match a page that contains just "drucker"; a word
        // repeated in the query is checked once in effect.
        const QSet<QString> vorhanden(woerter.cbegin(), woerter.cend());
        if (std::all_of(gesucht.cbegin(), gesucht.cend(), [&](const QString& w) { return vorhanden.contains(w); }))
            treffer << Treffer{s.datei, s.titel};
    }
    NachTitel(treffer);
    return treffer;
}

QString TrefferSeite(const QString& ordner, const QString& suchtext, const QList<Treffer>& treffer)
{
    QString html = QStringLiteral("<html><head><title>Suchen</title></head><body>\n<h1>Suchen</h1>\n");
    // Three cases: no words in the query, no hits, or a counted list with singular wording for one
    // hit; the query is shown HTML-escaped.
    if (Woerter(suchtext).isEmpty()) {
        html += QStringLiteral("<p>Geben Sie oben ein oder mehrere Wörter ein und klicken Sie auf „Suchen“.</p>\n");
    } else if (treffer.isEmpty()) {
        html += QStringLiteral("<p>Keine Seite enthält „") + suchtext.toHtmlEscaped() + QStringLiteral("“.</p>\n");
    } else {
        html += QStringLiteral("<p>") + QString::number(treffer.size()) +
                (treffer.size() == 1 ? QStringLiteral(" Seite enthält „") : QStringLiteral(" Seiten enthalten „")) +
                suchtext.toHtmlEscaped() + QStringLiteral("“:</p>\n<ul>\n");
        for (const Treffer& t : treffer)
            html += Link(ordner, t);
        html += QStringLiteral("</ul>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}

QString IndexSeite(const QString& ordner)
{
    QList<Treffer> alle;
    // The index lists every readable page, not only hits, in the same title order as the search
    // results.
    for (const Seite& s : Seiten(ordner))
        alle << Treffer{s.datei, s.titel};
    NachTitel(alle);
    QString html = QStringLiteral("<html><head><title>Index</title></head><body>\n<h1>Index</h1>\n<ul>\n");
    for (const Treffer& t : alle)
        html += Link(ordner, t);
    return html + QStringLiteral("</ul>\n</body></html>\n");
}

}  // namespace hilfesuche
