/*
 * Checks whether the signed update definitions offer something newer than this installation.
 * Update refuses while the maker's addresses are unset, then passes the definitions address,
 * download page and product tag to Pruefen. Pruefen fetches the definitions and their .sig over
 * one HTTPS connection, verifies them with the constructor's key, keeps a copy in the temporary
 * folder and parses them. Durchlaufen walks the products and entries and judges each component
 * through IsComponentNewer against the versions Komponenten read; a hit fills URL, SP and Paket.
 * Each failure shows a message box and gives false.
 */
#include "clsUpdate.h"

#include "HttpsVerbindung.h"
#include "Prompt.h"
#include "Pruefung.h"
#include "UpdateOrte.h"
#include "Versionen.h"
#include "modKonstante.h"
#include "modMain.h"
#include "modMandant.h"
#include "Updatepruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace {

// The default title is evaluated at each call, so it follows the current program title.
void Meldung(const QString& text, const QString& titel = modMandant::ProgrammTitel())
{
    vb::MsgBox(text, prompt::vbOKOnly | prompt::vbInformation, titel);
}

}  // namespace

// An empty key falls back to the built-in one, so a default-built object still verifies
// signatures.
clsUpdate::clsUpdate(const QString& caDatei, const QByteArray& schluessel)
    : caDatei_(caDatei), schluessel_(schluessel.isEmpty() ? updater::EingebauterSchluessel() : schluessel)
{
}

QString clsUpdate::ProduktKennung()
{
    return QStringLiteral("Pellinor") + QString::number(modKonstante::SteuerJahr() + 1);
}

bool clsUpdate::Update()
{
    // Until the maker's addresses are set, nothing goes out.
    if (update::IstPlatzhalter(update::DefinitionenAdresse()) || update::IstPlatzhalter(update::Downloadseite())) {
        Meldung(update::AdresseFehltText());
        return false;
    }
    const bool gefunden = Pruefen(update::DefinitionenAdresse(), update::Downloadseite().toString(), ProduktKennung());
    if (!gefunden)
        Meldung(QStringLiteral("Es wurden keine verfügbaren Updates gefunden."));
    return gefunden;
}

bool clsUpdate::Pruefen(const QUrl& adresse, const QString& downloadseite, const QString& kennung)
{
    QCoreApplication::processEvents();
    netz::HttpsVerbindung verbindung(caDatei_);
    const netz::Antwort definitionen = verbindung.Hole("GET", adresse);
    netz::Antwort signatur;
    // The signature is fetched only after the definitions arrived, and one message below covers
    // either failed fetch.
    if (definitionen.ok)
        signatur = verbindung.Hole("GET", QUrl(adresse.toString() + QStringLiteral(".sig")));
    if (!definitionen.ok || !signatur.ok) {
        Meldung(QStringLiteral("Die aktuellen Update-Definitionen konnten nicht heruntergeladen werden.\n\n"
                               "Bitte kontrollieren Sie, ob eine Verbindung zum Internet vorhanden ist."),
                QStringLiteral("Update-Manager"));
        return false;
    }
    // Nothing of the file is read before its signature holds: a parser never sees a stranger's bytes.
    if (!updater::SignaturGueltig(definitionen.daten, signatur.daten, schluessel_)) {
        Meldung(QStringLiteral("Die Update-Definitionen konnten nicht geprüft werden."), QStringLiteral("Update-Manager"));
        return false;
    }
    // The checked copy, as the check always kept one in the temporary folder.
    QSaveFile kopie(QDir(modUpdate::GetTempFolder()).filePath(QStringLiteral("upd.xml")));
    // A copy that cannot be opened or committed is skipped without a message; the check goes on
    // with the bytes in memory.
    if (kopie.open(QIODevice::WriteOnly)) {
        kopie.write(definitionen.daten);
        kopie.commit();
    }
    QDomDocument dokument;
    // A body that is not XML fails here, and so does a document without a root element.
    if (!dokument.setContent(definitionen.daten) || dokument.documentElement().isNull()) {
        Meldung(QStringLiteral("Fehler beim Laden des XML-Files."), QStringLiteral("read-Funktion"));
        return false;
    }
    // Set only after signature and parse succeeded, so Definitionen and Signatur hold a pair that
    // was verified together.
    definitionen_ = definitionen.daten;
    signatur_ = signatur.daten;
    return Durchlaufen(dokument, kennung, Komponenten(modMain::ProgramFolder()), downloadseite);
}

bool clsUpdate::Durchlaufen(const QDomDocument& dokument, const QString& kennung,
                            const InstallierteVersion& installiert, const QString& downloadseite)
{
    // ergebnis stays true once any matching product yields a hit; newsid and lookupFailed carry
    // over between entries and products.
    bool ergebnis = false;
    bool lookupFailed = false;
    QString newsid;
    for (QDomElement produkt = dokument.documentElement().firstChildElement(); !produkt.isNull();
         produkt = produkt.nextSiblingElement()) {
        if (updater::LokalerName(produkt) != kennung)
            continue;
        // entschieden ends the entry loop after an entry whose components were visited, unless its
        // last complete component left lookupFailed set; an entry without component children never
        // sets it, so the next entry is tried.
        bool entschieden = false;
        bool hierGefunden = false;
        for (QDomElement eintrag = produkt.firstChildElement(); !eintrag.isNull() && !entschieden && !hierGefunden;
             eintrag = eintrag.nextSiblingElement()) {
            // An entry without its own number keeps the one read last, also from an earlier product.
            if (const QString id = eintrag.attribute(QStringLiteral("newsid")); !id.isEmpty())
                newsid = id;
            for (QDomElement k = eintrag.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
                entschieden = true;
                // Each component is judged alone: one that lacks an attribute compares nothing and
                // leaves nothing behind for the next.
                Komponente komponente;
                // Each present attribute adds its weight, so the digits of anzahl record which
                // were found: all four give 1111, a missing regpath gives 1011.
                const auto nimm = [&](const char* attribut, QString& wert, int gewicht) {
                    wert = k.attribute(QLatin1String(attribut));
                    if (!wert.isEmpty())
                        komponente.anzahl += gewicht;
                };
                nimm("name", komponente.name, 1);
                nimm("version", komponente.version, 10);
                nimm("regpath", komponente.regpath, 100);
                nimm("regkey", komponente.regkey, 1000);
                // An incomplete component is skipped without a comparison but still leaves
                // entschieden set.
                if (komponente.anzahl != 1111)
                    continue;
                if (IsComponentNewer(komponente, installiert, lookupFailed)) {
                    const QString name = updater::LokalerName(eintrag);
                    const auto paket = updater::PaketAngaben(name, newsid, eintrag.attribute(QStringLiteral("sha256")),
                                                             eintrag.attribute(QStringLiteral("groesse")));
                    // A name that cannot be a file name, or an entry without its package's size
                    // and hash, offers nothing that could be checked.
                    if (!updater::NameErlaubt(name) || !paket)
                        continue;
                    // The newsid here may be inherited from an earlier entry that carried one.
                    url_ = BuildDownloadURL(downloadseite, newsid);
                    sp_ = name;
                    paket_ = *paket;
                    ergebnis = true;
                    hierGefunden = true;
                    break;
                }
                // A component not installed here does not decide the entry, so the next entry may
                // still be tried.
                if (lookupFailed)
                    entschieden = false;
            }
        }
    }
    return ergebnis;
}

// True only when the installed version is known and the offered one compares above it; a failed
// comparison shows a message and leaves lookupFailed as it was.
bool clsUpdate::IsComponentNewer(const Komponente& k, const InstallierteVersion& installiert, bool& lookupFailed)
{
    // regpath and regkey named the folder of the installed file in the registry of the old
    // platform; here the program knows its own components, so they are read and not used.
    const std::optional<QString> vorhanden = installiert(k.name);
    if (!vorhanden) {
        lookupFailed = true;
        return false;
    }
    // nullopt means the two version texts could not be compared; a positive result counts as
    // newer.
    const std::optional<int> vergleich = updater::VergleicheVersionen(k.version, *vorhanden);
    if (!vergleich) {
        Meldung(QStringLiteral("Fehler beim Prüfen der Versionen.\n\n13 - Typen unverträglich: ") + k.version +
                QStringLiteral(" / ") + *vorhanden);
        return false;
    }
    lookupFailed = false;
    return *vergleich > 0;
}

QString clsUpdate::BuildDownloadURL(const QString& downloadseite, const QString& newsid)
{
    // Page P and newsid 42 give P?code=&newsID=42&mode=new; an empty newsid leaves newsID= empty.
    return downloadseite + QStringLiteral("?code=&newsID=") + newsid + QStringLiteral("&mode=new");
}

clsUpdate::InstallierteVersion clsUpdate::Komponenten(const QString& programmordner)
{
    // The installed versions are read once and captured by value, so every lookup uses that
    // snapshot; a missing name gives nullopt, which IsComponentNewer treats as not installed.
    return [versionen = updater::InstallierteVersionen(programmordner)](const QString& name) -> std::optional<QString> {
        const auto it = versionen.constFind(name);
        if (it == versionen.constEnd())
            return std::nullopt;
        return *it;
    };
}
