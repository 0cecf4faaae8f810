// The main window's import button, and the import of the previous year's client file from the
// File menu.

#include "frmApplication.h"
#include "modImport.h"

void frmApplication::cmdImport_Click(const QString& caption)
{
    modImport::cmdImport_Click(caption);
}

void frmApplication::Mnu_StammdatenL_Click()
{
    modImport::Mnu_StammdatenL_Click();
}

void frmApplication::Mnu_ZahlenL_Click()
{
    modImport::Mnu_ZahlenL_Click();
}
