/*
 * Implements the shared import helpers: field reads and writes go by name through the registry
 * call on "ZZZ_" plus the field name, with the instance key passed only when it is non-empty.
 * Messages carry the program's title, and tables are read from the program's resources.
 */
#include "ImportFelder.h"

#include "ByName.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QFile>

namespace modImport::intern {

void Lass(const QString& feld, const QString& key, const vb::Variant& wert, const QString& tag)
{
    vb::Variant v = wert;
    const QString name = QStringLiteral("ZZZ_") + feld;
    // With no instance key the call gets the value as its only argument, not an empty key before
    // it.
    if (key.isEmpty()) {
        modMain::MyCallByName(modDaten::Eingabefelder, name, byname::VbLet, tag, &v);
        return;
    }
    const vb::Variant k(key);
    modMain::MyCallByName(modDaten::Eingabefelder, name, byname::VbLet, tag, &k, &v);
}

vb::Variant Hole(const QString& feld, const QString& key, const QString& tag)
{
    const vb::Variant k(key);
    // An empty key passes nullptr, so no key argument is sent.
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + feld, byname::VbGet, tag,
                                 key.isEmpty() ? nullptr : &k);
}

int Meldung(const QString& text, int style)
{
    return vb::MsgBox(text, style, modMandant::ProgrammTitel());
}

void KeineImportDatei()
{
    Meldung(QStringLiteral("Hierbei handelt es sich um keine gültige Import-Datei für den Quandor.\n"
                           "Bitte kontrollieren Sie Ihre Auswahl und exportieren Sie gegebenenfalls Ihre Daten \n"
                           "nochmals aus der Kontavo Buchhaltung."),
            prompt::vbOKOnly);
}

std::vector<QStringList> Tabelle(const QString& name)
{
    // The tables ship inside the program; their content is checked by the tests.
    std::vector<QStringList> t;
    QFile f(QStringLiteral(":/imports/") + name);
    // A table that cannot be opened gives no rows.
    if (!f.open(QIODevice::ReadOnly))
        return t;
    bool kopf = true;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        // The first line that is neither empty nor a comment is the header and is skipped;
        // std::exchange clears the flag on that line.
        if (std::exchange(kopf, false))
            continue;
        t.push_back(zeile.split(u'\t'));
    }
    return t;
}

}  // namespace modImport::intern
