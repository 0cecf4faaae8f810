#pragma once
// The start benchmarks' baseline: what any Qt program does to show a main window with a splitter
// and a tree of about the program's size. Shown, with its events processed.

#include <QCoreApplication>
#include <QMainWindow>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>

inline void BasisFensterZeigen(QMainWindow& fenster, QStandardItemModel& modell)
{
    fenster.resize(1024, 768);
    auto* teilung = new QSplitter(&fenster);
    auto* baum = new QTreeView(teilung);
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
}
