#pragma once
// The tax portal's addresses, settings of the section "[Portal]" of Pelnor15.ini: the session
// and file-upload services, the base of the portal's pages and the maker's id registered with
// the portal. The program sends nothing before they are set to sound values.

#include <QString>
#include <QUrl>

namespace netz {

inline constexpr const char* kPortalSektion = "Portal";

struct PortalAdressen {
    QString session;
    QString upload;
    QString webseiten;
    QString herstellerId;
};

// The settings, each with its default where the key was never written.
PortalAdressen PortalEinstellungen();

// The address of `schluessel` ("Session", "Upload", "Webseiten") as a https address with a
// host; empty with `meldung` when the setting is empty or malformed.
QUrl PortalAdresse(const QString& wert, const char* schluessel, QString& meldung);
// The maker's id; false when it is empty, with `meldung` saying what is missing and the file and
// line where it is set.
bool HerstellerGesetzt(const PortalAdressen& a, QString& meldung);

}  // namespace netz
