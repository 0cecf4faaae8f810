#include "AtomicFile.h"

#include "VbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace modMain {

namespace {

// Runs the writer; a writer that throws has failed, with the exception's text as the reason.
bool Schreiben(const std::function<bool(QIODevice&)>& schreiben, QFileDevice& datei, QString& fehler)
{
    bool geschrieben = false;
    try {
        geschrieben = schreiben(datei);
    } catch (const vb::VbError& e) {
        fehler = QStringLiteral("Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description();
    } catch (const std::exception& e) {
        fehler = QString::fromLocal8Bit(e.what());
    }
    if (!geschrieben && fehler.isEmpty())
        fehler = datei.error() != QFileDevice::NoError ? datei.errorString()
                                                        : QStringLiteral("Der Inhalt konnte nicht geschrieben werden.");
    return geschrieben;
}

QString AngelegtFehler(const QString& grund)
{
    return QStringLiteral("Die Datei kann nicht angelegt werden (") + grund + QStringLiteral(").");
}

QString GeschriebenFehler(const QString& grund)
{
    return QStringLiteral("Die Datei kann nicht geschrieben werden (") + grund + QStringLiteral(").");
}

bool MitSync(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = AngelegtFehler(datei.errorString());
        return false;
    }
    if (!Schreiben(schreiben, datei, fehler)) {
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        fehler = GeschriebenFehler(datei.errorString());
        return false;
    }
    return true;
}

// The temporary file of this process beside the target: created new (never an existing file
// followed), with the permissions a new file of the user gets.
bool TemporaerAnlegen(const QString& pfad, QFile& temp)
{
    static unsigned laufend = 0;
    for (int versuch = 0; versuch < 16; ++versuch) {
        temp.setFileName(pfad + QStringLiteral(".%1-%2.neu").arg(QCoreApplication::applicationPid()).arg(++laufend));
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (temp.exists())
            continue;
        return false;
    }
    return false;
}

bool OhneSync(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben, QString& fehler)
{
    QFile temp;
    if (!TemporaerAnlegen(pfad, temp)) {
        fehler = AngelegtFehler(temp.errorString());
        return false;
    }
    bool ok = Schreiben(schreiben, temp, fehler);
    if (ok) {
        temp.close();
        if (temp.error() != QFileDevice::NoError) {
            fehler = GeschriebenFehler(temp.errorString());
            ok = false;
        }
    }
    // The file keeps the permissions it had, as with the synced write.
    if (ok && QFileInfo::exists(pfad))
        temp.setPermissions(QFile::permissions(pfad));
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    if (ok) {
        const QByteArray von = QFile::encodeName(temp.fileName());
        const QByteArray nach = QFile::encodeName(pfad);
        if (std::rename(von.constData(), nach.constData()) != 0) {
            fehler = GeschriebenFehler(QString::fromLocal8Bit(std::strerror(errno)));
            ok = false;
        }
    }
    if (!ok)
        temp.remove();
    return ok;
}

}  // namespace

bool DateiAtomarSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben,
                          QString& fehler, AufPlatte platte)
{
    fehler.clear();
    return platte == AufPlatte::Sichern ? MitSync(pfad, schreiben, fehler) : OhneSync(pfad, schreiben, fehler);
}

}  // namespace modMain
