#pragma once
// What the imports share: the registry's fields by name with the import's tag, its messages, and
// the import tables shipped as data.

#include "Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace modImport::intern {

// Writes the field (for the instance key "|2", or none) by its name through the registry's
// access by name; a failure is logged with the tag and the import goes on.
void Lass(const QString& feld, const QString& key, const vb::Variant& wert, const QString& tag);
vb::Variant Hole(const QString& feld, const QString& key, const QString& tag);

// A message box with the program's title.
int Meldung(const QString& text, int style);

// "Hierbei handelt es sich um keine gültige Import-Datei …": the file is no export of the
// accounting program.
void KeineImportDatei();

// The rows of a table under data/imports (tab-separated, a header row, "#" comments).
std::vector<QStringList> Tabelle(const QString& name);

}  // namespace modImport::intern
