#pragma once
// A dictionary of values keyed by text, letter case counting ("FBBezug" and "fbbezug" are two
// keys): the field dictionaries of the masks. Keys keep the order in which they were added.
//
// A dictionary can be frozen into a Vorlage (the empty client's entries) and a dictionary set to
// it shares the frozen entries instead of copying them: a new client starts from about 12,000
// entries per dictionary, and the instances of a client add, change and remove only a few. Those
// changes are kept beside the shared entries.
//
// An instance of a repeatable mask adds one entry per control to each of seven dictionaries, the
// control's name followed by the instance's suffix ("KindVorname|3"); a client with its instances
// adds some 5,000 per dictionary on every open. Those entries come as a Block: the mask's names
// without suffix and their values, frozen once, added with the suffix as one piece. A look-up of
// "KindVorname|3" finds the block by the name and the suffix; the entry is not copied.

#include "Variant.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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

    // The entries of one mask's instance without its suffix, frozen: names (no "|" in them) and
    // their values in add order. A block of names (BezeichnungZuVariable's values) gives each
    // value the suffix too.
    class Block {
    public:
        // A name met twice keeps its first value, as adding each entry unless it is there does.
        static Block Bauen(const std::vector<std::pair<QString, vb::Variant>>& eintraege, bool werteMitSuffix);
        int Count() const { return teil_ ? static_cast<int>(teil_->keys.size()) : 0; }
        friend bool operator==(const Block& a, const Block& b);

    private:
        friend class StringDictionary;
        struct Teil {
            std::vector<QString> keys;
            std::vector<vb::Variant> values;
            bool werteMitSuffix = false;
            // A name with a "|" cannot be found by its suffix: such a block is added entry by entry.
            bool mitStrich = false;
        };
        std::shared_ptr<const Teil> teil_;
    };

    // Adding a key that is there already raises 457.
    void Add(const QString& key, const vb::Variant& value);
    // Adds the key unless it is there; an existing entry keeps its value.
    void AddIfMissing(const QString& key, const vb::Variant& value);
    // AddIfMissing for each entry of the block, name followed by the suffix, in the block's order.
    void AddBlock(const Block& block, const QString& suffix);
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
    // Adds a key that neither Geteilt nor a block finds; `geteilt` is its hidden shared entry, if
    // any. Whether it was added (false: an own entry of the key exists).
    bool Hinzufuegen(const QString& key, const vb::Variant& value, const vb::Variant* geteilt);
    void EigenEntfernt(const QString& key);

    static constexpr qint64 kNeu = -2;
    struct Eigen {
        vb::Variant value;
        qint64 folge = kNeu;   // the order of the keys added after the shared ones; -1: a new value of a shared key
    };
    std::shared_ptr<const Vorlage::Teil> geteilt_;
    QSet<QString> verborgen_;       // shared keys that were removed (and perhaps added again)
    QHash<QString, Eigen> eigen_;   // keys added one by one after the shared ones, and shared keys' new values
    qint64 naechste_ = 0;           // the order of the next key added
    int hinzu_ = 0;                 // the entries of eigen_ that are added keys
    // The added keys of eigen_ with a "|", by their suffix: only these can stand in a block's way.
    QHash<QString, int> eigenSuffixe_;

    // A block added to this dictionary.
    struct Eingefuegt {
        std::shared_ptr<const Block::Teil> teil;   // null: every entry went, the place is free
        QString suffix;
        qint64 folge = 0;
        int sichtbar = 0;                           // entries neither removed nor there before
        std::vector<bool> verborgen;                // empty: none hidden
        mutable std::vector<vb::Variant> werte;     // empty: the block's own (with the suffix)
    };
    // Where a block's entry is.
    struct Stelle {
        int block = -1;   // in bloecke_; -1: none
        int pos = -1;
    };
    Stelle BlockStelle(QStringView name, QStringView suffix) const;
    Stelle BlockStelle(const QString& key) const;
    const vb::Variant* BlockWert(const Stelle& s) const;
    vb::Variant BlockItem(const Stelle& s) const;
    void BlockEntfernen(const Stelle& s);
    // Which entries of a block stand there already (by name and suffix, a shared or an own key).
    std::vector<bool> SchonDa(const Block::Teil& teil, const std::vector<int>& mehrfach, const QString& suffix) const;
    struct Registriert;
    const Registriert& Registrieren(const std::shared_ptr<const Block::Teil>& teil);
    void Aufraeumen();

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView s) const noexcept { return qHash(s); }
        std::size_t operator()(const QString& s) const noexcept { return qHash(QStringView(s)); }
    };
    // The index key of a block: its mask's entries and its suffix, mixed; blocks whose keys meet
    // are told apart by comparing both.
    static quint64 BlockSchluessel(const Block::Teil* teil, QStringView suffix) noexcept
    {
        return static_cast<quint64>(reinterpret_cast<quintptr>(teil))
               ^ (static_cast<quint64>(qHash(suffix)) * Q_UINT64_C(0x9E3779B97F4A7C15));
    }
    // The blocks of that mask and suffix (more than one when an instance was made again while
    // some of its old entries stayed), each with a visible entry at pos.
    template <class F>
    void BloeckeVon(const Block::Teil* teil, QStringView suffix, F f) const;

    std::vector<Eingefuegt> bloecke_;   // in add order
    int blockSichtbar_ = 0;             // their visible entries
    int blockFrei_ = 0;                 // their free places
    // The blocks by BlockSchluessel (places in bloecke_).
    QHash<quint64, QVarLengthArray<int, 1>> blockIndex_;

    // The names of every block this dictionary has met, where they stand in which block. A fact
    // about frozen blocks; it outlives RemoveAll, so that the next client's instances find it
    // made.
    struct NamensStelle {
        const Block::Teil* teil;
        int pos;
    };
    struct Registriert {
        std::shared_ptr<const Block::Teil> teil;
        std::vector<int> mehrfach;   // the places of names that other blocks hold too
    };
    std::unordered_map<QString, QVarLengthArray<NamensStelle, 1>, Hash, std::equal_to<>> namen_;
    std::unordered_map<const Block::Teil*, Registriert> registriert_;
};
