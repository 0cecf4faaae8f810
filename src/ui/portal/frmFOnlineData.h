#pragma once
// The access data of the tax portal for the wage-slip download: participant id, user id and
// PIN, asked anew for every download and kept only until the caller has read them.

#include "Zugangsfelder.h"

#include <QDialog>
#include <QString>

class QPushButton;

class frmFOnlineData : public QDialog, public zugang::Zeilen {
public:
    explicit frmFOnlineData(QWidget* parent = nullptr);

    // The texts as typed (not trimmed); all three empty after "Abbrechen" or the close box.
    QString TeilnehmerID() const;
    QString BenutzerID() const;
    QString PIN() const;

    // The three access rows come from zugang::Zeilen.
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdAbbrechen = nullptr;

protected:
    void reject() override;

private:
    void Leeren();
};
