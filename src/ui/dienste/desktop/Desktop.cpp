/*
 * Fills the shared SystemInfo snapshot from Qt's screen, font and system queries and from
 * /proc/meminfo, and opens files or links through the desktop services. SpeicherLesen takes the
 * meminfo text as a parameter, so GetSystemInfoText reads the file and passes on its content.
 */
#include "Desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace modVonPallik {

SystemInfoDaten SystemInfo;

bool ShellExecuteFile(const QString& file)
{
    // "://" or "mailto:" makes a link; anything else is taken as a local path, so "hilfe.pdf"
    // becomes a file URL.
    const QUrl url = file.contains(QLatin1String("://")) || file.startsWith(QLatin1String("mailto:"))
                         ? QUrl(file)
                         : QUrl::fromLocalFile(file);
    // A missing local file gives false without handing anything to the desktop.
    if (url.isLocalFile() && !QFile::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

void SpeicherLesen(const QString& meminfo)
{
    auto wert = [&meminfo](const char* name) -> std::int64_t {
        // Multiline, so "^" matches at each line. Example: "MemTotal:  16384 kB" gives 16384 *
        // 1024 = 16777216 bytes; a name not in the text gives 0.
        const QRegularExpression re(QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(QString::fromLatin1(name)),
                                    QRegularExpression::MultilineOption);
        const auto m = re.match(meminfo);
        return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : 0;
    };
    SystemInfo.PhysTotal = wert("MemTotal");
    SystemInfo.PhysFree = wert("MemAvailable");
    SystemInfo.PageFileTotal = wert("SwapTotal");
    SystemInfo.PageFileFree = wert("SwapFree");
}

void GetSystemInfoText()
{
    SystemInfoDaten& s = SystemInfo;
    // Without a primary screen the screen fields keep their values.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        s.ScreenWidth = screen->size().width();
        s.ScreenHeight = screen->size().height();
        s.ColourResolution = screen->depth();
    }
    // The layout's unit: 15 twips to the (device-independent) pixel on every screen.
    s.TwipsPerPixelX = 15;
    s.TwipsPerPixelY = 15;
    s.FontCount = static_cast<std::int32_t>(QFontDatabase::families().size());
    s.ProcessorType = QSysInfo::currentCpuArchitecture();
    s.ProcessorCount = QThread::idealThreadCount();
    s.OsText = QSysInfo::prettyProductName();
    s.ServicePack = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    s.PlatformId = 2;
    QFile f(QStringLiteral("/proc/meminfo"));
    // An unreadable file passes an empty text, which sets all four memory figures to 0.
    SpeicherLesen(f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString());
}

}  // namespace modVonPallik
