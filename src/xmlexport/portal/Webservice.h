#pragma once
// Sending a written return through the portal's web service: the kind of declaration by the
// form number, then login, upload and logout (the logout also after a failed upload).

#include "PortalAdressen.h"
#include "PortalClient.h"

#include <QString>
#include <functional>
#include <memory>

namespace portal {

struct Sendung {
    Zugang zugang;
    long formular = 0;
    QString modus;     // "T" test, "P" for real
    QString datei;     // the written XML file
};

struct Gesendet {
    Ergebnis ergebnis;   // the upload's answer, or the failure before it
    bool angefragt = false;   // the portal answered: a status is recorded
    QString formName;
};

// Refuses, before any traffic, a form the web service takes no file of and a file that cannot
// be read; otherwise runs the calls on `client` and answers once through `fertig`.
void Uebermitteln(PortalClient& client, const Sendung& sendung, std::function<void(const Gesendet&)> fertig);

// The client of the portal's services made from the [Portal] settings; nullptr with `meldung`
// when an address is empty or malformed or the maker's id is not set, so that nothing is sent.
// caDatei: further authorities (tests and the developers' tool); "" trusts the system's only.
std::unique_ptr<PortalClient> ClientAusEinstellungen(QString& meldung, const QString& caDatei = QString());
// The same from addresses the caller holds (the developers' tool lets its options stand over the
// settings); the same checks, so that an empty address or maker's id sends nothing here either.
std::unique_ptr<PortalClient> ClientAus(const netz::PortalAdressen& a, QString& meldung, const QString& caDatei = QString());

}  // namespace portal
