/*
 * Keeps the cells in one flat vector, row by row, so cell (row, column) sits at row * columns +
 * column. Every change of cells, row count or row order gives the table a fresh generation from
 * one counter shared by all tables, and anything derived from the table compares it to know
 * whether it still holds. Sorting copies a range of rows out, stable-sorts the copies and writes
 * them back. UpperBound binary-searches a table already sorted with the same keys, through the
 * same Compare.
 */
#include "XArrayDB.h"

#include "Conversion.h"
#include "VbError.h"
#include "modMain.h"

#include <algorithm>

// One counter for every table, so two states of any tables never share a number; the first value
// handed out is 1.
quint64 XArrayDB::NextGeneration()
{
    static quint64 last = 0;
    return ++last;
}

// The source keeps its column count but loses its rows, and takes a fresh generation, so anything
// derived from its old contents sees it as changed.
XArrayDB::XArrayDB(XArrayDB&& other) noexcept
    : generation_(other.generation_), rows_(other.rows_), columns_(other.columns_), cells_(std::move(other.cells_))
{
    other.rows_ = 0;
    other.cells_.clear();
    other.Changed();
}

XArrayDB& XArrayDB::operator=(XArrayDB&& other) noexcept
{
    if (this != &other) {
        generation_ = other.generation_;
        rows_ = other.rows_;
        columns_ = other.columns_;
        cells_ = std::move(other.cells_);
        other.rows_ = 0;
        other.cells_.clear();
        other.Changed();
    }
    return *this;
}

void XArrayDB::ReDim(int rows, int columns)
{
    Changed();
    if (rows < 0 || columns < 0)
        vb::Raise(vb::ErrSubscript);
    rows_ = rows;
    columns_ = columns;
    // Every cell becomes Empty even when the size stays the same; the product is taken in size_t,
    // not int.
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), vb::Variant());
}

void XArrayDB::CheckCell(int row, int column) const
{
    if (row < 0 || row >= Count() || column < 0 || column >= columns_)
        vb::Raise(vb::ErrSubscript);
}

const vb::Variant& XArrayDB::Value(int row, int column) const
{
    CheckCell(row, column);
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
}

void XArrayDB::SetValue(int row, int column, const vb::Variant& value)
{
    CheckCell(row, column);
    Changed();
    cells_[static_cast<std::size_t>(row) * columns_ + column] = value;
}

void XArrayDB::InsertRows(int index, int count)
{
    if (index < 0 || index > Count() || count < 0)
        vb::Raise(vb::ErrSubscript);
    Changed();
    // The insertion point is the first cell of row index. Example: with 3 columns, index 2 and
    // count 1, three Empty cells go in at cell 6 and the old row 2 moves to cells 9 to 11.
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(index) * columns_,
                  static_cast<std::size_t>(count) * columns_, vb::Variant());
    rows_ += count;
}

void XArrayDB::DeleteRows(int index, int count)
{
    if (index < 0 || count < 0 || index + count > Count())
        vb::Raise(vb::ErrSubscript);
    Changed();
    const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(index) * columns_;
    cells_.erase(from, from + static_cast<std::ptrdiff_t>(count) * columns_);
    rows_ -= count;
}

void XArrayDB::QuickSort(int first, int last, std::initializer_list<SortKey> keys)
{
    // An empty range (last < first) returns before any check, so it changes nothing even with
    // invalid keys.
    if (last < first)
        return;
    if (first < 0 || last >= Count())
        vb::Raise(vb::ErrSubscript);
    for (const SortKey& k : keys)
        if (k.column < 0 || k.column >= columns_)
            vb::Raise(vb::ErrSubscript);

    // Each row is copied out as its own vector so that the sort moves whole rows; the copies are
    // written back in their new order below.
    std::vector<std::vector<vb::Variant>> rows;
    rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (int r = first; r <= last; ++r) {
        const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(r) * columns_;
        rows.emplace_back(from, from + columns_);
    }
    Changed();
    std::stable_sort(rows.begin(), rows.end(),
                     [keys](const auto& a, const auto& b) { return Compare(a.data(), b.data(), keys) < 0; });
    for (int r = first; r <= last; ++r)
        std::copy(rows[r - first].begin(), rows[r - first].end(),
                  cells_.begin() + static_cast<std::ptrdiff_t>(r) * columns_);
}

// Keys are tried in turn until one differs. Example: a single key on column 2, Descending, Number,
// with a holding 5 and b holding 3, gives c = 1 and returns -1, so a sorts first.
int XArrayDB::Compare(const vb::Variant* a, const vb::Variant* b, std::initializer_list<SortKey> keys)
{
    for (const SortKey& k : keys) {
        int c = 0;
        if (k.type == SortType::Number) {
            const double x = modMain::ToDoubleOrZero(a[k.column]);
            const double y = modMain::ToDoubleOrZero(b[k.column]);
            c = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            c = vb::TextOf(a[k.column]).compare(vb::TextOf(b[k.column]));
        }
        if (c != 0)
            return k.order == SortOrder::Ascending ? c : -c;
    }
    return 0;
}

int XArrayDB::UpperBound(const std::vector<vb::Variant>& row, std::initializer_list<SortKey> keys) const
{
    if (static_cast<int>(row.size()) != columns_)
        vb::Raise(vb::ErrSubscript);
    for (const SortKey& k : keys)
        if (k.column < 0 || k.column >= columns_)
            vb::Raise(vb::ErrSubscript);
    int lo = 0;
    // Searches the half-open range [0, rows_). A table row equal to `row` moves lo past it, so the
    // result lands after all equals. Example: key column values 1, 2, 2, 3 and row value 2 give 3.
    int hi = rows_;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Compare(row.data(), cells_.data() + static_cast<std::size_t>(mid) * columns_, keys) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
