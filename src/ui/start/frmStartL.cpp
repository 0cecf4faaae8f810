#include "frmStartL.h"

#include "modDaten.h"

#include <QEventLoop>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace {
constexpr const char* kBild = ":/bilder/startl.svg";
}

frmStartL::frmStartL(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmStartL"));
    // The design's pixels stay pixels on any screen: Qt's device-independent pixels already
    // carry the screen's scale, as the twips per pixel did.
    setFixedSize(kBreite, kHoehe);
}

void frmStartL::BisGezeichnet()
{
    if (gezeichnet_ || !isVisible())
        return;
    QEventLoop schleife;
    warten_ = &schleife;
    QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
    schleife.exec();
    warten_ = nullptr;
}

std::chrono::nanoseconds frmStartL::Gezeigt() const
{
    return std::chrono::nanoseconds(seit_.isValid() ? seit_.nsecsElapsed() : 0);
}

void frmStartL::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!seit_.isValid())
        seit_.start();
}

void frmStartL::paintEvent(QPaintEvent*)
{
    // The picture is read for the first paint: the splash's while counts from its show, so
    // reading it before would make the start that much longer.
    if (bild_ == nullptr) {
        bild_ = new QSvgRenderer(QString::fromLatin1(kBild), this);
        if (!bild_->isValid())
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmStartL: the picture ") + QString::fromLatin1(kBild) +
                                        QStringLiteral(" cannot be read."));
    }
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1d, 0x3f, 0x6e));
    if (bild_->isValid())
        bild_->render(&p, QRectF(rect()));
    gezeichnet_ = true;
    if (warten_ != nullptr)
        warten_->quit();
}

frmStartL::~frmStartL() = default;
