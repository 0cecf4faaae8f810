#include "Symbolleiste.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>

Symbolleiste::Symbolleiste(const QString& titel, QWidget* parent) : QToolBar(titel, parent) {}

void Symbolleiste::paintEvent(QPaintEvent* event)
{
    // Drawn here only where this is the style's face to the pixel: one bar at the top of a main
    // window, fixed, at one device pixel to the pixel.
    const auto* fenster = qobject_cast<const QMainWindow*>(parentWidget());
    if (style()->name() != QLatin1String("fusion") || fenster == nullptr || fenster->toolBarArea(this) != Qt::TopToolBarArea
        || isMovable() || devicePixelRatio() != 1.0) {
        QToolBar::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    const QColor grund = palette().window().color();
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0, grund.lighter(104));
    verlauf.setColorAt(1, grund);
    p.fillRect(r, verlauf);
    const QColor hell(255, 255, 255, 90);
    const QColor dunkel(0, 0, 0, 60);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), hell);
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), dunkel);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), hell);
}
