// The real main window on a real X server, driven as a user drives it, with a picture of each
// step in the folder PELLINOR_SCREENSHOTS: the start page, the personal data with typed values,
// a child added and named, the notice after "B&erechnung anzeigen" and the status bar on
// "Gesamt". The pictures are for a person to look at; the test checks what they show.

#include "CheckDriver.h"
#include "ControlArray.h"
#include "Fehlerfenster.h"
#include "MaskBereich.h"
#include "MaskData.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "StartUp.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "frmBerechnung.h"
#include "frmError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class Bildschirmfotos : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        ASSERT_TRUE(modMain::StartModel());
        modDaten::ErrorLog.SetFolder(QString());
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        ordner = qEnvironmentVariable("PELLINOR_SCREENSHOTS");
        ASSERT_FALSE(ordner.isEmpty());
        QDir().mkpath(ordner);
        fenster = std::make_unique<frmApplication>();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override
    {
        fenster.reset();
        modPlausible::SetzeFehlerfensterFabrik({});
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    void Foto(QWidget* w, const char* name)
    {
        QTest::qWait(50);
        const QString datei = ordner + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        EXPECT_TRUE(w->grab().save(datei)) << datei.toStdString();
    }
    void Klicke(const QString& key)
    {
        QTreeView* baum = fenster->trvTree();
        const QModelIndex index = modDaten::MaskenBaum().IndexOf(key);
        baum->scrollTo(index);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(index).center());
        QCoreApplication::processEvents();
    }
    QLineEdit* Feld(const QString& key)
    {
        MaskPic& pic = *fenster->Pic();
        for (int i = 0; i <= pic.ATextbox.UBound(); ++i)
            if (pic.ATextbox.Exists(i) && maskui::Tag(pic.ATextbox[i]) == key)
                return pic.ATextbox[i];
        return nullptr;
    }
    void Tippe(const QString& key, const QString& text)
    {
        QLineEdit* feld = Feld(key);
        ASSERT_NE(feld, nullptr) << key.toStdString();
        feld->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(feld, text);
        // Enter checks and stores the entry (the window of a bare X server may not be the
        // active one, so a Tab would not move the focus).
        QTest::keyClick(feld, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString ordner;
    std::unique_ptr<frmApplication> fenster;
};

TEST_F(Bildschirmfotos, TheWindowAsAUserSeesIt)
{
    Klicke(QStringLiteral("Start"));
    EXPECT_EQ(modDaten::AktMaske.Name, QStringLiteral("Start"));
    Foto(fenster.get(), "1-start");

    Klicke(QStringLiteral("PersDaten"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("PersDaten"));
    Tippe(QStringLiteral("Vornamestpfl"), QStringLiteral("Maria"));
    Tippe(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().Namestpfl), QStringLiteral("Huber"));
    Foto(fenster.get(), "2-persoenliche-daten");

    // The personal data still lack fields: the leave check's window is answered "Ja".
    auto* antwort = new QTimer(fenster.get());
    antwort->setInterval(20);
    QObject::connect(antwort, &QTimer::timeout, [] {
        if (auto* dlg = qobject_cast<frmError*>(QApplication::activeModalWidget()); dlg != nullptr && dlg->isVisible())
            QTest::keyClick(dlg->txtError, Qt::Key_J);
    });
    antwort->start();

    Klicke(QStringLiteral("Kind"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind"));
    QTest::mouseClick(fenster->Bereich()->cmd_Hinzufuegen, Qt::LeftButton);
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Kind|1"));
    Tippe(QStringLiteral("NameKind|1"), QStringLiteral("Anna"));
    EXPECT_EQ(modDaten::MaskenBaum().Text(QStringLiteral("Kind|1")), QStringLiteral("Kind: Anna"));
    Foto(fenster.get(), "3-kind-anna");

    // The notice: its window is photographed and closed once it has loaded.
    bool gezeigt = false;
    auto* bescheid = new QTimer(fenster.get());
    bescheid->setInterval(50);
    QObject::connect(bescheid, &QTimer::timeout, [&] {
        auto* w = qobject_cast<frmBerechnung*>(QApplication::activeModalWidget());
        if (w == nullptr || !w->isVisible() || gezeigt)
            return;
        gezeigt = true;
        Foto(w, "4-berechnung");
        w->reject();
    });
    bescheid->start();
    fenster->AktionAusfuehren(QStringLiteral("Mnu_BerechnungAnzeigen"));
    EXPECT_TRUE(gezeigt);
    bescheid->stop();

    // "Gesamt" brings the status bar's totals up to date.
    fenster->SetPanelText(QStringLiteral("S1"), QStringLiteral("alt"));
    Klicke(QStringLiteral("Gesamt"));
    ASSERT_EQ(modDaten::AktMaske.Name, QStringLiteral("Gesamt"));
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S1")), QStringLiteral("0,00"));
    Foto(fenster.get(), "5-gesamt");
    antwort->stop();
}

}  // namespace
