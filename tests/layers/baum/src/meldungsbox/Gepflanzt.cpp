// Planted for the layer check's self-test: the message box may not know the windows that show it.
#include "QtPrompt.h"
