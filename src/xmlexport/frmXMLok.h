#pragma once
// The done dialog that ends every XML export once its file is written: the user looks at the
// file, then opens the portal's start page or sends the file through the portal's web service.
// The program installs its window; tests install a recorder; without one the file's path goes
// to the prompt service as an information message.

#include <QString>
#include <functional>

namespace frmXMLok {

using Anzeige = std::function<void(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode)>;
void SetzeAnzeige(Anzeige anzeige);

// Shows the dialog for the written file, the form number and the period text ("" but for U31),
// and returns when it has been closed. The form number and the period only travel on to the
// upload.
void Execute(const QString& v_strFilename, long v_intFormular, const QString& v_strPeriode);

// Whether the file may be sent through the web service: its form has a kind of declaration
// there and the file passes its return's schema. Otherwise why not, in German for the user.
bool Sendbar(const QString& v_strFilename, long v_intFormular, QString& grund);

// The portal's start page that the dialog shows and opens: the setting [Portal] Startseite.
inline constexpr const char* kPortalSektion = "Portal";
inline constexpr const char* kStartseiteSchluessel = "Startseite";
// The portal's own start page, until the user sets another.
inline constexpr const char* kStartseiteVorgabe = "https://finanzonline.bmf.gv.at/fon/";
QString Startseite();
// Whether the link may open the address: https and a real host. Otherwise the message that
// names the setting.
bool StartseiteGueltig(const QString& adresse, QString& meldung);

}  // namespace frmXMLok
