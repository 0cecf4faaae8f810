#include "OleFarbe.h"

namespace OleFarbe {

QColor Farbe(quint32 wert, const QPalette& palette)
{
    if ((wert & 0x80000000u) == 0)
        return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
    switch (wert & 0xFFu) {
    case 5:  // window
        return palette.color(QPalette::Base);
    case 8:  // window text
        return palette.color(QPalette::Text);
    case 13:  // selection
        return palette.color(QPalette::Highlight);
    case 14:  // selected text
        return palette.color(QPalette::HighlightedText);
    case 16:  // button shadow
        return palette.color(QPalette::Dark);
    case 17:  // grey text
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 18:  // button text
        return palette.color(QPalette::ButtonText);
    case 20:  // 3-D highlight
        return palette.color(QPalette::Light);
    case 21:  // 3-D dark shadow
        return palette.color(QPalette::Shadow);
    case 22:  // 3-D light
        return palette.color(QPalette::Midlight);
    case 23:  // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24:  // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default:  // 15 button face, and what the program never names
        return palette.color(QPalette::Button);
    }
}

}  // namespace OleFarbe
