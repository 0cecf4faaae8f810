#pragma once
// Does the maker offer an update of this program that is newer than what is installed? Fetches
// the update definitions and their signature over HTTPS, checks the signature before reading a
// byte of them, walks the entries of this program's product and keeps the first newer update.

#include "Definitionen.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QDomDocument;

class clsUpdate {
public:
    // caDatei: further TLS authorities (tests); schluessel: the key the signature must match.
    explicit clsUpdate(const QString& caDatei = QString(), const QByteArray& schluessel = QByteArray());

    // Fetches, checks and walks the definitions; true when a newer update was found. Tells the
    // user why when it gives false.
    bool Update();

    // The check against the definitions at adresse (and adresse + ".sig"), with the download
    // page downloadseite; tells the user what fails. The developer tool asks a server with it.
    bool Pruefen(const QUrl& adresse, const QString& downloadseite, const QString& kennung);

    QString URL() const { return url_; }
    QString SP() const { return sp_; }
    // The found entry's package (size and hash), and the checked definitions that name it.
    const updater::PaketEintrag& Paket() const { return paket_; }
    const QByteArray& Definitionen() const { return definitionen_; }
    const QByteArray& Signatur() const { return signatur_; }

    // "Pellinor" and the tax year + 1.
    static QString ProduktKennung();

    // The version of an installed component, nullopt when it is not installed here.
    using InstallierteVersion = std::function<std::optional<QString>(const QString& name)>;
    // The components of this installation from "komponenten.tsv" in the program folder.
    static InstallierteVersion Komponenten(const QString& programmordner);

    // The walk over a parsed definitions document; true when an update was found, and then URL,
    // SP and Paket hold it. downloadseite: the address the download address starts with.
    bool Durchlaufen(const QDomDocument& dokument, const QString& kennung, const InstallierteVersion& installiert,
                     const QString& downloadseite);

    // The download page, "?code=&newsID=", newsid and "&mode=new".
    static QString BuildDownloadURL(const QString& downloadseite, const QString& newsid);

private:
    struct Komponente {
        QString name, version, regpath, regkey;
        int anzahl = 0;  // name 1, version 10, regpath 100, regkey 1000
    };
    bool IsComponentNewer(const Komponente& k, const InstallierteVersion& installiert, bool& lookupFailed);

    QString caDatei_;
    QByteArray schluessel_;
    QString url_, sp_;
    updater::PaketEintrag paket_;
    QByteArray definitionen_, signatur_;
};
