#pragma once
// The client files used last, at most eight, entry 1 the latest: the list the File menu shows
// below its commands. Opening or saving a file puts it first (ChangeMnuFile); the list is kept
// in the settings as "File1" … "File8" of section "Settings". Paths are compared exactly,
// letter case counting.

#include <QString>
#include <QStringList>

class ZuletztGeoeffnet {
public:
    static constexpr int kMax = 8;

    // The program's list, read from the settings the first time it is asked for.
    static ZuletztGeoeffnet& Programm();

    // The paths of the entries 1..k.
    const QStringList& Pfade() const { return pfade_; }
    // The path of entry index (1..8), "" outside the list.
    QString Pfad(int index) const;
    // The menu caption of entry index: "&", the number, a blank and the path (its "&" doubled).
    static QString Caption(int index, const QString& path);

    // Puts path first: an entry further down moves up to the top and the entries above it move
    // down one; a new path pushes every entry down one, the eighth falling out. Saves the list.
    void ChangeMnuFile(const QString& path);

    // Reads the list from the settings: entry 1 when "File1" is not empty, then the entries 2..8
    // as long as each holds more than three characters.
    void Laden();
    // Writes "File1" … "File8" (an empty text for an unused entry).
    void Speichern() const;

private:
    QStringList pfade_;
};
