// The content update of the start pages, started by the pseudo link "HTTP://<UPDATE>/": the
// definitions named by html/UPDATE.INI, signed by the maker, then every file they list with its
// SHA-256, each over HTTPS. Nothing reaches the page folder unless the whole run passed.

#include "ctrlMSIE.h"

#include "HttpsVerbindung.h"
#include "Prompt.h"
#include "Pruefung.h"
#include "Seitenupdate.h"
#include "Settings.h"
#include "UpdateOrte.h"
#include "modMain.h"
#include "modMandant.h"
#include "modVonPallik.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBrowser>

namespace {

const QString kPseudoUpdate = QStringLiteral("HTTP://<UPDATE>/");
const QString kKopf = QStringLiteral("\r\n____________________________________\r\nDateien werden übertragen:\r\n\r\n");

QString Einstellung(const char* key)
{
    // Reads a value from the program's settings section; the result is empty when the key is
    // missing.
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QString::fromLatin1(key));
}

// "host:port" or "http://host:port/"; a proxy without its port listens on 80.
void ProxySetzen(netz::HttpsVerbindung& verbindung, const QString& proxy)
{
    // fromUserInput also accepts a bare "host:port". A proxy given as "proxy.local" gets port 80.
    QUrl url = QUrl::fromUserInput(proxy);
    verbindung.SetzeProxy(url.host(), url.port(80));
}

}  // namespace

void ctrlMSIE::WebBrowser1_BeforeNavigate2(const QString& URL, bool& Cancel)
{
    if (URL.compare(kPseudoUpdate, Qt::CaseInsensitive) != 0)
        return;
    // The pseudo address is never a page: whatever the answer, the browser stays where it is.
    Cancel = true;
    if (vb::MsgBox(QStringLiteral("Wollen Sie jetzt ein Update durchführen?"), prompt::vbYesNo | prompt::vbQuestion,
                   modMandant::ProgrammTitel()) != prompt::vbYes)
        return;
    InhaltAktualisieren();
}

void ctrlMSIE::InhaltAktualisieren()
{
    WebBrowser1_->hide();
    Text1_->show();
    // A log of an earlier run gives way to the new one.
    protokoll_.clear();
    ProtokollAnhaengen(kKopf);
    // One failed file anywhere in the run sets this flag, and nothing reset later clears it.
    mblnTransferFailed_ = false;

    const QString ini = modVonPallik::JoinPath(modMain::ProgramFolder(), QStringLiteral("html/UPDATE.INI"));
    const QString url = modVonPallik::ReadIniString(ini, QStringLiteral("UPDATE"), QStringLiteral("URL"), QString());
    const QString urlFile =
        modVonPallik::ReadIniString(ini, QStringLiteral("UPDATE"), QStringLiteral("URLFILE"), QString());
    const QString file = modVonPallik::ReadIniString(ini, QStringLiteral("UPDATE"), QStringLiteral("FILE"), QString());

    // neu_ points at this local copy only during the run and is reset before it leaves scope.
    // DownloadHtmlFile relies on it being set.
    seitenupdate::Neufassung neu(seitenupdate::SeitenOrdner());
    neu_ = &neu;
    // The definitions are believed only with the maker's signature beside them.
    const QByteArray schluessel = umgebung_.schluessel.isEmpty() ? updater::EingebauterSchluessel() : umgebung_.schluessel;
    const std::optional<QString> definitionen =
        DownloadHtmlFile(url, urlFile, file, [&](const QByteArray& daten, netz::HttpsVerbindung& verbindung,
                                                 const QUrl& adresse) -> QString {
            // The signature is the same address with ".sig" appended to its path: ".../defs.ini"
            // becomes ".../defs.ini.sig". It is fetched over the connection that brought the
            // definitions.
            QUrl sig = adresse;
            sig.setPath(adresse.path() + QStringLiteral(".sig"));
            const netz::Antwort antwort = verbindung.Hole("GET", sig, umgebung_.zeitlimitMs);
            if (!antwort.ok)
                return QStringLiteral("Signatur nicht geladen");
            if (!updater::SignaturGueltig(daten, antwort.daten, schluessel))
                return QStringLiteral("Signatur ungültig");
            return QString();
        });

    // Without definitions that arrived and passed, n is 0 and no file list is read. The list is
    // read from the new copy, not from the live folder.
    const int n = definitionen
                      ? seitenupdate::Anzahl(modVonPallik::ReadIniString(neu.Pfad(*definitionen), QStringLiteral("Files"),
                                                                         QStringLiteral("COUNT"), QString()))
                      : 0;
    for (int i = 1; i <= n; ++i) {
        // For i = 3 this reads U3, S3, D3 and H3 from the section Files.
        const auto wert = [&](const char* key) {
            return modVonPallik::ReadIniString(neu.Pfad(*definitionen), QStringLiteral("Files"),
                                               QLatin1String(key) + QString::number(i), QString());
        };
        const QString u = wert("U"), s = wert("S"), d = wert("D"), h = wert("H");
        // A missing or different SHA-256 fails the file. The loop still goes on with the remaining
        // entries, so the log lists every file's outcome.
        DownloadHtmlFile(u, s, d, [&h](const QByteArray& daten, netz::HttpsVerbindung&, const QUrl&) -> QString {
            if (h.isEmpty())
                return QStringLiteral("keine Prüfsumme");
            if (updater::Sha256(daten).compare(h, Qt::CaseInsensitive) != 0)
                return QStringLiteral("Prüfsumme falsch");
            return QString();
        });
    }

    QString grund;
    // Einsetzen runs only when every transfer passed, so any single failure leaves the page folder
    // as it was.
    if (!mblnTransferFailed_ && !neu.Einsetzen(grund)) {
        mblnTransferFailed_ = true;
        ProtokollAnhaengen(QStringLiteral("FEHLER: Seiten nicht ersetzt: ") + grund + QStringLiteral("\r\n"));
    }
    neu_ = nullptr;
    if (mblnTransferFailed_)
        vb::MsgBox(QStringLiteral("Eine oder mehrere Dateien konnten nicht übertragen werden"), prompt::vbOKOnly,
                   modMandant::ProgrammTitel());
    else
        vb::MsgBox(QStringLiteral("Update erfolgreich durchgeführt"), prompt::vbOKOnly | prompt::vbInformation,
                   modMandant::ProgrammTitel());
    Text1_->hide();
    WebBrowser1_->show();
    // A reload shows the new content; with no page loaded there is nothing to reload.
    if (!WebBrowser1_->source().isEmpty())
        WebBrowser1_->reload();
}

std::optional<QString> ctrlMSIE::DownloadHtmlFile(const QString& strServer, const QString& strRemoteFile,
                                                  const QString& strLocalFile, const Pruefer& pruefe)
{
    ProtokollAnhaengen(strServer + strRemoteFile + QStringLiteral(" -> ") + strLocalFile + QStringLiteral(" ..."));
    mblnTransferDone_ = false;
    // An empty result means the target lies outside html; it fails before any connection is
    // opened.
    const std::optional<QString> ziel = seitenupdate::SeitenPfad(strLocalFile);
    const QString grund = [&]() -> QString {
        if (!ziel)
            return QStringLiteral("Ziel liegt nicht im Ordner html");
        if (!neu_->ok())
            return neu_->Grund();
        // Every file gets its own connection, and the proxy and port settings are read again for
        // each one.
        netz::HttpsVerbindung verbindung(umgebung_.caDatei);
        const QString proxy = Einstellung("Proxy");
        if (!proxy.isEmpty())
            ProxySetzen(verbindung, proxy);
        bool mitPort = false;
        // A port is used only when the setting parses as an integer; otherwise -1 leaves the
        // choice to Adresse.
        const int port = Einstellung("Port").trimmed().toInt(&mitPort);
        const QUrl adresse = seitenupdate::Adresse(strServer, strRemoteFile, mitPort ? port : -1);
        if (update::IstPlatzhalter(adresse))
            return update::AdresseFehltText();
        const netz::Antwort antwort = verbindung.Hole("GET", adresse, umgebung_.zeitlimitMs);
        if (!antwort.ok)
            return antwort.status > 0 ? QStringLiteral("HTTP-Status ") + QString::number(antwort.status)
                                      : antwort.fehlertext;
        if (const QString falsch = pruefe(antwort.daten, verbindung, adresse); !falsch.isEmpty())
            return falsch;
        QString schreibfehler;
        // Files go into the new copy, never straight into the live folder.
        if (!neu_->Schreibe(*ziel, antwort.daten, schreibfehler))
            return schreibfehler;
        return QString();
    }();
    // Set after every transfer, whether it passed or failed.
    mblnTransferDone_ = true;
    if (!grund.isEmpty())
        mblnTransferFailed_ = true;
    // The three dots give way to the outcome.
    protokoll_.chop(3);
    ProtokollAnhaengen((grund.isEmpty() ? QStringLiteral(" OK") : QStringLiteral(" FEHLER: ") + grund) +
                       QStringLiteral("\r\n"));
    if (!grund.isEmpty())
        return std::nullopt;
    return ziel;
}

void ctrlMSIE::ProtokollAnhaengen(const QString& text)
{
    protokoll_ += text;
    // protokoll_ keeps CR LF; the box shows the same text with LF only.
    Text1_->setPlainText(QString(protokoll_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
