#pragma once
// A window's position and size in the settings store ("Pelnor15", a section named after the
// window's object name): "WindowPos" = left "|" top, "WindowSize" = width "|" height, each the
// outer frame in twips (15 per pixel) as a number text with the decimal comma.
//
// The restores throw vb::VbError when the stored text is missing or no pair of whole numbers
// ("1200|900"), before anything of the window changed; a window that keeps its placement calls
// them with the error ignored and keeps its place then.

#include <QRect>

class QWidget;

namespace modFenster {

// A window that knows where in it the user works (the main window: its tree and its mask, and
// in the mask the boxes the user types into), so that the windows it opens beside itself leave
// that free.
class Arbeitsfenster {
public:
    virtual ~Arbeitsfenster() = default;
    // In screen coordinates.
    virtual QRect Arbeitsbereich() const = 0;
    // The part of it that holds the input boxes and what tells them apart (their captions), in
    // screen coordinates: what a window opened beside it covers last.
    virtual QRect Eingabebereich() const = 0;
};
// The work of a window: what it names as such, else its whole frame.
QRect Arbeitsbereich(const QWidget& window);
// Its input boxes: what it names as such, else its work.
QRect Eingabebereich(const QWidget& window);

// The window a new dialog belongs to, so that the window manager keeps it above the window the
// user works in: the modal window, else the active one, else the given one.
QWidget* Besitzer(QWidget* sonst = nullptr);

// A control's place of a layout drawn in twips (left, top, width, height), in pixels.
QRect Twips(int left, int top, int width, int height);

// Where a window of frame size `rahmen` stands beside the rectangle the user works in
// (`arbeit`), within the free area of the screen (`frei`): next to the side with more room,
// top aligned with the work, as wide as that room down to `mindestBreite`. Where neither side
// has that room (a main window nearly as wide as the screen), beside the input boxes in it
// (`eingaben`) instead, over the rest of the work at the screen's edge; and where even that
// room is narrower than `mindestBreite`, at that width on the side with more room, over as
// little of the input boxes as its width forces.
QRect Daneben(QSize rahmen, QRect arbeit, QRect eingaben, QRect frei, int mindestBreite);
// A frame of that size centred over `ueber`, within `frei`.
QRect Zentriert(QSize rahmen, QRect ueber, QRect frei);

// Opens a window that is not shown yet beside the work of the window `neben` (its
// Arbeitsbereich and Eingabebereich): the frame it gets once the window manager framed it, as
// Daneben says.
void NebenOeffnen(QWidget& window, const QWidget& neben, int mindestBreite);
// Opens a window that is not shown yet centred over the window `ueber`, within the screen.
void UeberOeffnen(QWidget& window, const QWidget& ueber);

void SaveWindowPos(const QWidget& window);
void SaveWindowSize(const QWidget& window);
void RestoreWindowPos(QWidget& window);
void RestoreWindowSize(QWidget& window);

// What a window that keeps its placement does while it loads: both restores, each with its
// error ignored (a placement never saved, or a broken one, leaves the window as it is). True
// when a stored position was restored.
bool PlatzWiederherstellen(QWidget& window);
// And when it unloads: both saves.
void PlatzSpeichern(const QWidget& window);

}  // namespace modFenster
