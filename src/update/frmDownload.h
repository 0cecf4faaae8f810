#pragma once
// Fetches an update's package in the background. The user sees only an icon in the notification
// area whose tooltip tells the state and the progress (without a notification area, the main
// window's status bar tells it); the icon's menu cancels. When the package has arrived whole and
// checked, it asks whether to install it now; "Ja" closes the main window, whose closing hands
// the package to the starter.

#include "Updatepruefung.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QSystemTrayIcon;
class QMenu;

class frmDownload : public QObject {
    Q_OBJECT
public:
    frmDownload();
    ~frmDownload() override;

    // Downloads the package of auftrag into auftrag.ziel and handles the outcome.
    void Download(const modUpdate::DownloadAuftrag& auftrag);

    // The state shown last ("Verbinden zum Download-Server", "37 % heruntergeladen").
    QString Tooltip() const { return tooltip_; }
    // "Download abbrechen": the download stops at its next progress report.
    void Abbrechen() { abbrechen_ = true; }

Q_SIGNALS:
    // Each change of the shown state, for a caller that watches the download.
    void TooltipGeaendert(const QString& text);

private:
    void objDl_Statechanged(int State);
    void objDl_Progresschanged(double Progress, bool& Cancel);
    void Zeigen(const QString& text);
    void Entfernen();

    QString tooltip_;
    bool abbrechen_ = false;
    QSystemTrayIcon* symbol_ = nullptr;
    QMenu* menue_ = nullptr;
};

namespace modUpdate {
// umgebung with this window fetching the package, unless it brings a download of its own: the
// check as the program runs it.
Pruefumgebung MitDownloadfenster(Pruefumgebung umgebung);
}  // namespace modUpdate
