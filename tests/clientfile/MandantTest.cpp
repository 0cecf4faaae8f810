// New, Open and Save of a client on the shipped masks: the tables a client gives, the way back
// from a file into memory, the refusals that leave the open client alone, and the save question.

#include "BelegJournal.h"
#include "CalcInput.h"
#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "Conversion.h"
#include "InstanceAdd.h"
#include "MandantDaten.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Sperre.h"
#include "ZuletztGeoeffnet.h"
#include "clsEingabefelder.h"
#include "clsError.h"
#include "modMandant.h"

#include <algorithm>
#include <array>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace clientfile;

namespace {

vb::Variant Get(const QString& field, const QString& suffix = QString())
{
    const vb::Variant k(suffix);
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbGet,
                                 QStringLiteral("test"), suffix.isEmpty() ? nullptr : &k);
}

void Let(const QString& field, const vb::Variant& value, const QString& suffix = QString())
{
    vb::Variant v = value;
    const vb::Variant k(suffix);
    if (suffix.isEmpty())
        modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbLet,
                              QStringLiteral("test"), &v);
    else
        modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbLet,
                              QStringLiteral("test"), &k, &v);
}

// The window as the client commands see it, recording what they asked of it.
class Ansicht : public modMandant::MandantAnsicht {
public:
    bool abschliessen = true;
    QString titel;
    QStringList zuletzt;
    QStringList gezeigt;
    bool EingabeAbschliessen() override { return abschliessen; }
    void MaskenbereichZeigen(bool) override {}
    void MaskenPicLeeren() override {}
    void MaskeAnzeigen(const QString& key) override { gezeigt.append(key); }
    void Statusleiste() override {}
    void StartseiteVerbergen() override {}
    void ZZ6PensionMaskenAktualisieren() override {}
    void Titel(const QString& text) override { titel = text; }
    void ZuletztGeoeffnet(const QStringList& pfade) override { zuletzt = pfade; }
};

class MandantTest : public ClientProgram {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::SetAnsicht(&ansicht_);
        modMandant::EinstellungenSchreiben(false);
        modMandant::Mandant_Neu(false);
    }
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::SetAnsicht(nullptr);
        modMandant::EinstellungenSchreiben(true);
        ClientProgram::TearDown();
    }

    QString Pfad(const QString& name) const { return dir_.filePath(name); }

    void Familie()
    {
        QFile f(QStringLiteral(CALC_DATA_DIR "/familie.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const calc::ParsedInput in = calc::Parse(QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(in.problems.empty());
        ASSERT_TRUE(calc::Store(in.assignments).empty());
    }

    // The file of the client as it is in memory now.
    QString Gespeichert(const QString& name)
    {
        const QString p = Pfad(name);
        EXPECT_TRUE(modMandant::SpeichernUnter(p));
        return p;
    }

    bool Gefragt(const QString& text) const
    {
        for (const auto& a : prompts_.asked())
            if (a.text.contains(text))
                return true;
        return false;
    }

    QTemporaryDir dir_;
    Ansicht ansicht_;
};

TEST_F(MandantTest, ANewClientShowsTheMasksOfTheProgramWithEmptyFields)
{
    Familie();
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
    modMandant::Mandant_Neu(false);
    const MaskTree& baum = modDaten::MaskenBaum();
    for (const BaumKnoten& r : modDaten::Maskentabelle())
        EXPECT_FALSE(r.Name.contains(QLatin1Char('|'))) << r.Name.toStdString();
    for (const QString& key : baum.Keys()) {
        EXPECT_FALSE(key.startsWith(QLatin1String("kep_"))) << key.toStdString();
        EXPECT_FALSE(key.contains(QLatin1Char('|'))) << key.toStdString();
    }
    for (const char* berater : {"UVertret", "K1Sonstiges", "E6Sonst"})
        EXPECT_FALSE(baum.Exists(QLatin1String(berater))) << berater;
    // The adviser mask "Sonstiges" is not among the three: New gives it its node.
    EXPECT_TRUE(baum.Exists(QStringLiteral("Sonstiges")));
    for (int i = 0; i < modDaten::XA_MaskeSichtbar.Count(); ++i)
        EXPECT_FALSE(vb::TextOf(modDaten::XA_MaskeSichtbar.Value(i, 0)).contains(QLatin1Char('|')));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QString());
    EXPECT_FALSE(vb::IsTicked(Get(QStringLiteral("Eheg"))));
    EXPECT_EQ(baum.SelectedKey(), baum.TopLevelKeys().first());
    EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
    EXPECT_FALSE(modMandant::DatenGeaendert());
    EXPECT_EQ(ansicht_.gezeigt.last(), baum.SelectedKey());
}

// The empty client's dictionaries follow the masks' records: after a client with instances,
// after a control's field, name or type changed, and a control named twice is refused (and
// logged) on every New, not only the first.
TEST_F(MandantTest, ANewClientsDictionariesFollowTheMasks)
{
    const auto eintraege = [] {
        return std::array{modDaten::FeldEVisible.Keys(),          modDaten::FelderAktiv.Keys(),
                          modDaten::BetriebFelderAktiv.Keys(),    modDaten::VariableMultiple.Keys(),
                          modDaten::VariableValidationType.Keys(), modDaten::VariableControlType.Keys(),
                          modDaten::BezeichnungZuVariable.Keys(), modDaten::VariableZuBezeichnung.Keys()};
    };
    const auto leer = eintraege();
    Familie();
    EXPECT_NE(eintraege(), leer);
    modMandant::Mandant_Neu(false);
    EXPECT_EQ(eintraege(), leer);

    // The first two controls with a field on a single mask.
    MaskTable& tabelle = modDaten::Maskentabelle();
    std::vector<std::pair<int, std::size_t>> stellen;
    for (int i = 0; i < tabelle.Count() && stellen.size() < 2; ++i) {
        const BaumKnoten& r = tabelle[i];
        if (r.Multiple || r.KindofMultipe)
            continue;
        for (int j = 0; j < r.ControlCount() && stellen.size() < 2; ++j)
            if (!r.Controls[static_cast<std::size_t>(j)].Variable.isEmpty())
                stellen.emplace_back(i, static_cast<std::size_t>(j));
    }
    ASSERT_EQ(stellen.size(), 2u);
    const auto control = [&](std::size_t k) -> const MaskenControl& {
        return tabelle[stellen[k].first].Controls[stellen[k].second];
    };
    const QString alt = control(0).Variable;
    tabelle.Aendern(stellen[0].first, [&](BaumKnoten& r) {
        r.Controls[stellen[0].second].Variable = QStringLiteral("FeldNeuImTest");
        r.Controls[stellen[0].second].ControlType = ControlType::CheckBox;
    });
    const QString name = control(0).Bezeichnung;
    tabelle.Aendern(stellen[1].first, [&](BaumKnoten& r) { r.Controls[stellen[1].second].Bezeichnung = name; });
    std::array<quint64, 2> protokolliert{};
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        const quint64 log = modDaten::ErrorLog.Added();
        modMandant::Mandant_Neu(false);
        EXPECT_FALSE(modDaten::VariableControlType.Exists(alt));
        EXPECT_EQ(modDaten::VariableControlType.Item(QStringLiteral("FeldNeuImTest")),
                  vb::Variant::Integer(static_cast<std::int16_t>(ControlType::CheckBox)));
        EXPECT_EQ(modDaten::BezeichnungZuVariable.Item(name),
                  vb::Variant(QStringLiteral("FeldNeuImTest")));
        // The name twice: FeldEVisible, FelderAktiv, BetriebFelderAktiv and BezeichnungZuVariable
        // keep the first control's entry and log the second's.
        protokolliert[static_cast<std::size_t>(runde)] = modDaten::ErrorLog.Added() - log;
        const QStringList zeilen = modDaten::ErrorLog.Entries().mid(
            modDaten::ErrorLog.Count() - static_cast<int>(protokolliert[static_cast<std::size_t>(runde)]));
        int abgewiesen = 0;
        for (const QString& zeile : zeilen)
            abgewiesen += zeile.contains(QLatin1String("Mandant_Neu: 457")) && zeile.endsWith(name);
        EXPECT_EQ(abgewiesen, 4);
    }
    EXPECT_EQ(protokolliert[0], protokolliert[1]);
}

TEST_F(MandantTest, ANewClientSavedWithoutInputListsItsTreeAndNoValue)
{
    const QString p = Gespeichert(QStringLiteral("leer.qdr"));
    const Mandant m = Lesen(p).mandant;
    EXPECT_EQ(static_cast<int>(m.Masken.size()), modDaten::MaskenBaum().Count());
    EXPECT_TRUE(m.Felder.empty());
    EXPECT_TRUE(m.BelegeEin.empty());
    EXPECT_TRUE(m.BelegeAus.empty());
    EXPECT_EQ(m.version, (Version{21, 2, 0}));
    EXPECT_EQ(m.AktuelleMaske, modDaten::MaskenBaum().SelectedKey());
    EXPECT_TRUE(Gefragt(QStringLiteral("Die Daten wurden gespeichert.")));
    EXPECT_EQ(modDaten::MandantDatei, p);
    EXPECT_EQ(ansicht_.titel, QStringLiteral("Pellinor 2015 - ") + p);
    EXPECT_EQ(ansicht_.zuletzt.value(0), p);
}

TEST_F(MandantTest, AnOpenedClientSavesToTheSameTables)
{
    Familie();
    modDaten::XA_BelegeEin.AppendRow();
    for (int c = 0; c < 7; ++c)
        modDaten::XA_BelegeEin.SetValue(0, c, vb::Variant(QStringLiteral("e%1").arg(c)));
    modDaten::MaskenBaum().Select(QStringLiteral("Kind|2"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    const Mandant vorher = Lesen(a).mandant;
    // Instance fields by their suffix, check boxes of single masks as "1", of instances 0 and 1.
    const auto hat = [&](const char* key, const char* wert) {
        for (const FeldZeile& f : vorher.Felder)
            if (f.Feldkey == QLatin1String(key))
                return f.FeldInhalt == QString::fromUtf8(wert);
        return false;
    };
    EXPECT_TRUE(hat("NameKind|2", "Huber"));
    EXPECT_TRUE(hat("Eheg", "1"));
    EXPECT_TRUE(hat("Kinderbetreuung|2", "1.200,00") || hat("Kinderbetreuung|2", "1200"));

    modMandant::Mandant_Neu(false);
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("VornameKind"), QStringLiteral("|2"))), QStringLiteral("Paul"));
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), QStringLiteral("Kind|2"));
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 1);
    EXPECT_EQ(modDaten::MandantDatei, a);
    EXPECT_FALSE(modMandant::DatenGeaendert());
    EXPECT_FALSE(modDaten::LadeVorgang);

    // Opening rebuilt the enable states from the data; a wage slip without the employer's commuter
    // flat rate got its commuter euro set to 0 on the way. Nothing else changes.
    const QString b = Gespeichert(QStringLiteral("b.qdr"));
    Mandant nachher = Lesen(b).mandant;
    const auto pendlereuro = std::find_if(nachher.Felder.begin(), nachher.Felder.end(), [](const FeldZeile& f) {
        return f.Feldkey == QLatin1String("EinkNsaPendlereuro|1");
    });
    ASSERT_NE(pendlereuro, nachher.Felder.end());
    EXPECT_EQ(pendlereuro->FeldInhalt, QStringLiteral("0"));
    nachher.Felder.erase(pendlereuro);
    EXPECT_EQ(nachher.Felder, vorher.Felder);
    EXPECT_EQ(nachher.Masken, vorher.Masken);
    EXPECT_EQ(nachher.BelegeEin, vorher.BelegeEin);
    EXPECT_EQ(nachher.AktuelleMaske, vorher.AktuelleMaske);
}

TEST_F(MandantTest, AnExpandedNodeWithChildrenOpensExpanded)
{
    Familie();
    MaskTree& baum = modDaten::MaskenBaum();
    const QString eltern = baum.Parent(QStringLiteral("Kind|1"));
    ASSERT_FALSE(eltern.isEmpty());
    baum.SetExpanded(eltern, true);
    const QString andere = baum.TopLevelKeys().last();
    baum.SetExpanded(andere, false);
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(baum.Expanded(eltern));
    EXPECT_EQ(baum.Expanded(andere), false);
}

struct Abgelehnt {
    const char* name;
    std::function<void(const QString&)> machen;
    const char* meldung;
};

// Where a table's first page starts in the file, and the page size.
std::pair<qint64, int> ErsteSeite(const QString& path, const char* tabelle)
{
    std::pair<qint64, int> r{-1, 0};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seite"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA page_size"));
            r.second = q.next() ? q.value(0).toInt() : 0;
            q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(QLatin1String(tabelle)));
            r.first = q.next() ? (q.value(0).toLongLong() - 1) * r.second : -1;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seite"));
    return r;
}

// A copy of `quelle` at p with bytes of the table's first page changed.
std::function<void(const QString&)> Beschaedigt(const QString& quelle, const char* tabelle,
                                                std::function<void(QByteArray&, qint64, int)> aendern)
{
    return [=](const QString& p) {
        QFile::copy(quelle, p);
        const auto [start, groesse] = ErsteSeite(p, tabelle);
        QFile f(p);
        f.open(QIODevice::ReadWrite);
        QByteArray b = f.readAll();
        aendern(b, start, groesse);
        f.resize(0);
        f.seek(0);
        f.write(b);
    };
}

TEST_F(MandantTest, ARefusedFileLeavesTheOpenClientAsItWas)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Alt"));
    const QString offen = Gespeichert(QStringLiteral("offen.qdr"));
    Let(QStringLiteral("Vornamestpfl"), QStringLiteral("ungespeichert"));
    modDaten::SetzeDatenGeaendert(true);
    const auto version = [&](int haupt) {
        return [haupt](const QString& p) {
            QFile::copy(ClientFileFixture::Vorlage(), p);
            ClientFileFixture::Sql(p, {QByteArray("INSERT INTO Version VALUES (") + QByteArray::number(haupt) + ", 2, 0)"});
        };
    };
    QByteArray jet(64, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    const Abgelehnt faelle[] = {
        {"fehlt.qdr", [](const QString&) {}, "konnte nicht gefunden werden."},
        {"v20.qdr", version(20), "Dies ist keine gültige Pellinor 2015 Datei."},
        {"v22.qdr", version(22), "Dies ist keine gültige Pellinor 2015 Datei."},
        {"ohne-version.qdr", [](const QString& p) { QFile::copy(ClientFileFixture::Vorlage(), p); },
         "Dies ist keine gültige Pellinor 2015 Datei."},
        {"text.qdr",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("Namestpfl=Huber\n");
         },
         "Dies ist keine gültige Pellinor 2015 Datei."},
        {"alt.qdr",
         [&](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(jet);
         },
         "im Datenbankformat älterer Programmversionen gespeichert und kann nicht gelesen werden."},
        // Damaged files: each would open with part of its data, or none, and the next save would
        // make the loss for good.
        {"bit.qdr", Beschaedigt(offen, "Felder", [](QByteArray& b, qint64 s, int) { b[s] = static_cast<char>(b[s] ^ 0x08); }),
         "ist beschädigt und kann nicht geöffnet werden."},
        {"genullt.qdr", Beschaedigt(offen, "Masken", [](QByteArray& b, qint64 s, int n) { b.replace(s, n, QByteArray(n, '\0')); }),
         "ist beschädigt und kann nicht geöffnet werden."},
        {"abgeschnitten.qdr", Beschaedigt(offen, "Felder", [](QByteArray& b, qint64 s, int) { b.truncate(s); }),
         "ist beschädigt und kann nicht geöffnet werden."},
        {"ohne-baum.qdr",
         [&](const QString& p) {
             QFile::copy(offen, p);
             ClientFileFixture::Sql(p, {"DELETE FROM Masken"});
         },
         "ist beschädigt und kann nicht geöffnet werden."},
        // Something that cannot be read is no missing file; a file whose table a save cannot
        // write is refused before it is open; a version of 2^32 + 21 is no 21.
        {"fifo.qdr", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
         "kann nicht gelesen werden (keine gewöhnliche Datei)."},
        {"kreis.qdr", [](const QString& p) { QFile::link(p, p); },
         "kann nicht gelesen werden (Verknüpfung ohne erreichbares Ziel)."},
        {"sicht.qdr",
         [&](const QString& p) {
             QFile::copy(offen, p);
             ClientFileFixture::Sql(p, {"DROP TABLE Felder",
                                        "CREATE VIEW Felder AS SELECT 1 AS Nr, 'Namestpfl' AS Feldkey, 'X' AS FeldInhalt"});
         },
         "Dies ist keine gültige Pellinor 2015 Datei."},
        {"version-64.qdr",
         [&](const QString& p) {
             QFile::copy(offen, p);
             ClientFileFixture::Sql(p, {"UPDATE Version SET Haupt = 4294967317"});
         },
         "Dies ist keine gültige Pellinor 2015 Datei."},
        {"null-knoten.qdr",
         [&](const QString& p) {
             QFile::copy(offen, p);
             ClientFileFixture::Sql(p, {"UPDATE Masken SET MaskKey = NULL WHERE Nr = (SELECT max(Nr) FROM Masken)"});
         },
         "ist beschädigt und kann nicht geöffnet werden."},
        {"null-eltern.qdr",
         [&](const QString& p) {
             QFile::copy(offen, p);
             ClientFileFixture::Sql(p, {"INSERT INTO Masken (MaskKey, ParentKey) VALUES ('Kind|1', NULL)",
                                        "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('NameKind|1', 'Lena')"});
         },
         "ist beschädigt und kann nicht geöffnet werden."},
    };
    for (const Abgelehnt& a : faelle) {
        SCOPED_TRACE(a.name);
        const QString p = Pfad(QLatin1String(a.name));
        a.machen(p);
        prompts_.clear();
        const quint64 log = modDaten::ErrorLog.Added();
        EXPECT_FALSE(modMandant::Mandant_Oeffnen(p));
        EXPECT_TRUE(Gefragt(QString::fromUtf8(a.meldung)));
        EXPECT_GT(modDaten::ErrorLog.Added(), log);
        EXPECT_EQ(modDaten::MandantDatei, offen);
        EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Vornamestpfl"))), QStringLiteral("ungespeichert"));
        EXPECT_TRUE(modMandant::DatenGeaendert());
        EXPECT_EQ(ansicht_.titel, QStringLiteral("Pellinor 2015 - ") + offen);
        EXPECT_EQ(ansicht_.zuletzt.value(0), offen);
    }
}

TEST_F(MandantTest, AFileLockedElsewhereIsRefusedAndADeadProcesssLockTakenOver)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();

    QLockFile anderer(SperrDatei(a));
    ASSERT_TRUE(anderer.tryLock(0));
    // This process holds the lock through another object: to the commands it is someone else.
    prompts_.clear();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(Gefragt(QStringLiteral("wird bereits von einem anderen Programm oder Benutzer bearbeitet.")));
    EXPECT_FALSE(modMandant::SpeichernUnter(a));
    anderer.unlock();

    // A lock whose process has ended.
    QFile tot(SperrDatei(a));
    ASSERT_TRUE(tot.open(QIODevice::WriteOnly));
    tot.write("999999\nPelnor15\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    tot.close();
    EXPECT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
    // Opened here, it is refused to another holder.
    QLockFile zweiter(SperrDatei(a));
    EXPECT_FALSE(zweiter.tryLock(0));
    modMandant::Freigeben();
    EXPECT_TRUE(zweiter.tryLock(0));
}

// A program killed between making its lock file and writing its number into it leaves the file
// empty; so does a kill while Qt takes a stale lock away (".rmlock"). Neither may block the
// client: once older than a moment, neither names anyone. A fresh empty lock is a program at
// work and still blocks.
TEST_F(MandantTest, ALockLeftEmptyByAKillBlocksOnlyForAMoment)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    const auto leer = [](const QString& datei, int sekunden) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime));
    };
    const QString sperre = SperrDatei(QFileInfo(a).canonicalFilePath());

    leer(sperre, 0);
    prompts_.clear();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(Gefragt(QStringLiteral("wird bereits von einem anderen Programm oder Benutzer bearbeitet.")));

    leer(sperre, 60);
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
    EXPECT_TRUE(modMandant::Mandant_Speichern());
    QLockFile anderer(sperre);
    EXPECT_FALSE(anderer.tryLock(0));
    modMandant::Freigeben();

    // A dead program's lock beside an empty ".rmlock" a kill left ten seconds ago.
    QFile tot(sperre);
    ASSERT_TRUE(tot.open(QIODevice::WriteOnly));
    tot.write("999999\nPelnor15\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    tot.close();
    leer(sperre + QStringLiteral(".rmlock"), 10);
    EXPECT_TRUE(modMandant::Mandant_Oeffnen(a));
    modMandant::Freigeben();
    EXPECT_FALSE(QFileInfo::exists(sperre + QStringLiteral(".rmlock")));
}

// Kills while Qt took stale locks away leave ".rmlock" files nested in each other, each naming a
// process that has ended or left empty: they go with the dead program's lock, and the client
// opens at once instead of being reported as in use.
TEST_F(MandantTest, NestedRmlockLeftoversOfADeadProgramGo)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    const QString sperre = SperrDatei(QFileInfo(a).canonicalFilePath());
    const QByteArray tot = "999999\nPelnor15\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    const auto datei = [](const QString& name, const QByteArray& inhalt) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    };
    const QString rm = sperre + QStringLiteral(".rmlock");
    datei(sperre, tot);
    datei(rm, tot);
    datei(rm + QStringLiteral(".rmlock"), tot);
    datei(rm + QStringLiteral(".rmlock.rmlock"), QByteArray());
    prompts_.clear();
    EXPECT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_FALSE(Gefragt(QStringLiteral("wird bereits von einem anderen Programm oder Benutzer bearbeitet.")));
    modMandant::Freigeben();
    for (const QString& rest : {rm, rm + QStringLiteral(".rmlock"), rm + QStringLiteral(".rmlock.rmlock")})
        EXPECT_FALSE(QFileInfo::exists(rest)) << rest.toStdString();

    // A live program's nested lock stays, and so does the client's lock it guards.
    datei(sperre, tot);
    QLockFile lebend(rm);
    ASSERT_TRUE(lebend.tryLock(0));
    datei(rm + QStringLiteral(".rmlock"), tot);
    prompts_.clear();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(QFileInfo::exists(rm));
    EXPECT_FALSE(QFileInfo::exists(rm + QStringLiteral(".rmlock")));
    lebend.unlock();
}

// A lock's age alone frees no one: a colleague's program on another machine keeps a client on a
// shared folder open for days, and this machine cannot ask whether it still runs. An empty lock
// dated ahead of the clock (a machine whose clock went back) is as old as one dated a minute ago.
TEST_F(MandantTest, AnOldLockFromAnotherMachineStillBlocksAndAnEmptyOneFromTheFutureDoesNot)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    const QString sperre = SperrDatei(QFileInfo(a).canonicalFilePath());
    const auto datieren = [&](qint64 sekunden) {
        QFile f(sperre);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
    };

    {
        QFile fremd(sperre);
        ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
        fremd.write("4242\nPelnor15\nanderer-rechner.example\n");
    }
    datieren(-3 * 24 * 3600);
    prompts_.clear();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(Gefragt(QStringLiteral("wird bereits von einem anderen Programm oder Benutzer bearbeitet.")));
    EXPECT_TRUE(QFileInfo::exists(sperre));
    ASSERT_TRUE(QFile::remove(sperre));

    {
        QFile leer(sperre);
        ASSERT_TRUE(leer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    datieren(60);
    prompts_.clear();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(prompts_.asked().isEmpty());
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
    QLockFile dritter(sperre);
    EXPECT_FALSE(dritter.tryLock(0));
}

// Opened or saved through a link, the client is the file the link leads to: the save writes it
// and leaves the link, and the lock is the file's own, so that no alias opens it twice.
TEST_F(MandantTest, AClientReachedThroughALinkIsTheFileItLeadsTo)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString echt = Gespeichert(QStringLiteral("echt.qdr"));
    modMandant::Freigeben();
    const QString link = Pfad(QStringLiteral("link.qdr"));
    ASSERT_TRUE(QFile::link(echt, link));

    QLockFile anderer(SperrDatei(echt));
    ASSERT_TRUE(anderer.tryLock(0));
    prompts_.clear();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(link));
    EXPECT_TRUE(Gefragt(QStringLiteral("wird bereits von einem anderen Programm oder Benutzer bearbeitet.")));
    anderer.unlock();

    ASSERT_TRUE(modMandant::Mandant_Oeffnen(link));
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Berger"));
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Lesen(echt).mandant.Felder, Lesen(link).mandant.Felder);
    bool gefunden = false;
    for (const FeldZeile& f : Lesen(echt).mandant.Felder)
        gefunden = gefunden || (f.Feldkey == QLatin1String("Namestpfl") && f.FeldInhalt == QLatin1String("Berger"));
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(anderer.tryLock(0));
    modMandant::Freigeben();
}

// Saves cut short by a kill leave full hidden copies of the client beside it; the next open or
// save of the client removes them, and leaves those of other clients.
TEST_F(MandantTest, AnOpenOrSaveRemovesTheLeftoversOfItsClient)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Freigeben();
    const auto rest = [&](const QString& name) {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
        return Pfad(name);
    };
    const QString eigener = rest(QStringLiteral(".a.qdr.speichern-k9Xq2Z"));
    const QString fremder = rest(QStringLiteral(".b.qdr.speichern-k9Xq2Z"));
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_FALSE(QFileInfo::exists(eigener));
    EXPECT_TRUE(QFileInfo::exists(fremder));

    const QString zweiter = rest(QStringLiteral(".a.qdr.speichern-Pq0rSt"));
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    EXPECT_FALSE(QFileInfo::exists(zweiter));
    EXPECT_TRUE(QFileInfo::exists(fremder));
}

TEST_F(MandantTest, TheSaveQuestionLetsTheCommandGoOnOnlyWhenItMay)
{
    EXPECT_TRUE(modMandant::Speicherfrage());
    EXPECT_TRUE(prompts_.asked().isEmpty());

    // A change through the registry is a change too, not only one made on a mask.
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    ASSERT_TRUE(modMandant::DatenGeaendert());

    prompts_.AnswerMsgBox(prompt::vbCancel);
    EXPECT_FALSE(modMandant::Speicherfrage());
    prompts_.AnswerMsgBox(prompt::vbNo);
    EXPECT_TRUE(modMandant::Speicherfrage());
    // Yes, then the Save-as dialog cancelled: the input would be lost, so the command stops.
    prompts_.AnswerMsgBox(prompt::vbYes);
    prompts_.AnswerFile(QString());
    EXPECT_FALSE(modMandant::Speicherfrage());
    EXPECT_TRUE(modMandant::DatenGeaendert());
    // Yes and a saved file: the command goes on.
    prompts_.AnswerMsgBox(prompt::vbYes);
    prompts_.AnswerFile(Pfad(QStringLiteral("f.qdr")));
    EXPECT_TRUE(modMandant::Speicherfrage());
    EXPECT_FALSE(modMandant::DatenGeaendert());
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"));
    EXPECT_EQ(prompts_.asked()[0].style, prompt::vbYesNoCancel | prompt::vbQuestion);
}

TEST_F(MandantTest, SaveAsAsksBeforeReplacingAFileAndNoShowsTheDialogAgain)
{
    const QString da = Gespeichert(QStringLiteral("da.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    prompts_.clear();
    prompts_.AnswerFile(da);
    prompts_.AnswerMsgBox(prompt::vbNo);
    prompts_.AnswerFile(QString());
    modMandant::Mnu_SpeichernUnter_Click();
    EXPECT_EQ(prompts_.count(QStringLiteral("SaveFile")), 2);
    EXPECT_TRUE(Gefragt(QStringLiteral("Diese Datei existiert bereits. Soll die Datei überschrieben werden ?")));
    EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
}

TEST_F(MandantTest, SaveAsOntoTheOpenFileIsASaveAndAFailedSaveKeepsTheClientBound)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Neu"));
    EXPECT_TRUE(modMandant::SpeichernUnter(dir_.path() + QStringLiteral("/./a.qdr")));
    EXPECT_EQ(modDaten::MandantDatei, a);
    EXPECT_FALSE(modMandant::DatenGeaendert());

    // An unwritable folder: the message with the system's reason, nothing changes.
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Neuer"));
    prompts_.clear();
    EXPECT_FALSE(modMandant::SpeichernUnter(QStringLiteral("/proc/kein-ordner/b.qdr")));
    EXPECT_TRUE(Gefragt(QStringLiteral("konnten die Daten nicht gespeichert werden.")));
    EXPECT_EQ(modDaten::MandantDatei, a);
    EXPECT_TRUE(modMandant::DatenGeaendert());

    // The open file vanished: Save as starts from the template and says what is lost.
    ASSERT_TRUE(QFile::remove(a));
    prompts_.clear();
    const QString c = Pfad(QStringLiteral("c.qdr"));
    EXPECT_TRUE(modMandant::SpeichernUnter(c));
    EXPECT_TRUE(Gefragt(QStringLiteral("gehen dabei verloren")));
    EXPECT_EQ(modDaten::MandantDatei, c);
}

TEST_F(MandantTest, AFieldThatRefusesItsValueStopsTheSaveBeforeWriting)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    const QByteArray vorher = [&] {
        QFile f(a);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Neu"));
    ansicht_.abschliessen = false;
    prompts_.clear();
    modMandant::Mnu_Speichern_Click();
    QFile f(a);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_TRUE(modMandant::DatenGeaendert());
    EXPECT_TRUE(prompts_.asked().isEmpty());
}

TEST_F(MandantTest, AFieldThatCannotBeReadIsNamedAndTheRestSaved)
{
    // A control bound to a field the registry does not have (a damaged mask definition).
    const int i = modMaske::ErmittleBKArrInd(QStringLiteral("PersDaten"));
    ASSERT_GE(i, 0);
    modDaten::Maskentabelle().Aendern(i, [](BaumKnoten& r) {
        MaskenControl defekt = r.Controls.front();
        defekt.ControlType = ControlType::TextBox;
        defekt.Variable = QStringLiteral("GibtEsNicht");
        defekt.WertFormel = false;
        r.Controls.insert(r.Controls.begin(), defekt);
    });
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const quint64 log = modDaten::ErrorLog.Added();
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    EXPECT_TRUE(Gefragt(QStringLiteral("fehlen in der Datei: GibtEsNicht")));
    EXPECT_GT(modDaten::ErrorLog.Added(), log);
    EXPECT_TRUE(modMandant::DatenGeaendert());
    bool gespeichert = false;
    for (const FeldZeile& f : Lesen(a).mandant.Felder)
        gespeichert = gespeichert || (f.Feldkey == QLatin1String("Namestpfl") && f.FeldInhalt == QLatin1String("Huber"));
    EXPECT_TRUE(gespeichert);
}

TEST_F(MandantTest, ValuesOfMasksWithoutANodeAreSavedAndComeBack)
{
    ASSERT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("UnbStpfl")));
    Let(QStringLiteral("UnbStpflAnsaessig"), QStringLiteral("Italien"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("UnbStpflAnsaessig"))), QStringLiteral("Italien"));
}

// The month a child's family allowance starts: a combo box of the repeatable child mask, here
// given a start value. Emptied by the user, it must not take the start value again when the file
// is opened. The box is open to input only while the allowance is ticked (the open's dependency
// rules empty it otherwise, whatever the file holds), so the allowance is ticked.
TEST_F(MandantTest, AnEmptiedInstanceComboDoesNotTakeItsStartValueAgain)
{
    const QString maske = QStringLiteral("Kind");
    const QString feld = QStringLiteral("FBVon");
    MaskTable& tabelle = modDaten::Maskentabelle();
    const int i = modMaske::ErmittleBKArrInd(maske);
    ASSERT_GE(i, 0);
    bool gefunden = false;
    tabelle.Aendern(i, [&](BaumKnoten& k) {
        for (MaskenControl& c : k.Controls)
            if (c.Variable == feld && c.ControlType == ControlType::ComboBox) {
                c.Vorgabe = vb::Variant(QStringLiteral("Vorgabe"));
                gefunden = true;
            }
    });
    ASSERT_TRUE(gefunden);
    const QString key = modMaske::InstanzHinzufuegen(maske);
    QString name, suffix;
    modMaske::ZerlegeKey(key, name, suffix);
    ASSERT_EQ(vb::TextOf(Get(feld, suffix)), QStringLiteral("Vorgabe"));
    Let(QStringLiteral("FBBezug"), vb::Variant(QStringLiteral("1")), suffix);
    Let(feld, vb::Variant(QString()), suffix);
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(key));
    ASSERT_EQ(vb::TextOf(Get(QStringLiteral("FBBezug"), suffix)), QStringLiteral("1"));
    EXPECT_EQ(vb::TextOf(Get(feld, suffix)), QString());
}

TEST_F(MandantTest, ANodeWithoutMaskAndNoSelectionStillSave)
{
    MaskTree& baum = modDaten::MaskenBaum();
    baum.Add(QString(), MaskTree::tvwLast, QStringLiteral("Fremd"), QStringLiteral("Fremd"));
    baum.Select(QString());
    const quint64 log = modDaten::ErrorLog.Added();
    const Mandant m = Lesen(Gespeichert(QStringLiteral("a.qdr"))).mandant;
    EXPECT_EQ(m.Masken.back(), (MaskenZeile{"Fremd", "", false, "Fremd", false}));
    EXPECT_EQ(m.AktuelleMaske, QString());
    EXPECT_GT(modDaten::ErrorLog.Added(), log);
}

TEST_F(MandantTest, RowsTheProgramDoesNotKnowAreKeptAndWrittenBack)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ClientFileFixture::Sql(a, {"INSERT INTO Masken (MaskKey, ParentKey, Expanded, NodeText, WasSeen) "
                               "VALUES ('Zukunft', '', 0, 'Neue Maske', 1)",
                               "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('ZukunftsFeld|2', '17')",
                               "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('Namestpfl', 'Huber')"});
    const quint64 log = modDaten::ErrorLog.Added();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_GE(modDaten::ErrorLog.Added(), log + 2);
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
    const Mandant m = Lesen(Gespeichert(QStringLiteral("b.qdr"))).mandant;
    EXPECT_EQ(m.Masken.back(), (MaskenZeile{"Zukunft", "", false, "Neue Maske", true}));
    EXPECT_EQ(m.Felder.back(), (FeldZeile{"ZukunftsFeld|2", "17"}));
}

// A value of an instance whose tree row is gone (a row deleted, a key damaged) has no node to
// be shown in; it stays in the file as it was instead of going at the next save.
TEST_F(MandantTest, AValueWithoutItsInstanceIsKeptAndWrittenBack)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ClientFileFixture::Sql(a, {"INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('NameKind|7', 'Lena')"});
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(modMaske::ErmittleBKArrInd(QStringLiteral("Kind|7")), -1);
    const Mandant m = Lesen(Gespeichert(QStringLiteral("b.qdr"))).mandant;
    EXPECT_NE(std::find(m.Felder.begin(), m.Felder.end(), FeldZeile{"NameKind|7", "Lena"}), m.Felder.end());
}

// An instance of a repeatable mask below a mask that only a switch puts into the tree (an asset
// of a farm, a holding of a partnership, an item of income-related costs, a cross-border
// commuter's employer), in a file the program wrote: the open places the node below its parent
// again, so the branch that keeps a row whose record was made but whose node found no place is
// not reached by it; no message, and the save writes the same nodes and values. (Each client has
// the switch of its mask set, as the masks let a person enter it.)
class SchalterInstanz : public MandantTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SchalterInstanz, IsPlacedBelowItsParentAndSavedAsItWas)
{
    const auto& [eingabe, knoten] = GetParam();
    const calc::ParsedInput in = calc::Parse(QString::fromUtf8(eingabe));
    ASSERT_TRUE(in.problems.empty());
    ASSERT_TRUE(calc::Store(in.assignments).empty());
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    const Mandant vorher = Lesen(a).mandant;
    const QString key = QString::fromUtf8(knoten);
    const auto zeile = std::find_if(vorher.Masken.begin(), vorher.Masken.end(),
                                    [&](const MaskenZeile& z) { return z.MaskKey == key; });
    ASSERT_NE(zeile, vorher.Masken.end());
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();

    prompts_.clear();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(prompts_.asked().isEmpty());
    EXPECT_TRUE(modDaten::UnbekannteMasken.empty());
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(key));
    EXPECT_EQ(modDaten::MaskenBaum().Parent(key), zeile->ParentKey);
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    const Mandant nachher = Lesen(a).mandant;
    EXPECT_EQ(nachher.Masken, vorher.Masken);
    EXPECT_EQ(nachher.Felder, vorher.Felder);
}

INSTANTIATE_TEST_SUITE_P(
    UnterSchalter, SchalterInstanz,
    ::testing::Values(std::pair{"BetriebName|1=Hof\nBetriebLuFCheck|1=1\nHabeEinkLfEABelege=1\nLFWirtschaftsgut|1=Traktor\n",
                                "LFAbschreib|1"},
                      std::pair{"E6BetrEinkLFCheck=1\nE6EinkuenfteLFbStNr1|1=12 345/6789\n", "E6BetLF|1"},
                      std::pair{"HabeEinkNsa=1\nHabeSAW=1\nWBKAufwBrutto|1=120,00\n", "Art|1"},
                      std::pair{"AuslEK=1\nE16Ag|1=Muster AG\n", "GrenzGD|1"}));

// A file holding assets of a repeatable asset list whose switch it holds cleared (written by
// another program, or the switch's stored "1" damaged): the open places the assets, and the
// dependency rules take them out again with their values. The save used to drop their node rows
// and values under "gespeichert". The message names them, the save keeps them as stored, and
// the file opened again is the same client; once the switch is ticked and saved, the next open
// shows the assets with their values.
struct Ausgeschaltet {
    const char* name;
    const char* eingabe;     // the client as pellinor-calc's input
    const char* beschaedigt; // a check box whose stored "1" is turned into "q" in the file, or ""
    const char* schalter;    // the check box that switches the list on
    std::vector<std::pair<const char*, const char*>> werte;   // instance node, field key, value
    std::vector<const char*> knoten;
};

void PrintTo(const Ausgeschaltet& f, std::ostream* os)
{
    *os << f.name;
}

class AusgeschalteteInstanz : public MandantTest, public ::testing::WithParamInterface<Ausgeschaltet> {
protected:
    // The rows as text, sorted: a kept row comes after the tree's rows. The expanded flag of a
    // parent follows the children it shows.
    static std::vector<std::string> Sortiert(const std::vector<MaskenZeile>& zeilen)
    {
        std::vector<std::string> z;
        for (const MaskenZeile& r : zeilen)
            z.push_back(QStringList{r.MaskKey, r.ParentKey, r.NodeText, r.WasSeen ? QStringLiteral("gesehen") : QString()}
                            .join(QLatin1Char('\t'))
                            .toStdString());
        std::sort(z.begin(), z.end());
        return z;
    }
    static std::vector<std::string> Sortiert(const std::vector<FeldZeile>& zeilen)
    {
        std::vector<std::string> z;
        for (const FeldZeile& r : zeilen)
            z.push_back((r.Feldkey + QLatin1Char('=') + r.FeldInhalt).toStdString());
        std::sort(z.begin(), z.end());
        return z;
    }
    QString Gemeldet() const
    {
        QString alles;
        for (const auto& a : prompts_.asked())
            alles += a.text + QLatin1Char('\n');
        return alles;
    }
};

TEST_P(AusgeschalteteInstanz, IsNamedKeptByTheSaveAndShownOnceSwitchedOn)
{
    const Ausgeschaltet& f = GetParam();
    const calc::ParsedInput in = calc::Parse(QString::fromUtf8(f.eingabe));
    ASSERT_TRUE(in.problems.empty());
    ASSERT_TRUE(calc::Store(in.assignments).empty());
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    Mandant vorher = Lesen(a).mandant;
    if (*f.beschaedigt != '\0') {
        const auto box = std::find(vorher.Felder.begin(), vorher.Felder.end(),
                                   FeldZeile{QString::fromUtf8(f.beschaedigt), QStringLiteral("1")});
        ASSERT_NE(box, vorher.Felder.end());
        box->FeldInhalt = QStringLiteral("q");
        ASSERT_FALSE(Schreiben(a, a, vorher).has_value());
        vorher = Lesen(a).mandant;
    }
    for (const char* knoten : f.knoten)
        ASSERT_TRUE(std::any_of(vorher.Masken.begin(), vorher.Masken.end(),
                                [&](const MaskenZeile& z) { return z.MaskKey == QLatin1String(knoten); }))
            << knoten;
    for (const auto& [key, wert] : f.werte)
        ASSERT_NE(std::find(vorher.Felder.begin(), vorher.Felder.end(), FeldZeile{QString::fromUtf8(key), QString::fromUtf8(wert)}),
                  vorher.Felder.end())
            << key;

    prompts_.clear();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    const QString meldung = Gemeldet();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Ausgeblendete Masken"))) << meldung.toStdString();
    for (const char* knoten : f.knoten) {
        EXPECT_FALSE(modDaten::MaskenBaum().Exists(QLatin1String(knoten))) << knoten;
        EXPECT_TRUE(meldung.contains(QLatin1String(knoten))) << knoten << "\n in: " << meldung.toStdString();
    }
    for (const auto& [key, wert] : f.werte)
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(key) + QStringLiteral(" („") + QString::fromUtf8(wert)))
            << key << "\n in: " << meldung.toStdString();

    // Saved as it was, and so again after the next open; the copy tool's path (open, save as)
    // gives the same file.
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    const Mandant gespeichert = Lesen(a).mandant;
    EXPECT_EQ(Sortiert(gespeichert.Masken), Sortiert(vorher.Masken));
    EXPECT_EQ(Sortiert(gespeichert.Felder), Sortiert(vorher.Felder));
    for (const char* knoten : f.knoten) {
        const auto alt = std::find_if(vorher.Masken.begin(), vorher.Masken.end(),
                                      [&](const MaskenZeile& z) { return z.MaskKey == QLatin1String(knoten); });
        EXPECT_EQ(std::count(gespeichert.Masken.begin(), gespeichert.Masken.end(), *alt), 1) << knoten;
    }
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    const QString b = Pfad(QStringLiteral("b.qdr"));
    ASSERT_TRUE(modMandant::SpeichernUnter(b));
    const Mandant kopie = Lesen(b).mandant;
    EXPECT_EQ(Sortiert(kopie.Masken), Sortiert(vorher.Masken));
    EXPECT_EQ(Sortiert(kopie.Felder), Sortiert(vorher.Felder));

    // Ticked as a person ticks it: the box's value, then the masks it switches on.
    Let(QString::fromUtf8(f.schalter), true);
    modMaske::Maskensichtbarkeit(QString::fromUtf8(f.schalter), true);
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    const Mandant an = Lesen(b).mandant;
    for (const char* knoten : f.knoten)
        EXPECT_EQ(std::count_if(an.Masken.begin(), an.Masken.end(),
                                [&](const MaskenZeile& z) { return z.MaskKey == QLatin1String(knoten); }),
                  1)
            << knoten;
    for (const auto& [key, wert] : f.werte)
        EXPECT_EQ(std::count_if(an.Felder.begin(), an.Felder.end(),
                                [&](const FeldZeile& z) { return z.Feldkey == QLatin1String(key); }),
                  1)
            << key;
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    prompts_.clear();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(b));
    EXPECT_FALSE(Gemeldet().contains(QStringLiteral("Ausgeblendete Masken"))) << Gemeldet().toStdString();
    for (const char* knoten : f.knoten)
        EXPECT_TRUE(modDaten::MaskenBaum().Exists(QLatin1String(knoten))) << knoten;
    for (const auto& [key, wert] : f.werte) {
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(QString::fromUtf8(key), name, suffix);
        EXPECT_EQ(vb::TextOf(Get(name, suffix)), QString::fromUtf8(wert)) << key;
    }
}

// Whole euros as an older version stored them from the wizard, "60.000,-": the open reads
// sixty thousand euros, not a minus behind the number, and the next save keeps the text.
TEST_F(MandantTest, WholeEurosStoredWithADashAreReadAsWholeEuros)
{
    const calc::ParsedInput in = calc::Parse(QStringLiteral("EinkNsa210|1=1,00\nEinkNsa230|1=250,00\n"));
    ASSERT_TRUE(calc::Store(in.assignments).empty());
    Mandant m = Lesen(Gespeichert(QStringLiteral("neu.qdr"))).mandant;
    for (FeldZeile& f : m.Felder) {
        if (f.Feldkey == QLatin1String("EinkNsa210|1"))
            f.FeldInhalt = QStringLiteral("60.000,-");
        if (f.Feldkey == QLatin1String("EinkNsa230|1"))
            f.FeldInhalt = QStringLiteral("1.234,--");
    }
    const QString alt = Pfad(QStringLiteral("alt.qdr"));
    ASSERT_FALSE(Schreiben(alt, ClientFileFixture::Vorlage(), m).has_value());
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(alt));
    EXPECT_EQ(vb::CDbl(Get(QStringLiteral("EinkNsa210"), QStringLiteral("|1"))), 60000.0);
    EXPECT_EQ(vb::CDbl(Get(QStringLiteral("EinkNsa230"), QStringLiteral("|1"))), 1234.0);
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    const Mandant gespeichert = Lesen(alt).mandant;
    EXPECT_NE(std::find(gespeichert.Felder.begin(), gespeichert.Felder.end(), FeldZeile{"EinkNsa210|1", "60.000,-"}),
              gespeichert.Felder.end());
}

// The switch ticked and an asset added while a kept one waits for the next open: the new asset
// takes the next free number, so the file holds both, each with its own values, and the next
// open shows both.
TEST_F(MandantTest, AnAssetAddedBesideAKeptOneTakesTheNextNumber)
{
    const calc::ParsedInput in = calc::Parse(QStringLiteral(
        "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nLFWirtschaftsgut|1=Traktor\nLFAnschaffungskosten|1=48.000,00\n"));
    ASSERT_TRUE(calc::Store(in.assignments).empty());
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    ASSERT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("LFAbschreib|1")));

    Let(QStringLiteral("HabeEinkLfEABelege"), true);
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeEinkLfEABelege"), true);
    const QString key = modMaske::InstanzHinzufuegen(QStringLiteral("LFAbschreib"));
    EXPECT_EQ(key, QStringLiteral("LFAbschreib|2"));
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(key, name, suffix);
    Let(QStringLiteral("LFWirtschaftsgut"), QStringLiteral("Mähdrescher"), suffix);
    ASSERT_TRUE(modMandant::Mandant_Speichern());

    const Mandant m = Lesen(a).mandant;
    const auto zeilen = [&m](const char* maske) {
        return std::count_if(m.Masken.begin(), m.Masken.end(),
                             [maske](const MaskenZeile& z) { return z.MaskKey == QLatin1String(maske); });
    };
    const auto wert = [&m](const char* feld) {
        const auto it = std::find_if(m.Felder.begin(), m.Felder.end(),
                                     [feld](const FeldZeile& z) { return z.Feldkey == QLatin1String(feld); });
        return it == m.Felder.end() ? QStringLiteral("(keiner)") : it->FeldInhalt;
    };
    EXPECT_EQ(zeilen("LFAbschreib|1"), 1);
    EXPECT_EQ(zeilen("LFAbschreib|2"), 1);
    EXPECT_EQ(wert("LFWirtschaftsgut|1"), QStringLiteral("Traktor"));
    EXPECT_EQ(wert("LFAnschaffungskosten|1"), QStringLiteral("48.000,00"));
    EXPECT_EQ(wert("LFWirtschaftsgut|2"), QStringLiteral("Mähdrescher"));
    EXPECT_NE(wert("LFAnschaffungskosten|2"), QStringLiteral("48.000,00")) << "the new asset took the kept one's cost";

    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("LFAbschreib|1")));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("LFAbschreib|2")));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("LFWirtschaftsgut"), QStringLiteral("|1"))), QStringLiteral("Traktor"));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("LFWirtschaftsgut"), QStringLiteral("|2"))), QStringLiteral("Mähdrescher"));
}

INSTANTIATE_TEST_SUITE_P(
    SchalterAus, AusgeschalteteInstanz,
    ::testing::Values(
        Ausgeschaltet{"farm assets", "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nLFWirtschaftsgut|1=Traktor\n"
                                     "LFAnschaffungskosten|1=48.000,00\nLFWirtschaftsgut|2=Pflug\n",
                      "", "HabeEinkLfEABelege",
                      {{"LFWirtschaftsgut|1", "Traktor"}, {"LFWirtschaftsgut|2", "Pflug"}},
                      {"LFAbschreib|1", "LFAbschreib|2"}},
        Ausgeschaltet{"assets of self-employment", "BetriebName|1=Praxis\nBetriebSaCheck|1=1\nSAWirtschaftsgut|1=Laptop\n",
                      "", "HabeEinkSaEABelege", {{"SAWirtschaftsgut|1", "Laptop"}}, {"SAAbschreib|1"}},
        Ausgeschaltet{"assets of a trade", "BetriebName|1=Werkstatt\nBetriebGewerbeCheck|1=1\nGWWirtschaftsgut|1=Drehbank\n",
                      "", "HabeEinkGwEABelege", {{"GWWirtschaftsgut|1", "Drehbank"}}, {"GWAbschreib|1"}},
        // The box's "1" damaged: the open shows it cleared and keeps its stored text.
        Ausgeschaltet{"farm assets under a damaged switch",
                      "BetriebName|1=Hof\nBetriebLuFCheck|1=1\nHabeEinkLfEABelege=1\nLFWirtschaftsgut|1=Traktor\n",
                      "HabeEinkLfEABelege", "HabeEinkLfEABelege", {{"LFWirtschaftsgut|1", "Traktor"}},
                      {"LFAbschreib|1"}}),
    [](const ::testing::TestParamInfo<Ausgeschaltet>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// The forms window writes its boxes into the client file itself: a write cut short (a kill, a
// power cut) leaves SQLite's journal beside the file. Such a client used to be refused; the
// open undoes the cut write and the client opens as it was before it.
TEST_F(MandantTest, AClientWhoseFormWriteWasCutIsRecovered)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ASSERT_TRUE(FormularSpeichern(a, QStringLiteral("K10"), 2014, {{QStringLiteral("KZ1"), QStringLiteral("7")}}));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    const QString kaputt = Pfad(QStringLiteral("kaputt.qdr"));
    ClientFileFixture::AbgebrochenesSchreiben(a, kaputt);

    prompts_.clear();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(kaputt));
    EXPECT_TRUE(prompts_.asked().isEmpty());
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
    EXPECT_EQ(FormularLesen(kaputt, QStringLiteral("K10"), 2014), (FormularFelder{{"KZ1", "7"}}));
    EXPECT_FALSE(QFileInfo::exists(kaputt + QStringLiteral("-journal")));
}

// A save onto a file whose write in place was cut short: the journal beside it belongs to the
// file the save replaces. It used to stay there and be played into the new file at the next
// open, which then held the old client or a mix of both pages. The saved client opens, also
// when the save was cut between the rename and the journal's removal; a write cut short in the
// new file is still undone.
TEST_F(MandantTest, ASaveOntoAFileWithACutWriteBesideItStaysSaved)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Maier"));
    const QString alt = Gespeichert(QStringLiteral("alt.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    const QString ziel = Pfad(QStringLiteral("ziel.qdr"));
    ClientFileFixture::AbgebrochenesSchreiben(alt, ziel);
    QFile journal(ziel + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray alterJournal = journal.readAll();
    journal.close();

    Familie();
    const Mandant familie = Lesen(Gespeichert(QStringLiteral("familie.qdr"))).mandant;
    ASSERT_TRUE(modMandant::SpeichernUnter(ziel));
    modMandant::Freigeben();
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("-journal")));
    const auto geoeffnet = [&](const QString& datei) {
        prompts_.clear();
        ASSERT_TRUE(modMandant::Mandant_Oeffnen(datei));
        EXPECT_TRUE(prompts_.asked().isEmpty());
        EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Huber"));
        EXPECT_EQ(vb::TextOf(Get(QStringLiteral("VornameKind"), QStringLiteral("|2"))), QStringLiteral("Paul"));
        modMandant::Freigeben();
    };
    EXPECT_EQ(Lesen(ziel).mandant.Felder, familie.Felder);
    geoeffnet(ziel);

    // Cut after the rename: the old journal is back beside the new file.
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(alterJournal);
    journal.close();
    EXPECT_EQ(Lesen(ziel).mandant.Felder, familie.Felder);
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("-journal")));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(alterJournal);
    journal.close();
    geoeffnet(ziel);

    // A write into the new file cut short is the new file's own, and undone as before.
    const QString neu = Pfad(QStringLiteral("neu.qdr"));
    ClientFileFixture::AbgebrochenesSchreiben(ziel, neu);
    geoeffnet(neu);
    EXPECT_FALSE(QFileInfo::exists(neu + QStringLiteral("-journal")));
}

// A bit flipped inside the text of a node's key or parent: SQLite's check still says "ok". The
// node used to be dropped with a log line only: the client on screen lacked the second child,
// and the next save lost it for good. Now the open names what it could not place, and every
// save writes the row and the child's values back as they were.
TEST_F(MandantTest, ANodeDamagedInsideItsTextIsNamedAndKeptByTheSave)
{
    Familie();
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    const Mandant vorher = Lesen(a).mandant;
    const auto zeile = std::find_if(vorher.Masken.begin(), vorher.Masken.end(),
                                    [](const MaskenZeile& z) { return z.MaskKey == QLatin1String("Kind|2"); });
    ASSERT_NE(zeile, vorher.Masken.end());
    std::vector<FeldZeile> werte;
    for (const FeldZeile& f : vorher.Felder)
        if (f.Feldkey.endsWith(QLatin1String("Kind|2")))
            werte.push_back(f);
    ASSERT_FALSE(werte.empty());
    const auto kippen = [](QString text, qsizetype stelle, int bit) {
        text[stelle] = QChar(text[stelle].unicode() ^ bit);
        return text;
    };
    struct Fall {
        const char* warum;
        MaskenZeile kaputt;
    };
    const Fall faelle[] = {
        {"parent", {zeile->MaskKey, kippen(zeile->ParentKey, zeile->ParentKey.size() - 1, 0x01), zeile->Expanded,
                    zeile->NodeText, zeile->WasSeen}},
        {"mask name", {kippen(zeile->MaskKey, 0, 0x01), zeile->ParentKey, zeile->Expanded, zeile->NodeText, zeile->WasSeen}},
        {"instance number", {kippen(zeile->MaskKey, 5, 0x10), zeile->ParentKey, zeile->Expanded, zeile->NodeText,
                             zeile->WasSeen}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        const QString kaputt = Pfad(QStringLiteral("kaputt.qdr"));
        QFile::remove(kaputt);
        ASSERT_TRUE(QFile::copy(a, kaputt));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kippen"));
            db.setDatabaseName(kaputt);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE Masken SET MaskKey = ?, ParentKey = ? WHERE MaskKey = 'Kind|2'"));
            q.addBindValue(f.kaputt.MaskKey);
            q.addBindValue(f.kaputt.ParentKey);
            ASSERT_TRUE(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kippen"));
        ASSERT_EQ(Lesen(kaputt).fehler, Lesefehler::Keiner);

        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(runde);
            prompts_.clear();
            ASSERT_TRUE(modMandant::Mandant_Oeffnen(kaputt));
            EXPECT_TRUE(Gefragt(QStringLiteral("enthält Angaben, die keiner Maske zugeordnet werden können")));
            EXPECT_TRUE(Gefragt(f.kaputt.MaskKey));
            EXPECT_TRUE(Gefragt(QStringLiteral("VornameKind|2")));
            EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
            // The save writes the row and the values back, unchanged.
            ASSERT_TRUE(modMandant::Mandant_Speichern());
            const Mandant nachher = Lesen(kaputt).mandant;
            EXPECT_NE(std::find(nachher.Masken.begin(), nachher.Masken.end(), f.kaputt), nachher.Masken.end());
            for (const FeldZeile& w : werte)
                EXPECT_NE(std::find(nachher.Felder.begin(), nachher.Felder.end(), w), nachher.Felder.end())
                    << w.Feldkey.toStdString();
        }
        modMandant::Freigeben();
    }
}

TEST_F(MandantTest, StoredTextsAreBroughtUpToDateOnOpen)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ClientFileFixture::Sql(a, {"INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('famstand', 'Verheiratet')",
                               "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('FA', '42 - Freistadt')",
                               "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('UFA', '46 - Linz')",
                               "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('Eheg', 'vielleicht')"});
    const quint64 log = modDaten::ErrorLog.Added();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("famstand"))), QStringLiteral("Verheiratet/Eingetragene Partnerschaft"));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("FA"))), QStringLiteral("52 - Freistadt Rohrbach Urfahr (Freistadt)"));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("UFA"))), QStringLiteral("46 - Linz"));
    // A check box whose text is no truth value loads cleared, and the log says so.
    EXPECT_FALSE(vb::IsTicked(Get(QStringLiteral("Eheg"))));
    EXPECT_GT(modDaten::ErrorLog.Added(), log);
}

// Tree rows a damaged or foreign file may hold: a sub-mask before its instance, parents in a
// circle, an instance its own parent, keys of bars alone. The file loads (what cannot be placed
// is logged and passed over) and saves again; nothing hangs or crashes.
TEST_F(MandantTest, DamagedTreeRowsLoadAndSaveAgain)
{
    struct Fall {
        const char* name;
        std::vector<QByteArray> zeilen;   // MaskKey, ParentKey
    };
    const std::vector<Fall> faelle{
        {"sub-mask before its instance", {"'KindBehinder|1', 'Kind|1'", "'Kind|1', 'PersDaten'"}},
        {"parents in a circle", {"'Kind|1', 'Kind|2'", "'Kind|2', 'Kind|1'"}},
        {"sub-masks in a circle", {"'KindBehinder|1', 'KindBehinder|2'", "'KindBehinder|2', 'KindBehinder|1'"}},
        {"its own parent", {"'Kind|1', 'Kind|1'"}},
        {"bars alone", {"'|||', ''", "'|', '|||'", "'Kind|', 'PersDaten'", "'', ''"}},
    };
    const QString leer = Gespeichert(QStringLiteral("leer.qdr"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString a = Pfad(QStringLiteral("a.qdr"));
        QFile::remove(a);
        ASSERT_TRUE(QFile::copy(leer, a));
        for (const QByteArray& z : f.zeilen)
            ClientFileFixture::Sql(a, {"INSERT INTO Masken (MaskKey, ParentKey, Expanded, NodeText, WasSeen) VALUES ("
                                       + z + ", 1, 'Knoten', 1)"});
        ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
        const MaskTree& baum = modDaten::MaskenBaum();
        for (const QString& key : baum.Keys()) {
            const QString eltern = baum.Parent(key);
            EXPECT_TRUE(eltern.isEmpty() || baum.Exists(eltern)) << key.toStdString();
        }
        const QString b = Pfad(QStringLiteral("b.qdr"));
        QFile::remove(b);
        ASSERT_TRUE(modMandant::SpeichernUnter(b));
        ASSERT_TRUE(modMandant::Mandant_Oeffnen(b));
    }
}

// A client without a single node cannot show its values: it is refused, and the values stay in
// the file. Without values it is the empty client.
TEST_F(MandantTest, AFileWithoutTreeRowsOpensOnlyWithoutValues)
{
    const QString a = Gespeichert(QStringLiteral("a.qdr"));
    ClientFileFixture::Sql(a, {"DELETE FROM Masken", "INSERT INTO Felder (Feldkey, FeldInhalt) VALUES ('Namestpfl', 'X')",
                               "INSERT INTO BelegeEin (Art) VALUES ('1')"});
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Alt"));
    const auto inhalt = [&a] {
        QFile f(a);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vorher = inhalt();
    EXPECT_FALSE(modMandant::Mandant_Oeffnen(a));
    EXPECT_TRUE(Gefragt(QStringLiteral("ist beschädigt und kann nicht geöffnet werden.")));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QStringLiteral("Alt"));
    EXPECT_EQ(inhalt(), vorher);

    ClientFileFixture::Sql(a, {"DELETE FROM Felder", "DELETE FROM BelegeEin"});
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    EXPECT_EQ(vb::TextOf(Get(QStringLiteral("Namestpfl"))), QString());
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 0);
    EXPECT_EQ(modDaten::MandantDatei, a);
}

// Everything a client leaves in memory that the next one could find: every value the registry's
// table reads without a key (repeatable fields value by value), the nine dictionaries, the mask
// records, the tree, the receipt and rule tables, the messages of the check and the flags.
QStringList Zustand()
{
    QStringList z;
    clsEingabefelder& registry = modDaten::AktuelleEingabefelder();
    for (const auto& entry : RegistryTable().Entries()) {
        if (entry.get == nullptr)
            continue;
        try {
            const vb::Variant v = entry.get(registry, entry, {});
            if (!v.isObject()) {
                z << entry.name + QLatin1Char('=') + vb::DebugText(v);
            } else if (const auto* feld = dynamic_cast<const WWCol*>(v.objectValue())) {
                for (int i = 1; i <= feld->StoredCount(); ++i) {
                    const QString key = feld->Index2Key(i);
                    z << entry.name + key + QLatin1Char('=') + vb::DebugText(*feld->Stored(key));
                }
            }
        } catch (const vb::VbError& e) {
            z << entry.name + QStringLiteral(": %1").arg(e.number());
        }
    }
    for (const StringDictionary* d :
         {&modDaten::FeldEVisible, &modDaten::FelderAktiv, &modDaten::BetriebFelderAktiv, &modDaten::BezeichnungZuVariable,
          &modDaten::VariableZuBezeichnung, &modDaten::VariableVorgabe, &modDaten::VariableValidationType,
          &modDaten::VariableControlType, &modDaten::VariableMultiple}) {
        z << QStringLiteral("Wörterbuch %1").arg(d->Count());
        for (const QString& key : d->Keys())
            z << key + QLatin1Char('=') + vb::DebugText(d->Item(key));
    }
    const MaskTree& baum = modDaten::MaskenBaum();
    for (const QString& key : baum.Keys())
        z << QStringLiteral("Knoten %1 %2 %3 %4 %5 %6")
                 .arg(key, baum.Parent(key), baum.Text(key))
                 .arg(baum.Image(key))
                 .arg(baum.Expanded(key))
                 .arg(baum.Children(key));
    z << QStringLiteral("Auswahl ") + baum.SelectedKey();
    for (const XArrayDB* t : {&modDaten::XA_BelegeEin, &modDaten::XA_BelegeAus, &modDaten::XA_BelegeEinMaske,
                              &modDaten::XA_BelegeAusMaske, &modDaten::XA_MaskeSichtbar,
                              &modDaten::XA_FelderAktivSichtbar}) {
        z << QStringLiteral("Tabelle %1 x %2").arg(t->Count()).arg(t->Columns());
        for (int r = 0; r < t->Count(); ++r)
            for (int c = 0; c < t->Columns(); ++c)
                z << vb::DebugText(t->Value(r, c));
    }
    const clsError& meldungen = modDaten::AktuelleFehlerliste();
    for (int i = 1; i <= meldungen.Count(); ++i)
        z << meldungen.GetMaskenKey(i) + QLatin1Char(' ') + meldungen.GetErrText(i);
    z << QStringLiteral("Flaggen %1 %2 %3 %4 %5")
             .arg(modMandant::DatenGeaendert())
             .arg(modDaten::LadeVorgang)
             .arg(modDaten::Beschaeftigt)
             .arg(modDaten::UnbekannteMasken.size())
             .arg(modDaten::UnbekannteFelder.size());
    return z;
}

// A client opened after another, larger one (more instances of every repeatable mask, masks a
// box switched on, receipts) is in memory exactly the client of a program that opened only it:
// what New resets in place or keeps from last time leaves nothing of the client before.
TEST_F(MandantTest, AClientOpenedAfterAnotherIsTheClientOfAFreshProgram)
{
    Familie();
    modDaten::XA_BelegeAus.AppendRow();
    for (int c = 0; c < 9; ++c)
        modDaten::XA_BelegeAus.SetValue(0, c, vb::Variant(QStringLiteral("a%1").arg(c)));
    const QString b = Gespeichert(QStringLiteral("b.qdr"));

    modMandant::Mandant_Neu(false);
    const QDir daten(QStringLiteral(CALC_DATA_DIR));
    for (const QString& name : daten.entryList({QStringLiteral("*.txt")})) {
        if (name.startsWith(QLatin1String("fehler")))
            continue;
        QFile f(daten.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (calc::Assignment a : calc::Parse(QString::fromUtf8(f.readAll())).assignments) {
            if (a.numbers.size() == 1)
                a.numbers[0] += 3;
            calc::Store({a});
        }
    }
    for (XArrayDB* t : {&modDaten::XA_BelegeEin, &modDaten::XA_BelegeAus})
        for (int i = 0; i < 20; ++i) {
            t->AppendRow();
            for (int c = 0; c < t->Columns(); ++c)
                t->SetValue(t->Count() - 1, c, vb::Variant(QStringLiteral("%1.%2").arg(i).arg(c)));
        }
    const QString a = Gespeichert(QStringLiteral("a.qdr"));

    ASSERT_TRUE(modMandant::Mandant_Oeffnen(a));
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(b));
    const QStringList danach = Zustand();
    const std::vector<BaumKnoten> recordsDanach = modDaten::Maskentabelle().Records();

    modMandant::Freigeben();
    ClientProgram::TearDown();
    ClientProgram::SetUp();
    modMandant::SetAnsicht(&ansicht_);
    modMandant::EinstellungenSchreiben(false);
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(b));
    const QStringList frisch = Zustand();

    ASSERT_GT(frisch.size(), 3000);
    EXPECT_EQ(danach.size(), frisch.size());
    for (qsizetype i = 0; i < std::min(danach.size(), frisch.size()); ++i)
        if (danach[i] != frisch[i]) {
            ADD_FAILURE() << "first difference at line " << i << ": " << danach[i].toStdString() << " / "
                          << frisch[i].toStdString();
            break;
        }
    EXPECT_TRUE(modDaten::Maskentabelle().Records() == recordsDanach);
}

TEST_F(MandantTest, SavesUnderThreeLocalesGiveTheSameTables)
{
    Familie();
    Let(QStringLiteral("Namestpfl"), vb::Variant(1234.5));
    const QLocale vorher;
    std::vector<Mandant> dateien;
    for (const char* locale : {"de_AT", "en_US", "fr_FR"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        dateien.push_back(Lesen(Gespeichert(QStringLiteral("%1.qdr").arg(QLatin1String(locale)))).mandant);
    }
    QLocale::setDefault(vorher);
    EXPECT_EQ(dateien[0], dateien[1]);
    EXPECT_EQ(dateien[0], dateien[2]);
    bool gefunden = false;
    for (const FeldZeile& f : dateien[0].Felder)
        gefunden = gefunden || (f.Feldkey == QLatin1String("Namestpfl") && f.FeldInhalt == QLatin1String("1234,5"));
    EXPECT_TRUE(gefunden);
}

TEST_F(MandantTest, TheOpeningCommandsRefuseTheTemplateAndMissingFiles)
{
    prompts_.AnswerFile(ClientFileFixture::Vorlage());
    modMandant::Mnu_Laden_Click();
    EXPECT_TRUE(Gefragt(QStringLiteral("Dies ist keine gültige Pellinor 2015 Datei.")));
    EXPECT_FALSE(modMandant::IsValidMandFile(ClientFileFixture::Vorlage()));
    EXPECT_FALSE(modDaten::LadeVorgang);

    // A damaged file and something that cannot be read as a file: the opener's own words, not
    // "keine gültige Datei" of a probe before it.
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Huber"));
    const QString kaputt = Gespeichert(QStringLiteral("kaputt.qdr"));
    modMandant::Mandant_Neu(false);
    modMandant::Freigeben();
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.resize(f.size() / 3));
    }
    const QString ordner = Pfad(QStringLiteral("ordner.qdr"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    for (const auto& [datei, text] : {std::pair{kaputt, QStringLiteral("ist beschädigt und kann nicht geöffnet werden")},
                                      std::pair{ordner, QStringLiteral("kann nicht gelesen werden (keine gewöhnliche Datei)")}}) {
        SCOPED_TRACE(datei.toStdString());
        prompts_.clear();
        prompts_.AnswerFile(datei);
        modMandant::Mnu_Laden_Click();
        EXPECT_TRUE(Gefragt(QStringLiteral("Die Datei ") + datei + QLatin1Char(' ') + text));
        EXPECT_FALSE(Gefragt(QStringLiteral("Dies ist keine gültige")));
        EXPECT_FALSE(modDaten::LadeVorgang);
    }

    // A recent file that was deleted: the message, and the entry stays.
    prompts_.clear();
    const QString weg = Pfad(QStringLiteral("weg.qdr"));
    ZuletztGeoeffnet::Programm().ChangeMnuFile(weg);
    modMandant::Mnu_File_1_Click(1);
    EXPECT_TRUE(Gefragt(QStringLiteral("Die Datei ") + weg + QStringLiteral(" konnte nicht gefunden werden.")));
    EXPECT_EQ(ZuletztGeoeffnet::Programm().Pfad(1), weg);

    // A fixed client slot that nobody created.
    prompts_.clear();
    ASSERT_TRUE(modMandant::FesterMandant(1).isEmpty());
    modMandant::Mnu_Mandant1_Click();
    EXPECT_TRUE(Gefragt(QStringLiteral("Die Datei LMandant1.qdr konnte nicht gefunden werden.")));
}

}  // namespace

// A file with more instances of a mask than the mask may hold: the user hears which mask and
// its limit, with the add command's text and once, and the instances within the limit load. It
// used to go to the log alone.
TEST_F(MandantTest, AFileWithMoreInstancesThanTheMaskMayHoldSaysSoOnce)
{
    Familie();
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
    const QString p = Gespeichert(QStringLiteral("zwei-kinder.qdr"));
    modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(QStringLiteral("Kind")),
                                      [](BaumKnoten& kind) { kind.MultipleMax = 1; });
    const QString text = modMaske::MultipleMaxText(QStringLiteral("Kind"));
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(p));
    const auto gefragt = std::count_if(prompts_.asked().begin(), prompts_.asked().end(),
                                       [&](const auto& a) { return a.text == text; });
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("höchstens 1 Einträge"))) << text.toStdString();
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|1")));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
    EXPECT_EQ(modDaten::MandantDatei, p);
    // Saved again, the file still holds the refused instance with its values; with room for it,
    // it comes back whole.
    std::vector<FeldZeile> zweites;
    for (const FeldZeile& f : Lesen(p).mandant.Felder)
        if (f.Feldkey.endsWith(QLatin1String("|2"))
            && MaskInstances::MaskOfField(f.Feldkey.section(QLatin1Char('|'), 0, 0), Qt::CaseSensitive) == "Kind")
            zweites.push_back(f);
    ASSERT_FALSE(zweites.empty());
    const QString wieder = Gespeichert(QStringLiteral("wieder.qdr"));
    modDaten::Maskentabelle().Aendern(modMaske::ErmittleBKArrInd(QStringLiteral("Kind")),
                                      [](BaumKnoten& kind) { kind.MultipleMax = 99; });
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(wieder));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Kind|2")));
    for (const FeldZeile& f : zweites) {
        const QString feld = f.Feldkey.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(vb::TextOf(Get(feld, QStringLiteral("|2"))), f.FeldInhalt) << f.Feldkey.toStdString();
    }
}
