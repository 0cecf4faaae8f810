#pragma once
// The wage-slip download from the tax portal's pages: log in with the fields the portal's login
// form posts, open the assessment file's search, list the year's records, read their detail
// page and leave one file per record in the caller's folder. Model code without a window: the
// caller shows the progress and may cancel.
//
// The access data travel only in the login's POST body over verified TLS and are dropped as soon
// as it has left; the portal's cookies live in memory for one run. Every page has a time limit
// and the whole run a deadline; a page that lacks what the run needs ends it with a message
// naming the step, and no file is left.

#include "PortalAdressen.h"
#include "PortalClient.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkReply;

namespace netz {
class HttpsVerbindung;
}

namespace portal {

class FOnlineAbruf : public QObject {
public:
    struct Einstellung {
        QUrl basis;                 // "https://" and the portal's host, no path
        QString caDatei;            // further authorities (tests); "" trusts the system's only
        int seitenZeitMs = 30'000;  // a page that stands still this long ends the run
        int gesamtMs = 180'000;     // the whole run
        int pauseMs = 1'000;        // before the detail page, as a person would click
    };
    struct Ergebnis {
        bool abgebrochen = false;         // "Abbrechen": no message, no file
        bool anmeldungAbgelehnt = false;  // the portal refused the access data
        QString meldung;                  // German, for the user; "" when all went well
        QStringList dateien;              // the files written, in record order; none for an empty year
    };
    using Fertig = std::function<void(const Ergebnis&)>;

    // The steps of a run, in the order the portal's pages come.
    enum Schritt { Startseite, Anmeldung, Suche, Liste, Details };

    explicit FOnlineAbruf(Einstellung einstellung, QObject* parent = nullptr);
    ~FOnlineAbruf() override;

    // Starts the run for the records of `jahr`; `fertig` answers once, on this thread.
    void Starten(const Zugang& zugang, int jahr, const QString& ordner, Fertig fertig);
    // Stops the run: no request leaves after it, and `fertig` answers at once.
    void Abbrechen();
    bool Laeuft() const { return static_cast<bool>(fertig_); }
    Schritt AktSchritt() const { return schritt_; }

private:
    void Holen(const QUrl& url, const QByteArray& formular = QByteArray());
    void Angekommen(QNetworkReply* reply);
    void Seite(const QString& html);
    void Ende(Ergebnis e);
    void Fehler(const QString& text);
    QUrl Adresse(const QString& pfad, const QString& query) const;

    Einstellung einstellung_;
    QPointer<netz::HttpsVerbindung> verbindung_;
    QPointer<QNetworkReply> laufend_;
    QTimer frist_;
    QTimer pause_;
    Fertig fertig_;
    Zugang zugang_;
    int jahr_ = 0;
    QString ordner_;
    Schritt schritt_ = Startseite;
    QString sitzung_;
    bool ersterIstLohnzettel_ = true;
    QUrl detail_;
};

// One download to its end, the event loop running meanwhile (for callers without a window):
// the portal's pages from `adressen.webseiten`, the records of `jahr` into `ordner`. An empty or
// malformed address gives its message and sends nothing.
FOnlineAbruf::Ergebnis LohnzettelAbrufen(const netz::PortalAdressen& adressen, const QString& caDatei,
                                         const Zugang& zugang, int jahr, const QString& ordner);

}  // namespace portal
