#pragma once
// Sending a written return through the tax portal's web service: the access data of the
// portal's web-service user, test or real transfer, then the portal's answer. Opened by the
// done dialog of the exports.

#include "PortalClient.h"
#include "Zugangsfelder.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;

namespace frmWebService {

// Shows the dialog modally for the written file, its form number and the period text.
void Execute(const QString& v_strFN, long v_intFormular, const QString& v_strPeriode);

// The client of the portal's services, made from the [Portal] settings for every send; nullptr
// with `meldung` when an address or the maker's id is not set. Tests install their own.
using ClientFabrik = std::function<std::unique_ptr<portal::PortalClient>(QString& meldung)>;
void SetzeClientFabrik(ClientFabrik fabrik);

class Fenster : public QDialog, public zugang::Zeilen {
public:
    explicit Fenster(QWidget* parent = nullptr);
    void Vorbereiten(const QString& datei, long formular, const QString& periode);
    bool PruefeEingaben();

    // The three access rows come from zugang::Zeilen.
    QLabel* lblText = nullptr;
    QCheckBox* chkTeilnIDSpeichern = nullptr;
    QCheckBox* chkTestuebermittlung = nullptr;
    QPushButton* cmdSenden = nullptr;
    QPushButton* cmdAbbrechen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdSenden_Click();

    QString datei_;
    long formular_ = 0;
    QString periode_;
};

}  // namespace frmWebService
