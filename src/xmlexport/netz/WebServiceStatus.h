#pragma once
// What the web-service upload leaves for the rest of the program run: the participant id the
// user asked to have remembered (in memory only, never on disk) and the outcome of the last
// answered upload.

#include <QString>

namespace modDaten {

// The remembered participant id; "" at program start.
QString TeilnehmerID();
void SetzeTeilnehmerID(const QString& id);

struct WebServiceStatusSatz {
    bool sent = false;       // an upload was answered in this program run
    QString formName;        // "L1", "U30", "U31", "JAHR_ERKL" or ""
    bool ok = false;
    QString periode;
};
const WebServiceStatusSatz& WebServiceStatus();
void SetWebServiceStatus(const QString& formName, bool ok, const QString& periode);

}  // namespace modDaten
