/*
 * Draws the splash picture and reads back the build's pre-drawn copy of it. AlsDatei turns an
 * image into an 8-byte head of width and height followed by packed RGB32 rows, and Vorgezeichnet
 * checks the resource against that same layout and the design's size before wrapping its bytes in
 * a QImage. Zeichnen is the drawing used when that copy cannot be.
 */
#include "StartLBild.h"

#include <QColor>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstring>

namespace startlbild {

namespace {
constexpr const char* kVorgezeichnet = ":/bilder/startl.rgb32";
// The head: two little-endian 32-bit numbers, width first, then height.
constexpr qsizetype kKopf = 8;
}  // namespace

void Zeichnen(QPainter& p, QSvgRenderer& bild, const QRectF& rechteck)
{
    p.fillRect(rechteck, QColor(0x1d, 0x3f, 0x6e));
    if (bild.isValid())
        bild.render(&p, rechteck);
}

QByteArray AlsDatei(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    // Example: a 355 x 295 picture gives 8 + 355 * 295 * 4 = 418908 bytes.
    QByteArray datei(kKopf + qsizetype(rgb.width()) * rgb.height() * 4, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(rgb.width()), datei.data());
    qToLittleEndian<quint32>(quint32(rgb.height()), datei.data() + 4);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(datei.data() + kKopf + qsizetype(y) * rgb.width() * 4, rgb.constScanLine(y), size_t(rgb.width()) * 4);
    return datei;
}

QImage Vorgezeichnet()
{
    const QResource datei(QString::fromLatin1(kVorgezeichnet));
    // The resource is stored uncompressed: its bytes are the picture's, mapped with the program.
    if (!datei.isValid() || datei.compressionAlgorithm() != QResource::NoCompression ||
        datei.size() != kKopf + qint64(kBreite) * kHoehe * 4)
        return QImage();
    const uchar* daten = datei.data();
    // A resource of the right length but with other dimensions in its head is refused, so its rows
    // are never read with the wrong width.
    if (qFromLittleEndian<quint32>(daten) != quint32(kBreite) || qFromLittleEndian<quint32>(daten + 4) != quint32(kHoehe))
        return QImage();
    // The image borrows the resource's bytes rather than copying them, with rows of kBreite * 4
    // bytes, the packed layout that AlsDatei writes.
    return QImage(daten + kKopf, kBreite, kHoehe, kBreite * 4, QImage::Format_RGB32);
}

}  // namespace startlbild
