#pragma once
// The wizard's summary beside the main window: one link per topic, grouped in 18 frames, enabled
// and drawn in the link colour while its topic holds data. A click selects the topic's mask in the
// main window; the summary then takes the focus back and, being active again, refreshes.

#include "Zusammenfassung.h"

#include <QHash>
#include <QWidget>

class QGroupBox;
class QLabel;
class QScrollBar;

namespace assistent {
class AssistentZiel;
}

class frmAssistentZf : public QWidget {
    Q_OBJECT
public:
    frmAssistentZf(assistent::AssistentZiel* ziel, const QString& titel);

    const assistent::Zusammenfassung& Modell() const { return modell_; }
    QLabel* Link(const QString& name) const { return links_.value(name); }
    QGroupBox* Rahmen(const QString& name) const { return rahmen_.value(name); }
    QScrollBar* VScroll1() const { return vscroll_; }

    void ZeigeZusammenfassung();
    void Link_Click(const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Verschieben(int wert);

    assistent::Zusammenfassung modell_;
    assistent::AssistentZiel* ziel_;
    QHash<QString, QLabel*> links_;
    QHash<QString, QGroupBox*> rahmen_;
    QScrollBar* vscroll_ = nullptr;
};
