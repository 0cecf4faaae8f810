#pragma once
// The mask database "vareri.dll" of the program folder, an SQLite file that the build makes
// from the text sources in data/vareri/. The program only reads it. A MaskDatabase holds one
// read-only connection for its lifetime and always closes it.

#include <QSqlDatabase>
#include <QString>

class MaskDatabase {
public:
    static constexpr const char* kFileName = "vareri.dll";
    // The program folder's mask database.
    static QString Path();

    // Opens the file read-only; a missing file or one that cannot be opened raises
    // masks::ErrMaskDatabase with a German description.
    explicit MaskDatabase(const QString& path);
    ~MaskDatabase();
    MaskDatabase(const MaskDatabase&) = delete;
    MaskDatabase& operator=(const MaskDatabase&) = delete;

    QSqlDatabase& db() { return db_; }
    const QString& path() const { return path_; }

private:
    void Close();

    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
};
