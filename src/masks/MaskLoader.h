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
#include <future>
#include <memory>
#include <optional>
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

// A read of a mask database on a thread of its own, begun as it is made: the start reads the
// masks while it paints its splash and builds the main window, and GetDataFromMDB takes what it
// read instead of reading again. One read ahead is pending at a time; as it goes, it waits for
// its thread, so that no read outlives the start that began it.
// Why a thread: reading the masks is the largest single step of the start (20 to 25 ms of a
// start here), and the start's budget, at most twice what a bare Qt main window with a tree takes
// to show, is not met without it: three runs of the start benchmark each, interleaved, ratio
// 1.95-2.04 without against 1.72-1.79 with (an earlier hour: 178-185 ms without against
// 159-163 ms with, 21 starts each).
class Vorauslesen {
public:
    explicit Vorauslesen(const QString& path);
    ~Vorauslesen();
    Vorauslesen(const Vorauslesen&) = delete;
    Vorauslesen& operator=(const Vorauslesen&) = delete;

    // What the pending read ahead of path read, once: it waits for the read to end and raises
    // what Lies raised. Without a pending read of that file, nothing.
    static std::optional<MaskDefinitionen> Nehmen(const QString& path);

private:
    QString path_;
    std::future<MaskDefinitionen> ergebnis_;
};

}  // namespace MaskLoader

namespace modMain {

// Loads the program folder's mask database into the mask state (what a pending
// MaskLoader::Vorauslesen read of it, where the start began one). A missing or broken database
// logs "Error in modMain.GetDataFromMDB: …", tells the user, changes nothing and gives false:
// the program cannot start without its masks. An empty database (no masks) is refused the same
// way.
bool GetDataFromMDB();

}  // namespace modMain
