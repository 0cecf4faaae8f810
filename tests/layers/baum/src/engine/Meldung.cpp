// Planted for the layer check's self-test: the model shows no message box of its own.
#include <QtWidgets/QMessageBox>
