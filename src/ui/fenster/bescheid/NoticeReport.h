#pragma once
// The printed assessment notice, "Steuerberechnung": one detail line per output line of the
// template walk (clsOutput), laid out on A4 pages with a footer (tax year and tax number, the
// title line, "Seite n"). The same painting code draws the pages on screen, on the printer and
// into PDF files.
//
// Positions are in twips, as the notice's layout was drawn: the text at three indents, three
// right-aligned value columns, overlines above the value columns, and a page footer.

#include "BescheidZeile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

class QImage;
class QPagedPaintDevice;
class QPainter;

namespace byname {
class ByNameObject;
}

// One line of the notice as the report prints it.
struct BerechnungsZeile {
    QString Text;
    QString Spalte1, Spalte2, Spalte3;
    bool Fett = false;
    QString Format;   // the line's format codes ("H1 RIGHT1")
    std::int16_t Einrueckung = 0;
    bool U1 = false, U2 = false, U3 = false;
    bool Umbruch = false;
};

class ActiveReport1 {
public:
    // A4 in twips, and the margins around the laid-out area.
    static constexpr int kSeitenBreite = 11906;
    static constexpr int kSeitenHoehe = 16838;
    static constexpr int kRandLinks = 1030;
    static constexpr int kRandOben = 850;
    static constexpr int kRandUnten = 700;

    // Collects the lines from the walk of the template rows `zeilen` against the engine and sets
    // the footer texts. The tax number comes from the registry (modDaten::Eingabefelder) when
    // there is one.
    void InitArray(byname::ByNameObject* berechnung, std::span<const BescheidZeile> zeilen);

    const std::vector<BerechnungsZeile>& Zeilen() const { return m_udtLines; }
    // "Veranlagungsjahr: 2014     StNr: 12 345/6789"
    const QString& Kopf() const { return m_strKopf; }
    // The footer's centre: the title, four blanks, the notice text and the year after the tax year.
    const QString& Label1() const { return m_strLabel1; }

    // Where the footer's three texts of page `page` (0-based) stand, in twips from the footer
    // line's left end: each box as wide as its text, none over another, all on the line; the
    // title shrinks below 8 points only when the tax number leaves it no room.
    struct Fussplatz {
        double kopfBreite = 0;
        double titelLinks = 0, titelBreite = 0;
        double seiteLinks = 0, seiteBreite = 0;
        int titelPixel = 0;   // the title's font size in twips
    };
    Fussplatz FussLayout(int page) const;

    // The lines the text of a line takes in its box, broken as the report breaks it.
    static QStringList TextZeilen(const BerechnungsZeile& z);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Draws page `page` (0-based) with the painter's origin at the page's top-left corner.
    void PaintPage(QPainter& painter, int page, double pixelsPerTwip) const;
    // The page as a picture for the screen, at `zoom` (1.0 = natural size at 96 dpi).
    QImage PageImage(int page, double zoom) const;
    // All pages onto a printer or PDF writer of `resolution` dots per inch; false when the
    // device cannot be painted on.
    bool Print(QPagedPaintDevice& device, int resolution) const;
    // Writes all pages as a PDF file that replaces `fileName` only when it is complete; on failure
    // the old file stays and `fehler` says why.
    bool ExportPdf(const QString& fileName, QString& fehler) const;

private:
    enum class Ausrichtung { Links, Rechts, Mitte };
    // A line placed on its page, with the look the format step gave it.
    struct Platz {
        int zeile = 0;
        int y = 0;
        int hoehe = 0;
        int groesse = 10;   // points
        Ausrichtung spalte[3] = {Ausrichtung::Rechts, Ausrichtung::Rechts, Ausrichtung::Rechts};
    };
    void Umbrechen();

    std::vector<BerechnungsZeile> m_udtLines;
    QString m_strKopf;
    QString m_strLabel1;
    std::vector<std::vector<Platz>> pages_;
};
