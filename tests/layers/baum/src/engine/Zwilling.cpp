// Planted for the layer check's self-test: the engine links the field store, so the header of
// this name is the field store's, not the window's.
#include "Liste.h"
