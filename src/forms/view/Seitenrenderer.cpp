/*
 * Paints form pages with QPainter in twips, scaled by massstab. ZeichneSeite paints only a page's
 * printed elements. Zeichne paints those elements and then, for each field on that page, its
 * frame, its text if one is given, and optionally its name in red. Rahmen picks each field's
 * frame: squares for checkboxes and option boxes, cells for KontoNr and for Gesperrt textboxes
 * with a MaxLaenge, and a plain frame otherwise. ZeichneRahmen and ZeichneText both take Rechteck
 * and Rahmen, so each character lands in its cell. Every entry point saves and restores the
 * painter.
 */
#include "Seitenrenderer.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace seitenbild {

namespace {

// Fonts in twips: the painter works in twips, so a size in points is 20 twips per point.
QFont Schrift(const QString& familie, double punkte, bool fett)
{
    // The pixel size is in twips: 10 pt gives 200, and it is at least 1. Kerning and hinting are
    // switched off.
    QFont f(familie);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 20))));
    f.setBold(fett);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QString& Textschrift()
{
    static const QString s = QStringLiteral("Liberation Sans");
    return s;
}

// The width is at least 1 twip, and grau 0 is black. Flat caps stop a line exactly at its end
// points.
QPen Stift(int staerke, int grau = 0)
{
    QPen pen(QColor(grau, grau, grau));
    pen.setWidthF(std::max(1, staerke));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

bool IstMarke(const QString& typ)
{
    return typ == feldtyp::Checkbox || typ == feldtyp::Optionbox;
}

void ZeichneElemente(QPainter& p, const Seitenbeschreibung& s)
{
    // The page is cleared to white first; elements are painted in list order, so a later one
    // covers an earlier one.
    p.fillRect(QRect(0, 0, s.breite, s.hoehe), Qt::white);
    for (const Seitenelement& e : s.elemente) {
        const QRect r(e.x, e.y, e.breite, e.hoehe);
        switch (e.art) {
        case Seitenelement::Art::Linie:
            p.setPen(Stift(e.linienstaerke, e.grauwert));
            // breite and hoehe act as the offset to the end point, so a horizontal line has hoehe
            // 0.
            p.drawLine(QPoint(e.x, e.y), QPoint(e.x + e.breite, e.y + e.hoehe));
            break;
        case Seitenelement::Art::Rahmen:
            p.setPen(Stift(e.linienstaerke, e.grauwert));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            break;
        case Seitenelement::Art::Flaeche:
            p.fillRect(r, QColor(e.grauwert, e.grauwert, e.grauwert));
            break;
        case Seitenelement::Art::Text:
            p.setPen(Qt::black);
            p.setFont(Schrift(Textschrift(), e.schriftgroesse, e.fett));
            p.drawText(r, static_cast<int>(e.ausrichtung | Qt::AlignTop | Qt::TextWordWrap), e.text);
            break;
        }
    }
}

void ZeichneRahmen(QPainter& p, const FormularDefinition& d, int k)
{
    const QRect r = Rechteck(d, k);
    const BoxRahmen b = Rahmen(d, k);
    p.setPen(Stift(15));
    p.setBrush(Qt::white);
    switch (b.art) {
    case BoxRahmen::Art::Quadrat: {
        // The square is centred in the box: a 300×200 box gives side 200 at x + 50.
        const int seite = std::min(r.width(), r.height());
        p.drawRect(QRect(r.x() + (r.width() - seite) / 2, r.y() + (r.height() - seite) / 2, seite, seite));
        break;
    }
    case BoxRahmen::Art::Zellen:
        // The outline spans zellen × zellenbreite, which can differ from the box width; separators
        // are thinner, grey, and run from mid-height to the bottom.
        p.drawRect(QRect(r.x(), r.y(), b.zellen * b.zellenbreite, r.height()));
        p.setPen(Stift(8, 96));
        for (int i = 1; i < b.zellen; ++i) {
            const int x = r.x() + i * b.zellenbreite;
            p.drawLine(QPoint(x, r.y() + r.height() / 2), QPoint(x, r.bottom()));
        }
        break;
    case BoxRahmen::Art::Rahmen:
        p.drawRect(r);
        break;
    }
}

void ZeichneText(QPainter& p, const FormularDefinition& d, int k, const QString& text)
{
    if (text.isEmpty())
        return;
    const QRect r = Rechteck(d, k);
    const BoxRahmen b = Rahmen(d, k);
    p.setPen(QColor(0, 0, 160));
    p.setFont(Schrift(BoxSchrift(), d.Schriftgroesse[static_cast<size_t>(k)], true));
    // Squares and an "X" text are centred whatever the field's format.
    if (b.art == BoxRahmen::Art::Quadrat || text.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
        p.drawText(r, Qt::AlignCenter, text);
        return;
    }
    if (b.art == BoxRahmen::Art::Zellen) {
        // Each character in its own cell; a right-aligned amount fills the cells from the right.
        // As the printout spreads it: an amount loses its thousands points.
        const bool rechts = d.Format[k] == feldformat::Geldbetrag || d.Format[k] == feldformat::GanzeZahl;
        QString zeichen = text;
        if (d.Format[k] == feldformat::Geldbetrag || d.Format[k] == feldformat::Dezimalzahl)
            zeichen.remove(QLatin1Char('.'));
        const int n = static_cast<int>(zeichen.size());
        // "1.234" as an amount in 6 cells becomes "1234", starts at cell 2 and fills cells 2–5;
        // characters past the last cell are dropped. A decimal loses its points but starts at cell
        // 0.
        const int start = rechts ? std::max(0, b.zellen - n) : 0;
        for (int i = 0; i < n && start + i < b.zellen; ++i)
            p.drawText(QRect(r.x() + (start + i) * b.zellenbreite, r.y(), b.zellenbreite, r.height()),
                       Qt::AlignCenter, zeichen.mid(i, 1));
        return;
    }
    const bool rechts = d.FeldTyp[k] == feldtyp::Textbox
                        && (d.Format[k] == feldformat::Geldbetrag || d.Format[k] == feldformat::GanzeZahl);
    // A plain frame's text is inset by 30 twips on each side.
    p.drawText(r.adjusted(30, 0, -30, 0),
               (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

}  // namespace

bool Gesperrt(const QString& feldName)
{
    // Only these names are exempt; every other field name counts as Gesperrt.
    static const QStringList klar{
        QStringLiteral("FaKuerzel"),        QStringLiteral("VersnummerSeite2"), QStringLiteral("VersnummerSeite3"),
        QStringLiteral("VersnummerSeite4"), QStringLiteral("StVName"),          QStringLiteral("StVStrNr"),
        QStringLiteral("StVPLZOrt"),        QStringLiteral("StVTelNr"),         QStringLiteral("DatumUnterschrift"),
        QStringLiteral("Datum")};
    return !klar.contains(feldName);
}

QRect Rechteck(const FormularDefinition& d, int feld)
{
    const size_t k = static_cast<size_t>(feld);
    return QRect(d.X[k], d.Y[k], d.Breite[k], d.Hoehe[k]);
}

BoxRahmen Rahmen(const FormularDefinition& d, int feld)
{
    // The field index is 1-based, matching the loop in Zeichne.
    const QString& typ = d.FeldTyp[feld];
    const QString& name = d.FeldName[feld];
    const size_t k = static_cast<size_t>(feld);
    BoxRahmen b;
    if (IstMarke(typ)) {
        b.art = BoxRahmen::Art::Quadrat;
        return b;
    }
    // Other field types keep a default-constructed BoxRahmen.
    if (typ != feldtyp::Textbox)
        return b;
    if (name == QLatin1String("KontoNr")) {
        b.art = BoxRahmen::Art::Zellen;
        b.zellenbreite = kKontoZelle;
        // KontoNr takes as many whole kKontoZelle cells as its width holds, at least one.
        b.zellen = std::max(1, d.Breite[k] / kKontoZelle);
        return b;
    }
    // Other textboxes get cells only when Gesperrt and MaxLaenge is above 0: one cell per allowed
    // character, with the width taken from the font size.
    if (!Gesperrt(name) || d.MaxLaenge[k] <= 0)
        return b;
    b.art = BoxRahmen::Art::Zellen;
    b.zellen = d.MaxLaenge[k];
    b.zellenbreite = Zellenbreite(d.Schriftgroesse[k]);
    return b;
}

QString BoxSchrift()
{
    // The family is chosen once, on the first call, and reused after that.
    static const QString s = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                                 ? QStringLiteral("Courier New")
                                 : QStringLiteral("Liberation Mono");
    return s;
}

void ZeichneSeite(QPainter& p, const Seitenbeschreibung& s, double massstab)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(massstab, massstab);
    ZeichneElemente(p, s);
    p.restore();
}

void Zeichne(QPainter& p, const FormularDefinition& d, int seite, double massstab, const Optionen& o)
{
    const Seitenbeschreibung& s = d.SeiteNr(seite);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(massstab, massstab);
    ZeichneElemente(p, s);
    // Fields run from 1 to AnzahlFelder. A text is painted only when texte has an entry at k, so
    // texte[0] is never used.
    for (int k = 1; k <= d.AnzahlFelder(); ++k) {
        if (d.Seite[static_cast<size_t>(k)] != seite)
            continue;
        ZeichneRahmen(p, d, k);
        if (k < o.texte.size())
            ZeichneText(p, d, k, o.texte[k]);
        if (o.namen) {
            p.setPen(QColor(200, 0, 0));
            p.setFont(Schrift(Textschrift(), 5, false));
            // The name label uses 5 pt red type, inset from the top-left corner.
            p.drawText(Rechteck(d, k).adjusted(15, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, d.FeldName[k]);
        }
    }
    p.restore();
}

}  // namespace seitenbild
