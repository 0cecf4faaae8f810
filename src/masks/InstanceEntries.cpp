#include "InstanceEntries.h"

#include "CacheCheck.h"
#include "FieldKeys.h"
#include "MaskData.h"
#include "StringDictionary.h"
#include "modDaten.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace modMaske {

namespace {

enum Woerterbuch : std::size_t {
    kFelderAktiv,
    kBetriebFelderAktiv,
    kFeldEVisible,
    kVariableMultiple,
    kVariableValidationType,
    kVariableControlType,
    kBezeichnungZuVariable,
    kWoerterbuecher
};

std::array<StringDictionary*, kWoerterbuecher> Woerterbuecher()
{
    return {&modDaten::FelderAktiv,       &modDaten::BetriebFelderAktiv,     &modDaten::FeldEVisible,
            &modDaten::VariableMultiple,  &modDaten::VariableValidationType, &modDaten::VariableControlType,
            &modDaten::BezeichnungZuVariable};
}

// What the entries read of one control.
struct Gelesen {
    QString Bezeichnung;   // without suffix
    QString Variable;      // without suffix; empty: the control has no field
    bool EVisible = false;
    std::int16_t ValidationType = 0;
    ::ControlType Typ = ::ControlType::None;

    bool Gleich(const MaskenControl& c) const
    {
        return EVisible == c.EVisible && ValidationType == c.ValidationType && Typ == c.ControlType
               && BasisGleich(c.Bezeichnung, Bezeichnung) && BasisGleich(c.Variable, Variable);
    }

    // Whether `name` up to its first "|" is `basis` (which holds none).
    static bool BasisGleich(const QString& name, const QString& basis)
    {
        const qsizetype n = basis.size();
        if (name.size() < n || (name.size() > n && name.at(n) != QLatin1Char('|')))
            return false;
        return std::equal(basis.constData(), basis.constData() + n, name.constData());
    }
};

// The entries of one mask's instances, without suffix. They depend on nothing but the record's
// controls: every instance of a mask (and a nested mask's template under its parent's instance)
// has the same controls, so they are made once per mask and compared with the record's controls
// before every use; in the checking mode made again and compared too.
struct Eintraege {
    std::vector<Gelesen> controls;
    std::array<StringDictionary::Block, kWoerterbuecher> bloecke;

    bool PasstZu(const BaumKnoten& r) const
    {
        if (static_cast<int>(controls.size()) != r.ControlCount())
            return false;
        for (std::size_t j = 0; j < controls.size(); ++j)
            if (!controls[j].Gleich(r.Controls[j]))
                return false;
        return true;
    }
};

Eintraege Bauen(const BaumKnoten& r)
{
    Eintraege e;
    std::array<std::vector<std::pair<QString, vb::Variant>>, kWoerterbuecher> eintraege;
    const vb::Variant eins = vb::Variant::Integer(1);
    for (int j = 0; j < r.ControlCount(); ++j) {
        const MaskenControl& c = r.Controls[static_cast<std::size_t>(j)];
        Gelesen g{NameOhneSuffix(c.Bezeichnung).toString(), NameOhneSuffix(c.Variable).toString(), c.EVisible,
                  c.ValidationType, c.ControlType};
        eintraege[kFelderAktiv].emplace_back(g.Bezeichnung, eins);
        eintraege[kBetriebFelderAktiv].emplace_back(g.Bezeichnung, eins);
        eintraege[kFeldEVisible].emplace_back(g.Bezeichnung, vb::Variant::Integer(g.EVisible ? 1 : 0));
        if (!g.Variable.isEmpty()) {
            eintraege[kVariableMultiple].emplace_back(g.Variable, eins);
            eintraege[kVariableValidationType].emplace_back(g.Variable, vb::Variant::Integer(g.ValidationType));
            eintraege[kVariableControlType].emplace_back(g.Variable,
                                                         vb::Variant::Integer(static_cast<std::int16_t>(g.Typ)));
            // The field's name takes the instance's suffix as the control's does.
            eintraege[kBezeichnungZuVariable].emplace_back(g.Bezeichnung, vb::Variant(g.Variable));
        }
        e.controls.push_back(std::move(g));
    }
    for (std::size_t w = 0; w < kWoerterbuecher; ++w)
        e.bloecke[w] = StringDictionary::Block::Bauen(eintraege[w], w == kBezeichnungZuVariable);
    return e;
}

QHash<QString, Eintraege>& Gemerkt()
{
    static QHash<QString, Eintraege> gemerkt;
    return gemerkt;
}

}  // namespace

void InstanzEintraege(const BaumKnoten& record, const QString& name, const QString& suffix)
{
    QHash<QString, Eintraege>& gemerkt = Gemerkt();
    auto it = gemerkt.find(name);
    if (it == gemerkt.end() || !it->PasstZu(record)) {
        it = gemerkt.insert(name, Bauen(record));
    } else if (CacheCheck::On()) {
        const Eintraege frisch = Bauen(record);
        for (std::size_t w = 0; w < kWoerterbuecher; ++w)
            if (!(frisch.bloecke[w] == it->bloecke[w]))
                CacheCheck::Differs(CacheCheck::Pure::InstanzEintraege, name,
                                    QStringLiteral("Wörterbuch %1 mit %2 Einträgen").arg(w).arg(it->bloecke[w].Count()),
                                    QStringLiteral("%1 Einträge").arg(frisch.bloecke[w].Count()));
    }
    const auto woerterbuecher = Woerterbuecher();
    for (std::size_t w = 0; w < kWoerterbuecher; ++w)
        woerterbuecher[w]->AddBlock(it->bloecke[w], suffix);
}

}  // namespace modMaske
