/*
 * Runs the mask's validate handlers through frmApplication and, on a refusal, queues the focus
 * back to the refused field. laeuft_ blocks re-entry while a handler runs, so a focus change
 * caused by the handler's own message box starts no second validation. zurueck_ holds the refused
 * field until the focusChanged signal reports the focus inside it again.
 */
#include "MaskValidierung.h"

#include "ControlArray.h"
#include "frmApplication.h"

#include <QApplication>
#include <QTimer>

MaskValidierung::MaskValidierung(frmApplication* fenster)
    : QObject(fenster), fenster_(fenster)
{
    connect(qApp, &QApplication::focusChanged, this, &MaskValidierung::FokusGewechselt);
}

// Walks up from w through its parents. The first widget with any control-array name decides, so a
// widget inside another array's member yields nullptr rather than an outer field.
QWidget* MaskValidierung::Feld(QWidget* w)
{
    for (; w != nullptr; w = w->parentWidget()) {
        const QString name = maskui::ArrayName(w);
        if (name == QLatin1String("ATextbox") || name == QLatin1String("ACombo"))
            return w;
        if (!name.isEmpty())
            return nullptr;
    }
    return nullptr;
}

bool MaskValidierung::ValidiereAmPlatz(QWidget* feld)
{
    if (laeuft_ || feld == nullptr)
        return true;
    laeuft_ = true;
    bool cancel = false;
    const int index = maskui::ArrayIndex(feld);
    if (maskui::ArrayName(feld) == QLatin1String("ATextbox"))
        fenster_->ATextbox_Validate(index, cancel);
    else
        fenster_->ACombo_Validate(index, cancel);
    laeuft_ = false;
    return !cancel;
}

bool MaskValidierung::Validiere(QWidget* feld)
{
    if (laeuft_ || feld == nullptr)
        return true;
    const bool cancel = !ValidiereAmPlatz(feld);
    if (cancel) {
        // Kept until the focus returns; if the queued call finds the field hidden, disabled or
        // deleted, it is cleared there instead.
        zurueck_ = feld;
        // Queued: the focus change that led here is still being delivered.
        QTimer::singleShot(0, feld, [this, f = QPointer<QWidget>(feld)] {
            if (f != nullptr && f->isVisible() && f->isEnabled())
                f->setFocus(Qt::OtherFocusReason);
            else
                zurueck_ = nullptr;
        });
    }
    return !cancel;
}

bool MaskValidierung::FokusVerlassen(QWidget* feld, Qt::FocusReason grund)
{
    // A message box, a menu or another program took the focus: nothing to validate.
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason)
        return true;
    return Validiere(feld);
}

void MaskValidierung::FokusGewechselt(QWidget* /*alt*/, QWidget* neu)
{
    if (zurueck_ != nullptr && neu != nullptr && Feld(neu) == zurueck_)
        zurueck_ = nullptr;
}
