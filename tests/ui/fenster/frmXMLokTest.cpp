// The done dialog of the exports, driven offscreen with real clicks and keys: its two steps, the
// portal link, opening the file and the upload. The desktop's opening of files and links is
// caught, so no browser starts and nothing goes to the network.

#include "Bildschirmfoto.h"
#include "BeimDialog.h"
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "frmL1XMLStnrFenster.h"
#include "frmXMLokFenster.h"
#include "modDaten.h"
#include "modMain.h"
#include "modXML.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> geoeffnet;
public Q_SLOTS:
    void oeffnen(const QUrl& url) { geoeffnet << url; }
};

struct Gesendet {
    QString datei;
    long formular;
    QString periode;
};

// A U1 file the export wrote: valid against its schema.
const QString kU1Datei = QStringLiteral(PELLINOR_SOURCE_DIR "/tests/xmlexport/data/anhang-u1.xml");

class DoneDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "oeffnen");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "oeffnen");
        // As the program opens a written file.
        modXML::SetzeOeffner([](const QString& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); });
        frmXMLok::FensterInstallieren([this](const QString& d, long f, const QString& p) {
            gesendet.append({d, f, p});
        });
        vb::SaveSetting(modMain::kAppName, QStringLiteral("Portal"), QStringLiteral("Startseite"),
                        QStringLiteral("https://finanzonline.beispiel.at/"));
    }
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        modXML::SetzeOeffner({});
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        vb::DeleteSetting(modMain::kAppName, QStringLiteral("Portal"));
        modMain::SetProgramFolder(QString());
    }

    // Execute for the file with the steps run on the shown window, which must close it.
    void Zeige(const QString& datei, long formular, std::function<void(frmXMLok::Fenster&)> schritte)
    {
        bool gelaufen = false;
        BeimDialog<frmXMLok::Fenster>([&gelaufen, schritte](frmXMLok::Fenster& d) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            d.IstOffline = [] { return false; };
            schritte(d);
            gelaufen = true;
            if (d.isVisible())
                d.reject();   // a failed step must not leave the test waiting
        });
        frmXMLok::Execute(datei, formular, QStringLiteral("2. Quartal 2014"));
        EXPECT_TRUE(gelaufen);
    }

    static void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    Desktop desktop;
    QList<Gesendet> gesendet;
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope{antworten};
};

TEST_F(DoneDialog, StepOneCannotBeClosedAndItsLinkIsInactive)
{
    Zeige(kU1Datei, 18, [this](frmXMLok::Fenster& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FinanzOnline speichern erfolgreich"));
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d.cmdViewXML->hasFocus());
        EXPECT_FALSE(d.cmdClose->isEnabled());
        EXPECT_FALSE(d.cmdWebservice->isEnabled());
        EXPECT_FALSE(d.Image3->isVisible());
        EXPECT_FALSE(d.Image4->isVisible());
        EXPECT_EQ(d.Label3->text(), QStringLiteral("https://finanzonline.beispiel.at/"));
        EXPECT_EQ(d.Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(d.Label3->cursor().shape(), Qt::ArrowCursor);
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        EXPECT_TRUE(d.isVisible()) << "neither Esc nor the window's close ends step 1";
        Klick(d.Label3);
        EXPECT_TRUE(desktop.geoeffnet.isEmpty()) << "the link does nothing in step 1 while connected";
        EXPECT_TRUE(antworten.asked().isEmpty());
        // Offline, the connection is asked first, also in step 1.
        d.IstOffline = [] { return true; };
        Klick(d.Label3);
        ASSERT_EQ(antworten.asked().size(), 1);
        EXPECT_EQ(antworten.asked()[0].text, QStringLiteral("Es besteht keine Internetverbindung.\r\n\r\nBitte stellen "
                                                             "Sie eine Verbindung her und probieren Sie es nochmals."));
        EXPECT_EQ(antworten.asked()[0].style, prompt::vbOKOnly | prompt::vbInformation);
        EXPECT_TRUE(d.isVisible());
        d.IstOffline = [] { return false; };
        Klick(d.cmdUeberspringen);
        Klick(d.cmdClose);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
}

TEST_F(DoneDialog, SkippingLeadsToTheTransmitStepWithoutCheckMarks)
{
    Zeige(kU1Datei, 18, [this](frmXMLok::Fenster& d) {
        const int vorher = d.Image2->y();
        Klick(d.cmdUeberspringen);
        EXPECT_TRUE(d.Uebermitteln());
        EXPECT_EQ(d.Image2->y(), 2280 / 15);
        EXPECT_NE(vorher, d.Image2->y());
        EXPECT_FALSE(d.Image3->isVisible());
        EXPECT_TRUE(d.Image4->isVisible());
        EXPECT_TRUE(d.cmdWebservice->isEnabled());
        EXPECT_TRUE(d.cmdWebservice->hasFocus());
        EXPECT_TRUE(d.cmdWebservice->toolTip().isEmpty());
        EXPECT_TRUE(d.cmdClose->isEnabled());
        EXPECT_EQ(d.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(d.Label3->cursor().shape(), Qt::PointingHandCursor);
        Klick(d.Label3);
        EXPECT_EQ(desktop.geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://finanzonline.beispiel.at/"))});
        // Sending leaves the dialog open in its step, to send again, open the portal or close.
        Klick(d.cmdWebservice);
        Klick(d.cmdWebservice);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Uebermitteln());
        d.close();   // in step 2 the window may go
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(gesendet.size(), 2);
    EXPECT_EQ(gesendet[0].datei, kU1Datei);
    EXPECT_EQ(gesendet[0].formular, 18);
    EXPECT_EQ(gesendet[0].periode, QStringLiteral("2. Quartal 2014"));
    EXPECT_TRUE(antworten.asked().isEmpty());
}

TEST_F(DoneDialog, OpeningShowsTheFileEachTimeWithTheCheckMarks)
{
    Zeige(kU1Datei, 18, [this](frmXMLok::Fenster& d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);   // the focused "&erstellte Datei öffnen"
        EXPECT_TRUE(d.Image3->isVisible());
        Klick(d.cmdViewXML);
        EXPECT_EQ(desktop.geoeffnet.size(), 2) << "each press opens the file again";
        Klick(d.cmdClose);
    });
    EXPECT_EQ(desktop.geoeffnet.value(0), QUrl::fromLocalFile(kU1Datei));
    EXPECT_TRUE(antworten.asked().isEmpty());
}

// A desktop without a program for the file: the user is told so in the desktop's terms, and the
// step gets no check marks, since the file was not looked at; the user may still go on.
TEST_F(DoneDialog, AFileTheDesktopCannotOpenIsNotMarkedChecked)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    modXML::SetzeOeffner([](const QString&) { return false; });
    Zeige(kU1Datei, 18, [](frmXMLok::Fenster& d) {
        Klick(d.cmdViewXML);
        EXPECT_FALSE(d.Image3->isVisible());
        EXPECT_TRUE(d.Uebermitteln());
        EXPECT_TRUE(d.cmdWebservice->isEnabled());
        Klick(d.cmdClose);
    });
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].text,
              QStringLiteral("Die Datei ") + kU1Datei
                  + QStringLiteral(" konnte nicht geöffnet werden: Der Desktop hat kein Programm für XML-Dateien "
                                   "gefunden.\r\n\r\nBitte legen Sie in den Einstellungen Ihres Desktops eine "
                                   "Standardanwendung für XML-Dateien fest (etwa einen Browser oder einen Texteditor)."));
    EXPECT_FALSE(antworten.asked()[0].text.contains(QStringLiteral("Internet Explorer")));
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
}

TEST_F(DoneDialog, TheLinkRefusesAnAddressThatIsNoRealHttpsPage)
{
    for (const char* adresse : {"https://finanzonline.invalid/", "http://finanzonline.beispiel.at/", "", "kein Link"}) {
        vb::SaveSetting(modMain::kAppName, QStringLiteral("Portal"), QStringLiteral("Startseite"),
                        QString::fromUtf8(adresse));
        antworten.clear();
        Zeige(kU1Datei, 18, [](frmXMLok::Fenster& d) {
            Klick(d.cmdUeberspringen);
            Klick(d.Label3);
            Klick(d.cmdClose);
        });
        ASSERT_EQ(antworten.asked().size(), 1) << adresse;
        EXPECT_TRUE(antworten.asked()[0].text.contains(QStringLiteral("[Portal] unter „Startseite“"))) << adresse;
    }
    EXPECT_TRUE(desktop.geoeffnet.isEmpty());
}

// Nothing set: the link shows and opens the portal's own start page in the desktop's browser;
// opening it sends nothing.
TEST_F(DoneDialog, TheLinkOpensThePortalsStartPageByDefault)
{
    vb::DeleteSetting(modMain::kAppName, QStringLiteral("Portal"));
    Zeige(kU1Datei, 18, [this](frmXMLok::Fenster& d) {
        EXPECT_EQ(d.Label3->text(), QStringLiteral("https://finanzonline.bmf.gv.at/fon/"));
        EXPECT_EQ(d.Label3->width(), qMax(d.Label3->sizeHint().width(), 3015 / 15)) << "the whole address is shown";
        Klick(d.cmdUeberspringen);
        Klick(d.Label3);
        EXPECT_EQ(desktop.geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://finanzonline.bmf.gv.at/fon/"))});
        Klick(d.cmdClose);
    });
    EXPECT_TRUE(antworten.asked().isEmpty());
    EXPECT_TRUE(gesendet.isEmpty());
}

// The upload is offered for a form the web service takes and a file that passes its schema.
TEST_F(DoneDialog, NoUploadForAFormTheWebServiceDoesNotTakeOrAFileThatFailsItsSchema)
{
    QTemporaryDir ordner;
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.xml"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ERKLAERUNGS_UEBERMITTLUNG>\r\n\t<FALSCH/>\r\n</ERKLAERUNGS_UEBERMITTLUNG>\r\n");
    f.close();
    struct Fall {
        QString datei;
        long formular;
        const char* grund;
    };
    const Fall faelle[] = {
        {kU1Datei, 22, "nimmt der Webservice"}, {kU1Datei, 23, "nimmt der Webservice"},
        {kU1Datei, 24, "nimmt der Webservice"}, {kU1Datei, 26, "nimmt der Webservice"},
        {kaputt, 18, "entspricht nicht dem Schema von U1: "}, {kU1Datei, 7, "entspricht nicht dem Schema von E1"},
        {ordner.filePath(QStringLiteral("fehlt.xml")), 18, "kann nicht gelesen werden"},
    };
    for (const Fall& fall : faelle) {
        Zeige(fall.datei, fall.formular, [&fall](frmXMLok::Fenster& d) {
            Klick(d.cmdUeberspringen);
            EXPECT_FALSE(d.cmdWebservice->isEnabled()) << fall.formular;
            EXPECT_FALSE(d.Image4->isVisible());
            EXPECT_TRUE(d.cmdClose->hasFocus());
            EXPECT_TRUE(d.cmdWebservice->toolTip().contains(QString::fromUtf8(fall.grund)))
                << fall.formular << " " << d.cmdWebservice->toolTip().toStdString();
            Klick(d.cmdWebservice);
            Klick(d.cmdClose);
        });
    }
    EXPECT_TRUE(gesendet.isEmpty());
}

// The files the E6, K1 and Verf60 exports write: E6 and K1 go to the web service, Verf60 has no
// kind of declaration there and is filed by hand on the portal.
TEST_F(DoneDialog, E6AndK1AreSentAndVerf60IsNot)
{
    struct Fall {
        const char* datei;
        long formular;
        bool sendbar;
    };
    const Fall faelle[] = {{"e6-gesellschaft.xml", 27, true}, {"k1-koerperschaft.xml", 47, true}, {"verf60-sieben.xml", 26, false}};
    for (const Fall& fall : faelle) {
        const QString datei = QStringLiteral(PELLINOR_SOURCE_DIR "/tests/xmlexport/data/") + QLatin1String(fall.datei);
        Zeige(datei, fall.formular, [&fall](frmXMLok::Fenster& d) {
            Klick(d.cmdUeberspringen);
            EXPECT_EQ(d.cmdWebservice->isEnabled(), fall.sendbar) << fall.datei << " " << d.cmdWebservice->toolTip().toStdString();
            if (!fall.sendbar) {
                EXPECT_TRUE(d.cmdWebservice->toolTip().contains(QStringLiteral("nimmt der Webservice"))) << fall.datei;
            }
            Klick(d.cmdWebservice);
            Klick(d.cmdClose);
        });
    }
    ASSERT_EQ(gesendet.size(), 2);
    EXPECT_EQ(gesendet[0].formular, 27);
    EXPECT_EQ(gesendet[1].formular, 47);
}

// Pictures of the export dialogs under a real X server, to be looked at.
TEST_F(DoneDialog, Bildschirmfotos)
{
    const Bildschirmfoto foto;
    if (!foto.Aktiv())
        GTEST_SKIP() << "PELLINOR_SCREENSHOT_DIR is not set";
    // As a user sees it: the portal's own start page.
    vb::DeleteSetting(modMain::kAppName, QStringLiteral("Portal"));
    Zeige(kU1Datei, 18, [&foto](frmXMLok::Fenster& d) {
        foto(d, "xmlok_pruefen.png");
        Klick(d.cmdViewXML);
        foto(d, "xmlok_uebermitteln.png");
        Klick(d.cmdClose);
    });
    frmL1XMLStnr::FensterInstallieren();
    BeimDialog<frmL1XMLStnr::Fenster>([&foto](frmL1XMLStnr::Fenster& d) {
        d.txtStNr->setText(QStringLiteral("12 345/6789"));
        foto(d, "l1_steuernummer.png");
        d.reject();
    });
    QString stnr;
    frmL1XMLStnr::Execute(stnr);
    frmL1XMLStnr::SetzeAbfrage({});
}

}  // namespace

#include "frmXMLokTest.moc"
