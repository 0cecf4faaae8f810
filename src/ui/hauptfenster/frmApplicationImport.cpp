// The main window's import button, and the import of the previous year's client file from the
// File menu.

#include "Nachbarn.h"
#include "frmApplication.h"
#include "modImport.h"

void frmApplication::cmdImport_Click(const QString& caption)
{
    // The wage slips come from the tax portal, whose download this program does not have yet.
    if (!modImport::cmdImport_Click(caption) && caption == QLatin1String("Import Lohnzettel"))
        Nachbarn::NichtVerfuegbar(caption);
}

void frmApplication::Mnu_StammdatenL_Click()
{
    modImport::Mnu_StammdatenL_Click();
}

void frmApplication::Mnu_ZahlenL_Click()
{
    modImport::Mnu_ZahlenL_Click();
}
