// Pictures of the portal's windows under a real X server, for a person to look at: the upload
// dialog and the access-data dialog with typed entries, and the progress window of a transfer.

#include "BeimDialog.h"
#include "Bildschirmfoto.h"
#include "Prompt.h"
#include "QtPrompt.h"
#include "PortalWarten.h"
#include "frmFOnlineData.h"
#include "frmWebService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Tippen(QLineEdit* teilnehmer, QLineEdit* benutzer, QLineEdit* pin)
{
    // Typed key by key with QTest, so each field receives keystrokes as if from a keyboard instead
    // of having its text set.
    QTest::keyClicks(teilnehmer, QStringLiteral("123456789012"));
    QTest::keyClicks(benutzer, QStringLiteral("BENUTZER01"));
    QTest::keyClicks(pin, QStringLiteral("Geheim1234"));
}

// Takes the progress window as it shows `text`, then lets the wait end.
void FotoBeimWarten(const Bildschirmfoto& foto, const QString& text, const char* name)
{
    // The timer can fire only while Warten processes events. Once it finds the visible progress
    // dialog named frmPortalWarten, it takes the picture and sets fertig, which the first callable
    // given to Warten reports so that the wait ends.
    bool fertig = false;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fenster = qobject_cast<QProgressDialog*>(w);
            if (fenster && fenster->objectName() == QLatin1String("frmPortalWarten") && fenster->isVisible()) {
                // Stopped before the picture is taken, so a second tick cannot take it again.
                uhr.stop();
                foto(*fenster, name, 400);
                fertig = true;
            }
        }
    });
    uhr.start();
    // The second callable also sets fertig. The check afterwards fails if the window never
    // appeared and the wait ended some other way.
    portalfenster::Warten(text, [&fertig] { return fertig; }, [&fertig] { fertig = true; });
    EXPECT_TRUE(fertig) << name;
}

TEST(PortalBildschirmfotos, Fenster)
{
    const Bildschirmfoto foto;
    // Skipped unless the picture folder is set, so an ordinary run needs no display.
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

// The boxes with the portal's answer, framed by the window manager: each wide enough for its title
// (the title bar is part of the picture).
TEST(PortalBildschirmfotos, Ergebnisse)
{
    const Bildschirmfoto foto;
    if (!foto.Aktiv())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR is not set";
    // While scope lives, vb::MsgBox goes through the Qt prompt, so a real QMessageBox appears that
    // BeimDialog can catch.
    QtPrompt qt;
    prompt::ScopedPrompt scope(qt);
    const struct {
        const char* titel;
        const char* text;
        int stil;
        const char* datei;
    } faelle[] = {
        {"Übertragung erfolgreich", "Die Datei wurde übermittelt.", prompt::vbInformation, "portal_ergebnis_erfolgreich.png"},
        {"Übertragung fehlgeschlagen", "Schemafehler.", prompt::vbCritical, "portal_ergebnis_fehlgeschlagen.png"},
    };
    for (const auto& f : faelle) {
        const QString titel = QString::fromUtf8(f.titel);
        bool gesehen = false;
        // The handler is registered before MsgBox opens the box. It grabs the frame geometry from
        // the screen so the title bar is in the picture, checks the width, then accepts the box so
        // that MsgBox returns.
        BeimDialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            // The 400 ms wait gives the window manager time to draw its frame before the grab.
            QTest::qWait(400);
            const QRect rahmen = box.frameGeometry();
            EXPECT_TRUE(box.screen()->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height())
                            .save(QDir(qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR")).filePath(QLatin1String(f.datei))));
            EXPECT_GE(box.width(), meldungsbox::TitelBreite(box, titel)) << f.titel;
            gesehen = true;
            box.accept();
        });
        vb::MsgBox(QString::fromUtf8(f.text), prompt::vbOKOnly | f.stil, titel);
        EXPECT_TRUE(gesehen) << f.titel;
    }
}

}  // namespace
