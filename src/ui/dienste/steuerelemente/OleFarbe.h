#pragma once
// Colours as the program's windows have always stored them: 0x00BBGGRR for an RGB colour,
// 0x80000000 plus n for the desktop's system colour n, which follows the palette of the running
// style.

#include <QColor>
#include <QPalette>

namespace OleFarbe {

constexpr quint32 vbButtonFace = 0x8000000F;
constexpr quint32 vbButtonShadow = 0x80000010;
constexpr quint32 vbGrayText = 0x80000011;
constexpr quint32 vbButtonText = 0x80000012;
constexpr quint32 vb3DHighlight = 0x80000014;
constexpr quint32 Grau = 0x00808080;
constexpr quint32 Weiss = 0x00FFFFFF;
constexpr quint32 Schwarz = 0x00000000;

// The colour to paint with; system colours are taken from the given palette.
QColor Farbe(quint32 wert, const QPalette& palette);

}  // namespace OleFarbe
