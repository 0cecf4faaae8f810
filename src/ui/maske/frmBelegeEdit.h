#pragma once
// The dialogs that change or delete one receipt of the shown journal: frmBelegeEinEdit for an
// income receipt, frmBelegeAusEdit for an expense receipt. The window opens them over its
// receipts pane with its category list; they store through the receipt entry of the journals.

#include "BelegEingabe.h"
#include "BelegJournal.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPushButton;

// What both dialogs share: the buttons, the keys, the place and the category list.
class BelegEditDialog : public QDialog {
    Q_OBJECT
public:
    // Modal for row v_lngID (from 1) of the shown table; returns when the dialog is closed.
    void Execute(int v_lngID);
    // Fills the dialog for the row without showing it (Execute does this first).
    virtual void Laden(int v_lngID) = 0;

    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();

    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // `kategorien`: the window's category list; `oben_links`: the corner of the receipts pane on
    // the screen; `grid`: the grid of the journal, whose selection the buttons set.
    BelegEditDialog(clientfile::Journal j, const QStringList& kategorien, const QPoint& obenLinks,
                    QAbstractItemView* grid, QWidget* parent);

    // Stores the dialog's texts as row `zeile` for the business; True when stored.
    virtual bool Speichern(const QString& besitzer) = 0;
    // Esc anywhere cancels.
    void reject() override;

    QComboBox* NeueKategorieListe();
    // Selects the category by an exact match; none when no item matches.
    static void KategorieWaehlen(QComboBox* liste, const QString& text);
    // The controls under their captions, in one row, and the buttons below them.
    void Anordnen(const BelegFelder& felder);

    clientfile::Journal journal_;
    int zeile_ = 0;
    BelegEingabe* eingabe_ = nullptr;

private:
    QStringList kategorien_;
    QAbstractItemView* grid_ = nullptr;
};

class frmBelegeEinEdit : public BelegEditDialog {
    Q_OBJECT
public:
    frmBelegeEinEdit(const QStringList& kategorien, const QPoint& obenLinks, QAbstractItemView* grid,
                     QWidget* parent = nullptr);
    void Laden(int v_lngID) override;

    QLineEdit* txtBelEinDatum = nullptr;
    QLineEdit* txtBelEinPreis = nullptr;
    QComboBox* cboBelegeEinUst = nullptr;
    QLineEdit* txtBelegeEinNr = nullptr;
    QComboBox* cboBelegeEinKat = nullptr;
    QLineEdit* txtBelegeEinText = nullptr;

protected:
    bool Speichern(const QString& besitzer) override;
};

class frmBelegeAusEdit : public BelegEditDialog {
    Q_OBJECT
public:
    frmBelegeAusEdit(const QStringList& kategorien, const QPoint& obenLinks, QAbstractItemView* grid,
                     QWidget* parent = nullptr);
    void Execute(int v_lngID, bool v_blnUstNettoVerst);
    void Laden(int v_lngID) override;
    void Laden(int v_lngID, bool v_blnUstNettoVerst);
    // The business value of the dialog's price, share and rate.
    void CalcWertBetr(bool v_blnUstNettoVerst);

    QLineEdit* txtBelAusDatum = nullptr;
    QLineEdit* txtBelAusPreis = nullptr;
    QComboBox* cboBelegeAusUst = nullptr;
    QComboBox* cboBelegeAusPrivat = nullptr;
    QLineEdit* txtBelegeAusWertbetr = nullptr;
    QLineEdit* txtBelegeAusNr = nullptr;
    QComboBox* cboBelegeAusKat = nullptr;
    QLineEdit* txtBelegeAusText = nullptr;

protected:
    bool Speichern(const QString& besitzer) override;

private:
    bool netto_ = false;
};
