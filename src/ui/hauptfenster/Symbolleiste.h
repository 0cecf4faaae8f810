#pragma once
// The main window's toolbar. Under the Fusion style, fixed at the top of the window, it draws its
// own face, the one Fusion gives a main window's toolbar (a faint gradient, a light line along
// its upper edge, a dark and a light one along its lower edge), pixel for pixel, with rectangles
// instead of lines; anywhere else the style draws it.
//
// Why: Fusion draws the edge lines as lines of half-transparent colour, which Qt's raster engine
// blends one pixel at a time and hands, in that many pieces, to a pool of threads it starts on
// the spot. At the main window's first paint that started seven threads, and the main window
// showed that much later: 25 starts each, interleaved, 166-174 ms with Fusion's face against
// 134-137 ms with this one. A rectangle is blended a row at a time and needs no threads.

#include <QToolBar>

class Symbolleiste : public QToolBar {
    Q_OBJECT
public:
    Symbolleiste(const QString& titel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
