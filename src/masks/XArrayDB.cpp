#include "XArrayDB.h"

#include "Conversion.h"
#include "VbError.h"
#include "modMain.h"

#include <algorithm>

quint64 XArrayDB::NextGeneration()
{
    static quint64 last = 0;
    return ++last;
}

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
    if (last < first)
        return;
    if (first < 0 || last >= Count())
        vb::Raise(vb::ErrSubscript);
    for (const SortKey& k : keys)
        if (k.column < 0 || k.column >= columns_)
            vb::Raise(vb::ErrSubscript);

    std::vector<std::vector<vb::Variant>> rows;
    rows.reserve(static_cast<std::size_t>(last - first + 1));
    for (int r = first; r <= last; ++r) {
        const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(r) * columns_;
        rows.emplace_back(from, from + columns_);
    }
    Changed();
    const std::vector<SortKey> order(keys);
    std::stable_sort(rows.begin(), rows.end(), [&order](const auto& a, const auto& b) {
        for (const SortKey& k : order) {
            int c = 0;
            if (k.type == SortType::Number) {
                const double x = modMain::ToDoubleOrZero(a[k.column]);
                const double y = modMain::ToDoubleOrZero(b[k.column]);
                c = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                c = vb::TextOf(a[k.column]).compare(vb::TextOf(b[k.column]));
            }
            if (c != 0)
                return k.order == SortOrder::Ascending ? c < 0 : c > 0;
        }
        return false;
    });
    for (int r = first; r <= last; ++r)
        std::copy(rows[r - first].begin(), rows[r - first].end(),
                  cells_.begin() + static_cast<std::ptrdiff_t>(r) * columns_);
}
