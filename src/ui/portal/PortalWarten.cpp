/*
 * Runs a local event loop behind a modal progress window until the given condition holds, checking
 * it every 20 ms. "Abbrechen" only forwards to the cancel callback, and the loop goes on waiting
 * for the condition.
 */
#include "PortalWarten.h"

#include "modFenster.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace portalfenster {

void Warten(const QString& text, const std::function<bool()>& fertig, const std::function<void()>& abbrechen)
{
    // When the work is already done, no window is shown at all.
    if (fertig())
        return;
    QProgressDialog fenster(text, QStringLiteral("Abbrechen"), 0, 0, modFenster::Besitzer());
    fenster.setObjectName(QStringLiteral("frmPortalWarten"));
    fenster.setWindowTitle(QStringLiteral("FinanzOnline"));
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.setMinimumDuration(0);
    // The window must stay open after a cancel until the loop itself ends.
    fenster.setAutoClose(false);
    fenster.setAutoReset(false);
    QEventLoop schleife;
    QObject::connect(&fenster, &QProgressDialog::canceled, &schleife, [&] { abbrechen(); });
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
        if (fertig())
            schleife.quit();
    });
    pruefen.start(20);
    fenster.show();
    schleife.exec();
}

}  // namespace portalfenster
