#pragma once
// The tooltip of the mask captions: a small box over the main window with the caption's help
// text, below the caption and centred on it, kept inside the window. It shows while balloon
// help is on (the menu item "&Ballonhilfe" checked).

#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace modVonPallik {

// Shows text for the control ctl (an element of a mask's control array) in the box pic, a
// child of ctl's window. maxBottom: the lowest bottom edge in the window's coordinates (the
// window's inner height when not given). The box is drawn and placed for every control, but it
// shows only when no other control's tooltip is recorded and the text is not empty.
void ShowMaskTooltip(QWidget* ctl, QLabel* pic, const QString& text, std::optional<int> maxBottom = std::nullopt);
// Hides the box and forgets the recorded control.
void HideMaskTooltip();
// The key of the control whose tooltip shows ("ATextboxLabel(3)"); "" while none shows.
QString TooltipText();

// The tooltip box "PicToolTip" of a window, hidden until a tooltip shows in it.
QLabel* TooltipBox(QWidget& window);

}  // namespace modVonPallik
