#pragma once
// The desktop side of the small shared helpers: opening a document or link with the desktop's
// default program, the snapshot of the computer that the about box and the sample letters show,
// and the tooltip of the mask captions.

#include <QString>
#include <cstdint>

class QWidget;

namespace modVonPallik {

// Opens a file of the program folder or a fixed link ("https:", "mailto:") with the desktop's
// default program. Only the program's own paths and links come here, never a user's text.
// True when the desktop took it.
bool ShellExecuteFile(const QString& file);

// The snapshot of the computer.
struct SystemInfoDaten {
    std::int32_t ScreenWidth = 0;     // pixels
    std::int32_t ScreenHeight = 0;
    std::int32_t TwipsPerPixelX = 15;
    std::int32_t TwipsPerPixelY = 15;
    std::int32_t ColourResolution = 0;  // bits per pixel of the screen
    std::int32_t FontCount = 0;
    QString ProcessorType;            // the processor's architecture ("x86_64")
    std::int32_t ProcessorCount = 0;
    QString OsText;
    QString ServicePack;              // the kernel's version
    std::int32_t PlatformId = 0;
    // Bytes; 64 bits, since today's memory no longer fits the old 32-bit fields.
    std::int64_t PageFileTotal = 0;
    std::int64_t PageFileFree = 0;
    std::int64_t PhysTotal = 0;
    std::int64_t PhysFree = 0;
};
extern SystemInfoDaten SystemInfo;

// Fills SystemInfo from the primary screen, the font database, the system and /proc/meminfo.
void GetSystemInfoText();
// The memory figures of a /proc/meminfo text (kB lines) into SystemInfo.
void SpeicherLesen(const QString& meminfo);

}  // namespace modVonPallik
