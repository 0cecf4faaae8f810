#include "frmStartL.h"

#include "StartLBild.h"
#include "modDaten.h"

#include <QPainter>
#include <QSvgRenderer>

frmStartL::frmStartL(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , vorgezeichnet_(startlbild::Vorgezeichnet())
{
    setObjectName(QStringLiteral("frmStartL"));
    // The design's pixels stay pixels on any screen: Qt's device-independent pixels already
    // carry the screen's scale, as the twips per pixel did.
    setFixedSize(kBreite, kHoehe);
    // Each paint covers the whole window: no ground drawn under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The SVG is read when the build's drawing is missing, or drawn at another ratio.
    if (vorgezeichnet_.isNull())
        Bild();
}

QSvgRenderer& frmStartL::Bild()
{
    if (bild_ == nullptr) {
        const QString pfad = QString::fromLatin1(startlbild::kSvg);
        bild_ = new QSvgRenderer(pfad, this);
        if (!bild_->isValid())
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmStartL: the picture ") + pfad +
                                        QStringLiteral(" cannot be read."));
    }
    return *bild_;
}

void frmStartL::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!vorgezeichnet_.isNull() && devicePixelRatioF() == 1.0) {
        p.drawImage(0, 0, vorgezeichnet_);
        return;
    }
    startlbild::Zeichnen(p, Bild(), QRectF(rect()));
}

frmStartL::~frmStartL() = default;
