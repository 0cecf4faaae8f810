#include "Installation.h"

#include "Definitionen.h"
#include "Ordnertausch.h"
#include "Paket.h"
#include "Pruefung.h"
#include "Versionen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace updater {

namespace {

const QString kBeschaedigt = QStringLiteral("Das Update ist beschädigt und wurde verworfen.");
const QString kAnderesProdukt =
    QStringLiteral("Dieses Update gehört zu einem anderen Programm und wurde nicht installiert.");
const QString kAelter =
    QStringLiteral("Dieses Update ist älter als das installierte Programm und wurde nicht installiert.");
const QString kOhneVersionen = QStringLiteral("Dieses Update nennt nicht, welche Versionen es installiert, und wurde "
                                              "nicht installiert.");
const QString kSchonInstalliert =
    QStringLiteral("Dieses Update ist bereits installiert und wurde nicht noch einmal installiert.");
const QString kNichtInstalliert = QStringLiteral("Das Update konnte nicht installiert werden. Das bisherige Programm "
                                                 "bleibt unverändert.");

Installationsergebnis Fehler(const QString& meldung, const QString& grund)
{
    return Installationsergebnis{false, false, meldung, grund};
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

namespace {

// The entry of the package's signed definitions under this program's product, or the refusal.
std::optional<PaketEintrag> GeprueftesEintrag(const QString& paketDatei, const QByteArray& schluessel,
                                              Installationsergebnis& fehler)
{
    const QFileInfo info(paketDatei);
    const std::optional<QString> name = NameAusPaket(info.fileName());
    if (!name) {
        fehler = Fehler(kBeschaedigt, QStringLiteral("kein Paketname: ") + info.fileName());
        return std::nullopt;
    }
    const QDir ordner = info.absoluteDir();
    const QByteArray definitionen = Lies(ordner.filePath(DefinitionenName(*name)));
    const QByteArray signatur = Lies(ordner.filePath(SignaturName(*name)));
    if (!SignaturGueltig(definitionen, signatur, schluessel)) {
        fehler = Fehler(QStringLiteral("Die Update-Definitionen konnten nicht geprüft werden."),
                        QStringLiteral("Signatur ungültig: ") + DefinitionenName(*name));
        return std::nullopt;
    }
    // Signed by the maker is not enough: the entry must vouch for it as an update of this program.
    std::optional<PaketEintrag> eintrag = EintragFuerPaket(definitionen, *name, Produkt());
    if (!eintrag) {
        const std::optional<PaketEintrag> fremd = EintragFuerPaket(definitionen, *name);
        fehler = fremd ? Fehler(kAnderesProdukt, QStringLiteral("Produkt ") + fremd->produkt)
                       : Fehler(kBeschaedigt, QStringLiteral("kein Eintrag für ") + *name);
        return std::nullopt;
    }
    if (!DateiPasst(paketDatei, eintrag->groesse, eintrag->sha256)) {
        fehler = Fehler(kBeschaedigt, QStringLiteral("Größe oder SHA-256 passen nicht: ") + info.fileName());
        return std::nullopt;
    }
    return eintrag;
}

// What the package says it installs, against the definitions that vouch for it and against
// what is installed; ok when it may go in.
Installationsergebnis VersionenPruefen(const std::optional<PaketVersionen>& versionen, const PaketEintrag& eintrag,
                                       const QString& programmordner)
{
    if (!versionen)
        return Fehler(kOhneVersionen, QStringLiteral("keine Versionen im Paket (") + kVersionsEintrag +
                                          QStringLiteral(")"));
    const PaketVersionen& v = *versionen;
    if (v.produkt != Produkt())
        return Fehler(kAnderesProdukt, QStringLiteral("Produkt ") + v.produkt);
    // The versions the check compared must be the ones the install records, or the check would
    // offer the same update again.
    for (const auto& [name, version] : eintrag.komponenten) {
        const auto it = std::find_if(v.komponenten.begin(), v.komponenten.end(),
                                     [&](const auto& k) { return k.first == name; });
        if (it == v.komponenten.end() || VergleicheVersionen(it->second, version) != 0)
            return Fehler(kBeschaedigt, QStringLiteral("Version von ") + name +
                                            QStringLiteral(" in den Definitionen und im Paket verschieden"));
    }
    const QHash<QString, QString> installiert = InstallierteVersionen(programmordner);
    bool gleich = true;
    for (const auto& [name, version] : v.komponenten) {
        const auto it = installiert.constFind(name);
        const int vergleich = it == installiert.constEnd() ? 1 : VergleicheVersionen(version, *it).value_or(1);
        if (vergleich < 0)
            return Fehler(kAelter,
                          name + QLatin1Char(' ') + version + QStringLiteral(" ist älter als das installierte ") + *it);
        gleich = gleich && vergleich == 0;
    }
    if (gleich)
        return Fehler(kSchonInstalliert, QStringLiteral("alle Versionen des Pakets sind installiert"));
    return Installationsergebnis{true, false, QString(), QString()};
}

// A refused package leaves the queue for Updates/Abgelehnt with its definitions (a copy of that
// name refused before gives way), and the reason is written beside it. Left in the queue, it was
// offered at every close, refused every time, and the packages after it never went in.
Installationsergebnis Ablegen(const QString& paketDatei, Installationsergebnis ergebnis)
{
    ergebnis.abgelehnt = true;
    const QFileInfo info(paketDatei);
    const QDir warteschlange = info.absoluteDir();
    const QDir abgelehnt(QDir::cleanPath(warteschlange.filePath(QStringLiteral("../Abgelehnt"))));
    QDir().mkpath(abgelehnt.path());
    const std::optional<QString> name = NameAusPaket(info.fileName());
    const QStringList dateien = name ? QStringList{PaketName(*name), DefinitionenName(*name), SignaturName(*name)}
                                     : QStringList{info.fileName()};
    for (const QString& datei : dateien) {
        QFile::remove(abgelehnt.filePath(datei));
        QFile::rename(warteschlange.filePath(datei), abgelehnt.filePath(datei));
    }
    QSaveFile grund(abgelehnt.filePath(name ? AblehnungName(*name) : info.fileName() + QStringLiteral(".abgelehnt.txt")));
    if (grund.open(QIODevice::WriteOnly))
        grund.write((QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                     QLatin1Char('\n') + ergebnis.meldung + QLatin1Char('\n') + ergebnis.grund + QLatin1Char('\n'))
                        .toUtf8());
    grund.commit();
    return ergebnis;
}

}  // namespace

Installationsergebnis PaketPruefen(const QString& paketDatei, const QByteArray& schluessel)
{
    Installationsergebnis fehler;
    if (!GeprueftesEintrag(paketDatei, schluessel, fehler))
        return fehler;
    return Installationsergebnis{true, false, QString(), QString()};
}

Installationsergebnis Installieren(const QString& programmordner, const QString& paketDatei,
                                   const QByteArray& schluessel)
{
    Installationsergebnis pruefung;
    const std::optional<PaketEintrag> eintrag = GeprueftesEintrag(paketDatei, schluessel, pruefung);
    if (!eintrag)
        return Ablegen(paketDatei, pruefung);
    // Read through and checked whole before anything is written; only the bytes the definitions
    // vouch for count, on this pass and on the one that writes.
    const auto anderesPaket = [&](const PaketDurchlauf& lauf) {
        return lauf.sha256.compare(eintrag->sha256, Qt::CaseInsensitive) != 0;
    };
    const PaketDurchlauf durchlauf = PruefePaket(paketDatei);
    if (!durchlauf.ok())
        return Ablegen(paketDatei, Fehler(kBeschaedigt, durchlauf.fehler));
    if (anderesPaket(durchlauf))
        return Ablegen(paketDatei, Fehler(kBeschaedigt, QStringLiteral("Paket nach der Prüfung verändert")));

    const QString programm = QDir::cleanPath(QFileInfo(programmordner).absoluteFilePath());
    pruefung = VersionenPruefen(durchlauf.versionen, *eintrag, programm);
    if (!pruefung.ok)
        return Ablegen(paketDatei, pruefung);
    const QString neu = programm + QStringLiteral(".neu");
    const QString alt = AlterOrdner(programm);
    QString grund;
    QDir(neu).removeRecursively();
    if (!OrdnerKopieren(programm, neu, grund)) {
        QDir(neu).removeRecursively();
        return Fehler(kNichtInstalliert, grund);
    }
    // Unpacked as it is read, into the copy, which goes on any refusal.
    const PaketDurchlauf entpackt = Entpacken(paketDatei, neu);
    if (!entpackt.ok() || anderesPaket(entpackt)) {
        QDir(neu).removeRecursively();
        if (entpackt.schreibfehler)
            return Fehler(kNichtInstalliert, entpackt.fehler);
        return Ablegen(paketDatei, Fehler(kNichtInstalliert, entpackt.ok() ? QStringLiteral("Paket nach der Prüfung verändert")
                                                                           : entpackt.fehler));
    }
    // The versions go into the copy, so that they switch into place with the files they describe.
    if (!VersionenEintragen(neu, *durchlauf.versionen, grund)) {
        QDir(neu).removeRecursively();
        return Fehler(kNichtInstalliert, grund);
    }
    // The name of the package, relative to the program folder, as it lies in the copy.
    const QString relativ = QDir(programm).relativeFilePath(QFileInfo(paketDatei).absoluteFilePath());
    if (QFileInfo::exists(alt) && !QDir(alt).removeRecursively()) {
        QDir(neu).removeRecursively();
        return Fehler(kNichtInstalliert, QStringLiteral("alter Ordner nicht entfernt: ") + alt);
    }
    if (!OrdnerTauschen(neu, programm, alt, grund)) {
        QDir(neu).removeRecursively();
        return Fehler(kNichtInstalliert, grund);
    }
    // Done: the package and its definitions leave the queue for Updates. One of that name
    // installed before gives way: left in the queue, the package was offered at every close.
    const QDir programmDir(programm);
    const QFileInfo imNeuen(programmDir.filePath(relativ));
    const QDir erledigt = imNeuen.absoluteDir().filePath(QStringLiteral(".."));
    const QString name = *NameAusPaket(imNeuen.fileName());
    for (const QString& datei : {PaketName(name), DefinitionenName(name), SignaturName(name)}) {
        QFile::remove(erledigt.filePath(datei));
        QFile::rename(imNeuen.absoluteDir().filePath(datei), erledigt.filePath(datei));
    }
    return Installationsergebnis{true, false, QString(), grund};
}

}  // namespace updater
