// The main window's tools of the menu "&?": the about box, the deadlines and the calculator.

#include "frmAbout.h"
#include "frmApplication.h"

bool frmApplication::WerkzeugAusfuehren(const QString& name)
{
    if (name == QLatin1String("Mnu_UeberdasProgramm")) {
        frmAbout about(this);
        about.Execute(this);
        return true;
    }
    return false;
}
