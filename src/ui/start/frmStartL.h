#pragma once
// The splash window of the start: one picture of 355 × 295 pixels, the program title as its
// caption. It shows while the start builds the main window and loads the masks.

#include <QElapsedTimer>
#include <QWidget>
#include <chrono>

class QEventLoop;
class QSvgRenderer;

class frmStartL : public QWidget {
    Q_OBJECT
public:
    explicit frmStartL(QWidget* parent = nullptr);
    ~frmStartL() override;

    // The picture's size in pixels of the design (at 15 twips per pixel).
    static constexpr int kBreite = 355;
    static constexpr int kHoehe = 295;

    // Lets the event loop run until the shown splash has painted its picture once: the start's
    // work that follows keeps the event loop from running. At most a second, for a window system
    // that never shows the window.
    void BisGezeichnet();

    // How long the splash has been on screen since it was first shown (0 before that), on a
    // monotonic clock.
    std::chrono::nanoseconds Gezeigt() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture, read once, at the first paint: each paint draws it.
    QSvgRenderer* bild_ = nullptr;
    bool gezeichnet_ = false;
    QElapsedTimer seit_;
    // The loop of BisGezeichnet while it waits.
    QEventLoop* warten_ = nullptr;
};
