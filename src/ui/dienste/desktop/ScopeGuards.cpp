/*
 * Keeps the application-wide pointer code and the one locked window as file-level state.
 * SetMousePointer turns a code into a Qt shape and keeps at most one override cursor of its own on
 * Qt's stack: it pushes one at the first code other than vbDefault, changes it for later codes,
 * and pops it at vbDefault. The guards call these functions when they start and from their
 * destructors.
 */
#include "ScopeGuards.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace Bildschirm {

namespace {

// Stored even without a GUI application, so MousePointer still reports the last code set.
int g_Zeiger = vbDefault;
// Whether the one override cursor on Qt's stack that stands for g_Zeiger is ours to change.
bool g_ZeigerGesetzt = false;
// A QPointer, so a locked window that is destroyed reads as null: the lock is free again and
// nothing is unlocked through a dead pointer.
QPointer<QWidget> g_Gesperrt;

// Any code not listed, vbDefault and vbArrow among them, gives the arrow.
Qt::CursorShape Form(int code)
{
    switch (code) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case vbHourglass:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    default:
        return Qt::ArrowCursor;
    }
}

}  // namespace

int MousePointer()
{
    return g_Zeiger;
}

void SetMousePointer(int code)
{
    g_Zeiger = code;
    // Without a QGuiApplication the code is only stored; no cursor is touched.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (code == vbDefault) {
        if (g_ZeigerGesetzt)
            QGuiApplication::restoreOverrideCursor();
        g_ZeigerGesetzt = false;
        return;
    }
    if (g_ZeigerGesetzt) {
        QGuiApplication::changeOverrideCursor(QCursor(Form(code)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(Form(code)));
        g_ZeigerGesetzt = true;
    }
}

bool LockWindowUpdate(QWidget* fenster)
{
    if (!fenster) {
        if (g_Gesperrt)
            g_Gesperrt->setUpdatesEnabled(true);
        g_Gesperrt = nullptr;
        return true;
    }
    // Refused even when the same window is asked for again.
    if (g_Gesperrt)
        return false;
    fenster->setUpdatesEnabled(false);
    g_Gesperrt = fenster;
    return true;
}

QWidget* GesperrtesFenster()
{
    return g_Gesperrt;
}

}  // namespace Bildschirm

ZeigerWaechter::~ZeigerWaechter()
{
    // When Show was never called, m_Vorher still holds vbDefault, so the default pointer comes
    // back.
    Bildschirm::SetMousePointer(m_Vorher);
}

void ZeigerWaechter::Show()
{
    m_Vorher = Bildschirm::MousePointer();
    Bildschirm::SetMousePointer(m_Zeiger);
}

clsLockWindowUpd::~clsLockWindowUpd()
{
    Bildschirm::LockWindowUpdate(nullptr);
}

void clsLockWindowUpd::Form(QWidget* pForm)
{
    // A refused lock is not reported: the guard goes on as if it held the window.
    Bildschirm::LockWindowUpdate(pForm);
}
