// Planted for the layer check's self-test: the engine may not know the main window.
#include "frmApplication.h"
