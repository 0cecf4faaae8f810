#pragma once
// The splash window of the start: one picture of 355 × 295 pixels, the program title as its
// caption. It shows while the start sequence loads the masks.

#include <QWidget>

class QSvgRenderer;

class frmStartL : public QWidget {
    Q_OBJECT
public:
    explicit frmStartL(QWidget* parent = nullptr);
    ~frmStartL() override;

    // The picture's size in pixels of the design (at 15 twips per pixel).
    static constexpr int kBreite = 355;
    static constexpr int kHoehe = 295;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture, read once: each paint draws it.
    QSvgRenderer* bild_ = nullptr;
};
