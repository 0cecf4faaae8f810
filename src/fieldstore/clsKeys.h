#pragma once
// An ordered list of texts numbered from 1: instance keys of a repeatable mask, box codes with
// an error, small sets of names. Comparisons are exact (letter case counts).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

class clsKeys {
public:
    std::int16_t Count() const { return static_cast<std::int16_t>(items_.size()); }
    // The entry at 1..Count, "" outside.
    QString getItem(int number) const;
    void Clear() { items_.clear(); }
    bool Exists(const QString& key) const { return items_.contains(key); }
    void AddKeyToList(const QString& key) { items_.append(key); }
    void AddIfNotExists(const QString& key)
    {
        if (!Exists(key))
            items_.append(key);
    }
    // The list of a temporary (a loop over GetMaskKeys().Items()) is handed over whole: a
    // reference into it would outlive the list it points into.
    const QStringList& Items() const& { return items_; }
    QStringList Items() && { return std::move(items_); }

    friend bool operator==(const clsKeys&, const clsKeys&) = default;

private:
    QStringList items_;
};
