/*
 * Builds the fixed-size access-data dialog from the shared zugang rows and two buttons, and hands
 * the typed texts to the caller through the three getters. Every way of cancelling goes through
 * reject, which empties the boxes, so an empty participant id is how the caller recognises a
 * cancel.
 */
#include "frmFOnlineData.h"


#include "modFenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using modFenster::Twips;

frmFOnlineData::frmFOnlineData(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFOnlineData"));
    setWindowTitle(QStringLiteral("FinanzOnline-Daten"));
    zugang::Schrift(this);
    // Only the size of the twips rectangle is used.
    setFixedSize(Twips(0, 0, 4800, 1695).size());
    // The dialog is itself the Zeilen, so the rows fill its own members; they start at 120 twips,
    // one every 360 (120, 480, 840), and the buttons follow at 1200.
    zugang::ZeilenAnlegen(this, *this, 120);
    cmdApply = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setGeometry(Twips(1920, 1200, 1335, 375));
    // Enter confirms with "Übernehmen"; "Abbrechen" is kept from becoming the default button.
    cmdApply->setDefault(true);
    cmdApply->setAutoDefault(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setGeometry(Twips(3360, 1200, 1335, 375));
    cmdAbbrechen->setAutoDefault(false);
    setTabOrder(txtTeilnID, txtBenutzerID);
    setTabOrder(txtBenutzerID, txtPIN);
    setTabOrder(txtPIN, cmdApply);
    setTabOrder(cmdApply, cmdAbbrechen);
    txtTeilnID->setFocus();
    connect(cmdApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmFOnlineData::TeilnehmerID() const
{
    return txtTeilnID->text();
}

QString frmFOnlineData::BenutzerID() const
{
    return txtBenutzerID->text();
}

QString frmFOnlineData::PIN() const
{
    return txtPIN->text();
}

void frmFOnlineData::reject()
{
    // Esc, "Abbrechen" and the close box all come here: the caller then reads empty texts.
    Leeren();
    QDialog::reject();
}

void frmFOnlineData::Leeren()
{
    txtTeilnID->clear();
    txtBenutzerID->clear();
    txtPIN->clear();
}
