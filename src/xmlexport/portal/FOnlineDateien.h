#pragma once
// The record files of the wage-slip download, as the wage-slip import reads them: one file per
// record, Windows-1252 with CR LF after every line (UTF-8 when a name needs a character that
// code page lacks).

#include "FOnlineSeiten.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace FOnlineDateien {

// The file's name (without folder) and its bytes.
struct Datei {
    QString name;
    QByteArray inhalt;
};

// The files of the records, in record order. A wage slip is named employer "-" period ".txt",
// a benefit notice "AMS-" period ".txt"; a name that a record before it took gets "-2", "-3" …
// before ".txt", so that no record is lost.
std::vector<Datei> Dateien(const std::vector<FOnlineSeiten::Datensatz>& saetze);

// An employer's name as a file name: no separator, no character a file system refuses, no
// control character, no leading dot, at most 80 characters.
QString SichererName(const QString& name);

// Writes the files into a temporary folder beside `ordner` and moves them into `ordner` only
// when all were written; false (and `fehler` in German) leaves `ordner` as it was.
bool Schreiben(const QString& ordner, const std::vector<Datei>& dateien, QString& fehler);

}  // namespace FOnlineDateien
