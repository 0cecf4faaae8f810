#pragma once
// The shown receipt tables as item models for the receipt grids: one row per receipt, the
// columns of the journal with the grid captions, the date as a date. The row's bookmark is its
// number in the shown table, from 1.

#include "BelegJournal.h"

#include <QAbstractTableModel>

namespace clientfile {

class BelegModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BelegModell(Journal j, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    Journal Art() const { return journal_; }
    // The bookmark of a grid row: the row of the shown table, from 1; 0 for none.
    static int Lesezeichen(const QModelIndex& index) { return index.isValid() ? index.row() + 1 : 0; }

    // The shown table changed: every view shows it anew.
    void Neu();

private:
    Journal journal_;
};

// The one model of each shown table; whoever changes a shown table calls Neu() on it.
BelegModell& BelegTabelle(Journal j);

}  // namespace clientfile
