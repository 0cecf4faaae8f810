/*
 * Keeps the remembered participant id and the last answered upload's status in function-local
 * statics that are created on first use, so each getter returns whatever the latest setter left
 * for the rest of the run; SetWebServiceStatus also marks an upload as sent.
 */
#include "WebServiceStatus.h"

namespace modDaten {

namespace {

QString& Gemerkt()
{
    static QString id;
    return id;
}

WebServiceStatusSatz& Status()
{
    static WebServiceStatusSatz s;
    return s;
}

}  // namespace

QString TeilnehmerID()
{
    return Gemerkt();
}

void SetzeTeilnehmerID(const QString& id)
{
    Gemerkt() = id;
}

const WebServiceStatusSatz& WebServiceStatus()
{
    return Status();
}

void SetWebServiceStatus(const QString& formName, bool ok, const QString& periode)
{
    WebServiceStatusSatz& s = Status();
    s.sent = true;
    s.formName = formName;
    s.ok = ok;
    s.periode = periode;
}

}  // namespace modDaten
