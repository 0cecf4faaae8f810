#include "Installation.h"

#include "Definitionen.h"
#include "Ordnertausch.h"
#include "Paket.h"
#include "Pruefung.h"
#include "Versionen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
// what is installed; an empty grund when it may go in.
Installationsergebnis VersionenPruefen(const PaketInhalt& inhalt, const PaketEintrag& eintrag,
                                       const QString& programmordner)
{
    if (!inhalt.versionen)
        return Fehler(kOhneVersionen, QStringLiteral("keine Versionen im Paket (") + kVersionsEintrag +
                                          QStringLiteral(")"));
    const PaketVersionen& v = *inhalt.versionen;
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
    for (const auto& [name, version] : v.komponenten) {
        const auto it = installiert.constFind(name);
        if (it != installiert.constEnd() && VergleicheVersionen(version, *it).value_or(0) < 0)
            return Fehler(kAelter,
                          name + QLatin1Char(' ') + version + QStringLiteral(" ist älter als das installierte ") + *it);
    }
    return Installationsergebnis{true, QString(), QString()};
}

// A package that can never go in (older than the program, or another's) leaves the queue, so
// that it is not offered at every close; it lies in Updates/Abgelehnt.
void Ablegen(const QString& paketDatei)
{
    const QFileInfo info(paketDatei);
    const QString name = *NameAusPaket(info.fileName());
    const QDir warteschlange = info.absoluteDir();
    const QString abgelehnt = QDir::cleanPath(warteschlange.filePath(QStringLiteral("../Abgelehnt")));
    QDir().mkpath(abgelehnt);
    for (const QString& datei : {PaketName(name), DefinitionenName(name), SignaturName(name)}) {
        QFile::remove(QDir(abgelehnt).filePath(datei));
        QFile::rename(warteschlange.filePath(datei), QDir(abgelehnt).filePath(datei));
    }
}

}  // namespace

Installationsergebnis PaketPruefen(const QString& paketDatei, const QByteArray& schluessel)
{
    Installationsergebnis fehler;
    if (!GeprueftesEintrag(paketDatei, schluessel, fehler))
        return fehler;
    return Installationsergebnis{true, QString(), QString()};
}

Installationsergebnis Installieren(const QString& programmordner, const QString& paketDatei,
                                   const QByteArray& schluessel)
{
    Installationsergebnis pruefung;
    const std::optional<PaketEintrag> eintrag = GeprueftesEintrag(paketDatei, schluessel, pruefung);
    if (!eintrag) {
        if (pruefung.meldung == kAnderesProdukt)
            Ablegen(paketDatei);
        return pruefung;
    }
    // Read and checked whole before anything is written.
    const PaketInhalt inhalt = LiesPaket(paketDatei);
    if (!inhalt.ok())
        return Fehler(kBeschaedigt, inhalt.fehler);

    const QString programm = QDir::cleanPath(QFileInfo(programmordner).absoluteFilePath());
    pruefung = VersionenPruefen(inhalt, *eintrag, programm);
    if (!pruefung.ok) {
        if (pruefung.meldung == kAnderesProdukt || pruefung.meldung == kAelter)
            Ablegen(paketDatei);
        return pruefung;
    }
    const QString neu = programm + QStringLiteral(".neu");
    const QString alt = AlterOrdner(programm);
    const QString meldung = QStringLiteral("Das Update konnte nicht installiert werden. Das bisherige Programm "
                                           "bleibt unverändert.");
    QString grund;
    QDir(neu).removeRecursively();
    // The versions go into the copy, so that they switch into place with the files they describe.
    if (!OrdnerKopieren(programm, neu, grund) || !SchreibeInhalt(inhalt, neu, grund) ||
        !VersionenEintragen(neu, *inhalt.versionen, grund)) {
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
    return Installationsergebnis{true, QString(), grund};
}

}  // namespace updater
