// The download's steps, one page each: every answer is read whole, checked for what the next
// step needs, and only then does the next request leave.

#include "FOnlineAbruf.h"

#include "FOnlineDateien.h"
#include "FOnlineSeiten.h"
#include "HttpsVerbindung.h"
#include "modMain.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <utility>

namespace portal {

namespace {

// Indexed by the Schritt value in Fehler, so its order must stay that of the enum, Startseite to
// Details.
const char* const kSchrittName[] = {"Startseite", "Anmeldung", "Suche", "Liste", "Details"};

// Percent-encodes every character but the unreserved ones, so a session or year cannot break the
// query it is placed in; "a b&c" becomes "a%20b%26c".
QString Kodiert(const QString& wert)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(wert));
}

// The login form's fields, in the order its page posts them.
QByteArray Anmeldeformular(const Zugang& zugang)
{
    // Fields without a value still go out as "name=", so the body reads
    // "tid=…&benid=…&pin=…&res=&js=&browser=&os=&submit=Login".
    const std::pair<const char*, QString> felder[] = {
        {"tid", zugang.tid}, {"benid", zugang.benid}, {"pin", zugang.pin},  {"res", {}},
        {"js", {}},          {"browser", {}},         {"os", {}},           {"submit", QStringLiteral("Login")},
    };
    QByteArray body;
    for (const auto& [name, wert] : felder) {
        // The ampersand goes only between fields, never before the first one.
        if (!body.isEmpty())
            body += '&';
        body += QByteArray(name) + '=' + QUrl::toPercentEncoding(wert);
    }
    return body;
}

bool GleicherUrsprung(const QUrl& a, const QUrl& b)
{
    return netz::IstHttps(a) && a.host() == b.host() && a.port(443) == b.port(443);
}

}  // namespace

// Both timers fire only once. frist_ is the deadline of the whole run, and pause_ sends the detail
// request that the Liste step left in detail_.
FOnlineAbruf::FOnlineAbruf(Einstellung einstellung, QObject* parent)
    : QObject(parent)
    , einstellung_(std::move(einstellung))
{
    frist_.setSingleShot(true);
    pause_.setSingleShot(true);
    connect(&frist_, &QTimer::timeout, this, [this] {
        Fehler(QStringLiteral("der Abruf hat länger als %1 Sekunden gedauert.").arg(einstellung_.gesamtMs / 1000));
    });
    connect(&pause_, &QTimer::timeout, this, [this] { Holen(detail_); });
}

// fertig_ is cleared first, so the finished signal that abort() raises meets a run that no longer
// counts as running, and the callback is not called from the destructor.
FOnlineAbruf::~FOnlineAbruf()
{
    fertig_ = nullptr;
    if (laufend_)
        laufend_->abort();
}

// The basis keeps its scheme and host while its path and query are replaced. An empty query is
// passed as a null string so that the address carries no trailing "?".
QUrl FOnlineAbruf::Adresse(const QString& pfad, const QString& query) const
{
    QUrl url = einstellung_.basis;
    url.setPath(pfad);
    url.setQuery(query.isEmpty() ? QString() : query, QUrl::StrictMode);
    return url;
}

// fertig_ is set before the first request because Holen and Angekommen do nothing while Laeuft()
// is false. Each run starts on the portal's start page and gets a connection of its own.
void FOnlineAbruf::Starten(const Zugang& zugang, int jahr, const QString& ordner, Fertig fertig)
{
    fertig_ = std::move(fertig);
    zugang_ = zugang;
    jahr_ = jahr;
    ordner_ = ordner;
    schritt_ = Startseite;
    sitzung_.clear();
    // A connection of this run's own: its cookie jar lives in memory and goes with it.
    verbindung_ = new netz::HttpsVerbindung(einstellung_.caDatei, this);
    verbindung_->KeksdoseImSpeicher();
    frist_.start(einstellung_.gesamtMs);
    Holen(Adresse(QStringLiteral("/"), QString()));
}

// Goes through Ende, which aborts the request in flight and calls fertig_ with abgebrochen set; on
// a run that is not active it does nothing.
void FOnlineAbruf::Abbrechen()
{
    Ergebnis e;
    e.abgebrochen = true;
    Ende(std::move(e));
}

// A null formular means GET. The default QByteArray() is null, so Seite passes the login form to
// make the one POST of a run.
void FOnlineAbruf::Holen(const QUrl& url, const QByteArray& formular)
{
    if (!Laeuft())
        return;
    QNetworkReply* reply = formular.isNull()
                               ? verbindung_->Starte("GET", url, einstellung_.seitenZeitMs)
                               : verbindung_->Sende(url, formular, "application/x-www-form-urlencoded",
                                                    einstellung_.seitenZeitMs);
    if (reply == nullptr) {
        Fehler(QStringLiteral("die Adresse %1 ist keine https-Adresse.").arg(url.toDisplayString(QUrl::RemoveQuery)));
        return;
    }
    laufend_ = reply;
    // The reply is captured so that Angekommen can tell the current request from one it has
    // already left behind.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Angekommen(reply); });
}

void FOnlineAbruf::Angekommen(QNetworkReply* reply)
{
    // Every reply is freed, including a stale one that is ignored below.
    reply->deleteLater();
    if (reply != laufend_ || !Laeuft())
        return;
    laufend_ = nullptr;
    const QNetworkReply::NetworkError fehler = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // This test must come first, because a refused redirect also ends with the error "cancelled"
    // and would otherwise be reported as a timeout.
    if (netz::UmleitungAbgelehnt(reply)) {
        Fehler(netz::UmleitungText(reply));
    } else if (fehler == QNetworkReply::SslHandshakeFailedError) {
        // A TLS failure goes straight to Ende, so its message carries no step name.
        Ergebnis e;
        e.meldung = QStringLiteral("Die Verbindung zum Portal ist nicht sicher: ") + reply->errorString();
        Ende(std::move(e));
    } else if (fehler == QNetworkReply::OperationCanceledError || fehler == QNetworkReply::TimeoutError) {
        // An abort from Ende or from the destructor never reaches this branch, since both clear
        // laufend_ or fertig_ before aborting.
        Fehler(QStringLiteral("das Portal hat nicht rechtzeitig geantwortet."));
    } else if (status != 0 && (status < 200 || status >= 300)) {
        // Qt's text would name the address, and with it the session.
        Fehler(QStringLiteral("das Portal antwortet mit dem Status %1.").arg(status));
    } else if (fehler != QNetworkReply::NoError) {
        Fehler(QStringLiteral("das Portal ist nicht erreichbar (%1).").arg(reply->errorString()));
    } else {
        // Only a page without a transport error and with a 2xx status, or with no status at all,
        // moves the run on to its next step.
        Seite(modMain::DecodeText(reply->readAll()).trimmed());
    }
}

void FOnlineAbruf::Seite(const QString& html)
{
    // Every case sets schritt_ before it sends its request, so a failure of that request is
    // reported under the step that was waiting for it.
    switch (schritt_) {
    case Startseite: {
        // The form is built before zugang_ is cleared, because it is the only place where the
        // access data are still needed.
        const QByteArray formular = Anmeldeformular(zugang_);
        // The access data are needed for this one request only.
        zugang_ = Zugang();
        schritt_ = Anmeldung;
        Holen(Adresse(QStringLiteral("/fon/login.do"), QString()), formular);
        return;
    }
    case Anmeldung: {
        if (FOnlineSeiten::AnmeldungAbgelehnt(html)) {
            Ergebnis e;
            e.anmeldungAbgelehnt = true;
            e.meldung = QStringLiteral("Mit den eingegebenen Zugangsdaten ist die Anmeldung im FA-Online nicht möglich."
                                       "\n\nBitte überprüfen Sie Ihre Zugangsdaten.");
            Ende(std::move(e));
            return;
        }
        // A page that neither refuses the login nor names a session ends the run as a failure and
        // not as a refused login.
        const auto sitzung = FOnlineSeiten::Sitzungsparameter(html);
        if (!sitzung) {
            Fehler(QStringLiteral("die Antwort auf die Anmeldung nennt keine Sitzung."));
            return;
        }
        sitzung_ = *sitzung;
        schritt_ = Suche;
        // Every later request carries the session as reqkey, in addition to the portal's cookies.
        Holen(Adresse(QStringLiteral("/fon/Dispatcher"),
                      QStringLiteral("TARGET=Veranlagungsakt1&rd=1&reqkey=") + Kodiert(sitzung_)));
        return;
    }
    case Suche: {
        const auto suchobjekt = FOnlineSeiten::Suchobjekt(html);
        if (!suchobjekt) {
            // A start page without a search object ends the run with this message and no step
            // prefix, because it does not go through Fehler.
            Ergebnis e;
            e.meldung = QStringLiteral("Die Homepage des BRZ kann im Moment nicht erreicht werden.\n"
                                       "Bitte wiederholen Sie den Vorgang zu einem späteren Zeitpunkt bzw.\n"
                                       "rufen Sie die FA-Online Homepage auf um zu überprüfen,\n"
                                       "wann diese wieder verfügbar ist.");
            Ende(std::move(e));
            return;
        }
        schritt_ = Liste;
        // For jahr 2023, search object X and session S the query becomes
        // "rd=1&SUCHOB=X&SUCHJAHR=2023&reqkey=S".
        Holen(Adresse(QStringLiteral("/fon/Veranlagungsakt1"),
                      QStringLiteral("rd=1&SUCHOB=%1&SUCHJAHR=%2&reqkey=%3")
                          .arg(Kodiert(*suchobjekt), Kodiert(QString::number(jahr_)), Kodiert(sitzung_))));
        return;
    }
    case Liste: {
        const auto liste = FOnlineSeiten::ListeLesen(html);
        if (!liste) {
            Fehler(QStringLiteral("die Liste führt zu keiner Seite mit den Einzelheiten."));
            return;
        }
        if (liste->leer) {
            // An empty year ends the run successfully, with no message and no files.
            Ende(Ergebnis());
            return;
        }
        ersterIstLohnzettel_ = liste->istLohnzettel;
        // The link as the page writes it, resolved against the portal's address; followed only
        // over https and on the portal's own host.
        QUrl ziel = einstellung_.basis.resolved(QUrl(liste->detailAdresse));
        // A relative link such as "/fon/x?id=1" resolves onto the portal's host and passes this
        // test; an absolute link to another host, a plain-http link or one on another port ends
        // the run.
        if (!GleicherUrsprung(ziel, einstellung_.basis)) {
            Fehler(QStringLiteral("die Liste verweist auf eine fremde Adresse (%1).").arg(ziel.host()));
            return;
        }
        // The session is appended to the link's own query: "id=1" becomes "id=1&reqkey=S", and an
        // empty query becomes just "reqkey=S".
        QString query = ziel.query(QUrl::FullyEncoded);
        query += (query.isEmpty() ? QString() : QStringLiteral("&")) + QStringLiteral("reqkey=") + Kodiert(sitzung_);
        ziel.setQuery(query, QUrl::StrictMode);
        detail_ = ziel;
        schritt_ = Details;
        // No request leaves here. pause_ sends it later, when schritt_ is already Details.
        pause_.start(einstellung_.pauseMs);
        return;
    }
    case Details: {
        QString fehlt;
        // When no records come back, fehlt holds the name of the entry the page lacked.
        const auto saetze = FOnlineSeiten::DetailLesen(html, ersterIstLohnzettel_, fehlt);
        if (!saetze) {
            Fehler(QStringLiteral("der Seite fehlt die Angabe „%1“.").arg(fehlt));
            return;
        }
        const auto dateien = FOnlineDateien::Dateien(*saetze);
        Ergebnis e;
        // When writing fails, e.meldung has been filled and no file names are reported.
        if (!FOnlineDateien::Schreiben(ordner_, dateien, e.meldung)) {
            Ende(std::move(e));
            return;
        }
        for (const auto& d : dateien)
            e.dateien << d.name;
        Ende(std::move(e));
        return;
    }
    }
}

// Every failure that goes through here names the step in which it happened.
void FOnlineAbruf::Fehler(const QString& text)
{
    Ergebnis e;
    e.meldung = QStringLiteral("Der Abruf der Lohnzettel ist im Schritt „%1“ gescheitert: %2")
                    .arg(QLatin1String(kSchrittName[schritt_]), text);
    Ende(std::move(e));
}

// The Laeuft() guard makes the run end once only. The in-flight reply is unlinked before it is
// aborted, so its finished signal returns early in Angekommen.
void FOnlineAbruf::Ende(Ergebnis e)
{
    if (!Laeuft())
        return;
    frist_.stop();
    pause_.stop();
    if (laufend_) {
        QNetworkReply* r = laufend_;
        laufend_ = nullptr;
        r->abort();
    }
    // The access data, the session and its cookies go with the run.
    zugang_ = Zugang();
    sitzung_.clear();
    detail_.clear();
    // deleteLater is used because Ende may be running inside a signal of this connection's own
    // reply.
    if (verbindung_)
        verbindung_->deleteLater();
    verbindung_ = nullptr;
    // The callback is moved out and fertig_ is cleared before the call, so Laeuft() is already
    // false while it runs and the caller may start a new run from inside it.
    const Fertig fertig = std::move(fertig_);
    fertig_ = nullptr;
    fertig(e);
}

FOnlineAbruf::Ergebnis LohnzettelAbrufen(const netz::PortalAdressen& adressen, const QString& caDatei,
                                         const Zugang& zugang, int jahr, const QString& ordner)
{
    FOnlineAbruf::Ergebnis ergebnis;
    FOnlineAbruf::Einstellung einstellung;
    // When the address is empty or malformed, PortalAdresse writes its message into ergebnis and
    // the function returns before anything is sent.
    einstellung.basis = netz::PortalAdresse(adressen.webseiten, "Webseiten", ergebnis.meldung);
    einstellung.caDatei = caDatei;
    if (einstellung.basis.isEmpty())
        return ergebnis;
    FOnlineAbruf abruf(einstellung);
    QEventLoop schleife;
    abruf.Starten(zugang, jahr, ordner, [&](const FOnlineAbruf::Ergebnis& e) {
        ergebnis = e;
        schleife.quit();
    });
    // When the first request is refused at once, the run has already ended inside Starten and
    // quit() has already been called; running exec() then would wait forever.
    if (abruf.Laeuft())
        schleife.exec();
    return ergebnis;
}

}  // namespace portal
