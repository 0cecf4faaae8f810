#pragma once
// The receipts pane of the main window: in each receipt frame the entry row for a new receipt,
// its "Hinzufügen" button and the grid of the shown journal, whose rows open the edit dialogs.

#include "BelegErfassung.h"

#include <QObject>
#include <QStringList>

class BelegEingabe;
class MaskBereich;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class BelegPane : public QObject, public clientfile::BelegAnsicht {
    Q_OBJECT
public:
    explicit BelegPane(MaskBereich* bereich);
    ~BelegPane() override;

    // The journals' grids over the shown tables. They are set up with the mask area, before it
    // joins the window: so they take the area's font and look as they always did.
    static void JournaleEinrichten(QTableView* ein, QTableView* aus);

    // The categories of the entry rows, in list order; the engine knows them by these texts.
    static QStringList EinKategorien();
    static QStringList AusKategorien();

    void cmdBelegeEinAdd_Click();
    void cmdBelegeAusAdd_Click();
    // The presets for the next receipt of the shown journal.
    void BelegEinVorbelegen();
    void BelegAusVorbelegen();
    // The business value of the expense entry row.
    void CalcWertBetr(bool v_blnUstNettoVerst);
    // Whether the business of the shown receipt mask records net amounts (BetriebNettoCheck "1").
    static bool NettoVerst();
    // Opens the edit dialog of the grid row under the point (viewport coordinates); nothing
    // below the last row.
    void tgEinBelege_Click(const QPoint& pos);
    void tgAusBelege_Click(const QPoint& pos);

    void NeuerBelegGespeichert(clientfile::Journal j) override;
    void BelegZeileWaehlen(clientfile::Journal j, int zeile) override;

    QLineEdit* txtBelEinDatum = nullptr;
    QLineEdit* txtBelEinPreis = nullptr;
    QComboBox* cboBelegeEinUst = nullptr;
    QLineEdit* txtBelegeEinNr = nullptr;
    QComboBox* cboBelegeEinKat = nullptr;
    QLineEdit* txtBelegeEinText = nullptr;
    QPushButton* cmdBelegeEinAdd = nullptr;

    QLineEdit* txtBelAusDatum = nullptr;
    QLineEdit* txtBelAusPreis = nullptr;
    QComboBox* cboBelegeAusUst = nullptr;
    QComboBox* cboBelegeAusPrivat = nullptr;
    QLineEdit* txtBelegeAusWertbetr = nullptr;
    QLineEdit* txtBelegeAusNr = nullptr;
    QComboBox* cboBelegeAusKat = nullptr;
    QLineEdit* txtBelegeAusText = nullptr;
    QPushButton* cmdBelegeAusAdd = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* Grid(clientfile::Journal j) const;
    MaskBereich* bereich_;
    BelegEingabe* eingabe_;
};
