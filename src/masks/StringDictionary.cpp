#include "StringDictionary.h"

#include "MaskErrors.h"
#include "VbError.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Whether the key holds a "|"; an instance's key ends in "|" and its number, so the search
// starts at the end.
bool MitStrich(const QString& key)
{
    const QChar* p = key.constData();
    for (qsizetype i = key.size() - 1; i >= 0; --i)
        if (p[i] == QLatin1Char('|'))
            return true;
    return false;
}

}  // namespace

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
    return eigen_.contains(key) || Geteilt(key) != nullptr;
}

vb::Variant StringDictionary::Item(const QString& key) const
{
    const auto it = eigen_.constFind(key);
    if (it != eigen_.cend())
        return it->value;
    const vb::Variant* v = Geteilt(key);
    return v != nullptr ? *v : vb::Variant();
}

const vb::Variant* StringDictionary::Find(const QString& key) const
{
    const auto it = eigen_.constFind(key);
    return it != eigen_.cend() ? &it->value : Geteilt(key);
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
    return true;
}

void StringDictionary::Add(const QString& key, const vb::Variant& value)
{
    const vb::Variant* geteilt = GeteiltEintrag(key);
    if ((geteilt != nullptr && !verborgen_.contains(key)) || !Hinzufuegen(key, value, geteilt))
        vb::Raise(masks::ErrKeyExists, masks::KeyExistsText(key));
}

void StringDictionary::Reserve(qsizetype n)
{
    eigen_.reserve(n);
}

void StringDictionary::AddIfMissing(const QString& key, const vb::Variant& value)
{
    const vb::Variant* geteilt = GeteiltEintrag(key);
    if (geteilt != nullptr && !verborgen_.contains(key))
        return;
    Hinzufuegen(key, value, geteilt);
}

void StringDictionary::SetItem(const QString& key, const vb::Variant& value)
{
    const auto it = eigen_.find(key);
    if (it != eigen_.end())
        it->value = value;
    else if (Geteilt(key) != nullptr)
        eigen_.insert(key, Eigen{value, -1});
    else
        Add(key, value);
}

void StringDictionary::Remove(const QString& key)
{
    const auto it = eigen_.find(key);
    if (it != eigen_.end()) {
        if (it->folge < 0)
            verborgen_.insert(key);
        else
            --hinzu_;
        eigen_.erase(it);
        return;
    }
    if (Geteilt(key) != nullptr)
        verborgen_.insert(key);
}

void StringDictionary::RemoveAll()
{
    // The next client adds about as many entries of its instances: keep the room.
    const qsizetype platz = eigen_.capacity();
    geteilt_.reset();
    verborgen_.clear();
    eigen_.clear();
    eigen_.reserve(platz);
    naechste_ = 0;
    hinzu_ = 0;
}

int StringDictionary::Count() const
{
    const qsizetype geteilt = geteilt_ ? geteilt_->keys.size() - verborgen_.size() : 0;
    return static_cast<int>(geteilt) + hinzu_;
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
    for (const auto& [folge, k] : hinzu)
        keys.append(k);
    return keys;
}

StringDictionary::Vorlage StringDictionary::Einfrieren() const
{
    Vorlage v;
    if (eigen_.isEmpty() && verborgen_.isEmpty()) {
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
