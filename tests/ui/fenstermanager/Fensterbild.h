#pragma once
// What the tests on a real X server share: real pointer input through xdotool (queued by the X
// server as a user's hand makes it), what the screen shows, and pictures for a person to look at
// in PELLINOR_SCREENSHOT_DIR.

#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace fensterbild {

inline bool UnterFenstermanager()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// The program's model as it starts, with the test's prompts (none: the program's own), its
// error log kept out of the user's folders; and given back after the test.
inline bool ModellStarten(prompt::ScriptedPrompt* prompts)
{
    if (prompts != nullptr)
        prompt::Install(prompts);
    modDaten::Reset();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    const bool ok = modMain::StartModel();
    modDaten::ErrorLog.SetFolder(QString());
    return ok;
}

inline void ModellBeenden()
{
    modMandant::Freigeben();
    modMain::SetProgramFolder(QString());
    modDaten::Reset();
    prompt::Install(nullptr);
}

inline void Xdotool(const QStringList& argumente)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), argumente), 0) << argumente.join(u' ').toStdString();
}

// Moves the pointer onto the point of the widget and lets the program see it.
inline void Zeigen(QWidget* w, QPoint punkt)
{
    const QPoint global = w->mapToGlobal(punkt);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
             QString::number(global.y())});
    QTest::qWait(100);
}

// A click of the left button there: press and release reach the program together.
inline void Klicken(QWidget* w, QPoint punkt)
{
    Zeigen(w, punkt);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(100);
}

inline void Aktivieren(QWidget& fenster)
{
    fenster.activateWindow();
    fenster.raise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
}

// What the X server shows in the widget's place.
inline QImage AufDemSchirm(const QWidget* w)
{
    const QPoint oben = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, oben.x(), oben.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels where the screen differs from the widget's own drawing of itself.
inline double AnteilAnders(QWidget* w)
{
    const QImage schirm = AufDemSchirm(w);
    const QImage selbst = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (schirm.size() != selbst.size())
        return 1.0;
    qint64 anders = 0;
    for (int y = 0; y < schirm.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(schirm.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(selbst.constScanLine(y));
        for (int x = 0; x < schirm.width(); ++x)
            anders += a[x] != b[x] ? 1 : 0;
    }
    return static_cast<double>(anders) / (static_cast<double>(schirm.width()) * schirm.height());
}

// The whole screen as a picture, when a folder for pictures is given.
inline void Speichern(QWidget* w, const char* name)
{
    const QString ordner = qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    w->screen()->grabWindow(0).save(ordner + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace fensterbild
