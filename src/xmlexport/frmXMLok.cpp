/*
 * Ends an export. Execute hands the written file to the installed Anzeige, or else shows its path
 * in a message box. Sendbar checks in turn that the form has a portal kind, that the file reads
 * and that it passes the schema. Startseite reads the portal start-page setting, and
 * StartseiteGueltig checks it before it is opened.
 */
#include "frmXMLok.h"

#include "Elementtabellen.h"
#include "Exportbefehle.h"
#include "Prompt.h"
#include "Settings.h"
#include "XsdPruefung.h"
#include "modMain.h"

#include <QFile>
#include <QUrl>

namespace frmXMLok {

namespace {
Anzeige& Gesetzt()
{
    static Anzeige anzeige;
    return anzeige;
}
}  // namespace

void SetzeAnzeige(Anzeige anzeige)
{
    Gesetzt() = std::move(anzeige);
}

void Execute(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode)
{
    // An installed Anzeige takes the whole call; the message box is only the fallback.
    if (const Anzeige& a = Gesetzt()) {
        a(v_strFilename, v_intFormular, v_strPeriode);
        return;
    }
    vb::MsgBox(QStringLiteral("Die FinanzOnline-Datei wurde erstellt:\r\n") + v_strFilename,
               prompt::vbOKOnly | prompt::vbInformation);
}

bool Sendbar(const QString& v_strFilename, long v_intFormular, QString& grund)
{
    // The first failing step sets grund and returns false. An unknown form number and an empty
    // Portalart are refused alike.
    const xmlexport::Exportbefehl* erklaerung = xmlexport::ExportbefehlDerNummer(v_intFormular);
    if (!erklaerung || erklaerung->Portalart.isEmpty()) {
        grund = QStringLiteral("Dieses Formular nimmt der Webservice von FinanzOnline nicht entgegen.");
        return false;
    }
    QFile datei(v_strFilename);
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = QStringLiteral("Die Datei ") + v_strFilename + QStringLiteral(" kann nicht gelesen werden.");
        return false;
    }
    QString warum;
    // The schema path comes from the program folder and the form's Schema name.
    if (!XsdPruefung::PruefeDatei(datei.readAll(), xmlexport::SchemaPfad(modMain::ProgramFolder(), erklaerung->Schema), warum)) {
        grund = QStringLiteral("Die Datei entspricht nicht dem Schema von ") + erklaerung->Schema + QStringLiteral(": ") + warum;
        return false;
    }
    // grund is cleared on success so that no earlier reason lingers.
    grund.clear();
    return true;
}

QString Startseite()
{
    return vb::GetSetting(modMain::kAppName, QString::fromLatin1(kPortalSektion),
                          QString::fromLatin1(kStartseiteSchluessel), QString::fromLatin1(kStartseiteVorgabe));
}

bool StartseiteGueltig(const QString& adresse, QString& meldung)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString host = url.host();
    if (url.isValid() && url.scheme() == QLatin1String("https") && !host.isEmpty() && host.contains(QLatin1Char('.'))
        && !host.endsWith(QLatin1String(".invalid"))) {
        meldung.clear();
        return true;
    }
    meldung = QStringLiteral("Die Adresse der Startseite von FinanzOnline ist nicht eingestellt oder ungültig: „")
              + adresse
              + QStringLiteral("“.\r\n\r\nBitte tragen Sie die https-Adresse in den Einstellungen des Programms "
                               "im Abschnitt [Portal] unter „Startseite“ ein.");
    return false;
}

}  // namespace frmXMLok
