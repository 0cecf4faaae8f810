#pragma once
// The SOAP 1.1 messages of the portal's session and file-upload services: the requests written,
// the answers read whole by local name.

#include "PortalClient.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace portal {

enum class Dienst { Session, Upload };

// One operation of the portal's services. The names stand here once, written after the portal's
// service descriptions as we knew them; no copy of those descriptions is at hand, and the tests
// hold the requests only against our own fake portal.
struct Operation {
    const char* name;           // "login", "logout", "upload"
    Dienst dienst;
    const char* ns;             // namespace of the request and answer elements
    const char* soapAction;
    const char* anfrage;        // request element ("loginRequest", "fileuploadRequest" …)
};
const Operation& OperationNamed(const char* name);

// The request: the operation's element in the body, its children in the order given.
QByteArray Anfrage(const Operation& op, const QList<QPair<QString, QString>>& felder);

// The answer read whole: a SOAP fault, an HTML page, an empty or unreadable body each give a
// failure with its German text; `rc` and `msg` are taken by local name wherever they stand in
// the body. `httpStatus` 0: none arrived.
Ergebnis AntwortLesen(const QByteArray& body, int httpStatus);

}  // namespace portal
