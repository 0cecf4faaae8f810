// The forms window's commands that run the program's own writers, clicked in the menu "&Datei"
// with the mouse: L1 with its tax-number prompt, U30 and U31 with the warnings U31 gives before
// the file is chosen. Every prompt is answered from a script; a run ends in the done dialog or
// in the message window, which the test closes as a user would.

#include "BeimDialog.h"
#include "Bildschirmfoto.h"
#include "CheckDigits.h"
#include "Fehlerfenster.h"
#include "FormularFensterFixture.h"
#include "frmError.h"
#include "frmXMLokFenster.h"
#include "modDaten.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

class FormularSchreiber : public FormularFenster {
protected:
    void SetUp() override
    {
        prompt::Install(&prompt_);
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        // The real done dialog, told what the writer handed it.
        frmXMLok::SetzeAnzeige([this](const QString& datei, long formular, const QString& periode) {
            uebergeben << QStringLiteral("%1 %2 %3").arg(QFileInfo(datei).fileName()).arg(formular).arg(periode).trimmed();
            frmXMLok::Fenster fenster([](const QString&, long, const QString&) {});
            fenster.Zeigen(datei, formular, periode);
        });
    }
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        modPlausible::SetzeFehlerfensterFabrik({});
        FormularFenster::TearDown();
    }
    // A client of tests/forms/data, with lines of its own after the file's.
    void FormKlient(const char* datei, const QString& dazu = QString())
    {
        QFile f(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/forms/data/") + QLatin1String(datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QFile kopie(ordner.filePath(QStringLiteral("klient.txt")));
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        kopie.write(f.readAll() + dazu.toUtf8());
        kopie.close();
        KlientAus(kopie.fileName());
    }
    static QAction* Befehl(const frmFormulare& f, const char* name)
    {
        for (QAction* a : f.findChildren<QAction*>())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }
    // Opens "&Datei" below the menu bar and clicks the command in it.
    static void Klicke(frmFormulare& f, QAction* befehl)
    {
        ASSERT_NE(befehl, nullptr);
        ASSERT_TRUE(befehl->isVisible()) << befehl->objectName().toStdString();
        QMenu* datei = DateiMenueOeffnen(f);
        ASSERT_NE(datei, nullptr);
        QTest::mouseClick(datei, Qt::LeftButton, {}, datei->actionGeometry(befehl).center());
    }
    // The window the run ends in, closed as a user does: the done dialog after skipping the
    // file, the message window with "Nein" (no file). Its title (and the messages) are kept.
    void Abschliessen()
    {
        BeimDialog<QDialog>([this](QDialog& d) {
            if (auto* ok = qobject_cast<frmXMLok::Fenster*>(&d)) {
                fertig << ok->Label1->text();
                QTest::mouseClick(ok->cmdUeberspringen, Qt::LeftButton);
                QTest::mouseClick(ok->cmdClose, Qt::LeftButton);
            } else if (auto* fehler = qobject_cast<frmError*>(&d)) {
                meldungen << fehler->windowTitle();
                meldungstext = fehler->txtError->toPlainText();
                QTest::mouseClick(fehler->comNo, Qt::LeftButton);
            } else {
                d.close();
            }
        });
    }
    QStringList Gefragt(const QString& art) const
    {
        QStringList texte;
        for (const prompt::ScriptedPrompt::Asked& a : prompt_.asked())
            if (a.kind == art)
                texte << a.text;
        return texte;
    }
    // A tax number of the office whose check digit fits.
    static QString Steuernummer(int fa)
    {
        for (int d = 0; d <= 9; ++d)
            if (modPlausible::CheckSteuernummer(fa, QStringLiteral("123456") + QString::number(d)))
                return QStringLiteral("123456") + QString::number(d);
        return {};
    }

    QTemporaryDir ordner;
    QStringList uebergeben, fertig, meldungen;
    QString meldungstext;
};

const QString kMehrAlsSieben = QStringLiteral(
    "Mehr als 7 Abgabenarten wurden angelegt. Nur die am Formular angedruckten Daten (ausgenommen Summe) werden in der "
    "FinanzOnline Datei verarbeitet.\r\n\r\nWollen Sie trotzdem die FinanzOnline Datei zum U31 erstellen?");
const QString kGuthaben = QStringLiteral(
    "Anzeige auf Verwendung eines Guthabens können aufgrund der Spezifikation von FinanzOnline nicht übermittelt werden.");

// The allocation of the monthly client: its credit is transferred and repaid, which the file
// cannot carry, and its lines name their periods as "01/2014", which the writer refuses.
TEST_F(FormularSchreiber, U31WarnsOfTheCreditAndShowsTheRefusedPeriods)
{
    FormKlient("anhang-u30-monat.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(Befehl(f, "Mnu_U31XML")->text(), QStringLiteral("U31 als FinanzOnline-Datei speichern ..."));
    const QString datei = ordner.filePath(QStringLiteral("u31.xml"));
    prompt_.AnswerFile(datei);
    Abschliessen();
    Klicke(f, Befehl(f, "Mnu_U31XML"));
    ASSERT_GE(prompt_.asked().size(), 2);
    EXPECT_EQ(prompt_.asked()[0].text, kGuthaben) << "before the file is chosen";
    EXPECT_EQ(prompt_.asked()[0].style, prompt::vbOKOnly | prompt::vbInformation);
    EXPECT_EQ(prompt_.asked()[1].kind, QStringLiteral("SaveFile"));
    EXPECT_FALSE(Gefragt(QStringLiteral("MsgBox")).contains(kMehrAlsSieben)) << "two lines";
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Fehler im U31")});
    EXPECT_TRUE(meldungstext.contains(QStringLiteral("Abgabenart Zeitraum 1"))) << meldungstext.toStdString();
    EXPECT_TRUE(meldungstext.contains(QStringLiteral("Abgabenart Zeitraum 2")));
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_TRUE(fertig.isEmpty());
}

// Eight lines: the user is asked whether the seven the form prints will do.
TEST_F(FormularSchreiber, U31WithMoreLinesThanTheFormPrintsAsksFirst)
{
    QString zeilen;
    for (int i = 3; i <= 8; ++i)
        zeilen += QStringLiteral("U30SelbstAbg|%1=L - Lohnsteuer\nU30SelbstZeit|%1=012015\nU30SelbstBetrag|%1=%1,00\n").arg(i);
    FormKlient("anhang-u30-monat.txt", zeilen);
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    prompt_.AnswerMsgBox(prompt::vbNo);
    Klicke(f, Befehl(f, "Mnu_U31XML"));
    ASSERT_EQ(prompt_.asked().size(), 1) << "No ends the command";
    EXPECT_EQ(prompt_.asked()[0].text, kMehrAlsSieben);
    EXPECT_EQ(prompt_.asked()[0].style & prompt::vbYesNo, prompt::vbYesNo);

    prompt_.clear();
    prompt_.AnswerMsgBox(prompt::vbYes);
    prompt_.AnswerMsgBox(prompt::vbOK);
    prompt_.AnswerFile(QString());   // the chooser cancelled: nothing more
    Klicke(f, Befehl(f, "Mnu_U31XML"));
    EXPECT_EQ(Gefragt(QStringLiteral("MsgBox")), (QStringList{kMehrAlsSieben, kGuthaben}));
    EXPECT_EQ(prompt_.count(QStringLiteral("SaveFile")), 1);
    EXPECT_TRUE(meldungen.isEmpty());
}

// The edge of the warning: seven lines are what the form prints, so only an eighth asks.
class FormularSchreiberZeilen : public FormularSchreiber, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(FormularSchreiberZeilen, U31AsksOnlyWhenTheFormCannotPrintEveryLine)
{
    // The client holds two lines of its own.
    QString zeilen;
    for (int i = 3; i <= GetParam().first; ++i)
        zeilen += QStringLiteral("U30SelbstAbg|%1=L - Lohnsteuer\nU30SelbstZeit|%1=012015\nU30SelbstBetrag|%1=%1,00\n").arg(i);
    FormKlient("anhang-u30-monat.txt", zeilen);
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    prompt_.AnswerMsgBox(prompt::vbYes);
    prompt_.AnswerMsgBox(prompt::vbOK);
    prompt_.AnswerFile(QString());
    Klicke(f, Befehl(f, "Mnu_U31XML"));
    EXPECT_EQ(Gefragt(QStringLiteral("MsgBox")).contains(kMehrAlsSieben), GetParam().second) << GetParam().first << " lines";
    EXPECT_EQ(prompt_.count(QStringLiteral("SaveFile")), 1);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, FormularSchreiberZeilen,
                         ::testing::Values(std::make_pair(7, false), std::make_pair(8, true)));

// A clean allocation of February: the file, and the done dialog naming the month.
TEST_F(FormularSchreiber, U31OfAGoodClientEndsInTheDoneDialog)
{
    FormKlient("anhang-u30-quartal.txt",
               QStringLiteral("UStNr=%1\nUStNr2=\nU30ZeitrQuartal=\nU30ZeitrMonat=Februar\nU30UeberAntrag=1\n"
                              "U30SelbstAbg|1=L - Lohnsteuer\nU30SelbstZeit|1=012015\nU30SelbstBetrag|1=50,50\n")
                   .arg(Steuernummer(4)));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QString datei = ordner.filePath(QStringLiteral("u31.xml"));
    prompt_.AnswerFile(datei);
    Abschliessen();
    Klicke(f, Befehl(f, "Mnu_U31XML"));
    EXPECT_TRUE(Gefragt(QStringLiteral("MsgBox")).isEmpty()) << Gefragt(QStringLiteral("MsgBox")).join('|').toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungstext.toStdString();
    EXPECT_EQ(fertig.size(), 1);
    EXPECT_EQ(uebergeben, QStringList{QStringLiteral("u31.xml 21 Februar 2015")});
    QFile xml(datei);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().contains("<AA>12</AA>"));
}

// The quarterly VAT advance return from the menu: the window cannot show U30, so the boxes come
// from the return's content, and the balanced return ends in the done dialog.
TEST_F(FormularSchreiber, U30FromTheMenuIsReadFromItsContentAndEndsInTheDoneDialog)
{
    FormKlient("anhang-u30-quartal.txt", QStringLiteral("UStNr=%1\nUStNr2=\n").arg(Steuernummer(4)));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(Befehl(f, "Mnu_U31XML")->isVisible()) << "no credit to allocate";
    const QString datei = ordner.filePath(QStringLiteral("u30.xml"));
    prompt_.AnswerFile(datei);
    Abschliessen();
    Klicke(f, Befehl(f, "Mnu_U30XML"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungstext.toStdString();
    EXPECT_EQ(fertig.size(), 1);
    EXPECT_EQ(uebergeben, QStringList{QStringLiteral("u30.xml 20")});
    QFile xml(datei);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray text = xml.readAll();
    EXPECT_TRUE(text.contains("<ZRVON type=\"jahrmonat\">2015-10</ZRVON>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<KZ022 type=\"kz\">5000.00</KZ022>")) << text.toStdString();
}

// L1 of the family client from the menu: the tax-number prompt, then the file and the done
// dialog.
TEST_F(FormularSchreiber, L1FromTheMenuAsksForTheTaxNumber)
{
    FormKlient("familie.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Mnu_TaxForm[1]->trigger();
    const QString datei = ordner.filePath(QStringLiteral("l1.xml"));
    prompt_.AnswerFile(datei);
    prompt_.AnswerInput(QStringLiteral("345/6781"));
    Abschliessen();
    Klicke(f, f.findChild<QAction*>(QStringLiteral("Mnu_L1XML")));
    EXPECT_EQ(prompt_.count(QStringLiteral("InputBox")), 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungstext.toStdString();
    EXPECT_EQ(fertig.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(datei));
}

// Also on the X server of xvfb-run (its name holds "Bildschirmfoto"), leaving in the build folder
// the menu "&Datei" with both VAT commands and the message windows of U31 and U30.
TEST_F(FormularSchreiber, BildschirmfotoDateiMenueMitU30UndU31UndIhreMeldungen)
{
    FormKlient("anhang-u30-monat.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QMenu* datei = DateiMenueOeffnen(f);
    ASSERT_NE(datei, nullptr);
    QTest::qWait(100);
    EXPECT_TRUE(datei->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-u30-u31.png")));
    datei->close();

    for (const char* code : {"U31", "U30"}) {
        const QString name = QString::fromLatin1(code);
        prompt_.AnswerFile(ordner.filePath(name + QStringLiteral(".xml")));
        QString titel;
        auto foto = [&titel, name](QDialog& d) {
            titel = d.windowTitle();
            QTest::qWait(100);
            d.grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/meldungen-") + name.toLower()
                                    + QStringLiteral(".png"));
        };
        // Whichever window the run ends in is pictured and closed.
        BeimDialog<QDialog>([foto](QDialog& d) {
            foto(d);
            if (auto* fehler = qobject_cast<frmError*>(&d)) {
                QTest::mouseClick(fehler->comNo, Qt::LeftButton);
            } else if (auto* ok = qobject_cast<frmXMLok::Fenster*>(&d)) {
                QTest::mouseClick(ok->cmdUeberspringen, Qt::LeftButton);
                QTest::mouseClick(ok->cmdClose, Qt::LeftButton);
            }
        });
        Klicke(f, Befehl(f, ("Mnu_" + name + "XML").toLatin1().constData()));
        EXPECT_TRUE(titel.endsWith(name)) << titel.toStdString();
    }
}

}  // namespace
