#pragma once
// The portal's session and file-upload services over the program's HTTPS client.

#include "PortalClient.h"
#include "PortalSoap.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

class QNetworkReply;

namespace netz {
class HttpsVerbindung;
}

namespace portal {

class SoapPortalClient : public QObject, public PortalClient {
public:
    struct Einstellung {
        QUrl session;               // the session service
        QUrl upload;                // the file-upload service
        QString herstellerId;       // the maker's id registered with the portal
        QString caDatei;            // further authorities (tests); "" trusts the system's only
        int zeitMs = 60'000;        // a transfer that stands still this long fails
        int gesamtMs = 300'000;     // one call, from start to its answer
    };
    explicit SoapPortalClient(Einstellung einstellung, QObject* parent = nullptr);
    ~SoapPortalClient() override;

    void Login(const Zugang& zugang, Antwort fertig) override;
    void Upload(const Zugang& zugang, const QString& id, const QString& art, const QString& modus,
                const QString& daten, Antwort fertig) override;
    void Logout(const Zugang& zugang, const QString& id, Antwort fertig) override;
    void Abbrechen() override;

private:
    void Rufe(const char* operation, const QUrl& url, const QList<QPair<QString, QString>>& felder, Antwort fertig);
    void Ende(const Ergebnis& e);
    static Ergebnis Abgebrochen();

    Einstellung einstellung_;
    std::unique_ptr<netz::HttpsVerbindung> verbindung_;
    QPointer<QNetworkReply> laufend_;
    QTimer frist_;
    Antwort fertig_;
    bool login_ = false;
    bool abgebrochen_ = false;
};

}  // namespace portal
