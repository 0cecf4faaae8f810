// The main window's import button.

#include "Nachbarn.h"
#include "frmApplication.h"
#include "modImport.h"

void frmApplication::cmdImport_Click(const QString& caption)
{
    // The wage slips come from the tax portal, whose download this program does not have yet.
    if (!modImport::cmdImport_Click(caption) && caption == QLatin1String("Import Lohnzettel"))
        Nachbarn::NichtVerfuegbar(caption);
}
