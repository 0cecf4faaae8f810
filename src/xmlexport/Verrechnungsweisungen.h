#pragma once
// The allocation lines of the writers that book amounts to tax types (AS30, U31): a tax type's
// code, an amount and a period, numbered from 1 in the order added. A part its writer refused
// stays empty; the line is kept and written all the same.

#include <QString>
#include <vector>

namespace xmlexport {

struct Verrechnungsweisung {
    QString AA, BETRAG, ZRBIS, ZRVON;
};

class Verrechnungsweisungen {
public:
    // The line that the writer's add routine fills; its number is Anzahl().
    Verrechnungsweisung& Neu() { return zeilen_.emplace_back(); }
    long Anzahl() const { return static_cast<long>(zeilen_.size()); }
    // The texts of line lngIndex; outside 1 to Anzahl() the out-parameters stay as they were.
    void Get(long lngIndex, QString& rstrAA, QString& rstrBETRAG, QString& rstrZRVON, QString& rstrZRBIS) const
    {
        if (lngIndex < 1 || lngIndex > Anzahl())
            return;
        const Verrechnungsweisung& z = zeilen_[static_cast<std::size_t>(lngIndex - 1)];
        rstrAA = z.AA;
        rstrBETRAG = z.BETRAG;
        rstrZRVON = z.ZRVON;
        rstrZRBIS = z.ZRBIS;
    }
    auto begin() const { return zeilen_.begin(); }
    auto end() const { return zeilen_.end(); }
    bool empty() const { return zeilen_.empty(); }

private:
    std::vector<Verrechnungsweisung> zeilen_;
};

}  // namespace xmlexport
