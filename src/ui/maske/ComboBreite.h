#pragma once
// The widths of the masks' combo boxes. The masks were laid out for the entries of their time;
// many entries of today's lists are longer than the box the mask gives them. So the open list is
// as wide as its widest entry, the closed box grows into the free room beside it up to the width
// its widest entry needs, and where the mask leaves too little room the box names its chosen
// entry whole in its tooltip.

#include <QList>

class MaskPic;
class QComboBox;
class QWidget;

namespace maskui {

// Keeps the box's open list as wide as its widest entry and its tooltip naming a chosen entry the
// box cuts, through every change of its entries, its text and its width, as long as it lives.
void EintraegeGanzZeigen(QComboBox* combo);

// Widens the box, placed on the mask area `flaeche` (directly or in a frame), up to the width its
// widest entry needs, as far as its frame or the area and the elements `andere` that stand right
// of it in its row leave room. Hidden elements count: a rule may show them later.
void NachInhaltVerbreitern(QComboBox* combo, const QList<const QWidget*>& andere, const MaskPic& flaeche);

}  // namespace maskui
