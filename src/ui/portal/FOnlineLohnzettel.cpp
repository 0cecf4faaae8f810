/*
 * Asks the access data through frmFOnlineData, gets the download settings from the installed
 * maker, starts the portal's asynchronous download and waits in Warten until its callback has
 * fired. The outcome picks the return value: false on a cancel, a missing address or any message
 * from the download, and true otherwise.
 */
#include "FOnlineLohnzettel.h"

#include "PortalAdressen.h"
#include "PortalWarten.h"
#include "Prompt.h"
#include "frmFOnlineData.h"
#include "modFenster.h"

#include <utility>

namespace portalfenster {

namespace {

std::optional<portal::FOnlineAbruf::Einstellung> AusEinstellungen(QString& meldung)
{
    portal::FOnlineAbruf::Einstellung e;
    e.basis = netz::PortalAdresse(netz::PortalEinstellungen().webseiten, "Webseiten", meldung);
    if (e.basis.isEmpty())
        return std::nullopt;
    return e;
}

}  // namespace

// A null maker falls back to AusEinstellungen, so the default constructor reads the portal's
// address from the settings.
FOnlineLohnzettel::FOnlineLohnzettel(Einstellungen einstellungen)
    : einstellungen_(einstellungen ? std::move(einstellungen) : Einstellungen(&AusEinstellungen))
{
}

bool FOnlineLohnzettel::Abrufen(const QString& ordner, int jahr)
{
    portal::Zugang zugang;
    {
        frmFOnlineData dialog(modFenster::Besitzer());
        dialog.exec();
        // The dialog lives only inside this block, so the three texts are read into `zugang`
        // before it is destroyed.
        zugang = {dialog.TeilnehmerID(), dialog.BenutzerID(), dialog.PIN()};
    }
    // No participant id: the user cancelled, and the import ends without a word.
    if (zugang.tid.isEmpty())
        return false;
    QString meldung;
    const auto einstellung = einstellungen_(meldung);
    if (!einstellung) {
        vb::MsgBox(meldung, prompt::vbOKOnly | prompt::vbExclamation);
        return false;
    }
    portal::FOnlineAbruf abruf(*einstellung);
    bool fertig = false;
    portal::FOnlineAbruf::Ergebnis ergebnis;
    // Warten below returns only after this callback has set `fertig`, so the captured locals are
    // still alive when it runs.
    abruf.Starten(zugang, jahr, ordner, [&](const portal::FOnlineAbruf::Ergebnis& e) {
        ergebnis = e;
        fertig = true;
    });
    // The local access data is reset as soon as the download has been started.
    zugang = portal::Zugang();
    Warten(QStringLiteral("Die Lohnzettel werden vom Portal abgerufen …"), [&fertig] { return fertig; },
           [&abruf] { abruf.Abbrechen(); });
    // A cancel through "Abbrechen" ends the import without a message.
    if (ergebnis.abgebrochen)
        return false;
    if (!ergebnis.meldung.isEmpty()) {
        vb::MsgBox(ergebnis.meldung, prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    return true;
}

}  // namespace portalfenster
