#pragma once
// The splash's picture. Its texts are laid out in Liberation Sans, whose loading and glyph
// rendering cost the start more than the whole rest of the splash: the build draws the picture
// once, with these functions and the installed fonts, at one device pixel per pixel, and the
// splash copies that drawing where the screen has that ratio. Any other ratio draws the SVG.

#include <QImage>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace startlbild {

// The design's size in pixels (at 15 twips per pixel).
constexpr int kBreite = 355;
constexpr int kHoehe = 295;

// The picture's SVG resource.
constexpr const char* kSvg = ":/bilder/startl.svg";

// Draws the picture into the rectangle: the ground colour, then the SVG over it.
void Zeichnen(QPainter& p, QSvgRenderer& bild, const QRectF& rechteck);

// The drawing as the file the build writes: width and height (little-endian 32 bits each), then
// the pixels, row by row, in QImage::Format_RGB32.
QByteArray AlsDatei(const QImage& bild);

// The build's drawing (from the resource, without a copy); a null image when it is missing or
// not of the design's size.
QImage Vorgezeichnet();

}  // namespace startlbild
