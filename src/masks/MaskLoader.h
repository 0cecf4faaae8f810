#pragma once
// Loading the mask definitions from the mask database. The loader reads every table into a
// MaskDefinitionen first and checks it as it goes; only a database that passes every check
// replaces the program's mask state, in one step. A broken database therefore leaves nothing
// half-loaded behind: the start stops with a message instead of going on with half-filled
// tables.

#include "BaumKnoten.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "StringDictionary.h"
#include "XArrayDB.h"

#include <QString>
#include <memory>
#include <vector>

struct MaskDefinitionen {
    std::vector<BaumKnoten> records;
    std::vector<ComboEintrag> comboListe;
    std::vector<ComboBezeichnungEintrag> comboBezeichnungen;
    XArrayDB maskeSichtbar{0, 3};
    XArrayDB felderAktivSichtbar{0, 7};
    std::vector<BescheidZeile> bescheidZeilen;
    std::vector<Anfangszustand> anfangszustaende;
    StringDictionary feldEVisible, felderAktiv, betriebFelderAktiv, bezeichnungZuVariable,
        variableZuBezeichnung, variableVorgabe, variableValidationType, variableControlType,
        variableMultiple;
    std::unique_ptr<MaskTree> baum = std::make_unique<MaskTree>();

    // The initial value of a field of a single mask, set by name once the definitions are taken.
    struct Anfangswert {
        QString member;
        QString tag;
        vb::Variant value;
    };
    std::vector<Anfangswert> anfangswerte;
};

namespace MaskLoader {

// Reads and checks the mask database at path. A file that is missing or no database, a missing
// table or column, a Null where a value is required, a value that does not convert, a duplicate
// mask name, control name or field, a parent that is missing or has no node, and more than
// 32767 rows where the program counts them raise masks::ErrMaskDatabase with a German
// description that names the table and the row.
MaskDefinitionen Lies(const QString& path);

// The tables the loader reads and their columns, checked before the first query.
QList<std::pair<QString, QStringList>> GeleseneSpalten();

// Makes the definitions the program's mask state (modDaten), installs the mask directory in
// modDaten::Masken and sets the initial field values in the registry.
void Uebernehmen(MaskDefinitionen&& definitionen);

}  // namespace MaskLoader

namespace modMain {

// Loads the program folder's mask database into the mask state. A missing or broken database
// logs "Error in modMain.GetDataFromMDB: …", tells the user, changes nothing and gives false:
// the program cannot start without its masks. An empty database (no masks) is refused the same
// way.
bool GetDataFromMDB();

}  // namespace modMain
