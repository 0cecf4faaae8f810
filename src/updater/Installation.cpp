#include "Installation.h"

#include "Definitionen.h"
#include "Ordnertausch.h"
#include "Paket.h"
#include "Pruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace updater {

namespace {

const QString kBeschaedigt = QStringLiteral("Das Update ist beschädigt und wurde verworfen.");

Installationsergebnis Fehler(const QString& meldung, const QString& grund)
{
    return Installationsergebnis{false, meldung, grund};
}

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString AlterOrdner(const QString& programmordner)
{
    return QDir::cleanPath(programmordner) + QStringLiteral(".alt");
}

Installationsergebnis PaketPruefen(const QString& paketDatei, const QByteArray& schluessel)
{
    const QFileInfo info(paketDatei);
    const std::optional<QString> name = NameAusPaket(info.fileName());
    if (!name)
        return Fehler(kBeschaedigt, QStringLiteral("kein Paketname: ") + info.fileName());
    const QDir ordner = info.absoluteDir();
    const QByteArray definitionen = Lies(ordner.filePath(DefinitionenName(*name)));
    const QByteArray signatur = Lies(ordner.filePath(SignaturName(*name)));
    if (!SignaturGueltig(definitionen, signatur, schluessel))
        return Fehler(QStringLiteral("Die Update-Definitionen konnten nicht geprüft werden."),
                      QStringLiteral("Signatur ungültig: ") + DefinitionenName(*name));
    const std::optional<PaketEintrag> eintrag = EintragFuerPaket(definitionen, *name);
    if (!eintrag || !DateiPasst(paketDatei, eintrag->groesse, eintrag->sha256))
        return Fehler(kBeschaedigt, QStringLiteral("Größe oder SHA-256 passen nicht: ") + info.fileName());
    return Installationsergebnis{true, QString(), QString()};
}

Installationsergebnis Installieren(const QString& programmordner, const QString& paketDatei,
                                   const QByteArray& schluessel)
{
    Installationsergebnis pruefung = PaketPruefen(paketDatei, schluessel);
    if (!pruefung.ok)
        return pruefung;
    // Read and checked whole before anything is written.
    const PaketInhalt inhalt = LiesPaket(paketDatei);
    if (!inhalt.ok())
        return Fehler(kBeschaedigt, inhalt.fehler);

    const QString programm = QDir::cleanPath(QFileInfo(programmordner).absoluteFilePath());
    const QString neu = programm + QStringLiteral(".neu");
    const QString alt = AlterOrdner(programm);
    const QString meldung = QStringLiteral("Das Update konnte nicht installiert werden. Das bisherige Programm "
                                           "bleibt unverändert.");
    QString grund;
    QDir(neu).removeRecursively();
    if (!OrdnerKopieren(programm, neu, grund) || !SchreibeInhalt(inhalt, neu, grund)) {
        QDir(neu).removeRecursively();
        return Fehler(meldung, grund);
    }
    // The name of the package, relative to the program folder, as it lies in the copy.
    const QString relativ = QDir(programm).relativeFilePath(QFileInfo(paketDatei).absoluteFilePath());
    if (QFileInfo::exists(alt) && !QDir(alt).removeRecursively()) {
        QDir(neu).removeRecursively();
        return Fehler(meldung, QStringLiteral("alter Ordner nicht entfernt: ") + alt);
    }
    if (!OrdnerTauschen(neu, programm, alt, grund)) {
        QDir(neu).removeRecursively();
        return Fehler(meldung, grund);
    }
    // Done: the package and its definitions leave the queue, unless a package of that name was
    // installed before (it then waits on).
    const QDir programmDir(programm);
    const QFileInfo imNeuen(programmDir.filePath(relativ));
    const QDir erledigt = imNeuen.absoluteDir().filePath(QStringLiteral(".."));
    const QString name = *NameAusPaket(imNeuen.fileName());
    if (!QFileInfo::exists(erledigt.filePath(PaketName(name))))
        for (const QString& datei : {PaketName(name), DefinitionenName(name), SignaturName(name)})
            QFile::rename(imNeuen.absoluteDir().filePath(datei), erledigt.filePath(datei));
    return Installationsergebnis{true, QString(), grund};
}

}  // namespace updater
