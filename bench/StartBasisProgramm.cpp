// The baseline program of the start benchmark: a bare main window with a tree, shown; then it ends.

#include "BasisFenster.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    QStandardItemModel modell;
    BasisFensterZeigen(fenster, modell);
    return fenster.isVisible() ? 0 : 1;
}
