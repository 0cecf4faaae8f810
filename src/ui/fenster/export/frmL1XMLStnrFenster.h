#pragma once
// The window of the L1 export's tax-number prompt (frmL1XMLStnr.h says what it is for). OK has
// the focus when it opens, so Enter confirms the number from the client data unchanged. Neither
// button is the window's cancel button: Esc does nothing; the title bar's close box cancels.

#include "frmL1XMLStnr.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frmL1XMLStnr {

class Fenster : public QDialog {
    Q_OBJECT
public:
    explicit Fenster(QWidget* parent = nullptr);

    // Shows the number modally; the number as typed when the user pressed OK, else nothing.
    std::optional<QString> Zeigen(const QString& stnr);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtStNr = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool bestaetigt_ = false;
};

// Installs the window as the prompt of the L1 export, owned by the window the user works in.
void FensterInstallieren();

}  // namespace frmL1XMLStnr
