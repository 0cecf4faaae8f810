#include "ComboBreite.h"

#include "MaskPic.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace maskui {

namespace {

// What stays free between a widened box and the element after it, or the edge of its frame or
// of the area, in twips: the least gap between two boxes of a mask row.
constexpr int kAbstand = 90;

// The pixels the closed box gives the text of its chosen entry: its edit field less what its line
// edit keeps free on either side (two pixels), or, in a box without one, what the drawn label
// keeps free (one pixel).
int TextRaum(const QComboBox& combo)
{
    if (const QLineEdit* zeile = combo.lineEdit())
        return zeile->width() - 4;
    QStyleOptionComboBox o;
    o.initFrom(&combo);
    o.editable = false;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
}

// The row of the widest entry, -1 for an empty list; its width in `breite`.
int BreitesterEintrag(const QComboBox& combo, const QFontMetrics& fm, int& breite)
{
    int zeile = -1;
    breite = 0;
    for (int i = 0; i < combo.count(); ++i) {
        const int b = fm.horizontalAdvance(combo.itemText(i));
        if (zeile < 0 || b > breite) {
            zeile = i;
            breite = b;
        }
    }
    return zeile;
}

// Follows one box: its entries, its chosen text and its size.
class EintraegeGanz : public QObject {
public:
    explicit EintraegeGanz(QComboBox& combo) : QObject(&combo), combo_(combo)
    {
        combo.installEventFilter(this);
        QAbstractItemModel* modell = combo.model();
        connect(modell, &QAbstractItemModel::rowsInserted, this, &EintraegeGanz::ListeAnpassen);
        connect(modell, &QAbstractItemModel::rowsRemoved, this, &EintraegeGanz::ListeAnpassen);
        connect(modell, &QAbstractItemModel::modelReset, this, &EintraegeGanz::ListeAnpassen);
        connect(modell, &QAbstractItemModel::dataChanged, this, &EintraegeGanz::ListeAnpassen);
        connect(&combo, &QComboBox::currentTextChanged, this, &EintraegeGanz::TooltipAnpassen);
        ListeAnpassen();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &combo_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
                                   event->type() == QEvent::StyleChange)) {
            if (event->type() != QEvent::Resize)
                ListeAnpassen();
            TooltipAnpassen();
        }
        return false;
    }

private:
    // The open list at least as wide as its widest entry needs with the list's own margins, and
    // the scroll bar beside the entries where the list scrolls. Qt opens it as wide as the box
    // otherwise, and cuts the entries of an editable box.
    void ListeAnpassen()
    {
        QAbstractItemView* liste = combo_.view();
        int breite = 0;
        const int zeile = BreitesterEintrag(combo_, QFontMetrics(liste->font()), breite);
        int noetig = 0;
        if (zeile >= 0)
            noetig = liste->sizeHintForIndex(combo_.model()->index(zeile, combo_.modelColumn(), combo_.rootModelIndex()))
                         .width();
        if (combo_.count() > combo_.maxVisibleItems())
            noetig += liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste->verticalScrollBar());
        liste->setMinimumWidth(noetig + 2 * liste->frameWidth());
        TooltipAnpassen();
    }

    void TooltipAnpassen()
    {
        const QString text = combo_.currentText();
        const bool abgeschnitten = combo_.fontMetrics().horizontalAdvance(text) > TextRaum(combo_);
        combo_.setToolTip(abgeschnitten ? text : QString());
    }

    QComboBox& combo_;
};

}  // namespace

void EintraegeGanzZeigen(QComboBox* combo)
{
    new EintraegeGanz(*combo);
}

void NachInhaltVerbreitern(QComboBox* combo, const QList<const QWidget*>& andere, const MaskPic& flaeche)
{
    int breitester = 0;
    if (BreitesterEintrag(*combo, combo->fontMetrics(), breitester) < 0)
        return;
    const int noetig = combo->width() - TextRaum(*combo) + breitester;
    if (noetig <= combo->width())
        return;
    const QRect box = flaeche.AufFlaeche(*combo);
    const QWidget* behaelter = combo->parentWidget();
    int grenze = (behaelter == &flaeche ? Px(kFlaecheBreite) : flaeche.AufFlaeche(*behaelter).right() + 1) - Px(kAbstand);
    // What stands right of the box in its row, visible or not.
    for (const QWidget* w : andere) {
        if (w == combo || w->isAncestorOf(combo))
            continue;
        const QRect r = flaeche.AufFlaeche(*w);
        if (r.width() <= 0 || r.left() <= box.left() || r.bottom() < box.top() || r.top() > box.bottom())
            continue;
        grenze = std::min(grenze, r.left() - Px(kAbstand));
    }
    const int breite = std::min(noetig, grenze - box.left());
    if (breite > combo->width())
        SetWidth(combo, Twips(breite));
}

}  // namespace maskui
