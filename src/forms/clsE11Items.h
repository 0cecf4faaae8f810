#pragma once
// The participation lines of annex E11 for one build: one line per participation in a
// partnership and per co-owned rented property, 20 texts each, in the order they were added.
// The E11 fill routine reads them through Count and the getters.

#include <QString>
#include <array>
#include <vector>

class clsE11Items {
public:
    enum Feld {
        BezPersGes, AnschriftPersGes, PLZOrtPersGes, FaPersGes, StNrPersGes, BetBV, EinkLF, EinkSA, EinkGew,
        EinkVV, KZ342, KZ346, KZ365, KAPVM_B, GRUND_B, BetEinkSaldo, IMMO_B, KZ930_B, QEST_B, EUQEST_B,
        AnzahlFelder
    };
    using Zeile = std::array<QString, AnzahlFelder>;

    void AddLine(const Zeile& zeile) { zeilen_.push_back(zeile); }
    int Count() const { return static_cast<int>(zeilen_.size()); }

    // Line Index (1..Count); 0 gives "" (the unused position before line 1). Another index gives
    // "" and one log line "Error in clsE11Items.<getter>: 9 - …".
    QString GetBezPersGes(int Index) const { return Hole(Index, BezPersGes, "GetBezPersGes"); }
    QString GetAnschriftPersGes(int Index) const { return Hole(Index, AnschriftPersGes, "GetAnschriftPersGes"); }
    QString GetPLZOrtPersGes(int Index) const { return Hole(Index, PLZOrtPersGes, "GetPLZOrtPersGes"); }
    QString GetFaPersGes(int Index) const { return Hole(Index, FaPersGes, "GetFaPersGes"); }
    QString GetStNrPersGes(int Index) const { return Hole(Index, StNrPersGes, "GetStNrPersGes"); }
    QString GetBetBV(int Index) const { return Hole(Index, BetBV, "GetBetBV"); }
    QString GetEinkLF(int Index) const { return Hole(Index, EinkLF, "GetEinkLF"); }
    QString GetEinkSA(int Index) const { return Hole(Index, EinkSA, "GetEinkSA"); }
    QString GetEinkGew(int Index) const { return Hole(Index, EinkGew, "GetEinkGew"); }
    QString GetEinkVV(int Index) const { return Hole(Index, EinkVV, "GetEinkVV"); }
    QString GetKZ342(int Index) const { return Hole(Index, KZ342, "GetKZ342"); }
    QString GetKAPVM_B(int Index) const { return Hole(Index, KAPVM_B, "GetKAPVM_B"); }
    QString GetIMMO_B(int Index) const { return Hole(Index, IMMO_B, "GetIMMO_B"); }
    QString GetGRUND_B(int Index) const { return Hole(Index, GRUND_B, "GetGRUND_B"); }
    QString GetKZ930_B(int Index) const { return Hole(Index, KZ930_B, "GetKZ930_B"); }
    QString GetQEST_B(int Index) const { return Hole(Index, QEST_B, "GetQEST_B"); }
    QString GetEUQEST_B(int Index) const { return Hole(Index, EUQEST_B, "GetEUQEST_B"); }
    QString GetBetEinkSaldo(int Index) const { return Hole(Index, BetEinkSaldo, "GetBetEinkSaldo"); }
    QString GetKZ346(int Index) const { return Hole(Index, KZ346, "GetKZ346"); }
    QString GetKZ365(int Index) const { return Hole(Index, KZ365, "GetKZ365"); }

private:
    QString Hole(int index, Feld feld, const char* getter) const;
    std::vector<Zeile> zeilen_;
};
