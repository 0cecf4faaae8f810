#include "NoticeReport.h"
#include "AtomicFile.h"

#include "ByName.h"
#include "Conversion.h"
#include "clsOutput.h"
#include "modAusgabeTexte.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Detail line and page footer, in twips.
constexpr int kZeilenHoehe = 220;
constexpr int kFussHoehe = 285;
constexpr int kFussLinieY = 15;
constexpr int kFussTextY = 30;
constexpr int kFussTextHoehe = 225;
constexpr int kFussSchrift = 8;   // points
constexpr double kFussBreite = 9810;       // the footer line
constexpr double kFussTitelMitte = 5700;   // where the title's centre stands when there is room
constexpr double kFussAbstand = 200;       // at least this between two of the footer's texts

QString SeitenText(int page)
{
    return QStringLiteral("Seite ") + QString::number(page + 1);
}

struct Box {
    int left;
    int width;
};
constexpr Box kText[3] = {{0, 5535}, {390, 5130}, {750, 4800}};
constexpr Box kSpalte[3] = {{5560, 1425}, {6990, 1425}, {8415, 1425}};
constexpr int kUeberstrich[3][2] = {{5560, 6990}, {6990, 8415}, {8415, 9840}};

// A point size as a pixel size in twips: the painter works in twips, so one "pixel" is a twip.
QFont Schrift(int punkte, bool fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(punkte * 20);
    f.setBold(fett);
    return f;
}

// A flag or indent of the template; what cannot be read counts as 0 and false.
bool Wahrheit(const vb::Variant& v)
{
    return modAusgabeTexte::TruthValue(v).value_or(false);
}

std::int16_t Ganzzahl(const vb::Variant& v)
{
    if (vb::IsEmptyText(v))
        return 0;
    try {
        return vb::CInt(v);
    } catch (const std::exception&) {
        return 0;
    }
}

int TextBox(std::int16_t einrueckung)
{
    return einrueckung == 0 ? 0 : einrueckung == 1 ? 1 : 2;
}

}  // namespace

namespace {

int Groesse(const QString& format)
{
    int groesse = 10;
    for (const QString& code : format.trimmed().toUpper().split(QLatin1Char(' '))) {
        if (code == QLatin1String("H1"))
            groesse = 16;
        else if (code == QLatin1String("H2"))
            groesse = 14;
        else if (code == QLatin1String("H3"))
            groesse = 12;
    }
    return groesse;
}

// The text broken into lines of at most `breite` between words.
QStringList Umbruch(const QString& text, const QFont& schrift, double breite)
{
    QTextLayout layout(text, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList zeilen;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        zeilen << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    layout.endLayout();
    return zeilen;
}

bool EinWort(const QString& zeile)
{
    return !zeile.contains(QLatin1Char(' '));
}

}  // namespace

QStringList ActiveReport1::TextZeilen(const BerechnungsZeile& z)
{
    const QFont schrift = Schrift(Groesse(z.Format), z.Fett);
    const double breite = kText[TextBox(z.Einrueckung)].width;
    QStringList zeilen = Umbruch(z.Text, schrift, breite);
    // A last line of one word ("nach Abzug" / "der") reads as a line of its own: the lines are
    // made narrower until the word before it comes down with it, down to two thirds of the box.
    for (double schmaler = breite - 100; zeilen.size() > 1 && EinWort(zeilen.last()) && schmaler >= breite * 2 / 3;
         schmaler -= 100) {
        const QStringList versuch = Umbruch(z.Text, schrift, schmaler);
        if (versuch.size() == zeilen.size() || !EinWort(versuch.last())) {
            zeilen = versuch;
            if (!EinWort(zeilen.last()))
                break;
        }
    }
    return zeilen;
}

void ActiveReport1::InitArray(byname::ByNameObject* berechnung, std::span<const BescheidZeile> zeilen)
{
    clsOutput output;
    output.c = berechnung;
    m_udtLines.clear();
    modAusgabeTexte::ForSchleifeState schleife;
    Ausgabezeile l;
    for (bool weiter = output.GetFirstLine(zeilen, schleife, l); weiter; weiter = output.GetNextLine(l)) {
        BerechnungsZeile r;
        r.Text = l.Text;
        r.Spalte1 = vb::TextOf(l.s1Res);
        r.Spalte2 = vb::TextOf(l.s2Res);
        r.Spalte3 = vb::TextOf(l.s3Res);
        r.Fett = Wahrheit(l.Fett);
        r.Format = vb::TextOf(l.Pre);
        r.Einrueckung = Ganzzahl(l.Einrueckung);
        r.U1 = Wahrheit(l.us1);
        r.U2 = Wahrheit(l.us2);
        r.U3 = Wahrheit(l.us3);
        r.Umbruch = Wahrheit(l.SeitenUmbruch);
        m_udtLines.push_back(std::move(r));
    }

    const vb::Variant jahr = modMain::MyCallByName(berechnung, vb::Variant("SteuerJahr"), byname::VbGet,
                                                   QStringLiteral("InitArray 1"));
    vb::Variant stnr;
    if (modDaten::Eingabefelder != nullptr)
        stnr = modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant("ZZZ_StNr"), byname::VbGet,
                                     QStringLiteral("InitArray 2"));
    m_strKopf = QStringLiteral("Veranlagungsjahr: ") + vb::TextOf(jahr) + QStringLiteral("     StNr: ") + vb::TextOf(stnr);

    int steuerJahr = 2014;
    if (vb::IsNumeric(jahr) && !jahr.isEmpty())
        steuerJahr = vb::CInt(jahr);
    // The program's title for the year computed ("Pellinor 2015").
    m_strLabel1 = QStringLiteral("Pellinor %1    ").arg(steuerJahr + 1)
        + QStringLiteral("Unverbindliche Berechnung der Einkommensteuer, Stand ")
        + QString::number(steuerJahr + 1);

    Umbrechen();
}

// Places the lines on pages. The format codes work like the report's per-line format step: the
// heading size holds for its line only, an alignment code stays with its value column for all
// later lines, so the lines are resolved once, in print order.
void ActiveReport1::Umbrechen()
{
    pages_.assign(1, {});
    const int fussOben = kSeitenHoehe - kRandUnten - kFussHoehe;
    int y = kRandOben;
    Ausrichtung spalten[3] = {Ausrichtung::Rechts, Ausrichtung::Rechts, Ausrichtung::Rechts};

    for (int i = 0; i < static_cast<int>(m_udtLines.size()); ++i) {
        const BerechnungsZeile& z = m_udtLines[static_cast<std::size_t>(i)];
        Platz p;
        p.zeile = i;
        for (const QString& code : z.Format.trimmed().toUpper().split(QLatin1Char(' '))) {
            if (code == QLatin1String("H1"))
                p.groesse = 16;
            else if (code == QLatin1String("H2"))
                p.groesse = 14;
            else if (code == QLatin1String("H3"))
                p.groesse = 12;
            for (int k = 0; k < 3; ++k) {
                const QString n = QString::number(k + 1);
                if (code == QLatin1String("LEFT") + n)
                    spalten[k] = Ausrichtung::Links;
                else if (code == QLatin1String("RIGHT") + n)
                    spalten[k] = Ausrichtung::Rechts;
                else if (code == QLatin1String("CENTER") + n)
                    spalten[k] = Ausrichtung::Mitte;
            }
        }
        std::copy(std::begin(spalten), std::end(spalten), std::begin(p.spalte));

        // A box grows with a text that needs more than one line.
        const QFontMetricsF fm(Schrift(p.groesse, z.Fett));
        double hoehe = fm.height() + fm.lineSpacing() * static_cast<double>(std::max<qsizetype>(0, TextZeilen(z).size() - 1));
        const QString* werte[3] = {&z.Spalte1, &z.Spalte2, &z.Spalte3};
        for (int k = 0; k < 3; ++k)
            hoehe = std::max(hoehe, fm.boundingRect(QRectF(0, 0, kSpalte[k].width, 1e6), Qt::TextWordWrap, *werte[k]).height());
        p.hoehe = std::max(kZeilenHoehe, static_cast<int>(std::ceil(hoehe)));

        if (y + p.hoehe > fussOben && !pages_.back().empty()) {
            pages_.emplace_back();
            y = kRandOben;
        }
        p.y = y;
        y += p.hoehe;
        pages_.back().push_back(p);
        // The break follows the line, it does not come before it.
        if (z.Umbruch && i + 1 < static_cast<int>(m_udtLines.size())) {
            pages_.emplace_back();
            y = kRandOben;
        }
    }
}

void ActiveReport1::PaintPage(QPainter& painter, int page, double pixelsPerTwip) const
{
    if (page < 0 || page >= PageCount())
        return;
    painter.save();
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    painter.setPen(QPen(Qt::black, 15));
    const auto flags = [](Ausrichtung a) {
        return Qt::TextWordWrap | Qt::AlignTop
            | (a == Ausrichtung::Links ? Qt::AlignLeft : a == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignRight);
    };

    for (const Platz& p : pages_[static_cast<std::size_t>(page)]) {
        const BerechnungsZeile& z = m_udtLines[static_cast<std::size_t>(p.zeile)];
        painter.setFont(Schrift(p.groesse, z.Fett));
        const Box& tb = kText[TextBox(z.Einrueckung)];
        // The lines as TextZeilen breaks them, the same on the screen and on paper.
        const QStringList zeilen = TextZeilen(z);
        const double abstand = QFontMetricsF(painter.font()).lineSpacing();
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            painter.drawText(QRectF(kRandLinks + tb.left, p.y + abstand * static_cast<double>(i), tb.width, p.hoehe),
                             Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, zeilen[i]);
        const QString* werte[3] = {&z.Spalte1, &z.Spalte2, &z.Spalte3};
        const bool ueber[3] = {z.U1, z.U2, z.U3};
        for (int k = 0; k < 3; ++k) {
            painter.drawText(QRectF(kRandLinks + kSpalte[k].left, p.y, kSpalte[k].width, p.hoehe), flags(p.spalte[k]),
                             *werte[k]);
            if (ueber[k])
                painter.drawLine(QLineF(kRandLinks + kUeberstrich[k][0], p.y, kRandLinks + kUeberstrich[k][1], p.y));
        }
    }

    const int fussOben = kSeitenHoehe - kRandUnten - kFussHoehe;
    painter.drawLine(QLineF(kRandLinks, fussOben + kFussLinieY, kRandLinks + kFussBreite, fussOben + kFussLinieY));
    const Fussplatz f = FussLayout(page);
    const int ty = fussOben + kFussTextY;
    // The boxes are as wide as their texts; a printer's metrics a hair wider must not cut a letter.
    const auto ohneSchnitt = Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
    painter.setFont(Schrift(kFussSchrift, false));
    painter.drawText(QRectF(kRandLinks, ty, f.kopfBreite, kFussTextHoehe), ohneSchnitt | Qt::AlignLeft, m_strKopf);
    painter.drawText(QRectF(kRandLinks + f.seiteLinks, ty, f.seiteBreite, kFussTextHoehe), ohneSchnitt | Qt::AlignRight,
                     SeitenText(page));
    QFont titel = Schrift(kFussSchrift, false);
    titel.setPixelSize(f.titelPixel);
    painter.setFont(titel);
    painter.drawText(QRectF(kRandLinks + f.titelLinks, ty, f.titelBreite, kFussTextHoehe), ohneSchnitt | Qt::AlignHCenter,
                     m_strLabel1);
    painter.restore();
}

ActiveReport1::Fussplatz ActiveReport1::FussLayout(int page) const
{
    Fussplatz f;
    const QFont schrift = Schrift(kFussSchrift, false);
    const QFontMetricsF fm(schrift);
    f.kopfBreite = fm.horizontalAdvance(m_strKopf);
    f.seiteBreite = fm.horizontalAdvance(SeitenText(page));
    f.seiteLinks = kFussBreite - f.seiteBreite;
    // The room between the tax number and the page number.
    const double frei0 = f.kopfBreite + kFussAbstand;
    const double frei1 = f.seiteLinks - kFussAbstand;
    f.titelPixel = schrift.pixelSize();
    f.titelBreite = fm.horizontalAdvance(m_strLabel1);
    if (f.titelBreite > frei1 - frei0 && f.titelBreite > 0) {
        QFont kleiner = schrift;
        f.titelPixel = std::max(1, static_cast<int>(std::floor(schrift.pixelSize() * (frei1 - frei0) / f.titelBreite)));
        kleiner.setPixelSize(f.titelPixel);
        f.titelBreite = QFontMetricsF(kleiner).horizontalAdvance(m_strLabel1);
        // Rounding of the font's metrics at the smaller size: step down until the title fits.
        while (f.titelPixel > 1 && f.titelBreite > frei1 - frei0) {
            kleiner.setPixelSize(--f.titelPixel);
            f.titelBreite = QFontMetricsF(kleiner).horizontalAdvance(m_strLabel1);
        }
    }
    // Centred where the layout always had it, moved aside only as far as the neighbours need.
    f.titelLinks = std::clamp(kFussTitelMitte - f.titelBreite / 2, frei0, std::max(frei0, frei1 - f.titelBreite));
    return f;
}

QImage ActiveReport1::PageImage(int page, double zoom) const
{
    const double pxProTwip = zoom * 96.0 / 1440.0;
    QImage bild(static_cast<int>(std::lround(kSeitenBreite * pxProTwip)),
                static_cast<int>(std::lround(kSeitenHoehe * pxProTwip)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(painter, page, pxProTwip);
    return bild;
}

bool ActiveReport1::Print(QPagedPaintDevice& device, int resolution) const
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0)
            device.newPage();
        PaintPage(painter, i, resolution / 1440.0);
    }
    return painter.end();
}

bool ActiveReport1::ExportPdf(const QString& fileName, QString& fehler) const
{
    return modMain::DateiAtomarSchreiben(
        fileName,
        [this](QIODevice& datei) {
            QPdfWriter writer(&datei);
            writer.setTitle(QStringLiteral("Steuerberechnung"));
            writer.setCreator(m_strLabel1);
            return Print(writer, writer.resolution());
        },
        fehler);
}
