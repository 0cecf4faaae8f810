/*
 * Draws the two toolbar extension buttons from the program's SVG resources and leaves every other
 * standard icon to the wrapped platform style.
 */
#include "ProgrammStil.h"

#include "SvgBild.h"

QIcon ProgrammStil::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return bilder::SvgIcon(QStringLiteral(":/bilder/mehr_waagrecht.svg"));
    case SP_ToolBarVerticalExtensionButton: return bilder::SvgIcon(QStringLiteral(":/bilder/mehr_senkrecht.svg"));
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
