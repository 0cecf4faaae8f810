#include "StringDictionary.h"

#include "CacheCheck.h"
#include "MaskErrors.h"
#include "VbError.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Whether the key holds a "|"; an instance's key ends in "|" and its number, so the search
// starts at the end.
bool MitStrich(QStringView key)
{
    const QChar* p = key.data();
    for (qsizetype i = key.size() - 1; i >= 0; --i)
        if (p[i] == QLatin1Char('|'))
            return true;
    return false;
}

// The value of a block's entry under a suffix: a name takes the suffix as its key does.
vb::Variant MitSuffix(const vb::Variant& value, bool werteMitSuffix, const QString& suffix)
{
    return werteMitSuffix && value.isString() ? vb::Variant(value.stringValue() + suffix) : value;
}

}  // namespace

// --- blocks ------------------------------------------------------------------------------

StringDictionary::Block StringDictionary::Block::Bauen(const std::vector<std::pair<QString, vb::Variant>>& eintraege,
                                                       bool werteMitSuffix)
{
    auto teil = std::make_shared<Teil>();
    teil->werteMitSuffix = werteMitSuffix;
    teil->keys.reserve(eintraege.size());
    teil->values.reserve(eintraege.size());
    QSet<QString> gesehen;
    gesehen.reserve(static_cast<qsizetype>(eintraege.size()));
    for (const auto& [key, value] : eintraege) {
        if (gesehen.contains(key))
            continue;
        gesehen.insert(key);
        teil->keys.push_back(key);
        teil->values.push_back(value);
        teil->mitStrich = teil->mitStrich || MitStrich(key);
    }
    Block b;
    b.teil_ = std::move(teil);
    return b;
}

bool operator==(const StringDictionary::Block& a, const StringDictionary::Block& b)
{
    if (a.teil_ == b.teil_)
        return true;
    if (a.Count() != b.Count())
        return false;
    if (a.Count() == 0)
        return true;
    return a.teil_->werteMitSuffix == b.teil_->werteMitSuffix && a.teil_->keys == b.teil_->keys
           && a.teil_->values == b.teil_->values;
}

template <class F>
void StringDictionary::BloeckeVon(const Block::Teil* teil, QStringView suffix, F f) const
{
    const auto b = blockIndex_.constFind(BlockSchluessel(teil, suffix));
    if (b == blockIndex_.cend())
        return;
    for (const int i : *b) {
        const Eingefuegt& e = bloecke_[static_cast<std::size_t>(i)];
        if (e.teil.get() == teil && QStringView(e.suffix) == suffix)
            f(i, e);
    }
}

StringDictionary::Stelle StringDictionary::BlockStelle(QStringView name, QStringView suffix) const
{
    const auto n = namen_.find(name);
    if (n == namen_.end())
        return {};
    Stelle s;
    for (const NamensStelle& ns : n->second) {
        BloeckeVon(ns.teil, suffix, [&](int i, const Eingefuegt& e) {
            if (s.block < 0 && (e.verborgen.empty() || !e.verborgen[static_cast<std::size_t>(ns.pos)]))
                s = {i, ns.pos};
        });
        if (s.block >= 0)
            break;
    }
    return s;
}

StringDictionary::Stelle StringDictionary::BlockStelle(const QString& key) const
{
    if (blockSichtbar_ == 0)
        return {};
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {};
    return BlockStelle(QStringView(key).left(bar), QStringView(key).mid(bar));
}

const vb::Variant* StringDictionary::BlockWert(const Stelle& s) const
{
    const Eingefuegt& e = bloecke_[static_cast<std::size_t>(s.block)];
    if (e.werte.empty()) {
        if (!e.teil->werteMitSuffix)
            return &e.teil->values[static_cast<std::size_t>(s.pos)];
        // A value in place needs the name with its suffix kept somewhere: the block's names are
        // made once, on the first such look-up.
        e.werte.reserve(e.teil->values.size());
        for (const vb::Variant& v : e.teil->values)
            e.werte.push_back(MitSuffix(v, true, e.suffix));
    }
    return &e.werte[static_cast<std::size_t>(s.pos)];
}

vb::Variant StringDictionary::BlockItem(const Stelle& s) const
{
    const Eingefuegt& e = bloecke_[static_cast<std::size_t>(s.block)];
    if (!e.werte.empty())
        return e.werte[static_cast<std::size_t>(s.pos)];
    return MitSuffix(e.teil->values[static_cast<std::size_t>(s.pos)], e.teil->werteMitSuffix, e.suffix);
}

void StringDictionary::BlockEntfernen(const Stelle& s)
{
    Eingefuegt& e = bloecke_[static_cast<std::size_t>(s.block)];
    if (e.verborgen.empty())
        e.verborgen.assign(e.teil->keys.size(), false);
    e.verborgen[static_cast<std::size_t>(s.pos)] = true;
    --blockSichtbar_;
    if (--e.sichtbar > 0)
        return;
    // Every entry of the block went (its instance was deleted): the block leaves the index, so
    // that adding and deleting an instance again and again does not lengthen the look-ups.
    const auto b = blockIndex_.find(BlockSchluessel(e.teil.get(), e.suffix));
    b->removeOne(s.block);
    if (b->isEmpty())
        blockIndex_.erase(b);
    e = Eingefuegt{};
    if (++blockFrei_ > 32 && blockFrei_ * 2 > static_cast<int>(bloecke_.size()))
        Aufraeumen();
}

void StringDictionary::Aufraeumen()
{
    std::vector<Eingefuegt> bleiben;
    bleiben.reserve(bloecke_.size() - static_cast<std::size_t>(blockFrei_));
    for (Eingefuegt& e : bloecke_)
        if (e.teil)
            bleiben.push_back(std::move(e));
    bloecke_ = std::move(bleiben);
    blockFrei_ = 0;
    blockIndex_.clear();
    for (std::size_t i = 0; i < bloecke_.size(); ++i)
        blockIndex_[BlockSchluessel(bloecke_[i].teil.get(), bloecke_[i].suffix)].append(static_cast<int>(i));
}

const StringDictionary::Registriert& StringDictionary::Registrieren(const std::shared_ptr<const Block::Teil>& teil)
{
    const auto schon = registriert_.find(teil.get());
    if (schon != registriert_.end())
        return schon->second;
    Registriert& r = registriert_[teil.get()];
    r.teil = teil;
    for (std::size_t pos = 0; pos < teil->keys.size(); ++pos) {
        auto& stellen = namen_[teil->keys[pos]];
        if (!stellen.isEmpty()) {
            r.mehrfach.push_back(static_cast<int>(pos));
            if (stellen.size() == 1)
                registriert_[stellen.front().teil].mehrfach.push_back(stellen.front().pos);
        }
        stellen.append({teil.get(), static_cast<int>(pos)});
    }
    return r;
}

std::vector<bool> StringDictionary::SchonDa(const Block::Teil& teil, const std::vector<int>& mehrfach,
                                            const QString& suffix) const
{
    const std::size_t n = teil.keys.size();
    std::vector<bool> da;
    const auto markieren = [&](std::size_t pos) {
        if (da.empty())
            da.assign(n, false);
        da[pos] = true;
    };
    // The same mask's instance made again while entries of the old one stayed.
    BloeckeVon(&teil, suffix, [&](int, const Eingefuegt& e) {
        for (std::size_t pos = 0; pos < n; ++pos)
            if (e.verborgen.empty() || !e.verborgen[pos])
                markieren(pos);
    });
    // Names that another mask's block holds too, under the same suffix (a sub-mask with a
    // control of its parent's name).
    for (const int pos : mehrfach) {
        const std::size_t p = static_cast<std::size_t>(pos);
        if (!da.empty() && da[p])
            continue;
        for (const NamensStelle& ns : namen_.find(teil.keys[p])->second) {
            if (ns.teil == &teil)
                continue;
            BloeckeVon(ns.teil, suffix, [&](int, const Eingefuegt& e) {
                if (e.verborgen.empty() || !e.verborgen[static_cast<std::size_t>(ns.pos)])
                    markieren(p);
            });
        }
    }
    // Keys added one by one with this suffix, and shared keys with a "|".
    const bool eigene = eigenSuffixe_.contains(suffix);
    const bool geteilte = geteilt_ && geteilt_->mitStrich;
    if (eigene || geteilte) {
        for (std::size_t pos = 0; pos < n; ++pos) {
            if (!da.empty() && da[pos])
                continue;
            const QString key = teil.keys[pos] + suffix;
            if ((eigene && eigen_.contains(key)) || (geteilte && Geteilt(key) != nullptr))
                markieren(pos);
        }
    }
    return da;
}

void StringDictionary::AddBlock(const Block& block, const QString& suffix)
{
    const std::shared_ptr<const Block::Teil>& teil = block.teil_;
    if (!teil || teil->keys.empty())
        return;
    const std::size_t n = teil->keys.size();
    if (teil->mitStrich || !suffix.startsWith(QLatin1Char('|'))) {
        // Such keys cannot be split into name and suffix again.
        for (std::size_t pos = 0; pos < n; ++pos)
            AddIfMissing(teil->keys[pos] + suffix, MitSuffix(teil->values[pos], teil->werteMitSuffix, suffix));
        return;
    }
    std::vector<bool> da = SchonDa(*teil, Registrieren(teil).mehrfach, suffix);
    if (CacheCheck::On()) {
        for (std::size_t pos = 0; pos < n; ++pos) {
            const QString key = teil->keys[pos] + suffix;
            const bool schonDa = !da.empty() && da[pos];
            if (schonDa != Exists(key))
                CacheCheck::Differs(CacheCheck::Pure::InstanzEintraege, u"StringDictionary::AddBlock", key,
                                    QStringLiteral("Exists %1").arg(Exists(key)));
        }
    }
    const int sichtbar = static_cast<int>(n) - static_cast<int>(std::count(da.begin(), da.end(), true));
    if (sichtbar == 0)
        return;
    Eingefuegt e;
    e.teil = teil;
    e.suffix = suffix;
    e.folge = naechste_++;
    e.sichtbar = sichtbar;
    e.verborgen = std::move(da);
    blockIndex_[BlockSchluessel(teil.get(), suffix)].append(static_cast<int>(bloecke_.size()));
    bloecke_.push_back(std::move(e));
    blockSichtbar_ += sichtbar;
}

// --- single keys ---------------------------------------------------------------------------

const vb::Variant* StringDictionary::GeteiltEintrag(const QString& key) const
{
    if (!geteilt_ || (!geteilt_->mitStrich && MitStrich(key)))
        return nullptr;
    const auto it = geteilt_->values.constFind(key);
    return it == geteilt_->values.cend() ? nullptr : &*it;
}

const vb::Variant* StringDictionary::Geteilt(const QString& key) const
{
    const vb::Variant* v = GeteiltEintrag(key);
    return v == nullptr || verborgen_.contains(key) ? nullptr : v;
}

bool StringDictionary::Exists(const QString& key) const
{
    return eigen_.contains(key) || BlockStelle(key).block >= 0 || Geteilt(key) != nullptr;
}

vb::Variant StringDictionary::Item(const QString& key) const
{
    const auto it = eigen_.constFind(key);
    if (it != eigen_.cend())
        return it->value;
    const Stelle s = BlockStelle(key);
    if (s.block >= 0)
        return BlockItem(s);
    const vb::Variant* v = Geteilt(key);
    return v != nullptr ? *v : vb::Variant();
}

const vb::Variant* StringDictionary::Find(const QString& key) const
{
    const auto it = eigen_.constFind(key);
    if (it != eigen_.cend())
        return &it->value;
    const Stelle s = BlockStelle(key);
    return s.block >= 0 ? BlockWert(s) : Geteilt(key);
}

bool StringDictionary::Hinzufuegen(const QString& key, const vb::Variant& value, const vb::Variant* geteilt)
{
    Eigen& e = eigen_[key];
    if (e.folge != kNeu)
        return false;
    // A shared key added again after its removal stands at the end now, not at its old place.
    if (geteilt != nullptr)
        verborgen_.insert(key);
    e.value = value;
    e.folge = naechste_++;
    ++hinzu_;
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        ++eigenSuffixe_[key.mid(bar)];
    return true;
}

void StringDictionary::EigenEntfernt(const QString& key)
{
    --hinzu_;
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return;
    const auto it = eigenSuffixe_.find(key.mid(bar));
    if (it != eigenSuffixe_.end() && --*it == 0)
        eigenSuffixe_.erase(it);
}

void StringDictionary::Add(const QString& key, const vb::Variant& value)
{
    const vb::Variant* geteilt = GeteiltEintrag(key);
    if ((geteilt != nullptr && !verborgen_.contains(key)) || BlockStelle(key).block >= 0
        || !Hinzufuegen(key, value, geteilt))
        vb::Raise(masks::ErrKeyExists, masks::KeyExistsText(key));
}

void StringDictionary::Reserve(qsizetype n)
{
    eigen_.reserve(n);
}

void StringDictionary::AddIfMissing(const QString& key, const vb::Variant& value)
{
    const vb::Variant* geteilt = GeteiltEintrag(key);
    if ((geteilt != nullptr && !verborgen_.contains(key)) || BlockStelle(key).block >= 0)
        return;
    Hinzufuegen(key, value, geteilt);
}

void StringDictionary::SetItem(const QString& key, const vb::Variant& value)
{
    const auto it = eigen_.find(key);
    if (it != eigen_.end()) {
        it->value = value;
        return;
    }
    const Stelle s = BlockStelle(key);
    if (s.block >= 0) {
        const Eingefuegt& e = bloecke_[static_cast<std::size_t>(s.block)];
        if (e.werte.empty()) {
            e.werte.reserve(e.teil->values.size());
            for (const vb::Variant& v : e.teil->values)
                e.werte.push_back(MitSuffix(v, e.teil->werteMitSuffix, e.suffix));
        }
        e.werte[static_cast<std::size_t>(s.pos)] = value;
    } else if (Geteilt(key) != nullptr) {
        eigen_.insert(key, Eigen{value, -1});
    } else {
        Add(key, value);
    }
}

void StringDictionary::Remove(const QString& key)
{
    const auto it = eigen_.find(key);
    if (it != eigen_.end()) {
        if (it->folge < 0)
            verborgen_.insert(key);
        else
            EigenEntfernt(key);
        eigen_.erase(it);
        return;
    }
    const Stelle s = BlockStelle(key);
    if (s.block >= 0)
        BlockEntfernen(s);
    else if (Geteilt(key) != nullptr)
        verborgen_.insert(key);
}

void StringDictionary::RemoveAll()
{
    // The next client has about as many instances: keep the room for their blocks.
    const qsizetype platz = blockIndex_.size();
    geteilt_.reset();
    verborgen_.clear();
    eigen_.clear();
    eigenSuffixe_.clear();
    bloecke_.clear();
    blockIndex_.clear();
    blockIndex_.reserve(platz);
    blockSichtbar_ = 0;
    blockFrei_ = 0;
    naechste_ = 0;
    hinzu_ = 0;

    // The names of blocks that no one holds any more (the masks were loaded anew) go.
    std::vector<std::shared_ptr<const Block::Teil>> leben;
    bool tot = false;
    for (const auto& [p, r] : registriert_) {
        if (r.teil.use_count() > 1)
            leben.push_back(r.teil);
        else
            tot = true;
    }
    if (tot) {
        namen_.clear();
        registriert_.clear();
        for (const auto& teil : leben)
            Registrieren(teil);
    }
}

int StringDictionary::Count() const
{
    const qsizetype geteilt = geteilt_ ? geteilt_->keys.size() - verborgen_.size() : 0;
    return static_cast<int>(geteilt) + hinzu_ + blockSichtbar_;
}

QStringList StringDictionary::Keys() const
{
    QStringList keys;
    keys.reserve(Count());
    if (geteilt_) {
        for (const QString& k : geteilt_->keys)
            if (!verborgen_.contains(k))
                keys.append(k);
    }
    std::vector<std::pair<qint64, QString>> hinzu;
    hinzu.reserve(static_cast<std::size_t>(hinzu_));
    for (auto it = eigen_.cbegin(); it != eigen_.cend(); ++it)
        if (it->folge >= 0)
            hinzu.emplace_back(it->folge, it.key());
    std::sort(hinzu.begin(), hinzu.end());
    // The keys added one by one and the blocks, each in its place in the add order.
    auto einzeln = hinzu.cbegin();
    for (const Eingefuegt& e : bloecke_) {
        if (!e.teil)
            continue;
        for (; einzeln != hinzu.cend() && einzeln->first < e.folge; ++einzeln)
            keys.append(einzeln->second);
        for (std::size_t pos = 0; pos < e.teil->keys.size(); ++pos)
            if (e.verborgen.empty() || !e.verborgen[pos])
                keys.append(e.teil->keys[pos] + e.suffix);
    }
    for (; einzeln != hinzu.cend(); ++einzeln)
        keys.append(einzeln->second);
    return keys;
}

StringDictionary::Vorlage StringDictionary::Einfrieren() const
{
    Vorlage v;
    if (eigen_.isEmpty() && verborgen_.isEmpty() && blockSichtbar_ == 0) {
        v.teil_ = geteilt_;
        return v;
    }
    auto teil = std::make_shared<Vorlage::Teil>();
    teil->keys = Keys();
    teil->values.reserve(teil->keys.size());
    for (const QString& k : teil->keys) {
        teil->values.insert(k, Item(k));
        teil->mitStrich = teil->mitStrich || MitStrich(k);
    }
    v.teil_ = std::move(teil);
    return v;
}

void StringDictionary::Setzen(const Vorlage& vorlage)
{
    RemoveAll();
    geteilt_ = vorlage.teil_;
}

bool operator==(const StringDictionary& a, const StringDictionary& b)
{
    const QStringList keys = a.Keys();
    if (keys != b.Keys())
        return false;
    for (const QString& k : keys)
        if (!(a.Item(k) == b.Item(k)))
            return false;
    return true;
}
