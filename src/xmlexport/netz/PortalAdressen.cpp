#include "PortalAdressen.h"

#include "HttpsVerbindung.h"
#include "Settings.h"

#include <QDir>

namespace netz {

namespace {

QString Meldung(const char* schluessel)
{
    return QStringLiteral("Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] %1“).")
        .arg(QLatin1String(schluessel));
}

QString Lies(const char* schluessel, const char* vorgabe)
{
    return vb::GetSetting(modMain::kAppName, QLatin1String(kPortalSektion), QLatin1String(schluessel),
                          QLatin1String(vorgabe))
        .trimmed();
}

}  // namespace

PortalAdressen PortalEinstellungen()
{
    PortalAdressen a;
    // The addresses of the portal's published service descriptions: the session service lives
    // under "fonws", the file-upload service under "fon".
    a.session = Lies("Session", "https://finanzonline.bmf.gv.at/fonws/ws/session");
    a.upload = Lies("Upload", "https://finanzonline.bmf.gv.at/fon/ws/fileupload");
    a.webseiten = Lies("Webseiten", "https://finanzonline.bmf.gv.at");
    a.herstellerId = Lies("HerstellerID", "");
    return a;
}

QUrl PortalAdresse(const QString& wert, const char* schluessel, QString& meldung)
{
    const QUrl url(wert, QUrl::StrictMode);
    if (wert.isEmpty() || !IstHttps(url)) {
        meldung = Meldung(schluessel);
        return QUrl();
    }
    return url;
}

bool HerstellerGesetzt(const PortalAdressen& a, QString& meldung)
{
    if (!a.herstellerId.isEmpty())
        return true;
    // Not an address: the id the portal gave the maker of this program, which a fresh install does
    // not carry. The user is told what it is and the very line to write, in the file at hand.
    meldung = QStringLiteral("Die Hersteller-ID, die FinanzOnline für dieses Programm vergeben hat, ist nicht "
                             "eingestellt. Ohne sie nimmt das Portal keine Übermittlung an.\n\n"
                             "Tragen Sie die Hersteller-ID in der Datei „%1“ im Abschnitt „[Portal]“ als Zeile "
                             "„HerstellerID=…“ ein.")
                  .arg(QDir::toNativeSeparators(vb::SettingsDatei(modMain::kAppName)));
    return false;
}

}  // namespace netz
