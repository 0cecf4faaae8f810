// Planted for the layer check's self-test: angle brackets reach the main window as quotes do.
#include <frmApplication.h>
