#include "Kuerzelvorrang.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>

Kuerzelvorrang::Kuerzelvorrang(QMainWindow& fenster) : QObject(&fenster), fenster_(&fenster)
{
    qApp->installEventFilter(this);
}

Kuerzelvorrang::~Kuerzelvorrang()
{
    qApp->removeEventFilter(this);
}

bool Kuerzelvorrang::eventFilter(QObject* watched, QEvent* event)
{
    // A widget that accepts the override keeps the key for itself; one that ignores it lets the
    // window's shortcut run.
    if (event->type() != QEvent::ShortcutOverride || fenster_ == nullptr)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != fenster_)
        return false;
    const QKeySequence taste(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* a : fenster_->findChildren<QAction*>())
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == taste) {
            event->ignore();
            return true;
        }
    return false;
}
