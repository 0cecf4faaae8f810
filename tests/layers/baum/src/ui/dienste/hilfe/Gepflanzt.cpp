// Planted for the layer check's self-test: the services the windows share may not know a window,
// though both are rooms of src/ui.
#include "frmError.h"
