#pragma once
// The tree view of the main window. It tells a node chosen by the user (a mouse press or a key
// on the tree) from a node that code selects or that the view moves to by itself when nodes
// come and go: only the user's choice runs the mask switch. Each node shows its picture: the
// mask family (1, 2, 4) or the checks' error mark (6).

#include "MaskTree.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>

class KnotenBild : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int bild = index.data(MaskTree::ImageRole).toInt();
        if (bild <= 0)
            return;
        // The pictures are resources of the program, the same for the tree's whole life.
        auto it = bilder_.find(bild);
        if (it == bilder_.end()) {
            // A picture that is missing shows no picture; the node works on.
            const QString datei = QStringLiteral(":/icons/baum%1.svg").arg(bild);
            it = bilder_.insert(bild, QFile::exists(datei) ? QIcon(datei) : QIcon());
        }
        const QIcon& icon = it.value();
        if (icon.isNull())
            return;
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
    }

private:
    mutable QHash<int, QIcon> bilder_;
};

class KnotenBaum : public QTreeView {
public:
    explicit KnotenBaum(QWidget* parent = nullptr)
        : QTreeView(parent)
    {
        setItemDelegate(new KnotenBild(this));
        setIconSize(QSize(16, 16));
    }

    // True while the view handles a mouse press or key press of the user.
    bool BenutzerEingabe() const { return eingabe_ > 0; }
    // Whether the last mouse press changed the current node.
    bool LetzterDruckWechselte() const { return wechsel_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPersistentModelIndex vorher = currentIndex();
        ++eingabe_;
        QTreeView::mousePressEvent(event);
        --eingabe_;
        wechsel_ = QPersistentModelIndex(currentIndex()) != vorher;
        AuswahlAufAktuellen();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        ++eingabe_;
        QTreeView::keyPressEvent(event);
        --eingabe_;
        AuswahlAufAktuellen();
    }

private:
    // A switch that kept the old mask put the old node back while the view was still marking
    // the pressed one: the mark follows the node shown.
    void AuswahlAufAktuellen()
    {
        const QModelIndex aktuell = currentIndex();
        if (aktuell.isValid() && !selectionModel()->isSelected(aktuell))
            selectionModel()->select(aktuell, QItemSelectionModel::ClearAndSelect);
    }

    int eingabe_ = 0;
    bool wechsel_ = false;
};
