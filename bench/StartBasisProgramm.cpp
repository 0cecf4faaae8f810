// The baseline of the start benchmark: what any Qt program does to show a main window with a tree
// of about the program's size (as BM_QtHauptfenster builds it), then it ends.

#include <QApplication>
#include <QMainWindow>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(1024, 768);
    auto* teilung = new QSplitter(&fenster);
    auto* baum = new QTreeView(teilung);
    QStandardItemModel modell;
    for (int i = 0; i < 130; ++i) {
        auto* knoten = new QStandardItem(QStringLiteral("Maske %1").arg(i));
        for (int j = 0; j < 3; ++j)
            knoten->appendRow(new QStandardItem(QStringLiteral("Teil %1").arg(j)));
        modell.appendRow(knoten);
    }
    baum->setModel(&modell);
    baum->expandAll();
    fenster.setCentralWidget(teilung);
    fenster.show();
    QCoreApplication::processEvents();
    return fenster.isVisible() ? 0 : 1;
}
