#pragma once
// The wage slips of the tax year from the tax portal: the download fills a folder with one text
// file per wage slip (and one of unemployment benefits); the import reads them all, and only when
// every file is sound enters them into the employer instances.

#include <QString>
#include <QStringList>

namespace modImport {

// The portal download: the access dialog and the transfer. The portal-transfer part installs it.
class LohnzettelAbruf {
public:
    virtual ~LohnzettelAbruf() = default;
    // Asks for the access data and downloads the slips of `jahr` into `ordner`. False when the
    // user cancelled. The access data are dropped when it returns and are never logged.
    virtual bool Abrufen(const QString& ordner, int jahr) = 0;
};
// Installs the download; nullptr for none. The caller keeps ownership.
void SetLohnzettelAbruf(LohnzettelAbruf* abruf);

// "FOnline/Lohnzettel" in the per-user data folder, made (for the user alone) when missing.
QString LohnzettelOrdner();

// The import button of an employer: empties the folder, downloads, imports and deletes the
// files. False when there is no download in this program (the caller tells the user).
bool ImportL1();

// Imports the files of the folder, in name order: all are read first; a file that is no wage
// slip or benefit file, or an amount that is no number, changes nothing. Then each slip goes
// into the employer instance of the selected node (after the question whether to overwrite one
// that holds an employer) and every further slip into a new instance. True when imported.
bool LohnzettelEinlesen(const QString& ordner);

// "&amp;" … "&euro;" decoded in one pass: "&amp;lt;" gives "&lt;".
QString DecodeXmlEntities(const QString& text);

}  // namespace modImport
