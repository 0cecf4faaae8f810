// The import of the previous year's client file: the two commands of the File menu and the load
// in import mode. The source is read whole and checked before anything of the open client
// changes, so a refused source leaves the client as it was, not even marked changed.

#include "CheckDriver.h"
#include "ClientFile.h"
#include "FieldKeys.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskDatabase.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "VbError.h"
#include "VorjahrRegeln.h"
#include "modDaten.h"
#include "modImport.h"
#include "modKonstante.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>

namespace modMandant {

namespace {

// "Die ist keine für den Import gültige Datei aus dem Pellinorn 2014.": the title without its
// year, an "n" and the year of the source.
void KeineImportDatei(int jahr)
{
    const QString titel = ProgrammTitel();
    intern::Meldung(QStringLiteral("Die ist keine für den Import gültige Datei aus dem ") + titel.left(titel.size() - 5)
                        + QStringLiteral("n ") + QString::number(jahr) + QStringLiteral("."),
                    prompt::vbOKOnly | prompt::vbExclamation);
}

// The source, read and checked; nothing when it is refused (the user was told).
std::optional<clientfile::Mandant> Quelle(const QString& path, int jahr)
{
    const QFileInfo info(path);
    QString warum;
    switch (clientfile::Vorhanden(path, warum)) {
    case clientfile::Lesefehler::Keiner:
        break;
    case clientfile::Lesefehler::NichtLesbar:
        intern::NichtLesbar(path, warum);
        return std::nullopt;
    default:
        intern::NichtGefunden(path);
        return std::nullopt;
    }
    // A client file of that size is none: it is refused before it is read into memory.
    if (info.size() > modMain::kMaxReadBytes) {
        intern::Abgelehnt(path, QStringLiteral("%1 Bytes").arg(info.size()));
        KeineImportDatei(jahr);
        return std::nullopt;
    }
    clientfile::Leseergebnis gelesen = clientfile::Lesen(path);
    switch (gelesen.fehler) {
    case clientfile::Lesefehler::Keiner:
        break;
    case clientfile::Lesefehler::NichtGefunden:
        intern::NichtGefunden(path);
        return std::nullopt;
    case clientfile::Lesefehler::AltesFormat:
        intern::AltesFormat(path, gelesen.grund);
        return std::nullopt;
    case clientfile::Lesefehler::Beschaedigt:
        intern::Beschaedigt(path, gelesen.grund);
        return std::nullopt;
    case clientfile::Lesefehler::NichtLesbar:
        intern::NichtLesbar(path, gelesen.grund);
        return std::nullopt;
    case clientfile::Lesefehler::KeineClientDatei:
        intern::Abgelehnt(path, gelesen.grund);
        KeineImportDatei(jahr);
        return std::nullopt;
    }
    const clientfile::Mandant& m = gelesen.mandant;
    // A file with the VAT part is one of the income-tax edition, not of the previous year's.
    for (const clientfile::MaskenZeile& z : m.Masken) {
        if (z.MaskKey == QLatin1String("Ust")) {
            intern::Abgelehnt(path, QStringLiteral("Knoten Ust"));
            intern::Meldung(QStringLiteral("Dies ist keine gültige Pellinor ") + QString::number(jahr)
                                + QStringLiteral(" Datei."),
                            prompt::vbOKOnly | prompt::vbExclamation);
            return std::nullopt;
        }
    }
    if (!m.version.has_value() || m.version->Haupt != modKonstante::SteuerJahr() - 1994) {
        intern::Abgelehnt(path, m.version.has_value() ? QStringLiteral("Version %1").arg(m.version->Haupt)
                                              : QStringLiteral("keine Version"));
        KeineImportDatei(jahr);
        return std::nullopt;
    }
    return std::move(gelesen.mandant);
}

// The value of a field of an instance that was not taken over belongs to no node: it is not
// stored, so that nothing the next save would drop is shown as imported. A value (not empty) of
// an instance the import did not leave out on purpose goes into `fehlend`.
bool InstanzUebernommen(const clientfile::FeldZeile& f, const QSet<QString>& ausgelassen, QStringList& fehlend)
{
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(f.Feldkey, name, suffix);
    if (suffix.isEmpty())
        return true;
    const QString maske = MaskInstances::MaskOfField(name, Qt::CaseSensitive);
    if (maske.isEmpty() || modMaske::ErmittleBKArrInd(maske + suffix) >= 0)
        return true;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmApplication.Mandant_Oeffnen: ") + f.Feldkey
                                + QStringLiteral(" gehört zu keiner importierten Instanz und wird nicht importiert"));
    // The message shows the first entries of the list and how many more there are.
    if (!ausgelassen.contains(maske + suffix) && !f.FeldInhalt.isEmpty())
        fehlend.append(f.Feldkey);
    return false;
}

}  // namespace

bool Mandant_Oeffnen(const QString& path, bool isImport, int importArt, int importJahr, const QString& importProgramm)
{
    if (!isImport)
        return Mandant_Oeffnen(path);
    QString grund;
    const std::optional<modImport::ImportListen> listen = modImport::ImportListenLesen(MaskDatabase::Path(), importArt, grund);
    if (!listen.has_value()) {
        intern::Abgelehnt(MaskDatabase::Path(), grund);
        intern::Meldung(QStringLiteral("Fehler beim Importieren: ") + grund, prompt::vbOKOnly | prompt::vbExclamation);
        return false;
    }
    const std::optional<clientfile::Mandant> quelle = Quelle(path, importJahr);
    if (!quelle.has_value())
        return false;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Import %1 (Stufe %2) aus ").arg(importProgramm).arg(importArt) + path);
    const modImport::VorjahrDaten daten = modImport::VorjahrUmsetzen(*quelle, *listen);

    intern::ImportSchritte schritte;
    schritte.quelleHatMasken = daten.quelleHatMasken;
    schritte.nachBaum = [&] {
        // Written past its accessor, as the count of the source's nodes is no entry of the user.
        if (importArt >= 1 && daten.zweigstellen > 0) {
            vb::Variant anzahl(daten.zweigstellen);
            modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("UAnzZweigst"), byname::VbLet,
                                  QStringLiteral("Mandant_Oeffnen 6"), &anzahl);
        }
    };
    QStringList fehlendeWerte;
    schritte.feldNehmen = [&](const clientfile::FeldZeile& f) {
        return InstanzUebernommen(f, daten.ausgelasseneInstanzen, fehlendeWerte);
    };
    schritte.nachFeldern = [] { modImport::ConvertImportFlags(); };

    intern::Ladeergebnis geladen = intern::Laden(daten.mandant, &schritte);
    modImport::ImportBeschriftungen();
    // The imported client has no file yet: the next save asks for one. The recent files and the
    // last client stay as they were.
    intern::Sperre().reset();
    modDaten::MandantDatei.clear();
    SetfrmApplicationCaption();
    intern::GeladenZeigen(geladen.zuViele);
    // An asset of a list whose switch the source holds cleared went with the rules.
    intern::AusgeblendeteBehalten(geladen, false);
    geladen.knoten.append(geladen.ausgeblendet);
    geladen.werte.append(geladen.ausgeblendetWerte);
    geladen.knoten.append(daten.unbekannteInstanzen);
    geladen.werte.append(fehlendeWerte);
    geladen.werte.append(daten.unbekannteWerte);
    const QString fehlt = intern::NichtZugeordnet(geladen) + intern::Schaeden(geladen);
    intern::Meldung(modImport::ImportSchlussmeldung(fehlt), fehlt.isEmpty() ? prompt::vbOKOnly
                                                                            : prompt::vbOKOnly | prompt::vbExclamation);
    modDaten::SetzeDatenGeaendert(true);
    return true;
}

}  // namespace modMandant

namespace modImport {

namespace {

void Vorjahr(int stufe, const char* befehl)
{
    // The import replaces the client in memory: changes of the open client are saved first when
    // the user wants it, as before every other command that replaces it.
    if (!modMandant::Speicherfrage())
        return;
    const int jahr = modKonstante::SteuerJahr();
    const QString gespeichert = modMandant::intern::Einstellung(QStringLiteral("ImportPathL")).trimmed();
    const QString path = prompt::Current().OpenFileName(
        QStringLiteral("Importieren von Pellinor ") + QString::number(jahr) + QStringLiteral(" Datei"),
        gespeichert.isEmpty() ? QDir::homePath() : gespeichert, QStringLiteral("*.qdr|*.qdr"));
    if (path.isEmpty())
        return;
    // The folder is kept before the file is checked: a refused file's folder is the next start.
    modMandant::intern::EinstellungSpeichern(QStringLiteral("ImportPathL"), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    try {
        modMandant::Mandant_Oeffnen(path, true, stufe, jahr, QStringLiteral("L"));
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.%1: %2 - %3")
                                        .arg(QLatin1String(befehl))
                                        .arg(e.number())
                                        .arg(e.description()));
    }
    modDaten::LadeVorgang = false;
}

}  // namespace

void Mnu_StammdatenL_Click()
{
    Vorjahr(kNurStammdaten, "Mnu_StammdatenL_Click");
}

void Mnu_ZahlenL_Click()
{
    Vorjahr(kAlleDaten, "Mnu_ZahlenL");
}

}  // namespace modImport
