// Planted for the layer check's self-test: the masks link neither header of this name, so each
// one is checked, and the window's is above them.
#include "Liste.h"
