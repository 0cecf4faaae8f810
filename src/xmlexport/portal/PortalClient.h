#pragma once
// The tax portal's web services as the program uses them: a session (login, logout) and the
// upload of a written return. Asynchronous: each call answers once through its callback, on the
// thread that made it; the caller waits in a window of its own and may cancel.

#include <QString>
#include <functional>
#include <optional>

namespace portal {

// What an answer of the portal came to. `ok` only for an answer read whole whose `rc` is 0 (and,
// for the login, with a session id); `fehler` is our German text for every failure that has no
// `msg` of the portal (no connection, no answer, an unreadable one).
struct Ergebnis {
    bool ok = false;
    std::optional<int> rc;   // nothing when no readable answer arrived
    QString msg;             // the portal's message, as it sent it
    QString id;              // the login's session id
    QString fehler;
    bool beantwortet = false;   // the portal answered at all (read or not)
    // The text the user reads: the portal's message, else ours.
    QString Text() const { return msg.isEmpty() ? fehler : msg; }
};

// The access data; kept only as long as one transfer needs them.
struct Zugang {
    QString tid;     // participant id
    QString benid;   // user id
    QString pin;
};

class PortalClient {
public:
    using Antwort = std::function<void(const Ergebnis&)>;
    virtual ~PortalClient() = default;
    virtual void Login(const Zugang& zugang, Antwort fertig) = 0;
    // art: the kind of file of the upload; modus: "T" (test) or "P" (for real).
    virtual void Upload(const Zugang& zugang, const QString& id, const QString& art, const QString& modus,
                        const QString& daten, Antwort fertig) = 0;
    virtual void Logout(const Zugang& zugang, const QString& id, Antwort fertig) = 0;
    // Stops the running call, whose callback answers at once with a failure; every later call
    // fails at once too, without traffic.
    virtual void Abbrechen() = 0;
};

}  // namespace portal
