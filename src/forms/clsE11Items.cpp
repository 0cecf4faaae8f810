/*
 * Reads one text of an E11 participation line by its 1-based index. A bad index is logged and
 * gives "" rather than raising.
 */
#include "clsE11Items.h"

#include "VbError.h"
#include "modDaten.h"

QString clsE11Items::Hole(int index, Feld feld, const char* getter) const
{
    if (index == 0)
        return QString();
    if (index < 0 || index > Count()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsE11Items.") + QString::fromLatin1(getter)
                                    + QStringLiteral(": %1 - ").arg(vb::ErrSubscript) + vb::ErrorText(vb::ErrSubscript));
        return QString();
    }
    return zeilen_[static_cast<std::size_t>(index - 1)][feld];
}
