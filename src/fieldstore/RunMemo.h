#pragma once
// Computed fields remembered for the length of an assessment run. A run reads the same computed
// fields (the sums of a business, a wage slip's totals …) in every pass, and each read walks
// instances and converts texts. Their values depend on the client's input and the masks only,
// which stay as they are while the engine computes, so the value objects of computed fields keep
// what they read until anything changes:
// - outside a run (no MaskInstances::RunScope alive) nothing is remembered;
// - every store into a registry (by name or into a repeatable field) forgets everything, as does
//   another registry or another set of masks;
// - a value whose computation read or changed the state of the engine (its last results, the
//   allowances a profit computation writes) is never remembered, nor one whose computation
//   wrote a line to the error log (the log then gets the same lines as without remembering).

#include "MaskDirectory.h"
#include "modDaten.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace RunMemo {

// What remembered values were read under. Values stay good while the stamp stays the same.
struct Stamp {
    quint64 masks = 0;    // MaskInstances::Generation(): 0 outside a run
    quint64 writes = 0;   // stores into a registry so far
    const void* registry = nullptr;

    bool Valid() const { return masks != 0; }
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

namespace detail {
extern quint64 g_writes;
}

inline Stamp Now()
{
    Stamp s;
    s.masks = MaskInstances::Generation();
    if (s.masks != 0) {
        s.writes = detail::g_writes;
        s.registry = modDaten::Eingabefelder;
    }
    return s;
}

// Every store into a registry calls this.
void NoteWrite();
// What the computed fields ask of the engine calls this when the answer depends on the engine's
// state or changes it.
void NoteEngineState();

// The computation of one value: tells afterwards whether the value may be remembered. Nested
// computations pass what they saw on to the enclosing one.
class Computation {
public:
    Computation();
    ~Computation();
    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

    bool Rememberable() const;

private:
    bool outerEngine_;
    quint64 logLines_;
};

// One value computed from the input alone, remembered for the run: a computed field, the sum of
// a repeatable field over its instances, the total of a form code.
template <class Value>
class Remembered {
public:
    template <class Compute>
    Value Get(Compute compute)
    {
        const Stamp now = Now();
        if (now.Valid() && known_ && now == stamp_)
            return value_;
        const Computation computation;
        Value value = compute();
        known_ = now.Valid() && computation.Rememberable() && Now() == now;
        if (known_) {
            stamp_ = now;
            value_ = value;
        }
        return value;
    }

private:
    Stamp stamp_;
    bool known_ = false;
    Value value_{};
};

// Values computed from the input alone, one per instance key ("|2"), remembered for the run.
template <class Value>
class RememberedByKey {
public:
    template <class Compute>
    Value Get(const QString& key, Compute compute)
    {
        const Stamp now = Now();
        if (now.Valid()) {
            if (now != stamp_) {
                known_.clear();
                stamp_ = now;
            }
            for (const auto& [k, v] : known_)
                if (k == key)
                    return v;
        }
        const Computation computation;
        Value value = compute();
        if (now.Valid() && computation.Rememberable() && Now() == now)
            known_.emplace_back(key, value);
        return value;
    }

private:
    Stamp stamp_;
    std::vector<std::pair<QString, Value>> known_;
};

using Number = Remembered<double>;
using Numbers = RememberedByKey<double>;

}  // namespace RunMemo
