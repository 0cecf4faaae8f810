// Pictures of the portal's windows under a real X server, for a person to look at: the upload
// dialog and the access-data dialog with typed entries, and the progress window of a transfer.

#include "Bildschirmfoto.h"
#include "PortalWarten.h"
#include "frmFOnlineData.h"
#include "frmWebService.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Tippen(QLineEdit* teilnehmer, QLineEdit* benutzer, QLineEdit* pin)
{
    QTest::keyClicks(teilnehmer, QStringLiteral("123456789012"));
    QTest::keyClicks(benutzer, QStringLiteral("BENUTZER01"));
    QTest::keyClicks(pin, QStringLiteral("Geheim1234"));
}

// Takes the progress window as it shows `text`, then lets the wait end.
void FotoBeimWarten(const Bildschirmfoto& foto, const QString& text, const char* name)
{
    bool fertig = false;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fenster = qobject_cast<QProgressDialog*>(w);
            if (fenster && fenster->objectName() == QLatin1String("frmPortalWarten") && fenster->isVisible()) {
                uhr.stop();
                foto(*fenster, name, 400);
                fertig = true;
            }
        }
    });
    uhr.start();
    portalfenster::Warten(text, [&fertig] { return fertig; }, [&fertig] { fertig = true; });
    EXPECT_TRUE(fertig) << name;
}

TEST(PortalBildschirmfotos, Fenster)
{
    const Bildschirmfoto foto;
    if (!foto.Aktiv())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR is not set";
    {
        frmWebService::Fenster d;
        d.Vorbereiten(QStringLiteral("/tmp/u30.xml"), 20, QString());
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        foto(d, "portal_webservice_leer.png");
        Tippen(d.txtTeilnID, d.txtBenutzerID, d.txtPIN);
        QTest::mouseClick(d.chkTestuebermittlung, Qt::LeftButton, {}, QPoint(5, d.chkTestuebermittlung->height() / 2));
        foto(d, "portal_webservice.png");
    }
    {
        frmFOnlineData d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Tippen(d.txtTeilnID, d.txtBenutzerID, d.txtPIN);
        foto(d, "portal_fonline_daten.png");
    }
    FotoBeimWarten(foto, QStringLiteral("Die Datei wird an FinanzOnline übermittelt …"), "portal_warten_upload.png");
    FotoBeimWarten(foto, QStringLiteral("Die Lohnzettel werden vom Portal abgerufen …"), "portal_warten_lohnzettel.png");
}

}  // namespace
