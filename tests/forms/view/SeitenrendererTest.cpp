// The page renderer: elements of the description at any scale, box frames from the boxes.

#include "Seitenrenderer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Appends one box to every parallel per-box list of the definition, so all lists stay the same
// length; the tab order is the box count taken after the name was appended.
void Box(FormularDefinition& d, const QString& name, const QString& typ, QRect r, int laenge, int seite = 1,
         const QString& format = QStringLiteral("Text"))
{
    d.FeldName << name;
    d.FeldTyp << typ;
    d.Format << format;
    d.WertIst << QString();
    d.AnzeigenWenn << QString();
    d.Optionsgruppe << QString();
    d.Standardwert << QString();
    d.X.push_back(r.x());
    d.Y.push_back(r.y());
    d.Breite.push_back(r.width());
    d.Hoehe.push_back(r.height());
    d.TabReihenfolge.push_back(d.AnzahlFelder());
    d.MaxLaenge.push_back(laenge);
    d.Seite.push_back(seite);
    d.Schriftgroesse.push_back(8);
    d.NullwertMoeglich.push_back(false);
}

// Page 1 has a description holding one grey area (grey value 128) over twips 1000..3000 ×
// 1000..2000, and page 2 has an empty description. Boxes are numbered from 1: a 240×240 checkbox,
// a five-character text box exactly 5 × 192 wide, a FinanzamtKuerzel box, a twenty-character box
// 20 × 284 wide, and box 5 on page 2.
FormularDefinition Beispiel()
{
    FormularDefinition d;
    Seitenbeschreibung s;
    s.vorhanden = true;
    Seitenelement grau;
    grau.art = Seitenelement::Art::Flaeche;
    grau.x = 1000;
    grau.y = 1000;
    grau.breite = 2000;
    grau.hoehe = 1000;
    grau.grauwert = 128;
    s.elemente.push_back(grau);
    d.SeitenBilder << QStringLiteral("a") << QStringLiteral("fehlt");
    d.Seiten.push_back(s);
    d.Seiten.push_back(Seitenbeschreibung{});
    Box(d, QStringLiteral("Marke"), QStringLiteral("Checkbox"), QRect(4000, 4000, 240, 240), 0);
    Box(d, QStringLiteral("MandantName"), QStringLiteral("Textbox"), QRect(6000, 6000, 5 * 192, 260), 5);
    Box(d, QStringLiteral("FaKuerzel"), QStringLiteral("FinanzamtKuerzel"), QRect(1000, 8000, 3000, 260), 30);
    Box(d, QStringLiteral("KontoNr"), QStringLiteral("Textbox"), QRect(1000, 9000, 20 * 284, 260), 20);
    Box(d, QStringLiteral("Zwei"), QStringLiteral("Textbox"), QRect(1000, 1000, 3000, 260), 10, 2);
    return d;
}

// The image is an A4 page in twips times the scale, plus one pixel; at 0.1 that is 1191 × 1684. It
// is filled red first, so any pixel the renderer leaves unpainted stays red and can be told apart
// from white.
QImage Bild(const FormularDefinition& d, int seite, double massstab, const seitenbild::Optionen& o = {})
{
    QImage bild(static_cast<int>(11906 * massstab) + 1, static_cast<int>(16838 * massstab) + 1, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QPainter p(&bild);
    seitenbild::Zeichne(p, d, seite, massstab, o);
    return bild;
}

bool Dunkel(const QImage& b, int x, int y)
{
    return qGray(b.pixel(x, y)) < 160;
}

TEST(Seitenrenderer, FramesFollowTheBoxes)
{
    const FormularDefinition d = Beispiel();
    using A = seitenbild::BoxRahmen::Art;
    // The frames are looked up by 1-based box number. Box 2 is 960 wide with a maximum length of
    // 5, so it is cut into 5 cells of 192; box 4 gives 20 cells of 284.
    EXPECT_EQ(seitenbild::Rahmen(d, 1).art, A::Quadrat);
    const seitenbild::BoxRahmen name = seitenbild::Rahmen(d, 2);
    EXPECT_EQ(name.art, A::Zellen);
    EXPECT_EQ(name.zellen, 5);
    EXPECT_EQ(name.zellenbreite, 192);
    EXPECT_EQ(seitenbild::Rahmen(d, 3).art, A::Rahmen);
    const seitenbild::BoxRahmen konto = seitenbild::Rahmen(d, 4);
    EXPECT_EQ(konto.art, A::Zellen);
    EXPECT_EQ(konto.zellenbreite, 284);
    EXPECT_EQ(konto.zellen, 20);
    EXPECT_FALSE(seitenbild::Gesperrt(QStringLiteral("VersnummerSeite3")));
    EXPECT_TRUE(seitenbild::Gesperrt(QStringLiteral("VersnummerSeite1")));
}

TEST(Seitenrenderer, PaintsAtAnyScale)
{
    const FormularDefinition d = Beispiel();
    // 96/1440 maps twips, at 1440 per inch, to a 96 dpi screen; px truncates twips to pixels at
    // the same scale.
    for (double massstab : {0.1, 96.0 / 1440.0, 0.05}) {
        const QImage b = Bild(d, 1, massstab);
        auto px = [&](int twipsX, int twipsY) { return QPoint(static_cast<int>(twipsX * massstab), static_cast<int>(twipsY * massstab)); };
        // The page is white, the grey area grey.
        EXPECT_EQ(b.pixelColor(px(500, 500)), QColor(Qt::white)) << massstab;
        // The point (2000, 1500) is the centre of the grey area.
        EXPECT_EQ(qGray(b.pixel(px(2000, 1500))), 128) << massstab;
        // The square's edge, and the inside of the square white.
        EXPECT_TRUE(Dunkel(b, px(4000, 4120).x(), px(4000, 4120).y())) << massstab;
        EXPECT_FALSE(Dunkel(b, px(4120, 4120).x(), px(4120, 4120).y())) << massstab;
    }
    // A cell divider in the lower half of the spaced box, none above it.
    const QImage b = Bild(d, 1, 0.25);
    // At x = 6192, the first cell divider, the point y = 6200 lies in the lower part of the
    // 6000..6260 box, while y = 6060 lies near its top.
    EXPECT_TRUE(Dunkel(b, static_cast<int>((6000 + 192) * 0.25), static_cast<int>(6200 * 0.25)));
    EXPECT_FALSE(Dunkel(b, static_cast<int>((6000 + 192) * 0.25), static_cast<int>(6060 * 0.25)));
    // Boxes of page 2 are not drawn on page 1.
    EXPECT_EQ(b.pixelColor(static_cast<int>(1000 * 0.25), static_cast<int>(1130 * 0.25)), QColor(128, 128, 128));
}

TEST(Seitenrenderer, APageWithoutDescriptionIsABlankA4WithItsFrames)
{
    const FormularDefinition d = Beispiel();
    const QImage b = Bild(d, 2, 0.1);
    // At scale 0.1, pixel (1179, 1673) is twips (11790, 16730), near the bottom-right corner of
    // A4.
    EXPECT_EQ(b.pixelColor(1179, 1673), QColor(Qt::white));   // the whole A4 painted
    // At scale 0.1, pixel (100, 110) is twips (1000, 1100), on the left edge of "Zwei", whose
    // frame runs from 1000 to 1260 in height.
    EXPECT_TRUE(Dunkel(b, 100, 110));                          // the frame of box "Zwei"
}

TEST(Seitenrenderer, TextsAndNamesGoIntoTheirBoxes)
{
    const FormularDefinition d = Beispiel();
    seitenbild::Optionen o;
    // The entry at index i is the text of box i; index 0 is left empty, "X" goes to the checkbox
    // and "HUBER" to the five-cell box.
    o.texte = QStringList{QString(), QStringLiteral("X"), QStringLiteral("HUBER"), QString(), QString(), QString()};
    const QImage mit = Bild(d, 1, 0.25, o);
    const QImage ohne = Bild(d, 1, 0.25);
    auto tinte = [](const QImage& b, QRect twips) {
        int n = 0;
        // Only pixels 2 pixels inside the rectangle are scanned, which keeps out its frame. A
        // pixel counts as ink only if its blue exceeds its red by more than 40, so white, black
        // and the red fill are not counted.
        for (int y = static_cast<int>(twips.top() * 0.25) + 2; y < static_cast<int>(twips.bottom() * 0.25) - 1; ++y)
            for (int x = static_cast<int>(twips.left() * 0.25) + 2; x < static_cast<int>(twips.right() * 0.25) - 1; ++x)
                n += qBlue(b.pixel(x, y)) > qRed(b.pixel(x, y)) + 40;
        return n;
    };
    // Each character in its own cell: the first cell holds ink, and so does the fifth.
    EXPECT_GT(tinte(mit, QRect(6000, 6000, 192, 260)), 0);
    // The fifth cell starts at 6000 + 4 × 192 = 6768 and should hold the "R" of HUBER.
    EXPECT_GT(tinte(mit, QRect(6000 + 4 * 192, 6000, 192, 260)), 0);
    EXPECT_EQ(tinte(ohne, QRect(6000, 6000, 960, 260)), 0);
    EXPECT_GT(tinte(mit, QRect(4000, 4000, 240, 240)), 0);
}

}  // namespace
