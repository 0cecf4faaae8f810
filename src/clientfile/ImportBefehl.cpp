// The import button of a mask: which import its caption asks for, the file dialog and reading.

#include "ImportDatei.h"
#include "ImportFelder.h"
#include "ImportLohnzettel.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modImport.h"

namespace modImport {

bool cmdImport_Click(const QString& caption)
{
    // Any caption other than these three imports returns false, so the caller knows the button was
    // no import.
    if (caption == QLatin1String("Import Lohnzettel"))
        return ImportL1();
    const bool u1 = caption == QLatin1String("Import U30-Jahreswerte");
    if (!u1 && caption != QLatin1String("Import E1a"))
        return false;
    const QString datei =
        prompt::Current().OpenFileName(caption, QString(), QStringLiteral("Textdatei (*.txt)|*.txt"));
    // A cancelled dialog still counts as handled: true, nothing imported.
    if (datei.isEmpty())
        return true;
    const ImportText t = LiesImportDatei(datei);
    // A NUL byte refuses the file before either import parses it; the path goes to the log.
    if (t.binaer) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Import: %1 holds a NUL byte and is no text file").arg(datei));
        intern::KeineImportDatei();
        return true;
    }
    // The U30 import gets the text whatever gelesen says; the E1a import runs only on a fully read
    // file, else a general message shows.
    if (u1)
        ImportU1(t.text, datei);
    else if (t.gelesen)
        ImportE1A(t.text, datei);
    else
        intern::Meldung(QStringLiteral("Fehler beim Importieren"), prompt::vbOKOnly | prompt::vbInformation);
    return true;
}

}  // namespace modImport
