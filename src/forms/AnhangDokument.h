#pragma once
// The writing end of an explanation appendix ("Erläuterungen"): a QTextDocument that is only
// ever appended to. Its end carries the "current format" every writer shares: bold, italic,
// size and font name of what is inserted next, and the left indent and tab stops of the last
// paragraph. The format persists from one section to the next, so a section that sets no style
// writes in what the previous writer left.
//
// Units stay those of the forms' layout, so that the view and the printout convert them for
// their device: left indents and tab positions in twips (1/1440 inch), font sizes in points.

#include "Variant.h"

#include <QString>
#include <QTextCharFormat>
#include <initializer_list>
#include <optional>

class QTextDocument;

namespace anhang {

// The format at the end of the document, as a writer reads and sets it.
struct Zeichen {
    bool fett = false;
    bool kursiv = false;
    double punkt = 10;
    QString schrift;
};
Zeichen AktuellesZeichen(const QTextDocument& doc);
void SetzeZeichen(QTextDocument& doc, const Zeichen& z);

// Left indent of the last paragraph in twips, and its tab stops (positions in twips).
double Einzug(const QTextDocument& doc);
void SetzeEinzug(QTextDocument& doc, double twips);
QList<double> Tabulatoren(const QTextDocument& doc);
void SetzeTabulatoren(QTextDocument& doc, const QList<double>& positionen);

// Inserts text at the end in the current format. CR LF (also a lone CR or LF) ends the
// paragraph; the new one takes the indent and tab stops of the one it follows.
void Einfuegen(QTextDocument& doc, const QString& text);

}  // namespace anhang
