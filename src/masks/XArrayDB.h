#pragma once
// A two-dimensional table of values, rows and columns counted from 0: the rule tables of the
// masks and the receipt journals. It offers what those tables need: cells by row and column,
// inserting and deleting rows, and sorting a range of rows by up to three keys.

#include "Variant.h"

#include <initializer_list>
#include <vector>

class XArrayDB {
public:
    enum class SortOrder { Ascending, Descending };
    // Text compares exactly (letter case counts); Number reads each cell as a number (a cell
    // that is no number counts 0).
    enum class SortType { Text, Number };
    struct SortKey {
        int column = 0;
        SortOrder order = SortOrder::Ascending;
        SortType type = SortType::Text;
    };

    XArrayDB() = default;
    XArrayDB(int rows, int columns) { ReDim(rows, columns); }

    // Rows 0..rows-1 and columns 0..columns-1, every cell Empty.
    void ReDim(int rows, int columns);
    void Clear() { ReDim(0, columns_); }

    int Count() const { return rows_; }
    int Columns() const { return columns_; }

    // Cells outside the table raise 9.
    const vb::Variant& Value(int row, int column) const;
    void SetValue(int row, int column, const vb::Variant& value);

    // New rows of Empty cells before row `index` (index == Count() appends).
    void InsertRows(int index, int count = 1);
    void AppendRow() { InsertRows(Count()); }
    void DeleteRows(int index, int count = 1);

    // Sorts the rows first..last (inclusive) by the keys, the first key first. Rows that are
    // equal by every key keep their order, so a sort gives the same table every time.
    void QuickSort(int first, int last, std::initializer_list<SortKey> keys);

    friend bool operator==(const XArrayDB&, const XArrayDB&) = default;

private:
    void CheckCell(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<vb::Variant> cells_;   // row by row
};
