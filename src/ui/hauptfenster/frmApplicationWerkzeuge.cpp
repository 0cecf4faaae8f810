// The main window's tools of the menu "&?": the about box, the deadlines and the calculator.

#include "ControlArray.h"
#include "MaskPic.h"
#include "frmAbout.h"
#include "frmApplication.h"
#include "frmCalculator.h"
#include "frmFristen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

bool frmApplication::WerkzeugAusfuehren(const QString& name)
{
    if (name == QLatin1String("Mnu_UeberdasProgramm")) {
        frmAbout about(this);
        about.Execute(this);
        return true;
    }
    if (name == QLatin1String("Mnu_Fristen")) {
        frmFristen::Zeigen(this);
        return true;
    }
    if (name == QLatin1String("Mnu_Taschenrechner")) {
        Mnu_Taschenrechner_Click();
        return true;
    }
    return false;
}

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
