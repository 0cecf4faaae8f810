#pragma once
// Guards that tie a pointer shape or a frozen window to the life of a local object: start the
// effect with one call, and the destructor ends it.
//
// The pointer is one application-wide value, as the program has always had it: a guard remembers
// the value in force when it starts and sets exactly that value back when it ends. That is not
// Qt's cursor stack: guards that overlap restore correctly only when they end in the reverse order
// of their start, and a guard that never started sets the default pointer back.

class QWidget;

namespace Bildschirm {

// Codes of the application-wide mouse pointer.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;

// The application-wide pointer (vbDefault when none is set).
int MousePointer();
// Sets the application-wide pointer; vbDefault lets every widget show its own pointer again.
void SetMousePointer(int code);

// Stops the redrawing of one window; a null window lets the locked window redraw. Only one window
// can be locked at a time: a second lock is refused (false) while another window is locked.
bool LockWindowUpdate(QWidget* fenster);
// The window locked now, or null.
QWidget* GesperrtesFenster();

}  // namespace Bildschirm

// A pointer shape while the guard lives: Show remembers the application-wide pointer and sets
// the guard's shape; the end of the guard sets the remembered pointer again.
class ZeigerWaechter {
public:
    ~ZeigerWaechter();
    ZeigerWaechter(const ZeigerWaechter&) = delete;
    ZeigerWaechter& operator=(const ZeigerWaechter&) = delete;

    void Show();

protected:
    explicit ZeigerWaechter(int zeiger) : m_Zeiger(zeiger) {}

private:
    int m_Zeiger;
    int m_Vorher = Bildschirm::vbDefault;
};

// The hourglass while the guard lives.
class clsWaitCursor : public ZeigerWaechter {
public:
    clsWaitCursor() : ZeigerWaechter(Bildschirm::vbHourglass) {}
};

// The normal pointer while the guard lives: for a window that waits for the user while a longer
// operation shows the hourglass.
class clsNormalCursor : public ZeigerWaechter {
public:
    clsNormalCursor() : ZeigerWaechter(Bildschirm::vbDefault) {}
};

// No redrawing of one window while the guard lives, so that a window changing many controls at
// once is drawn once at the end. Ending the guard unlocks whatever window is locked then, even
// when Form was never called or its lock was refused.
class clsLockWindowUpd {
public:
    clsLockWindowUpd() = default;
    ~clsLockWindowUpd();
    clsLockWindowUpd(const clsLockWindowUpd&) = delete;
    clsLockWindowUpd& operator=(const clsLockWindowUpd&) = delete;

    void Form(QWidget* pForm);
};
