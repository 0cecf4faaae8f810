#pragma once
// A window's position and size in the settings store ("Pelnor15", a section named after the
// window's object name): "WindowPos" = left "|" top, "WindowSize" = width "|" height, each the
// outer frame in twips (15 per pixel) as a number text with the decimal comma.
//
// The restores throw vb::VbError when the stored text is missing or no pair of whole numbers
// ("1200|900"), before anything of the window changed; a window that keeps its placement calls
// them with the error ignored and keeps its place then.

class QRect;
class QWidget;

namespace modFenster {

// The window a new dialog belongs to, so that the window manager keeps it above the window the
// user works in: the modal window, else the active one, else the given one.
QWidget* Besitzer(QWidget* sonst = nullptr);

// A control's place of a layout drawn in twips (left, top, width, height), in pixels.
QRect Twips(int left, int top, int width, int height);

void SaveWindowPos(const QWidget& window);
void SaveWindowSize(const QWidget& window);
void RestoreWindowPos(QWidget& window);
void RestoreWindowSize(QWidget& window);

// What a window that keeps its placement does while it loads: both restores, each with its
// error ignored (a placement never saved, or a broken one, leaves the window as it is).
void PlatzWiederherstellen(QWidget& window);
// And when it unloads: both saves.
void PlatzSpeichern(const QWidget& window);

}  // namespace modFenster
