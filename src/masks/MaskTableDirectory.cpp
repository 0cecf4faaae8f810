/*
 * Answers the MaskDirectory questions from the program's mask table, mask tree and combo list, and
 * holds no state of its own. Record and control accesses are bounds-checked and raise
 * vb::ErrSubscript outside the table or a record's controls. Name lookups go to
 * modMaske::ErmittleBKArrInd, and field lookups go to the table's field index.
 */
#include "MaskTableDirectory.h"

#include "MaskData.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "VbError.h"

namespace {
const BaumKnoten& Record(int record)
{
    // At raises vb::ErrSubscript for an index outside the table, so every accessor below inherits
    // that check.
    return modDaten::Maskentabelle().At(record);
}

const MaskenControl& Control(int record, int control)
{
    const BaumKnoten& r = Record(record);
    // Controls are checked here, because the table only checks the record index.
    if (control < 0 || control >= r.ControlCount())
        vb::Raise(vb::ErrSubscript);
    return r.Controls[static_cast<std::size_t>(control)];
}
}  // namespace

int MaskTableDirectory::RecordCount() const
{
    return modDaten::Maskentabelle().Count();
}

QString MaskTableDirectory::RecordName(int record) const
{
    return Record(record).Name;
}

int MaskTableDirectory::ControlCount(int record) const
{
    return Record(record).ControlCount();
}

QString MaskTableDirectory::ControlVariable(int record, int control) const
{
    return Control(record, control).Variable;
}

::ControlType MaskTableDirectory::ControlType(int record, int control) const
{
    return Control(record, control).ControlType;
}

int MaskTableDirectory::FindRecord(const QString& name) const
{
    // This goes through modMaske rather than MaskTable::Finde directly.
    return modMaske::ErmittleBKArrInd(name);
}

int MaskTableDirectory::FieldRecord(const QString& field, Qt::CaseSensitivity cs) const
{
    return modDaten::Maskentabelle().RecordMitFeld(field, cs);
}

bool MaskTableDirectory::IsMultipleTemplate(int record) const
{
    return modMaske::IstMultipleVorlage(record);
}

QStringList MaskTableDirectory::TreeNodeKeys() const
{
    return modDaten::MaskenBaum().Keys();
}

QList<ComboItem> MaskTableDirectory::ComboEntries() const
{
    QList<ComboItem> items;
    const auto& liste = modDaten::ComboListe;
    // Without the spare entry at the end.
    for (std::size_t i = 0; i + 1 < liste.size(); ++i)
        items.append({liste[i].ID, liste[i].ItemData, liste[i].Text, liste[i].Text1});
    return items;
}

MaskTableDirectory& MaskTableDirectory::Instance()
{
    // A function-local static, so Instance always returns the same object.
    static MaskTableDirectory instance;
    return instance;
}
