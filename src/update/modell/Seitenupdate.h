#pragma once
// The pieces of the start pages' content update that need no window: where a file of the
// definitions may go, its address on the server, the number of files, and the page folder that
// is replaced whole: a copy of html/ takes the checked files and is switched into place only when
// every file of the run passed, so the pages are the old ones or the new ones, never a mix.

#include <QString>
#include <QUrl>

#include <optional>

namespace seitenupdate {

// html/ of the program folder.
QString SeitenOrdner();

// A local path of the definitions ("FILE", "D" + number), relative to the program folder, with "/"
// or "\": the path below html/ ("home.html", "bilder/logo.png"). Nothing for an absolute path,
// "." or "..", an empty part, or a path outside html/.
std::optional<QString> SeitenPfad(const QString& lokal);

// The address of a file: the server location with "/" appended unless it ends with one, then the
// file's name. port >= 0 replaces the address's port.
QUrl Adresse(const QString& ort, const QString& name, int port);

// "COUNT" as a number: the leading number of the text (0 when there is none), rounded to a
// whole number, half to even.
int Anzahl(const QString& text);

// A copy of the page folder beside it ("html.neu") that takes the new files. Dropped with the
// object unless it was put in place.
class Neufassung {
public:
    explicit Neufassung(const QString& seitenordner);
    ~Neufassung();
    Neufassung(const Neufassung&) = delete;
    Neufassung& operator=(const Neufassung&) = delete;

    // False when the copy could not be made; Grund() tells why.
    bool ok() const { return ok_; }
    const QString& Grund() const { return grund_; }
    // The file's place in the copy, relative as SeitenPfad gives it.
    QString Pfad(const QString& relativ) const;
    // Writes a file into the copy, whole or not at all.
    bool Schreibe(const QString& relativ, const QByteArray& daten, QString& grund);
    // Switches the copy into the place of the page folder; the old pages are removed.
    bool Einsetzen(QString& grund);

private:
    QString ordner_, neu_;
    bool ok_ = false;
    bool eingesetzt_ = false;
    QString grund_;
};

}  // namespace seitenupdate
