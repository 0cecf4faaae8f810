// Painting a report page, the appendix pages, and writing a whole printout onto a device or into
// a PDF file. Everything is drawn in twips: the painter is scaled so that one unit is one twip and
// fonts get a pixel size of 20 per point, with hinting off, so that the screen, the printer and
// PDF show the same line breaks.

#include "Ausdruck.h"

#include "AtomicFile.h"
#include "Seitenrenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

namespace druck {

namespace {

// Margins of the appendix pages and the place of the foot line at the bottom of every page.
constexpr int kAnhangRand = 720;
// Used for the fallback band on appendix pages, and where neither place beside the form fits: with
// an area 16000 high, the band's top is 16000 - 150 - 300 = 15550.
constexpr int kFussAbstand = 150;    // from the bottom of the page area
constexpr int kFussHoehe = 300;
// Both distances are in units of the page description and are multiplied by the page's Faktor, so
// the band follows a form that is shrunk.
constexpr int kFussFrei = 450;       // the foot line's top above the bottom edge of a form page
constexpr int kFussOben = 60;        // or below its top edge
constexpr double kFussPunkte = 8;

// One painter unit is one twip and a point is 20 twips, so 10 pt becomes a pixel size of 200; the
// max keeps tiny sizes at 1. Kerning and hinting are off so glyph advances do not depend on the
// device.
QFont Schrift(const QString& familie, double punkte, bool fett, bool kursiv)
{
    QFont f(familie);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 20))));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Maps the page area (twips) onto the target rectangle of the device.
void AufZiel(QPainter& p, QSize bereich, const QRectF& ziel)
{
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / bereich.width(), ziel.height() / bereich.height());
}

// Each character centred in its cell, so that no separator ever touches it; the blanks that
// space the text are no characters of their own.
void ZeichneZellen(QPainter& p, const Textfeld& t, QFont f)
{
    // Text spaces its characters with blanks, so only every second character is taken: "1 2 3"
    // gives "123".
    QString zeichen;
    for (qsizetype i = 0; i < t.Text.size(); i += 2)
        zeichen += t.Text.at(i);
    const int n = static_cast<int>(zeichen.size());
    // Right-aligned amounts fill the last cells: with 10 cells and 3 characters, they go into
    // cells 7 to 9. A text longer than its cells starts at cell 0, and the loop below drops what
    // does not fit.
    const int start = (t.Ausrichtung & Qt::AlignRight) ? std::max(0, t.Zellen - n) : 0;
    // A glyph wider than most of its cell is drawn narrower: it stays off the separators.
    const double frei = t.Zelle * 0.8;
    // All characters share one size, scaled by the widest glyph: with a 300-wide cell, frei is
    // 240, and a glyph 300 wide shrinks the pixel size to 80 %.
    double breitestes = 0;
    for (const QChar c : zeichen)
        breitestes = std::max(breitestes, QFontMetricsF(f).horizontalAdvance(c));
    if (breitestes > frei && frei > 0)
        f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * frei / breitestes)));
    p.setFont(f);
    p.setPen(t.Farbe);
    const int flags = Qt::AlignHCenter | Qt::TextSingleLine | (t.UntenBuendig ? Qt::AlignBottom : Qt::AlignTop);
    for (int i = 0; i < n && start + i < t.Zellen; ++i)
        p.drawText(QRectF(t.Rechteck.left() + (start + i) * t.Zelle, t.Rechteck.top(), t.Zelle, t.Rechteck.height()),
                   flags, QString(zeichen.at(i)));
}

// Empty texts draw nothing. Only single-line items with cell data are spread over cells; every
// other item is drawn with one drawText into its box.
void ZeichneFeld(QPainter& p, const Textfeld& t)
{
    if (t.Text.isEmpty())
        return;
    QFont f = Schrift(t.Schrift, t.Groesse, t.Fett, t.Kursiv);
    if (t.Zelle > 0 && t.Zellen > 0 && !t.MultiLine) {
        ZeichneZellen(p, t, f);
        return;
    }
    QString text = t.Text;
    // Only the horizontal bits come from Ausrichtung; the vertical place comes from UntenBuendig
    // alone.
    int flags = static_cast<int>(t.Ausrichtung & Qt::AlignHorizontal_Mask);
    flags |= t.UntenBuendig ? Qt::AlignBottom : Qt::AlignTop;
    if (t.MultiLine) {
        // Turns each stored CRLF into one line break of the wrapped text.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        flags |= Qt::TextWordWrap;
    } else {
        flags |= Qt::TextSingleLine;
        // A single line never runs past its box: the texts of the boxes were cut to fit, only
        // a longer mark is drawn narrower.
        const double breite = QFontMetricsF(f).horizontalAdvance(text);
        // Scales the font by the box width over the text width: a text 4750 wide in a box 3800
        // wide gets 80 % of its pixel size.
        if (breite > t.Rechteck.width() && t.Rechteck.width() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * t.Rechteck.width() / breite)));
    }
    p.setFont(f);
    p.setPen(t.Farbe);
    p.drawText(t.Rechteck, flags, text);
}

}  // namespace

// A form page tries first the band below the form, then the one above it, each only if it lies
// wholly inside the area. Example: Bild.top 0, Faktor 1, description height 16800 gives a lower
// band at 16350; in an area 16000 high that does not fit, so the band goes to 60.
QRectF Fussband(QSize bereich, const Berichtsseite* seite, int seitenhoehe)
{
    auto passt = [&](double oben) { return oben >= 0 && oben + kFussHoehe <= bereich.height(); };
    if (seite != nullptr) {
        // seitenhoehe is in description units; multiplying by Faktor gives twips on the report
        // page.
        const double unten = seite->Bild.top() + (seitenhoehe - kFussFrei) * seite->Faktor;
        if (passt(unten))
            return QRectF(0, unten, bereich.width(), kFussHoehe);
        const double oben = seite->Bild.top() + kFussOben * seite->Faktor;
        if (passt(oben))
            return QRectF(0, oben, bereich.width(), kFussHoehe);
    }
    return QRectF(0, bereich.height() - kFussAbstand - kFussHoehe, bereich.width(), kFussHoehe);
}

namespace {

void ZeichneFusszeile(QPainter& p, const QRectF& band)
{
    // A fixed family at 8 pt, which gives a pixel size of 160.
    const QFont f = Schrift(QStringLiteral("Liberation Sans"), kFussPunkte, false, false);
    p.setFont(f);
    // Legible over whatever the page holds there.
    const QRectF text = p.boundingRect(band, Qt::AlignCenter, Fusszeile());
    p.fillRect(text.adjusted(-60, 0, 60, 0), Qt::white);
    p.setPen(Qt::black);
    p.drawText(band, Qt::AlignCenter, Fusszeile());
}

}  // namespace

// Converts on a clone, so the caller's document is unchanged. Example for the screen, k = 15: 10
// pt becomes 200 / 15, rounded to 13 pixels, and an indent of 720 twips becomes 48 units.
std::unique_ptr<QTextDocument> AnhangInEinheiten(const QTextDocument& anhang, double twipsProEinheit)
{
    // A unit of zero or below is taken as one twip.
    const double k = twipsProEinheit > 0 ? twipsProEinheit : 1.0;
    auto pixel = [k](double punkte) { return std::max(1, static_cast<int>(std::lround(punkte * 20 / k))); };
    std::unique_ptr<QTextDocument> doc(anhang.clone());
    QFont standard = doc->defaultFont();
    // A default font without a point size counts as 10 pt.
    const double standardPunkte = standard.pointSizeF() > 0 ? standard.pointSizeF() : 10.0;
    standard.setPixelSize(pixel(standardPunkte));
    standard.setHintingPreference(QFont::PreferNoHinting);
    doc->setDefaultFont(standard);
    // The margin is set to zero because the page margins are added by the painter (AnhangSeiten
    // translates by kAnhangRand).
    doc->setDocumentMargin(0);

    // Only sizes given explicitly in points are converted; formats without them inherit the
    // converted default font.
    auto umrechnen = [&](QTextCharFormat f) {
        if (f.hasProperty(QTextFormat::FontPointSize)) {
            const double pt = f.fontPointSize();
            f.clearProperty(QTextFormat::FontPointSize);
            f.setProperty(QTextFormat::FontPixelSize, pixel(pt));
        }
        f.setFontHintingPreference(QFont::PreferNoHinting);
        return f;
    };
    // The formats are collected first and applied after the walk, so the walk over blocks and
    // fragments does not run over text whose formats are being changed.
    struct Stueck {
        int anfang, laenge;
        QTextCharFormat format;
    };
    std::vector<Stueck> stuecke;
    struct Absatz {
        int anfang;
        QTextCharFormat zeichen;
        QTextBlockFormat format;
    };
    std::vector<Absatz> absaetze;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat format = b.blockFormat();
        // These block measures are stored in twips and are divided by the unit, like the tab
        // positions below.
        for (const auto eigenschaft : {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
                                       QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                                       QTextFormat::TextIndent})
            if (format.hasProperty(eigenschaft))
                format.setProperty(eigenschaft, format.doubleProperty(eigenschaft) / k);
        QList<QTextOption::Tab> tabs = format.tabPositions();
        for (QTextOption::Tab& t : tabs)
            t.position /= k;
        if (!tabs.isEmpty())
            format.setTabPositions(tabs);
        absaetze.push_back({b.position(), umrechnen(b.charFormat()), format});
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.isValid())
                stuecke.push_back({fr.position(), fr.length(), umrechnen(fr.charFormat())});
        }
    }
    QTextCursor c(doc.get());
    for (const Absatz& a : absaetze) {
        c.setPosition(a.anfang);
        c.setBlockFormat(a.format);
        c.setBlockCharFormat(a.zeichen);
    }
    // Each fragment is selected from its start to its end, and its whole converted format is set
    // again.
    for (const Stueck& s : stuecke) {
        c.setPosition(s.anfang);
        c.setPosition(s.anfang + s.laenge, QTextCursor::KeepAnchor);
        c.setCharFormat(s.format);
    }
    return doc;
}

// The outer save and restore leave the caller's painter as it was. The inner pair limits the move
// to Bild to the page picture, so text items stay in report-page coordinates. Order: white ground,
// form picture, text items, then the foot line on top.
void Ausdruck::ZeichneSeite(QPainter& p, int index, const QRectF& ziel) const
{
    if (index < 0 || index >= SeitenAnzahl())
        return;
    const Berichtsseite& s = Seiten[static_cast<size_t>(index)];
    p.save();
    AufZiel(p, Seitenbereich, ziel);
    p.fillRect(QRectF(0, 0, Seitenbereich.width(), Seitenbereich.height()), Qt::white);
    p.save();
    p.translate(s.Bild.topLeft());
    seitenbild::Zeichne(p, *def_, s.Seite, s.Faktor);
    p.restore();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Textfeld& t : s.Felder)
        ZeichneFeld(p, t);
    // The band is computed from the height of the description page this report page shows.
    ZeichneFusszeile(p, Fussband(Seitenbereich, &s, def_->SeiteNr(s.Seite).hoehe));
    p.restore();
}

// satzspiegel is the text area inside the margins; seiten is at least 1.
struct AnhangSeiten::Daten {
    std::unique_ptr<QTextDocument> doc;
    QSize bereich;
    QSizeF satzspiegel;
    int seiten = 1;
};

AnhangSeiten::AnhangSeiten(const QTextDocument& anhang, QSize seitenbereich) : d_(std::make_unique<Daten>())
{
    d_->doc = AnhangInEinheiten(anhang, 1);
    d_->bereich = seitenbereich;
    // A margin of 720 on every side; the max keeps the size positive in very small areas.
    d_->satzspiegel = QSizeF(std::max(1, seitenbereich.width() - 2 * kAnhangRand),
                             std::max(1, seitenbereich.height() - 2 * kAnhangRand));
    d_->doc->setPageSize(d_->satzspiegel);
    d_->seiten = std::max(1, d_->doc->pageCount());
}

AnhangSeiten::~AnhangSeiten() = default;
AnhangSeiten::AnhangSeiten(AnhangSeiten&&) noexcept = default;
AnhangSeiten& AnhangSeiten::operator=(AnhangSeiten&&) noexcept = default;

int AnhangSeiten::SeitenAnzahl() const
{
    return d_->seiten;
}

void AnhangSeiten::ZeichneSeite(QPainter& p, int index, const QRectF& ziel) const
{
    if (index < 0 || index >= d_->seiten)
        return;
    p.save();
    AufZiel(p, d_->bereich, ziel);
    p.fillRect(QRectF(0, 0, d_->bereich.width(), d_->bereich.height()), Qt::white);
    p.save();
    p.translate(kAnhangRand, kAnhangRand);
    // Page index selects a vertical slice of the laid-out document: index 2 at a height of 14000
    // shows 28000 to 42000. The clip and the upward translation show only that slice inside the
    // margins.
    const QRectF ausschnitt(0, index * d_->satzspiegel.height(), d_->satzspiegel.width(), d_->satzspiegel.height());
    p.setClipRect(QRectF(QPointF(0, 0), d_->satzspiegel));
    p.translate(0, -ausschnitt.top());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = ausschnitt;
    // The text colour is set to black in the paint context.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    d_->doc->documentLayout()->draw(&p, ctx);
    p.restore();
    ZeichneFusszeile(p, Fussband(d_->bereich));
    p.restore();
}

// Converts the paint rectangle from millimetres, where 25.4 mm is 1440 twips: 200 mm gives 11339
// twips.
QSize SetHochformat(QPagedPaintDevice& geraet)
{
    geraet.setPageOrientation(QPageLayout::Portrait);
    const QRectF r = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
    return QSize(static_cast<int>(std::lround(r.width() * 1440.0 / 25.4)),
                 static_cast<int>(std::lround(r.height() * 1440.0 / 25.4)));
}

// A nurSeite of zero or less writes all form pages. A page number beyond the report fails before
// the device is opened.
int Drucke(QPagedPaintDevice& geraet, const Ausdruck& a, const QTextDocument* anhang, QString& fehler, int nurSeite)
{
    fehler.clear();
    if (nurSeite > a.SeitenAnzahl()) {
        fehler = QStringLiteral("Der Ausdruck hat keine Seite %1.").arg(nurSeite);
        return -1;
    }
    std::unique_ptr<AnhangSeiten> anhangSeiten;
    // The appendix is laid out only for a full printout.
    if (anhang != nullptr && nurSeite == 0)
        anhangSeiten = std::make_unique<AnhangSeiten>(*anhang, a.Seitenbereich);

    QPainter p;
    if (!p.begin(&geraet)) {
        fehler = QStringLiteral("Das Ausgabegerät lässt sich nicht öffnen.");
        return -1;
    }
    // The painter starts at the printable area: the page area of the report.
    const QRectF ziel(0, 0, a.Seitenbereich.width() * geraet.logicalDpiX() / 1440.0,
                      a.Seitenbereich.height() * geraet.logicalDpiY() / 1440.0);
    int gedruckt = 0;
    auto neueSeite = [&] {
        // The first page is opened by begin, so newPage is asked for only from the second page on;
        // gedruckt counts form and appendix pages together.
        if (gedruckt > 0 && !geraet.newPage()) {
            fehler = QStringLiteral("Das Ausgabegerät nimmt keine weitere Seite an.");
            return false;
        }
        ++gedruckt;
        return true;
    };
    const int von = nurSeite > 0 ? nurSeite - 1 : 0;
    const int bis = nurSeite > 0 ? nurSeite : a.SeitenAnzahl();
    for (int i = von; i < bis; ++i) {
        if (!neueSeite()) {
            p.end();
            return -1;
        }
        a.ZeichneSeite(p, i, ziel);
    }
    if (anhangSeiten) {
        for (int i = 0; i < anhangSeiten->SeitenAnzahl(); ++i) {
            if (!neueSeite()) {
                p.end();
                return -1;
            }
            anhangSeiten->ZeichneSeite(p, i, ziel);
        }
    }
    // A device can still fail when it finishes the job; this is reported like the other failures.
    if (!p.end()) {
        fehler = QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden.");
        return -1;
    }
    return gedruckt;
}

// A resolution of 1440 dpi makes one device unit one twip. The exact A4 area uses the standard
// size; any other area gets a size in millimetres. Zero margins make the paint area equal to the
// page. The callback reports success only when at least one page was written. Its reason replaces
// fehler only when the write failed and a reason was given.
bool SchreibePdf(const QString& pfad, QSize seitenbereich,
                 const std::function<int(QPagedPaintDevice&, QString&)>& schreiben, QString& fehler)
{
    QString grund;
    const bool ok = modMain::DateiAtomarSchreiben(
        pfad,
        [&](QIODevice& datei) {
            QPdfWriter pdf(&datei);
            pdf.setTitle(Titel());
            pdf.setCreator(QStringLiteral("Pellinor 2015"));
            pdf.setResolution(1440);
            const QPageSize groesse =
                seitenbereich == kA4Twips
                    ? QPageSize(QPageSize::A4)
                    : QPageSize(QSizeF(seitenbereich.width() * 25.4 / 1440.0, seitenbereich.height() * 25.4 / 1440.0),
                                QPageSize::Millimeter);
            pdf.setPageLayout(QPageLayout(groesse, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            return schreiben(pdf, grund) > 0;
        },
        fehler);
    if (!ok && !grund.isEmpty())
        fehler = grund;
    return ok;
}

// The callback returns Drucke's page count, so a printout of no pages also counts as failure.
bool SchreibePdf(const QString& pfad, const Ausdruck& a, const QTextDocument* anhang, QString& fehler, int nurSeite)
{
    return SchreibePdf(
        pfad, a.Seitenbereich,
        [&](QPagedPaintDevice& geraet, QString& grund) { return Drucke(geraet, a, anhang, grund, nurSeite); }, fehler);
}

}  // namespace druck
