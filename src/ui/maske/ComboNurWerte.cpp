// Putting a stored value into a list-only combo box. A value the list does not hold is not
// emptied (that lost data whenever a list changed between two versions): the box shows it as an
// extra last entry, marked in red as not in the list, and stores it back unchanged until the
// user picks another entry.

#include "ControlArray.h"
#include "modDaten.h"
#include "modMaskeFenster.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace {
constexpr int kBehaltenerWert = Qt::UserRole + 1;
const QString kNichtInListe = QStringLiteral(" (nicht in der Liste)");
}  // namespace

namespace modMaske {

void AComboNurWerteSetText(const QString& text, QComboBox* combo)
{
    if (text.isEmpty())
        return;
    const int i = combo->findText(text, Qt::MatchExactly);
    if (i >= 0) {
        combo->setCurrentIndex(i);
        return;
    }
    modDaten::ErrorLog.AddToLog(QStringLiteral("WARNING in AComboNurWerteSetText"));
    // One extra entry at most: an earlier one of this box is replaced.
    const int letzte = combo->count() - 1;
    if (letzte >= 0 && combo->itemData(letzte, kBehaltenerWert).isValid())
        combo->removeItem(letzte);
    combo->addItem(text + kNichtInListe);
    const int neu = combo->count() - 1;
    combo->setItemData(neu, text, kBehaltenerWert);
    combo->setItemData(neu, QColor(Qt::red), Qt::ForegroundRole);
    combo->setItemData(neu, QStringLiteral("nicht in der Liste"), Qt::ToolTipRole);
    combo->setCurrentIndex(neu);
}

QString ComboWert(const QComboBox* combo)
{
    const int i = combo->currentIndex();
    if (i < 0)
        return QString();
    const QVariant behalten = combo->itemData(i, kBehaltenerWert);
    return behalten.isValid() ? behalten.toString() : combo->itemText(i);
}

}  // namespace modMaske
