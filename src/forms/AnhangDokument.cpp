#include "AnhangDokument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>

namespace anhang {

namespace {

// The character format of the insertion point lives with the document, as the rich-text box
// kept it at its insertion point: inserted text does not change it, only the style setters do.
constexpr const char* kZeichen = "pellinorAnhangZeichen";

QTextCursor Ende(QTextDocument& doc)
{
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    return c;
}

QTextCharFormat AlsFormat(const Zeichen& z)
{
    QTextCharFormat f;
    f.setFontFamilies({z.schrift});
    f.setFontPointSize(z.punkt);
    f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.kursiv);
    return f;
}

}  // namespace

Zeichen AktuellesZeichen(const QTextDocument& doc)
{
    const QVariant v = doc.property(kZeichen);
    if (v.canConvert<Zeichen>())
        return v.value<Zeichen>();
    // A new appendix writes in the document's default font, regular.
    Zeichen z;
    const QFont f = doc.defaultFont();
    z.schrift = f.family();
    if (f.pointSizeF() > 0)
        z.punkt = f.pointSizeF();
    return z;
}

void SetzeZeichen(QTextDocument& doc, const Zeichen& z)
{
    doc.setProperty(kZeichen, QVariant::fromValue(z));
    // An empty last paragraph shows the format of what will be written into it.
    QTextCursor c = Ende(doc);
    if (c.block().length() <= 1)
        c.setBlockCharFormat(AlsFormat(z));
}

double Einzug(const QTextDocument& doc)
{
    return doc.lastBlock().blockFormat().leftMargin();
}

void SetzeEinzug(QTextDocument& doc, double twips)
{
    QTextBlockFormat f;
    f.setLeftMargin(twips);
    Ende(doc).mergeBlockFormat(f);
}

QList<double> Tabulatoren(const QTextDocument& doc)
{
    QList<double> positionen;
    for (const QTextOption::Tab& t : doc.lastBlock().blockFormat().tabPositions())
        positionen.append(t.position);
    return positionen;
}

void SetzeTabulatoren(QTextDocument& doc, const QList<double>& positionen)
{
    QList<QTextOption::Tab> tabs;
    for (double p : positionen)
        tabs.append(QTextOption::Tab(p, QTextOption::LeftTab));
    QTextBlockFormat f;
    f.setTabPositions(tabs);
    Ende(doc).mergeBlockFormat(f);
}

void Einfuegen(QTextDocument& doc, const QString& text)
{
    const QTextCharFormat zeichen = AlsFormat(AktuellesZeichen(doc));
    QTextCursor c = Ende(doc);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        if (i > anfang)
            c.insertText(text.mid(anfang, i - anfang), zeichen);
        // An empty paragraph takes the current format too: its height on the page is that of
        // its font. The new paragraph keeps the indent and tab stops of the one it ends.
        if (c.block().length() <= 1)
            c.setBlockCharFormat(zeichen);
        c.insertBlock(c.blockFormat(), zeichen);
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        c.insertText(text.mid(anfang), zeichen);
}

}  // namespace anhang
