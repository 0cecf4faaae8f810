// Planted for the layer check's self-test: a widget class named without its module is still Qt
// Widgets; Qt Gui's action, which Qt Widgets keeps a header of too, is no widget.
#include <QWidget>
#include <qaction.h>
#include <QString>
