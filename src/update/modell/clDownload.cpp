/*
 * Downloads one file over HTTPS in blocks, reporting state and progress through signals. A HEAD
 * request gives the size, a GET streams into "<target>.part", and only a complete part file is
 * renamed to the target, after also passing the expected size and hash when Erwarte set them.
 * StateChanged goes to 1 while connecting, 2 while loading and 0 on every exit. Any error removes
 * the part file and passes the error on.
 */
#include "clDownload.h"

#include "HttpsVerbindung.h"
#include "Pruefung.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMandant.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace {

// The hourglass while the call runs, when there is a screen to show it on.
struct Sanduhr {
    Sanduhr()
    {
        // Only a GUI application has a cursor to change; a core application skips both calls.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Sanduhr()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
};

}  // namespace

clDownload::clDownload(const QString& caDatei, QObject* parent)
    : QObject(parent), caDatei_(caDatei)
{
}

// A negative groesse skips the comparison with the HEAD size, and an empty sha256 skips the
// content check.
void clDownload::Erwarte(qint64 groesse, const QString& sha256)
{
    erwarteteGroesse_ = groesse;
    erwarteterHash_ = sha256;
}

QString clDownload::Quelle()
{
    return modMandant::ProgrammTitel() + QStringLiteral(".clDownload.DownloadFile_2()");
}

bool clDownload::DownloadFile_2(const QString& v_strURL, const QString& v_strFilename, int v_lngBufferSize,
                                const QString& v_strUserAgent)
{
    const Sanduhr sanduhr;
    const QString url = v_strURL.trimmed();
    const QString ziel = v_strFilename.trimmed();
    QString agent = v_strUserAgent.trimmed();
    if (agent.isEmpty())
        agent = QStringLiteral("Pelnor15");
    const QString teil = ziel + QStringLiteral(".part");
    QFile datei(teil);
    bool abgebrochen = false;
    // Runs on every exit, whether by return or exception, so listeners always see state 0 at the
    // end.
    auto ende = qScopeGuard([&] {
        datei.close();
        Q_EMIT StateChanged(0);
    });
    try {
        // The buffer size must lie in 1..65536 because the progress step below divides 65536 by
        // it.
        if (url.isEmpty() || ziel.isEmpty() || v_lngBufferSize < 1 || v_lngBufferSize > 65536)
            vb::Raise(vb::ErrInvalidCall);
        Q_EMIT StateChanged(1);
        netz::HttpsVerbindung verbindung(caDatei_);
        QCoreApplication::processEvents();
        const netz::Antwort kopf = verbindung.Hole("HEAD", QUrl(url), 30000, agent.toUtf8());
        qint64 groesse = 0;
        if (kopf.ok && kopf.status == 200)
            groesse = kopf.Kopf("Content-Length").trimmed().toLongLong();
        else if (!kopf.fehlertext.isEmpty())
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clDownload.DownloadFile_2: HEAD ") + url +
                                        QStringLiteral(" - ") + kopf.fehlertext);
        // A failed HEAD or a missing or zero Content-Length leaves groesse at 0 and ends here,
        // since both progress and the completeness check need the size.
        if (groesse <= 0)
            vb::Raise(kGroesseUnbekannt,
                      QStringLiteral("Die Dategröße von '") + url + QStringLiteral("' kann nicht ermittelt werden"));
        // A server that announces another size than the definitions offers another file.
        if (erwarteteGroesse_ >= 0 && groesse != erwarteteGroesse_)
            vb::Raise(kBeschaedigt, QStringLiteral("Das Update ist beschädigt und wurde verworfen."));

        QCoreApplication::processEvents();
        Q_EMIT StateChanged(2);
        QNetworkReply* reply = verbindung.Starte("GET", QUrl(url), 30000, agent.toUtf8());
        if (reply == nullptr)
            vb::Raise(int(0x80049E39), QStringLiteral("Ein Fehler ist beim Aufruf von InternetOpenUrl() aufgetreten"));
        // Declared inside the try, so the reply is aborted before the catch or the state-0 report
        // runs.
        const auto weg = qScopeGuard([reply] {
            reply->abort();
            reply->deleteLater();
        });
        // A part file left by an earlier run is dropped before writing starts.
        QFile::remove(teil);
        if (!datei.open(QIODevice::WriteOnly))
            vb::Raise(vb::ErrPathFileAccess, datei.errorString());
        // For example, 512000 of 2048000 bytes gives 25.0.
        const auto prozent = [&] { return double(datei.size()) * 100.0 / double(groesse); };
        // A report comes every alle blocks, which is every 64 KiB: with 1024-byte blocks alle is
        // 64, with 65536-byte blocks it is 1.
        const qint64 alle = 65536 / v_lngBufferSize;
        qint64 lesungen = 0;
        QEventLoop warten;
        connect(reply, &QNetworkReply::readyRead, &warten, &QEventLoop::quit);
        connect(reply, &QNetworkReply::finished, &warten, &QEventLoop::quit);
        for (;;) {
            // Whole blocks, as a read of the old transfer gave: the progress comes every 64 KiB.
            if (reply->bytesAvailable() < v_lngBufferSize && !reply->isFinished()) {
                warten.exec();
                continue;
            }
            const QByteArray block = reply->read(v_lngBufferSize);
            // An empty read happens only once the reply has finished and is drained; this last
            // report still lets the receiver cancel.
            if (block.isEmpty()) {
                Q_EMIT ProgressChanged(prozent(), abgebrochen);
                break;
            }
            if (datei.write(block) != block.size())
                vb::Raise(vb::ErrPathFileAccess, datei.errorString());
            datei.flush();
            // A cancel is only seen at a report, so the download stops at the next 64 KiB step.
            if (++lesungen % alle == 0) {
                Q_EMIT ProgressChanged(prozent(), abgebrochen);
                if (abgebrochen)
                    break;
            }
            QCoreApplication::processEvents();
        }
        if (reply->error() != QNetworkReply::NoError && !abgebrochen)
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clDownload.DownloadFile_2: GET ") + url +
                                        QStringLiteral(" - ") + reply->errorString());
        datei.close();
        if (abgebrochen) {
            QFile::remove(teil);
            return false;
        }
        // A reply that failed midway leaves the file short of the HEAD size and is raised here.
        if (QFileInfo(teil).size() != groesse)
            vb::Raise(kUnvollstaendig, QStringLiteral("Die Datei '") + url +
                                           QStringLiteral("' konnte nicht vollständig heruntergeladen werden"));
        if (!erwarteterHash_.isEmpty() && !updater::DateiPasst(teil, erwarteteGroesse_, erwarteterHash_))
            vb::Raise(kBeschaedigt, QStringLiteral("Das Update ist beschädigt und wurde verworfen."));
        // Whole and checked: only now does it take the target's name.
        QFile::remove(ziel);
        // QFile::rename does not overwrite an existing file, hence the removal just above.
        if (!QFile::rename(teil, ziel))
            vb::Raise(vb::ErrPathFileAccess, QStringLiteral("Pfad/Datei-Zugriffsfehler: ") + ziel);
        return true;
    } catch (...) {
        datei.close();
        QFile::remove(teil);
        throw;
    }
}
