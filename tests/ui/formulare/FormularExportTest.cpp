// The forms window's library export commands: which are offered for a client, what the command
// asks, what it hands on, and how the menu and the findings window look.

#include "Fehlerfenster.h"
#include "FormularFensterFixture.h"
#include "XMLExport.h"
#include "XmlSchreiber.h"
#include "clsError.h"
#include "frmError.h"
#include "frmXMLok.h"
#include "Fehlerfenster.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modMain.h"
#include "modXML.h"
#include "Dokumentenordner.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class FormularExport : public FormularFenster {
protected:
    void SetUp() override
    {
        prompt::Install(&prompt_);
        frmXMLok::SetzeAnzeige([this](const QString& f, long n, const QString&) {
            fertig << QStringLiteral("%1 %2").arg(QFileInfo(f).fileName()).arg(n);
        });
    }
    void TearDown() override
    {
        frmXMLok::SetzeAnzeige({});
        FormularFenster::TearDown();
    }
    static void FormKlient(const char* datei)
    {
        KlientAus(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/forms/data/") + QLatin1String(datei));
    }
    static QStringList Angeboten(const frmFormulare& f)
    {
        QStringList codes;
        for (QAction* a : f.Mnu_XML)
            if (a->isVisible())
                codes << a->objectName();
        return codes;
    }
    static QAction* Befehl(const frmFormulare& f, const char* name)
    {
        for (QAction* a : f.Mnu_XML)
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }

    QStringList fertig;
};

TEST_F(FormularExport, OffersTheReturnsTheClientHas)
{
    Klient("familie.txt");
    {
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        EXPECT_EQ(Angeboten(f), (QStringList{QStringLiteral("Mnu_L1XML"), QStringLiteral("Mnu_E1XML")}))
            << "L1 while the window shows it";
        f.Mnu_TaxForm[2]->trigger();
        EXPECT_EQ(Angeboten(f), QStringList{QStringLiteral("Mnu_E1XML")}) << "E1 whatever form is shown";
    }
    FormKlient("anhang-u1-e6-k1.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_EQ(Angeboten(f), (QStringList{QStringLiteral("Mnu_L1XML"), QStringLiteral("Mnu_E1XML"),
                                         QStringLiteral("Mnu_U1XML"), QStringLiteral("Mnu_E6XML"),
                                         QStringLiteral("Mnu_K1XML")}));
}

TEST_F(FormularExport, TheCommandAsksForTheFileAndBeforeOverwriting)
{
    FormKlient("anhang-u1-e6-k1.txt");
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("u1.xml"));
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    QAction* u1 = Befehl(f, "Mnu_U1XML");
    ASSERT_NE(u1, nullptr);

    prompt_.AnswerFile(QString());   // cancelled: nothing
    u1->trigger();
    EXPECT_TRUE(fertig.isEmpty());
    ASSERT_EQ(prompt_.asked().size(), 1);
    EXPECT_EQ(prompt_.asked()[0].title, QStringLiteral("Als XML speichern"));
    EXPECT_EQ(prompt_.asked()[0].folder, QStringLiteral(PELLINOR_PROGRAM_DIR "/data")) << "the program folder's data";

    // A message window that notes whose findings it was shown.
    struct Zeuge : modPlausible::Fehlerfenster {
        explicit Zeuge(QStringList& gezeigt) : gezeigt_(gezeigt) {}
        bool Execute(bool, bool) override { return false; }
        bool ExecuteE1U1K1(const clsError&, const QString& name, bool&) override
        {
            gezeigt_ << name;
            return true;
        }
        QStringList& gezeigt_;
    };
    QStringList befunde;
    modPlausible::SetzeFehlerfensterFabrik([&befunde] { return std::make_unique<Zeuge>(befunde); });
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(prompt::vbCancel);
    u1->trigger();
    EXPECT_TRUE(fertig.isEmpty() && befunde.isEmpty()) << "not handed to the export";
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    alt.close();
    EXPECT_EQ(prompt_.asked().last().text, QStringLiteral("Soll die Datei ") + datei + QStringLiteral(" überschrieben werden?"));

    prompt_.AnswerFile(datei);
    prompt_.AnswerMsgBox(prompt::vbYes);
    u1->trigger();
    EXPECT_EQ(prompt_.asked()[prompt_.asked().size() - 2].suggested, QStringLiteral("u1.xml")) << "the name chosen last";
    EXPECT_EQ(prompt_.asked()[prompt_.asked().size() - 2].folder, QFileInfo(datei).absolutePath()) << "in its folder";
    // The export ran: the done dialog, or its findings in the message window.
    EXPECT_EQ(fertig.size() + befunde.size(), 1);
    EXPECT_TRUE(fertig.isEmpty() || fertig == QStringList{QStringLiteral("u1.xml 18")}) << fertig.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(befunde.isEmpty() || befunde == QStringList{QStringLiteral("U1")});
    modPlausible::SetzeFehlerfensterFabrik({});
}

// A program folder the user may not write (here one below a file, whose "data" can never be
// made): the chooser starts in the documents folder instead, for L1 as for the others.
TEST_F(FormularExport, TheChooserStartsInTheDocumentsWhenTheProgramFolderCannotBeWritten)
{
    FormKlient("familie.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.Mnu_TaxForm[1]->trigger();
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("programm")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    modMain::SetProgramFolder(datei.fileName());
    prompt_.AnswerFile(QString());
    prompt_.AnswerFile(QString());
    Befehl(f, "Mnu_E1XML")->trigger();
    Befehl(f, "Mnu_L1XML")->trigger();
    modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
    ASSERT_EQ(prompt_.count(QStringLiteral("SaveFile")), 2);
    for (const prompt::ScriptedPrompt::Asked& frage : prompt_.asked())
        EXPECT_EQ(frage.folder, modMain::DocumentsFolder()) << frage.title.toStdString();
    EXPECT_FALSE(QFileInfo(datei.fileName() + QStringLiteral("/data")).exists());
}

// An export asks for every box its return may have, most of which the client leaves empty and
// the build leaves out: lofi.dat gets one line for the whole export, not one per box.
TEST_F(FormularExport, AnExportLogsTheBoxesItDidNotFindInOneLine)
{
    FormKlient("betriebe.txt");
    QTemporaryDir ordner;
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    modDaten::ErrorLog.Clear();
    prompt_.AnswerFile(ordner.filePath(QStringLiteral("e1.xml")));
    Befehl(f, "Mnu_E1XML")->trigger();
    const QStringList zeilen = modDaten::ErrorLog.Entries().filter(QStringLiteral("not found"));
    ASSERT_EQ(zeilen.size(), 1) << zeilen.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral("Warning in frmFormulare: boxes not found in this export: GetU30Value: ")))
        << zeilen[0].toStdString();
}

// Also on the X server of xvfb-run (its name holds "Bildschirmfoto"), leaving fehler-e6.png.
TEST_F(FormularExport, BildschirmfotoE6UndK1LaufenEinFalscherWertImE6ZeigtSeineBefunde)
{
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
    FormKlient("anhang-u1-e6-k1.txt");
    QTemporaryDir ordner;
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    // Verf60 is a form the user fills on its page, which the window cannot show yet.
    EXPECT_FALSE(Angeboten(f).contains(QStringLiteral("Mnu_Verf60XML")));
    ASSERT_TRUE(Angeboten(f).contains(QStringLiteral("Mnu_E6XML")));
    ASSERT_TRUE(Angeboten(f).contains(QStringLiteral("Mnu_K1XML")));

    // Whatever the client's data make of them, both runs end in a window: the done dialog or
    // the findings, which are closed unanswered.
    QStringList fenster;
    auto schliesse = [&] {
        QTimer::singleShot(100, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                fenster << w->windowTitle();
                w->close();
            }
        });
    };
    for (const char* code : {"E6", "K1"}) {
        prompt_.AnswerFile(ordner.filePath(QLatin1String(code) + QStringLiteral(".xml")));
        schliesse();
        Befehl(f, (QStringLiteral("Mnu_") + QLatin1String(code) + QStringLiteral("XML")).toLatin1().constData())->trigger();
    }
    EXPECT_EQ(fertig.size() + fenster.size(), 2) << fertig.join(QLatin1Char(',')).toStdString();
    for (const prompt::ScriptedPrompt::Asked& frage : prompt_.asked())
        EXPECT_FALSE(frage.text.contains(QStringLiteral("steht in dieser Version"))) << frage.text.toStdString();

    // A bad amount on the E6: its findings, and no file.
    modDaten::AktuellerTaxFormsContent().E6.AddKeyValue(QStringLiteral("KZ330"), QStringLiteral("drei Euro"));
    const QString datei = ordner.filePath(QStringLiteral("falsch.xml"));
    prompt_.AnswerFile(datei);
    QString titel;
    QTimer::singleShot(200, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            titel = w->windowTitle();
            w->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/fehler-e6.png"));
            w->close();
        }
    });
    Befehl(f, "Mnu_E6XML")->trigger();
    EXPECT_EQ(titel, QStringLiteral("Fehler im E6"));
    EXPECT_FALSE(QFile::exists(datei));
    modPlausible::SetzeFehlerfensterFabrik({});
}

TEST_F(FormularExport, BildschirmfotoDateiMenueUndBefunde)
{
    FormKlient("anhang-u1-e6-k1.txt");
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.resize(1000, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QMenu* datei = DateiMenueOeffnen(f);
    ASSERT_NE(datei, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(datei->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/formularfenster-exporte.png")));
    datei->close();

    // The findings of an E1 as the message window shows them.
    clsError liste = modXML::XMLLogZuFehlerliste(QStringLiteral(
        "E1\nFinanzamt und Steuernummer\nFinanzamt und Steuernummer stimmen nicht überein.\n"
        "E1a - 1\nStaat\nDer eingegebene Staat entspricht keinem Staat der vorgegebenen Länderliste (siehe Hilfe für "
        "eine Liste der gültigen Länderbezeichungen).\n"));
    frmError fenster;
    QString titel;
    QTimer::singleShot(200, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            titel = w->windowTitle();
            w->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/fehler-einkommensteuererklaerung.png"));
            w->close();
        }
    });
    bool trotzdem = false;
    fenster.ExecuteE1U1K1(liste, QStringLiteral("Einkommensteuererklärung"), trotzdem);
    EXPECT_FALSE(trotzdem);
    EXPECT_EQ(titel, QStringLiteral("Fehler in Einkommensteuererklärung"));
}

TEST_F(FormularExport, L1BildschirmfotoMeldungenUndFertig)
{
    FormKlient("familie.txt");
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("l1.xml"));
    {
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        f.resize(1000, 800);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QAction* l1 = Befehl(f, "Mnu_L1XML");
        ASSERT_NE(l1, nullptr);
        f.Mnu_TaxForm[1]->trigger();
        EXPECT_TRUE(l1->isVisible());
        EXPECT_EQ(l1->text(), QStringLiteral("L1 als FinanzOnline-Datei speichern ..."));
        f.Mnu_TaxForm[2]->trigger();
        EXPECT_FALSE(l1->isVisible()) << "on L1 only";
        f.Mnu_TaxForm[1]->trigger();
        ASSERT_TRUE(l1->isVisible());

        // The client's tax number keeps its office in front: seven digits it is not, and the
        // message window shows why no file is written.
        QString titel;
        QTimer::singleShot(300, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                titel = w->windowTitle();
                w->grab().toImage().save(QStringLiteral(PELLINOR_BUILD_DIR "/fehler-im-l1.png"));
                w->close();
            }
        });
        prompt_.AnswerFile(datei);
        prompt_.AnswerInput(QStringLiteral("12 345/6789"));
        l1->trigger();
        EXPECT_EQ(titel, QStringLiteral("Fehler im L1"));
        EXPECT_FALSE(QFileInfo::exists(datei));
        EXPECT_TRUE(fertig.isEmpty());

        // The prompt answered with the number alone: no finding, the file and the done dialog.
        prompt_.AnswerFile(datei);
        prompt_.AnswerInput(QStringLiteral("345/6781"));
        l1->trigger();
        EXPECT_EQ(fertig, QStringList{QStringLiteral("l1.xml 1")});
        EXPECT_TRUE(QFileInfo::exists(datei));

        // A cancelled prompt says so and does nothing else.
        const qsizetype vorher = prompt_.asked().size();
        prompt_.AnswerFile(ordner.filePath(QStringLiteral("neu.xml")));
        prompt_.AnswerInput(std::nullopt);
        l1->trigger();
        ASSERT_EQ(prompt_.asked().size(), vorher + 3);
        EXPECT_EQ(prompt_.asked().last().text, QStringLiteral("Fonline-Export von L1 wurde abgebrochen."));
        EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("neu.xml"))));
    }
    modPlausible::SetzeFehlerfensterFabrik({});
}

// Every export reads its own return: in one forms window an L1 exported after a U30, U31, U1
// or E1 export is the file the L1 exported before them, and an E1 after a VAT export the one
// written alone. The family client has the monthly VAT return with its allocation (U30, U31)
// and so the annual one (U1) beside its L1 and E1.
class EigeneErklaerung : public FormularExport, public ::testing::WithParamInterface<const char*> {
protected:
    // Writes whatever it finds, so that every run leaves its file.
    struct Trotzdem : modPlausible::Fehlerfenster {
        bool Execute(bool, bool) override { return false; }
        bool ExecuteE1U1K1(const clsError&, const QString&, bool& RetVal) override
        {
            RetVal = true;
            return true;
        }
        bool executeL1(const XmlPruefergebnis&) override { return false; }
        bool executeU30(const XmlPruefergebnis&) override { return false; }
        bool ExecuteU31(const XmlPruefergebnis&) override { return false; }
    };

    void SetUp() override
    {
        FormularExport::SetUp();
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<Trotzdem>(); });
        const QDateTime fest(QDate(2015, 3, 20), QTime(9, 7, 2));
        xmlschreiber::SetzeUhr([fest] { return fest; });
        XMLExport::SetzeUhr([fest] { return fest; });
        QByteArray text;
        for (const char* name : {"familie.txt", "anhang-u30-monat.txt"}) {
            QFile f(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/forms/data/") + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            text += f.readAll() + '\n';
        }
        QFile klient(ordner.filePath(QStringLiteral("familie-mwst.txt")));
        ASSERT_TRUE(klient.open(QIODevice::WriteOnly));
        klient.write(text);
        klient.close();
        KlientAus(klient.fileName());
    }
    void TearDown() override
    {
        xmlschreiber::SetzeUhr({});
        XMLExport::SetzeUhr({});
        modPlausible::SetzeFehlerfensterFabrik({});
        FormularExport::TearDown();
    }

    QByteArray Exportiere(frmFormulare& f, const QString& code, const QString& name)
    {
        const QString datei = ordner.filePath(name);
        prompt_.AnswerFile(datei);
        if (code == QLatin1String("L1"))
            prompt_.AnswerInput(QStringLiteral("345/6781"));
        QAction* befehl = Befehl(f, ("Mnu_" + code.toLatin1() + "XML").constData());
        EXPECT_TRUE(befehl && befehl->isVisible()) << code.toStdString();
        if (befehl)
            befehl->trigger();
        QFile datei_(datei);
        EXPECT_TRUE(datei_.open(QIODevice::ReadOnly)) << name.toStdString();
        return datei_.readAll();
    }

    QTemporaryDir ordner;
};

TEST_P(EigeneErklaerung, LiestJedeDateiAusIhrerEigenenErklaerung)
{
    const QString code = QLatin1String(GetParam());
    QByteArray e1Allein;
    {
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        e1Allein = Exportiere(f, QStringLiteral("E1"), QStringLiteral("e1-allein.xml"));
    }
    frmFormulare f;
    ASSERT_TRUE(f.Form_Load());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Mnu_TaxForm[1]->trigger();
    ASSERT_TRUE(Befehl(f, "Mnu_L1XML")->isVisible());
    // The occupation typed on the L1's second page, which no other return holds.
    QTest::keyClick(&f, Qt::Key_F7);
    QLineEdit* beruf = B(f, "Beruf");
    ASSERT_NE(beruf, nullptr);
    beruf->setFocus();
    QTest::keyClicks(beruf, QStringLiteral("Lehrerin"));
    const QByteArray l1Allein = Exportiere(f, QStringLiteral("L1"), QStringLiteral("l1-allein.xml"));
    ASSERT_TRUE(l1Allein.contains("<BERUF>Lehrerin</BERUF>")) << "the L1 as the window shows it";
    Exportiere(f, code, code + QStringLiteral(".xml"));
    ASSERT_TRUE(Befehl(f, "Mnu_L1XML")->isVisible()) << "the window still shows the L1";
    EXPECT_EQ(Exportiere(f, QStringLiteral("L1"), QStringLiteral("l1-danach.xml")), l1Allein);
    EXPECT_EQ(Exportiere(f, QStringLiteral("E1"), QStringLiteral("e1-danach.xml")), e1Allein);
}

INSTANTIATE_TEST_SUITE_P(NachEinemExport, EigeneErklaerung, ::testing::Values("U30", "U31", "U1", "E1"));

}  // namespace
