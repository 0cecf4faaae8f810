#pragma once
// A two-dimensional table of values, rows and columns counted from 0: the rule tables of the
// masks and the receipt journals. It offers what those tables need: cells by row and column,
// inserting and deleting rows, and sorting a range of rows by up to three keys.

#include "Variant.h"

#include <QtGlobal>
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
    XArrayDB(const XArrayDB&) = default;
    XArrayDB& operator=(const XArrayDB&) = default;
    // A table moved from is left empty, under a generation of its own.
    XArrayDB(XArrayDB&& other) noexcept;
    XArrayDB& operator=(XArrayDB&& other) noexcept;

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

    // The first row of the sorted table that sorts after `row` (a row of Columns() cells) by the
    // keys, as QuickSort compares: where a stable sort puts a row appended behind its equals.
    int UpperBound(const std::vector<vb::Variant>& row, std::initializer_list<SortKey> keys) const;

    // A number that every change of the cells or their order replaces by one that no state of
    // any table had before: what is derived from the table holds while it stays.
    quint64 Generation() const { return generation_; }

    // Same rows and cells; the generation does not count.
    friend bool operator==(const XArrayDB& a, const XArrayDB& b)
    {
        return a.rows_ == b.rows_ && a.columns_ == b.columns_ && a.cells_ == b.cells_;
    }

private:
    // <0, 0 or >0 as row a sorts before, with or after row b by the keys.
    static int Compare(const vb::Variant* a, const vb::Variant* b, std::initializer_list<SortKey> keys);
    void CheckCell(int row, int column) const;
    static quint64 NextGeneration();
    void Changed() { generation_ = NextGeneration(); }

    quint64 generation_ = NextGeneration();
    int rows_ = 0;
    int columns_ = 0;
    std::vector<vb::Variant> cells_;   // row by row
};
