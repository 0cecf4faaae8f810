#pragma once
// The splash window of the start: one picture of 355 × 295 pixels, the program title as its
// caption. It shows while the start sequence loads the masks.

#include "StartLBild.h"

#include <QImage>
#include <QWidget>

class QSvgRenderer;

class frmStartL : public QWidget {
    Q_OBJECT
public:
    explicit frmStartL(QWidget* parent = nullptr);
    ~frmStartL() override;

    // The picture's size in pixels of the design (at 15 twips per pixel).
    static constexpr int kBreite = startlbild::kBreite;
    static constexpr int kHoehe = startlbild::kHoehe;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture's SVG, read once when it is first needed.
    QSvgRenderer& Bild();

    // The build's drawing of the picture at one device pixel per pixel.
    QImage vorgezeichnet_;
    QSvgRenderer* bild_ = nullptr;
};
