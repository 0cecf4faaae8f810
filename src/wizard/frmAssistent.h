#pragma once
// The guided-entry wizard's window: the navigation bar, the page number, the help box, the
// welcome page, the 19 page frames built from the model's table of controls, and the start-up
// box. The widgets only show the model's state and hand the user's clicks, typing and keys to it.

#include "AssistentModell.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolBar;

namespace assistent {
class AssistentZiel;
}

class frmAssistent : public QDialog {
    Q_OBJECT
public:
    // ziel: the main window's services (instances, rules, tree); the title of the program's windows.
    frmAssistent(assistent::AssistentZiel* ziel, const QString& titel, QWidget* parent = nullptr);

    assistent::AssistentModell& Modell() { return modell_; }
    // The widget of a control of the table, and of the window's own parts ("panSymbol",
    // "txtStatus", "rtfToolTip", "chkAutostart", "fraVorschalt", "fraMaske(3)").
    QWidget* Steuerelement(const QString& name) const;
    QAction* Knopf(const QString& key) const;
    // Runs the opening sequence (once, before the window is shown).
    void Laden();
    // Shows the model's state in the widgets.
    void Abgleichen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BaueSeite(int seite, QGroupBox* rahmen);
    QWidget* BaueSteuerelement(const assistent::Steuerelement& s);
    void Handlung(const QString& prozedur, const std::function<void()>& fn);
    void KnopfGeklickt(const QString& key);
    void ZeigeHilfeText(int nummer);
    void Beenden();

    assistent::AssistentModell modell_;
    QString titel_;
    QToolBar* panSymbol_ = nullptr;
    QList<QAction*> knoepfe_;
    QLineEdit* txtStatus_ = nullptr;
    QTextBrowser* rtfToolTip_ = nullptr;
    QCheckBox* chkAutostart_ = nullptr;
    QGroupBox* fraVorschalt_ = nullptr;
    QLabel* lblVorschalt_ = nullptr;
    QList<QGroupBox*> fraMaske_;
    QList<QLabel*> lblNachschalt_;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QLabel*> checkTexte_;   // the wrapping caption beside a check box
    int hilfeGeladen_ = -1;
    bool fertig_ = false;
};
