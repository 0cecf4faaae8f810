#pragma once
// The height of a mask's note whose text the program sets (a tax office's name and address under
// its selector). The mask gives the note a fixed height; an address of three lines, or one whose
// office name wraps at the note's width, needs more, and its last line was cut. So the note grows
// to its wrapped text into the free room below it.

class QLabel;
class MaskPic;

namespace maskui {

// Gives the note of the shown mask the height its wrapped text needs, at least `hoehe` twips (the
// mask's height for it), and at most down to the nearest element of the shown mask that stands
// below it and beside it, visible or not (a rule may show it later), or to the edge of its frame.
// A note on the area itself may reach past the area's fixed height: the area then scrolls.
void NachTextErhoehen(QLabel* note, int hoehe, MaskPic& pic);

}  // namespace maskui
