#pragma once
// The window of the done dialog (frmXMLok.h says what it is for), in two steps. Step 1: open the
// written file or skip that. Step 2: open the portal's start page (the link, active only now) or
// send the file at once through the web service. The window has no close box and ignores Esc:
// "&Schließen", enabled in step 2, is the only way out, so every export passes both steps.

#include "frmXMLok.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace frmXMLok {

class Fenster : public QDialog {
    Q_OBJECT
public:
    // The upload of a written file (its name, form number and period text).
    using Senden = std::function<void(const QString& datei, long formular, const QString& periode)>;
    explicit Fenster(Senden senden, QWidget* parent = nullptr);

    // Shows the dialog modally for the file; returns when it has been closed.
    void Zeigen(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode);

    // Asked before the portal's start page opens; the system's network status by default.
    std::function<bool()> IstOffline;

    // True once step 2 is reached.
    bool Uebermitteln() const;

    // The controls, by their design names.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* cmdViewXML = nullptr;
    QPushButton* cmdUeberspringen = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblOder = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* cmdWebservice = nullptr;
    QPushButton* cmdClose = nullptr;

    static constexpr const char* kTitel = "FinanzOnline speichern erfolgreich";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdViewXML_Click();
    void cmdUeberspringen_Click();
    void Label3_Click();
    void cmdWebservice_Click();
    // The switch to step 2; the check marks move to step 1 only after the file was opened.
    // After a failed opening the user may still go on, as after skipping.
    void Schritt2(bool geoeffnet);

    Senden senden_;
    QString datei_;
    long formular_ = 0;
    QString periode_;
    bool sendbar_ = false;
};

// Installs the window as the done dialog of every export, owned by the window the user works
// in; senden is the web-service upload.
void FensterInstallieren(Fenster::Senden senden);

}  // namespace frmXMLok
