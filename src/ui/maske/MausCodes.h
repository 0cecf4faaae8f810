#pragma once
// Mouse and key arguments as the program's controls have always passed them to their windows:
// Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; positions in twips.

#include "MaskPic.h"

#include <Qt>

namespace mauscodes {

inline int KnopfCode(Qt::MouseButtons knoepfe)
{
    return ((knoepfe & Qt::LeftButton) ? 1 : 0) | ((knoepfe & Qt::RightButton) ? 2 : 0)
           | ((knoepfe & Qt::MiddleButton) ? 4 : 0);
}

inline int ShiftCode(Qt::KeyboardModifiers tasten)
{
    return ((tasten & Qt::ShiftModifier) ? 1 : 0) | ((tasten & Qt::ControlModifier) ? 2 : 0)
           | ((tasten & Qt::AltModifier) ? 4 : 0);
}

inline float Twips(qreal pixel)
{
    return float(pixel * maskui::kTwipsProPixel);
}

}  // namespace mauscodes
