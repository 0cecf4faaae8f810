// The main window's calculator of the menu "&?", with the focused amount box.

#include "ControlArray.h"
#include "MaskPic.h"
#include "frmApplication.h"
#include "frmCalculator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

void frmApplication::Mnu_Taschenrechner_Click()
{
    // An amount box of the mask hands its text to the calculator and takes the answer back,
    // unless it is locked; anything else starts the calculator empty.
    QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && maskui::ArrayName(box).toUpper() != QLatin1String("ATEXTBOX"))
        box = nullptr;
    frmCalculator rechner(this);
    const QString antwort = rechner.Execute(box ? box->text() : QString());
    if (!box)
        return;
    if (!maskui::IstGesperrt(box))
        box->setText(antwort);
    box->setFocus();
    QCoreApplication::processEvents();
}
