#pragma once
// A dictionary of values keyed by text, letter case counting ("FBBezug" and "fbbezug" are two
// keys): the field dictionaries of the masks. Keys keep the order in which they were added.
//
// A dictionary can be frozen into a Vorlage (the empty client's entries) and a dictionary set to
// it shares the frozen entries instead of copying them: a new client starts from about 12,000
// entries per dictionary, and the instances of a client add, change and remove only a few. Those
// changes are kept beside the shared entries.

#include "Variant.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class StringDictionary {
public:
    // Frozen entries, shared by every dictionary set to them.
    class Vorlage {
    public:
        friend bool operator==(const Vorlage& a, const Vorlage& b) { return a.teil_ == b.teil_; }
        int Count() const { return teil_ ? static_cast<int>(teil_->keys.size()) : 0; }

    private:
        friend class StringDictionary;
        struct Teil {
            QHash<QString, vb::Variant> values;
            QStringList keys;
            // Whether a key holds a "|": the empty client's keys do not, an instance's all do,
            // so an instance's key is known to be no shared one without a look-up.
            bool mitStrich = false;
        };
        std::shared_ptr<const Teil> teil_;
    };

    // Adding a key that is there already raises 457.
    void Add(const QString& key, const vb::Variant& value);
    // Adds the key unless it is there; an existing entry keeps its value.
    void AddIfMissing(const QString& key, const vb::Variant& value);
    bool Exists(const QString& key) const;
    // The value, Empty for a missing key (which is not added).
    vb::Variant Item(const QString& key) const;
    // The value in place, nullptr for a missing key; valid until the dictionary changes.
    const vb::Variant* Find(const QString& key) const;
    // Replaces the value, or adds the key.
    void SetItem(const QString& key, const vb::Variant& value);
    // Removes the key; a missing key is no error.
    void Remove(const QString& key);
    void RemoveAll();
    // Room for n keys, for a dictionary filled in one go.
    void Reserve(qsizetype n);
    int Count() const;
    QStringList Keys() const;

    // The entries as they stand, frozen; and the dictionary set to frozen entries (its own
    // entries go).
    Vorlage Einfrieren() const;
    void Setzen(const Vorlage& vorlage);

    // Same keys in the same order with identical values.
    friend bool operator==(const StringDictionary& a, const StringDictionary& b);

private:
    // A shared entry that is visible (neither removed nor replaced by a later Add).
    const vb::Variant* Geteilt(const QString& key) const;
    // The shared entry of a key, visible or not; nullptr when the shared entries lack the key.
    const vb::Variant* GeteiltEintrag(const QString& key) const;
    // Adds a key that Geteilt does not find; `geteilt` is its hidden shared entry, if any.
    // Whether it was added (false: an own entry of the key exists).
    bool Hinzufuegen(const QString& key, const vb::Variant& value, const vb::Variant* geteilt);

    static constexpr qint64 kNeu = -2;
    struct Eigen {
        vb::Variant value;
        qint64 folge = kNeu;   // the order of the keys added after the shared ones; -1: a new value of a shared key
    };
    std::shared_ptr<const Vorlage::Teil> geteilt_;
    QSet<QString> verborgen_;       // shared keys that were removed (and perhaps added again)
    QHash<QString, Eigen> eigen_;   // keys added after the shared ones, and shared keys' new values
    qint64 naechste_ = 0;           // the order of the next key added
    int hinzu_ = 0;                 // the entries of eigen_ that are added keys
};
