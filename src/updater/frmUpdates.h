#pragma once
// The starter's window "Updates": install the waiting packages at once, or one by one with a
// look at each, then start the program again.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QPushButton;

class frmUpdates : public QDialog {
    Q_OBJECT
public:
    // programmPfad: the program without extension; programmordner: the folder it replaces;
    // updateOrdner: where the packages wait; schluessel: the key their definitions must match.
    frmUpdates(const QString& programmPfad, const QString& programmordner, const QString& updateOrdner,
               const QByteArray& schluessel, QWidget* parent = nullptr);

    // Installs each waiting package in name order; silent asks nothing, else each package's
    // description and files are shown and the user decides. A refused package is named and has
    // left the queue; an install that failed on writing stops the run.
    void InstallUpdates(bool silent);

    QPushButton* cmdDownload() const { return cmdDownload_; }
    QPushButton* cmdUpdateMan() const { return cmdUpdateMan_; }
    QPushButton* cmdSchliessen() const { return cmdSchliessen_; }

    // True once "Schliessen" or the automatic install ended the window (the program restarts).
    bool Neustart() const { return neustart_; }

private:
    void cmdDownload_Click();
    void cmdUpdateMan_Click();
    void cmdSchliessen_Click();

    QString programmPfad_, programmordner_, updateOrdner_;
    QByteArray schluessel_;
    QPushButton* cmdDownload_;
    QPushButton* cmdUpdateMan_;
    QPushButton* cmdSchliessen_;
    bool neustart_ = false;
};
