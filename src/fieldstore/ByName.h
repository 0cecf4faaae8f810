#pragma once
// Access to an object's public members by name. Objects that others reach by name (the
// registry and its value objects, the assessment engine's results) answer through a
// NameTable: one entry per member, matched without regard to letter case. A name that is not
// in the table is refused (error 438); nothing else can be reached by name.

#include "Variant.h"
#include "VbError.h"

#include <QString>
#include <QStringView>
#include <span>
#include <unordered_map>
#include <vector>

namespace byname {

inline constexpr int VbGet = 2;
inline constexpr int VbLet = 4;

using Args = std::span<const vb::Variant>;

class ByNameObject {
public:
    virtual ~ByNameObject() = default;
    // Reads the member; throws VbError 438 for an unknown member, 450 for a wrong number of
    // arguments, and whatever the member itself raises.
    virtual vb::Variant GetByName(QStringView name, Args args) = 0;
    virtual void LetByName(QStringView name, Args args) = 0;
};

// Raises 450 unless exactly n arguments were passed.
void RequireArgs(Args args, std::size_t n);

struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(QStringView s) const noexcept;
    std::size_t operator()(const QString& s) const noexcept { return (*this)(QStringView(s)); }
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept
    {
        // Names and keys are plain ASCII in practice: those are compared here, the rest by Qt's
        // case folding (which keeps the length, so texts of different lengths never match).
        const qsizetype n = a.size();
        if (n != b.size())
            return false;
        const char16_t* p = a.utf16();
        const char16_t* q = b.utf16();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t x = p[i];
            const char16_t y = q[i];
            if (x == y)
                continue;
            if ((x | y) >= 0x80)
                return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) == 0;
            if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
                return false;
        }
        return true;
    }
};

template <class T>
class NameTable {
public:
    struct Entry;
    using Getter = vb::Variant (*)(T& self, const Entry& entry, Args args);
    using Setter = void (*)(T& self, const Entry& entry, Args args);
    struct Entry {
        QString name;
        Getter get = nullptr;
        Setter let = nullptr;
        int data = 0;   // free for the table's owner (a field number, a member index …)
    };

    // A row of a table written as constant data: its name is a literal that lives as long as the
    // program, so the table's entry refers to it instead of copying it.
    struct Row {
        QStringView name;
        Getter get = nullptr;
        Setter let = nullptr;
        int data = 0;
    };

    void Add(Entry entry)
    {
        Key key{entry.name, CaseInsensitiveHash()(entry.name)};
        const auto [it, inserted] = index_.emplace(std::move(key), entries_.size());
        if (inserted)
            entries_.push_back(std::move(entry));
    }

    void AddRows(std::span<const Row> rows)
    {
        entries_.reserve(entries_.size() + rows.size());
        index_.reserve(index_.size() + rows.size());
        for (const Row& row : rows)
            Add({QString::fromRawData(reinterpret_cast<const QChar*>(row.name.utf16()), row.name.size()), row.get,
                 row.let, row.data});
    }

    const Entry* Find(QStringView name) const
    {
        const auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    vb::Variant Get(T& self, QStringView name, Args args) const
    {
        const Entry* e = Find(name);
        if (e == nullptr || e->get == nullptr)
            vb::Raise(vb::ErrNoSuchMember);
        return e->get(self, *e, args);
    }

    void Let(T& self, QStringView name, Args args) const
    {
        const Entry* e = Find(name);
        if (e == nullptr || e->let == nullptr)
            vb::Raise(vb::ErrNoSuchMember);
        e->let(self, *e, args);
    }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    // The index keeps each name's hash: a lookup then hashes only the name asked for, not also
    // every name it meets in the bucket it searches.
    struct Key {
        QString name;
        std::size_t hash;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Key& k) const noexcept { return k.hash; }
        std::size_t operator()(QStringView s) const noexcept { return CaseInsensitiveHash()(s); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const Key& a, const Key& b) const noexcept { return CaseInsensitiveEqual()(a.name, b.name); }
        bool operator()(QStringView a, const Key& b) const noexcept { return CaseInsensitiveEqual()(a, b.name); }
        bool operator()(const Key& a, QStringView b) const noexcept { return CaseInsensitiveEqual()(a.name, b); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t, KeyHash, KeyEqual> index_;
};

}  // namespace byname
