#pragma once
// The program's widget style: the platform's own, except for the pictures of the "more" buttons
// that every menu bar and toolbar makes when it is built. Qt reads those from PNG files, and
// finding a reader for a PNG file makes Qt load every image-format plugin of the system to ask
// whether it wants the file: some milliseconds of the start for a button that shows only when the
// window is too narrow for its toolbar. The program draws them from its own SVG pictures.

#include <QProxyStyle>

class ProgrammStil : public QProxyStyle {
public:
    ProgrammStil() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
