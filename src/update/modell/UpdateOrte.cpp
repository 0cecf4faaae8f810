/*
 * Gives the server addresses from the program settings, falling back to placeholders under
 * .invalid, and lets callers recognise an address that is still such a placeholder.
 */
#include "UpdateOrte.h"

#include "HttpsVerbindung.h"
#include "Settings.h"

namespace update {

namespace {
const QString kPlatzhalterServer = QStringLiteral("https://update.pellinor.invalid");
}

QUrl DefinitionenAdresse()
{
    return QUrl(vb::GetSetting(modMain::kAppName, kUpdateSection, QStringLiteral("Definitionen"),
                               kPlatzhalterServer + QStringLiteral("/updtsms/updates.xml")));
}

QUrl Downloadseite()
{
    return QUrl(vb::GetSetting(modMain::kAppName, kUpdateSection, QStringLiteral("Downloadseite"),
                               kPlatzhalterServer + QStringLiteral("/Veltrane.download.servicepack.asp")));
}

bool IstPlatzhalter(const QUrl& url)
{
    // The host is lowercased, so "UPDATE.INVALID" is caught; the bare host "invalid" counts too.
    const QString host = url.host().toLower();
    return !netz::IstHttps(url) || host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid"));
}

QString AdresseFehltText()
{
    return QStringLiteral("Die Adresse des Update-Servers ist nicht eingestellt.");
}

}  // namespace update
