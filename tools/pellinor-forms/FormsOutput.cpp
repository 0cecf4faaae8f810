/*
 * Turns the built form content into the tool's text lines. Zeilen walks the form table in its
 * order, skips forms not named in codes, and for a list form prints the spare object #0 and then
 * each instance with its label and key. Inhalt prints the boxes of one form object and, when
 * asked, its appendix flag and paragraphs, each with a bracketed format from Absatzformat. Every
 * text value passes through Maskiert.
 */
#include "FormsOutput.h"

#include "clsTaxFormsContent.h"

#include <QTextBlock>
#include <QTextDocument>

namespace formstool {

namespace {

QString Zahl(double x)
{
    // Ten significant digits with a decimal comma: 8.5 gives "8,5", 500 gives "500".
    return QString::number(x, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Absatzformat(const QTextBlock& block)
{
    // The first fragment's format wins over the block's; an empty paragraph falls back to the
    // block's format.
    QTextCharFormat zeichen = block.charFormat();
    const auto it = block.begin();
    if (!it.atEnd())
        zeichen = it.fragment().charFormat();
    QStringList teile;
    // A point size of 0 or less means unset and takes the document's default font size.
    teile << Zahl(zeichen.fontPointSize() > 0 ? zeichen.fontPointSize() : block.document()->defaultFont().pointSizeF())
                 + QStringLiteral("pt");
    if (zeichen.fontWeight() >= QFont::Bold)
        teile << QStringLiteral("fett");
    if (zeichen.fontItalic())
        teile << QStringLiteral("kursiv");
    const QTextBlockFormat absatz = block.blockFormat();
    if (absatz.leftMargin() != 0)
        teile << QStringLiteral("Einzug ") + Zahl(absatz.leftMargin());
    const QList<QTextOption::Tab> tabs = absatz.tabPositions();
    if (!tabs.isEmpty()) {
        QStringList positionen;
        for (const QTextOption::Tab& t : tabs)
            positionen << Zahl(t.position);
        teile << QStringLiteral("Tabs ") + positionen.join(QLatin1Char(','));
    }
    return QLatin1Char('[') + teile.join(QLatin1Char(' ')) + QLatin1Char(']');
}

void Inhalt(QStringList& out, const QString& prefix, clsTaxFormSpecific& f, bool anhang)
{
    // Boxes are read by index from 1 to Count.
    for (int i = 1; i <= f.Count(); ++i) {
        QString box, wert;
        f.GetByIndex(i, box, wert);
        out << prefix + QLatin1Char('.') + box + QLatin1Char('=') + Maskiert(wert);
    }
    if (!anhang)
        return;
    // The flag is printed from UseAnhang even when there is no text; paragraphs follow only when
    // HasRTFText holds.
    if (f.UseAnhang)
        out << prefix + QStringLiteral("@Anhang=ja");
    if (!f.HasRTFText())
        return;
    int nr = 0;
    for (QTextBlock b = f.RTF().begin(); b.isValid(); b = b.next()) {
        ++nr;
        QString text = b.text();
        // Line breaks inside a paragraph become "\n", which Maskiert then prints as the two
        // characters \n.
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        out << prefix + QStringLiteral("@Anhang.%1=").arg(nr) + Absatzformat(b) + QLatin1Char(' ') + Maskiert(text);
    }
}

}  // namespace

QString Maskiert(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': s += QStringLiteral("\\\\"); break;
        case '\t': s += QStringLiteral("\\t"); break;
        case '\r': s += QStringLiteral("\\r"); break;
        case '\n': s += QStringLiteral("\\n"); break;
        default: s += c;
        }
    }
    // Quotes are decided on the raw text: " a" prints as "\" a\"" with the quotes, while an empty
    // text prints nothing after "=".
    if (!text.isEmpty() && (text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' ')))
        return QLatin1Char('"') + s + QLatin1Char('"');
    return s;
}

QStringList Zeilen(clsTaxFormsContent& inhalt, const QStringList& codes, bool anhang)
{
    QStringList out;
    for (const FormularEintrag& f : Formulare()) {
        const QString name = QString::fromLatin1(f.Name);
        if (!codes.isEmpty() && !codes.contains(name))
            continue;
        if (!f.Mehrfach) {
            Inhalt(out, name, *inhalt.GetSpecificFormObject(f.Nummer, 0), anhang);
            continue;
        }
        clsTaxFromMultiple& liste = *inhalt.ListeDerNummer(f.Nummer);
        // The spare object gets index 0 and no label or key lines; the instances are numbered from
        // 1.
        Inhalt(out, name + QStringLiteral("#0"), *liste.GetSpecificObject(0), anhang);
        for (int i = 1; i <= liste.Count(); ++i) {
            const QString prefix = name + QStringLiteral("#%1").arg(i);
            out << prefix + QStringLiteral("@Bezeichnung=") + Maskiert(liste.GetLabelByIndex(i));
            out << prefix + QStringLiteral("@Schluessel=") + Maskiert(liste.GetKeyByIndex(i));
            Inhalt(out, prefix, *liste.GetSpecificObject(i), anhang);
        }
    }
    return out;
}

}  // namespace formstool
