// Build tool: draws the splash's picture from its SVG with the installed fonts, at one device
// pixel per pixel, into the file the splash copies at start.
//   startl_vorzeichnen BILD.svg AUSGABE
// Exit code 1 when the SVG cannot be read or the file cannot be written.

#include "StartLBild.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startl_vorzeichnen BILD.svg AUSGABE\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "startl_vorzeichnen: %s cannot be read\n", argv[1]);
        return 1;
    }
    QImage bild(startlbild::kBreite, startlbild::kHoehe, QImage::Format_RGB32);
    {
        QPainter p(&bild);
        startlbild::Zeichnen(p, svg, QRectF(bild.rect()));
    }
    QSaveFile datei(QString::fromLocal8Bit(argv[2]));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(startlbild::AlsDatei(bild)) < 0 || !datei.commit()) {
        std::fprintf(stderr, "startl_vorzeichnen: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
