#pragma once
// A window's placement in the settings store, as a test sets and reads it: the section of the
// window's name with "WindowPos" and "WindowSize" in twips.

#include "Settings.h"

#include <QSize>
#include <QString>

namespace fensterplatz {

inline void Setzen(const QString& fenster, const char* pos, const char* groesse)
{
    vb::SaveSetting(modMain::kAppName, fenster, QStringLiteral("WindowPos"), QString::fromLatin1(pos));
    vb::SaveSetting(modMain::kAppName, fenster, QStringLiteral("WindowSize"), QString::fromLatin1(groesse));
}

inline QString Pos(const QString& fenster)
{
    return vb::GetSetting(modMain::kAppName, fenster, QStringLiteral("WindowPos"));
}

inline QString Groesse(const QString& fenster)
{
    return vb::GetSetting(modMain::kAppName, fenster, QStringLiteral("WindowSize"));
}

// The text a save writes for an outer size in pixels.
inline QString Twips(QSize aussen)
{
    return QStringLiteral("%1|%2").arg(aussen.width() * 15).arg(aussen.height() * 15);
}

}  // namespace fensterplatz
