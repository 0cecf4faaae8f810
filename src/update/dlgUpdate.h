#pragma once
// The window "Updates" of the menu item "Update-Manager": switches the automatic update check on
// or off, sets it to every start or every so many days, and starts a check at once. It shows and
// writes the update settings (UPDATEDATA in "bts.dll").

#include "Updatepruefung.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class dlgUpdate : public QDialog {
    Q_OBJECT
public:
    explicit dlgUpdate(QWidget* parent = nullptr);

    // False when loading ended in the missing-database message: the dialog is not to be shown.
    bool Geladen() const { return geladen_; }

    // The check of "&Jetzt aktualisieren" runs with this (tests hand in their server's).
    void SetzePruefumgebung(const modUpdate::Pruefumgebung& umgebung) { umgebung_ = umgebung; }

    QCheckBox* chkAutomatik() const { return chkAutomatik_; }
    QRadioButton* optStart() const { return optStart_; }
    QRadioButton* optTage() const { return optTage_; }
    QLineEdit* txtTage() const { return txtTage_; }
    QLabel* lblTage() const { return lblTage_; }
    QPushButton* cmdAccept() const { return cmdAccept_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }

private:
    void Form_Load();
    void LoadUpdateData();
    void SaveUpdateData();
    void optStart_Click();
    void optTage_Click();
    void txtTage_Change();
    void cmdAccept_Click();
    void cmdUpdate_Click();

    QCheckBox* chkAutomatik_;
    QGroupBox* frUpdate_;
    QGroupBox* fraZeitpunkt_;
    QRadioButton* optStart_;
    QRadioButton* optTage_;
    QLineEdit* txtTage_;
    QLabel* lblTage_;
    QPushButton* cmdAccept_;
    QPushButton* cmdCancel_;
    QPushButton* cmdUpdate_;
    bool geladen_ = true;
    modUpdate::Pruefumgebung umgebung_;
};
