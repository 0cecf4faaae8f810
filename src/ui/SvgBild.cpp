/*
 * An icon engine that draws an SVG file with QtSvg when asked and keeps each size it has drawn.
 * SvgIcon refuses a missing file and gives QIcon a new engine. The engine creates its renderer at
 * the first need, fits the picture inside the asked size with its proportions kept, and keeps one
 * drawing per size. The style derives the other modes from that drawing, and paint multiplies the
 * request by the device's pixel ratio.
 */
#include "SvgBild.h"

#include "CacheCheck.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace bilder {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString datei) : datei_(std::move(datei)) {}

    // The copy starts with no renderer and an empty cache, so it reads the SVG again at its own
    // first drawing.
    QIconEngine* clone() const override { return new SvgIconEngine(datei_); }

    QString key() const override { return QStringLiteral("PellinorSvg"); }

    bool isNull() override { return !Renderer().isValid(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return BildGroesse(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap bild = Gezeichnet(size);
        // Disabled and selected pictures are derived by the style from the drawn one, as for
        // every other icon.
        if (mode != QIcon::Normal && !bild.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap abgeleitet = QApplication::style()->generatedIconPixmap(mode, bild, &option);
            if (!abgeleitet.isNull())
                bild = abgeleitet;
        }
        return bild;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Example: a 16 x 16 rectangle on a device with ratio 2 asks for a 32 x 32 pixmap, which
        // the ratio draws back into 16 x 16 logical pixels; with no device the ratio is 1.
        const qreal skala = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap bild = pixmap(rect.size() * skala, mode, state);
        bild.setDevicePixelRatio(skala);
        painter->drawPixmap(rect, bild);
    }

private:
    QSvgRenderer& Renderer()
    {
        // isNull, actualSize and each drawing come through here, so whichever is called first
        // reads the file.
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(datei_);
        return *renderer_;
    }

    // The picture keeps its proportions inside the size asked for.
    QSize BildGroesse(const QSize& size)
    {
        QSize groesse = Renderer().defaultSize();
        // An SVG with no size of its own fills the whole request.
        if (groesse.isEmpty())
            return size;
        // Example: a picture of 100 x 50 asked for at 32 x 32 becomes 32 x 16.
        groesse.scale(size, Qt::KeepAspectRatio);
        return groesse;
    }

    // The picture at a size, drawn once: its source is a resource compiled into the program, so
    // the size is all a drawn picture depends on.
    QPixmap Gezeichnet(const QSize& size)
    {
        // Width in the upper 32 bits, height in the lower: 32 x 16 gives 0x0000002000000010, one
        // key for each size.
        const quint64 schluessel = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        const auto it = gezeichnet_.constFind(schluessel);
        if (it == gezeichnet_.cend())
            return gezeichnet_.insert(schluessel, Zeichnen(size)).value();
        // With the check on, each hit draws again and compares the two; the kept drawing is
        // returned either way.
        if (CacheCheck::On() && Zeichnen(size).toImage() != it.value().toImage())
            CacheCheck::Differs(CacheCheck::Pure::SvgBild, datei_, QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()),
                                QStringLiteral("drawn again differently"));
        return it.value();
    }

    QPixmap Zeichnen(const QSize& size)
    {
        if (size.isEmpty() || !Renderer().isValid())
            return QPixmap();
        QImage bild(BildGroesse(size), QImage::Format_ARGB32_Premultiplied);
        // Transparent ground, so what the SVG leaves undrawn stays clear over the button or tree
        // behind it.
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        Renderer().render(&p);
        // The painter must be finished before the image is moved into the pixmap.
        p.end();
        return QPixmap::fromImage(std::move(bild));
    }

    QString datei_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QHash<quint64, QPixmap> gezeichnet_;
};

}  // namespace

QIcon SvgIcon(const QString& datei)
{
    // The engine reads nothing until its first drawing, so a missing file is caught here to give a
    // null icon at once.
    if (!QFile::exists(datei))
        return QIcon();
    return QIcon(new SvgIconEngine(datei));
}

}  // namespace bilder
