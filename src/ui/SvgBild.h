#pragma once
// The program's pictures (toolbars, tree nodes, start windows) are SVG resources. QIcon on an
// ".svg" file name goes through Qt's icon-engine plugin, which the plugin loader must find and
// load first; this engine draws the picture with QtSvg itself, at the size and scale asked for,
// so it stays as sharp as the plugin's and costs the start no library loads. The SVG is read at
// the first drawing, so a picture that is never shown (a hidden button) costs nothing.

#include <QIcon>
#include <QString>

namespace bilder {

// The picture of an SVG resource (":/icons/neu.svg"); a null icon when there is no such resource.
QIcon SvgIcon(const QString& datei);

}  // namespace bilder
