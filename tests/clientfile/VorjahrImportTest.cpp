// The import of the previous year's client file on the shipped masks: the import lists of both
// levels, the rules that reset, skip and recompute, the source's refusals (which leave the open
// client alone) and the commands of the File menu with the save question first.

#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "ImportFelder.h"
#include "MandantDaten.h"
#include "MaskData.h"
#include "MaskDatabase.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Settings.h"
#include "VorjahrRegeln.h"
#include "modImport.h"
#include "modMandant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace clientfile;

namespace {

vb::Variant Get(const QString& field, const QString& suffix = QString())
{
    const vb::Variant k(suffix);
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbGet,
                                 QStringLiteral("test"), suffix.isEmpty() ? nullptr : &k);
}

QString Text(const QString& field, const QString& suffix = QString())
{
    return vb::TextOf(Get(field, suffix));
}

void Let(const QString& field, const QString& value)
{
    vb::Variant v(value);
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbLet, QStringLiteral("test"), &v);
}

MaskenZeile Knoten(const char* key, const char* parent, const char* text = "")
{
    return {QString::fromUtf8(key), QString::fromUtf8(parent), false, QString::fromUtf8(text), true};
}

// A client file of the previous year's edition: version 20, no node "Ust".
Mandant Vorjahr()
{
    Mandant m;
    m.version = Version{20, 2, 0};
    m.AktuelleMaske = QStringLiteral("PersDaten");
    m.Masken = {
        Knoten("PersDaten", ""),
        Knoten("Kind|1", "Irgendwo", "Kind: Huber"),
        Knoten("Kind|2", "PersDaten", "Kind"),
        Knoten("AlleinVerdie", "PersDaten"),
        Knoten("Belastung|1", "AussergBelas", "Außergewöhnliche Belastung: Krankheitskosten"),
        Knoten("Belastung|2", "AussergBelas", "Außergewöhnliche Belastung: Kinderbetreuung"),
        Knoten("Belastung|3", "AussergBelas", "Außergewöhnliche Belastung: Kurkosten"),
        Knoten("Betrieb|1", "Einkuenfte", "Betrieb: Werkstatt"),
        Knoten("BetrEin|1", "Betrieb|1", "Betriebseinnahmen"),
        Knoten("BeteiligungL|1", "Einkuenfte", "Beteiligung: Hof"),
        Knoten("KapitalEK", "Einkuenfte"),
        Knoten("UZweigst|1", "U1"),
        Knoten("UZweigst|2", "U1"),
        Knoten("UZweigst|3", "U1"),
        Knoten("AlteMaske2013", "Einkuenfte"),
    };
    m.Felder = {
        {QStringLiteral("Namestpfl"), QStringLiteral("Huber")},
        {QStringLiteral("StNr"), QStringLiteral("12 345/6789")},
        {QStringLiteral("famstand"), QStringLiteral("Verheiratet")},
        {QStringLiteral("hEinkEheg"), QStringLiteral("1")},
        {QStringLiteral("EinkNSAE17"), QStringLiteral("1")},
        {QStringLiteral("VornameKind|1"), QStringLiteral("Anna")},
        {QStringLiteral("NameKind|1"), QStringLiteral("Huber")},
        {QStringLiteral("Kinderbetreuung|1"), QStringLiteral("1200")},
        {QStringLiteral("VornameKind|2"), QStringLiteral("Paul")},
        {QStringLiteral("ArtDerBelastung|1"), QStringLiteral("Krankheitskosten")},
        {QStringLiteral("AgBelArtDBel|1"), QStringLiteral("Krankheitskosten")},
        {QStringLiteral("ArtDerBelastung|2"), QStringLiteral("Kosten für Kinderbetreuung")},
        {QStringLiteral("AgBelArtDBel|2"), QStringLiteral("Kosten für Kinderbetreuung")},
        {QStringLiteral("AgBelErs|2"), QStringLiteral("300")},
        {QStringLiteral("ArtDerBelastung|3"), QStringLiteral("Kurkosten")},
        {QStringLiteral("BetriebName|1"), QStringLiteral("Werkstatt")},
        {QStringLiteral("BetriebGewinnB41|1"), QStringLiteral("1")},
        {QStringLiteral("BetriebPauschBasis|1"), QStringLiteral("1")},
        {QStringLiteral("EinkLfGeName|1"), QStringLiteral("Hof")},
        {QStringLiteral("BetEinkGeFA|1"), QStringLiteral("Linz")},
    };
    m.BelegeEin = {{QStringLiteral("01.02.2013"), QStringLiteral("20"), QStringLiteral("120,00"), QStringLiteral("1"),
                    QStringLiteral("Erlöse"), QStringLiteral("Rechnung"), QStringLiteral("1")}};
    return m;
}

class VorjahrImport : public ClientProgram {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::EinstellungenSchreiben(false);
        modMandant::Mandant_Neu(false);
        quelle_ = dir_.filePath(QStringLiteral("Huber 2013.qdr"));
        Schreibe(quelle_, Vorjahr());
    }
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::EinstellungenSchreiben(true);
        ClientProgram::TearDown();
    }

    static void Schreibe(const QString& path, const Mandant& m)
    {
        ASSERT_FALSE(Schreiben(path, ClientFileFixture::Vorlage(), m).has_value());
    }

    bool Importieren(int stufe, const QString& path)
    {
        return modMandant::Mandant_Oeffnen(path, true, stufe, 2014, QStringLiteral("L"));
    }

    // The closing message of the import (all data) of the source m, written as `name`.
    QString ImportMeldung(const Mandant& m, const char* name)
    {
        const QString quelle = dir_.filePath(QString::fromUtf8(name));
        QFile::remove(quelle);
        Schreibe(quelle, m);
        prompts_.clear();
        EXPECT_TRUE(Importieren(modImport::kAlleDaten, quelle));
        return prompts_.asked().isEmpty() ? QString() : prompts_.asked().last().text;
    }

    static bool Geloggt(const QString& teil)
    {
        for (const QString& zeile : modDaten::ErrorLog.Entries())
            if (zeile.contains(teil))
                return true;
        return false;
    }

    QTemporaryDir dir_;
    QString quelle_;
};

// Rule tables: the 112 values reset by whole key (two of them to "0"), the five prefixes, and
// keys that no rule names.
TEST_F(VorjahrImport, ResetTablesByKeyAndPrefix)
{
    const std::vector<QStringList> werte = modImport::intern::Tabelle(QStringLiteral("vorjahr-werte.tsv"));
    ASSERT_EQ(werte.size(), 112u);
    int nullen = 0;
    for (const QStringList& z : werte) {
        ASSERT_EQ(z.size(), 2) << z.join(u'|').toStdString();
        EXPECT_EQ(modImport::VorjahrWert(z[0], QStringLiteral("alt")), z[1]) << z[0].toStdString();
        // The table names single fields; an instance key of the same name keeps its value.
        EXPECT_EQ(modImport::VorjahrWert(z[0] + QStringLiteral("|2"), QStringLiteral("alt")), QStringLiteral("alt"));
        nullen += z[1] == QLatin1String("0");
    }
    EXPECT_EQ(nullen, 2);

    struct Fall {
        const char* key;
        const char* wert;
        const char* erwartet;
    };
    for (const Fall& f : std::initializer_list<Fall>{
             {"hEinkEheg", "1", "0"},
             {"kEinkEheg", "", "0"},
             {"FA", "Wien 1/23", ""},
             {"StNr", "12 345/6789", ""},
             {"U31IBAN", "AT61 1904 3002 3457 3201", ""},
             {"BetEinkGeFA|2", "Linz", ""},
             {"EinkVvMitFA|1", "Graz", ""},
             {"UFA", "Wien 4/5/10", ""},
             {"UFAirgendwas", "x", ""},
             {"K1FaAdresse", "Salzburg", ""},
             {"E6FAAdresse", "Linz", ""},
             {"ufa", "klein geschrieben", "klein geschrieben"},
             {"Namestpfl", "Huber", "Huber"},
             {"KZ9040|1", "100,00", "100,00"},
             {"famstand", "Verheiratet", "Verheiratet"},
         })
        EXPECT_EQ(modImport::VorjahrWert(QString::fromUtf8(f.key), QString::fromUtf8(f.wert)), QString::fromUtf8(f.erwartet))
            << f.key;
}

// A mask database whose level column was renamed: the import names the database, the table and
// the column instead of SQLite's English text about a column alone.
TEST_F(VorjahrImport, ARenamedLevelColumnIsNamedWithItsDatabase)
{
    for (const char* tabelle : {"Explorerliste", "Controls"}) {
        SCOPED_TRACE(tabelle);
        QTemporaryDir dir;
        const QString kopie = dir.filePath(QStringLiteral("vareri.dll"));
        ASSERT_TRUE(QFile::copy(MaskDatabase::Path(), kopie));
        QFile::setPermissions(kopie, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray sql = QByteArray("ALTER TABLE ") + tabelle + " RENAME COLUMN ImportArt TO Importart_alt";
        ClientFileFixture::Sql(kopie, {sql});
        QString grund;
        EXPECT_FALSE(modImport::ImportListenLesen(kopie, modImport::kAlleDaten, grund).has_value());
        EXPECT_EQ(grund, QStringLiteral("Der Tabelle %1 der Maskendatenbank %2 fehlt die Spalte ImportArt.")
                             .arg(QLatin1String(tabelle), kopie));
    }
}

// "Nur Stammdaten" takes over no amount; the masks whose values the closing message asks for
// again are in neither list; the set-check-box exception is outside the lists.
TEST_F(VorjahrImport, ImportListsOfBothLevels)
{
    QString grund;
    const auto stamm = modImport::ImportListenLesen(MaskDatabase::Path(), modImport::kNurStammdaten, grund);
    const auto alle = modImport::ImportListenLesen(MaskDatabase::Path(), modImport::kAlleDaten, grund);
    ASSERT_TRUE(stamm.has_value()) << grund.toStdString();
    ASSERT_TRUE(alle.has_value()) << grund.toStdString();
    EXPECT_TRUE(stamm->felder.contains(QStringLiteral("Namestpfl")));
    EXPECT_TRUE(stamm->felder.contains(QStringLiteral("VornameKind")));
    EXPECT_TRUE(stamm->masken.contains(QStringLiteral("Kind")));
    EXPECT_FALSE(stamm->masken.contains(QStringLiteral("Belastung")));
    EXPECT_TRUE(alle->masken.contains(QStringLiteral("Belastung")));
    EXPECT_TRUE(alle->felder.contains(QStringLiteral("Kinderbetreuung")));
    EXPECT_TRUE(stamm->felder.size() < alle->felder.size());
    for (const auto* l : {&*stamm, &*alle}) {
        EXPECT_FALSE(l->masken.contains(QStringLiteral("AmtlicheAnga")));
        EXPECT_FALSE(l->masken.contains(QStringLiteral("LohnGehaltPe")));
        EXPECT_FALSE(l->felder.contains(QStringLiteral("FA")));
        EXPECT_FALSE(l->felder.contains(QStringLiteral("EinkNSAE17")));
    }
    // No currency field at the master-data level.
    int waehrung = 0;
    for (const BaumKnoten& k : modDaten::Maskentabelle())
        for (int j = 0; j < k.ControlCount(); ++j) {
            const MaskenControl& c = k.Controls[static_cast<std::size_t>(j)];
            if (c.Waehrung) {
                ++waehrung;
                EXPECT_FALSE(stamm->felder.contains(c.Bezeichnung)) << c.Bezeichnung.toStdString();
            }
        }
    EXPECT_GT(waehrung, 500);
}

// One import per level: what each takes over of the same source.
TEST_F(VorjahrImport, BothLevelsTakeOverTheirShare)
{
    struct Erwartet {
        const char* feld;
        const char* suffix;
        const char* stamm;
        const char* alle;
    };
    const std::initializer_list<Erwartet> faelle = {
        {"Namestpfl", "", "Huber", "Huber"},
        {"StNr", "", "", ""},
        {"famstand", "", "Verheiratet/Eingetragene Partnerschaft", "Verheiratet/Eingetragene Partnerschaft"},
        {"VornameKind", "|1", "Anna", "Anna"},
        {"Kinderbetreuung", "|1", "", "1200"},
        {"hEinkEheg", "", "False", "False"},   // the source's set box arrives reset to "0" at level 2
        {"EinkNSAE17", "", "True", "True"},
        {"BetriebName", "|1", "Werkstatt", "Werkstatt"},
        {"BetriebGewinnB41", "|1", "1", "1"},
        {"BetriebPauschBasis", "|1", "0", "0"},   // no flat rate beside a profit by § 4 (1)
        {"ArtDerBelastung", "|1", "", "Krankheitskosten"},
        {"ArtDerBelastung", "|3", "", "Kurkosten"},
        {"BetEinkGeFA", "|1", "", ""},
    };
    for (const int stufe : {modImport::kNurStammdaten, modImport::kAlleDaten}) {
        SCOPED_TRACE(stufe);
        modMandant::Mandant_Neu(false);
        prompts_.clear();
        ASSERT_TRUE(Importieren(stufe, quelle_));
        for (const Erwartet& e : faelle) {
            const QString w = Text(QString::fromUtf8(e.feld), QString::fromUtf8(e.suffix));
            EXPECT_EQ(w, QString::fromUtf8(stufe == 0 ? e.stamm : e.alle)) << e.feld << e.suffix;
        }
        // The branch offices are counted at level 2 only, also when their nodes are not taken.
        EXPECT_EQ(Text(QStringLiteral("UAnzZweigst")), stufe == 0 ? QString() : QStringLiteral("3"));
        const MaskTree& baum = modDaten::MaskenBaum();
        EXPECT_EQ(baum.Text(QStringLiteral("Kind|1")), QStringLiteral("Kind: Anna"));
        EXPECT_EQ(baum.Text(QStringLiteral("Kind|2")), QStringLiteral("Kind: Paul"));
        // The name the import gives is the one typing keeps up: the node follows the first name.
        const int kind2 = modMaske::ErmittleBKArrInd(QStringLiteral("Kind|2"));
        ASSERT_GE(kind2, 0);
        EXPECT_EQ(modDaten::Maskentabelle()[kind2].MultipleCountCaption, QStringLiteral("VornameKind|2"));
        EXPECT_EQ(baum.Parent(QStringLiteral("Kind|1")), QStringLiteral("PersDaten"));
        EXPECT_EQ(baum.Exists(QStringLiteral("Belastung|1")), stufe == 2);
        EXPECT_FALSE(baum.Exists(QStringLiteral("KapitalEK|1")));
        EXPECT_FALSE(baum.Exists(QStringLiteral("BeteiligungL|1")));
        EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 0);
        EXPECT_TRUE(modDaten::MandantDatei.isEmpty());
        EXPECT_TRUE(modDaten::DatenGeaendert());
        ASSERT_FALSE(prompts_.asked().isEmpty());
        EXPECT_EQ(prompts_.asked().last().text, modImport::ImportSchlussmeldung()) << prompts_.asked().last().text.toStdString();
        EXPECT_EQ(prompts_.asked().last().style, prompt::vbOKOnly);
        EXPECT_EQ(prompts_.asked().last().title, QStringLiteral("Pellinor 2015"));
    }
    EXPECT_TRUE(modImport::ImportSchlussmeldung().contains(QStringLiteral("'Amtliche Angaben'")));
    EXPECT_TRUE(modImport::ImportSchlussmeldung().contains(QStringLiteral("'Einkünfte ohne Lohnsteuerabzug'")));
}

// Childcare costs: the burden instance is not taken over at all, the others keep their numbers.
TEST_F(VorjahrImport, ChildcareBurdenIsLeftOutAndNoInstanceMoves)
{
    ASSERT_TRUE(Importieren(modImport::kAlleDaten, quelle_));
    const MaskTree& baum = modDaten::MaskenBaum();
    EXPECT_TRUE(baum.Exists(QStringLiteral("Belastung|1")));
    EXPECT_FALSE(baum.Exists(QStringLiteral("Belastung|2")));
    EXPECT_TRUE(baum.Exists(QStringLiteral("Belastung|3")));
    EXPECT_LT(modMaske::ErmittleBKArrInd(QStringLiteral("Belastung|2")), 0);
    for (const char* feld : {"ArtDerBelastung", "AgBelArtDBel", "AgBelErs"})
        EXPECT_EQ(Text(QString::fromUtf8(feld), QStringLiteral("|2")), QString()) << feld;
    EXPECT_EQ(Text(QStringLiteral("AgBelArtDBel"), QStringLiteral("|1")), QStringLiteral("Krankheitskosten"));
    EXPECT_TRUE(Geloggt(QStringLiteral("Belastung|2 (Kosten für Kinderbetreuung) wird nicht importiert")));
}

// A value whose instance was not taken over is not stored; a mask the definitions no longer
// know is passed over; both are logged.
TEST_F(VorjahrImport, SkippedInstancesAndUnknownMasksLeaveNothingBehind)
{
    ASSERT_TRUE(Importieren(modImport::kAlleDaten, quelle_));
    EXPECT_EQ(Text(QStringLiteral("EinkLfGeName"), QStringLiteral("|1")), QString());
    EXPECT_TRUE(Geloggt(QStringLiteral("EinkLfGeName|1 gehört zu keiner importierten Instanz")));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("AlteMaske2013")));
    EXPECT_TRUE(modDaten::UnbekannteMasken.empty());
    EXPECT_TRUE(Geloggt(QStringLiteral("importierende Maske AlteMaske2013 in masken.mdb nicht gefunden.")));
}

// A source whose child node was damaged inside its key (SQLite's check still says "ok"): the
// import used to drop the child and its values and call itself successful. Its message now
// names the node and the values it could not take.
TEST_F(VorjahrImport, WhatADamagedSourceCouldNotGiveIsNamed)
{
    for (const char* kaputt : {"Kind|\"", "Jind|2"}) {
        SCOPED_TRACE(kaputt);
        Mandant m = Vorjahr();
        for (MaskenZeile& z : m.Masken)
            if (z.MaskKey == QLatin1String("Kind|2"))
                z.MaskKey = QString::fromUtf8(kaputt);
        const QString meldung = ImportMeldung(m, "kaputt.qdr");
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Der Import wurde durchgeführt, doch diese Angaben der Datei konnten "
                                                      "nicht übernommen werden")))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("Masken: ") + QString::fromUtf8(kaputt))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("Werte: VornameKind|2"))) << meldung.toStdString();
        EXPECT_FALSE(meldung.contains(QStringLiteral("erfolgreich")));
        // What the import leaves out on purpose is no loss to report.
        EXPECT_FALSE(meldung.contains(QStringLiteral("EinkLfGeName|1")));
        EXPECT_FALSE(meldung.contains(QStringLiteral("AlteMaske2013")));
        EXPECT_FALSE(meldung.contains(QStringLiteral("Belastung|2")));
    }
}

// A farm asset in a source whose asset list is switched off: the dependency rules take it out
// after the import placed it. It used to go under "erfolgreich"; the message names it with its
// value. With the list switched on it is taken over and not named.
TEST_F(VorjahrImport, AnAssetUnderASwitchedOffListIsNamed)
{
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an ? "switched on" : "switched off");
        Mandant m = Vorjahr();
        m.Masken.push_back(Knoten("LandForst", "Einkuenfte"));
        m.Masken.push_back(Knoten("LFAbschreib|1", "LandForst", "Anlagenverzeichnis Land- und Forstwirtschaft"));
        m.Felder.push_back({QStringLiteral("BetriebLuFCheck|1"), QStringLiteral("1")});
        m.Felder.push_back({QStringLiteral("LFWirtschaftsgut|1"), QStringLiteral("Traktor")});
        if (an)
            m.Felder.push_back({QStringLiteral("HabeEinkLfEABelege"), QStringLiteral("1")});
        const QString meldung = ImportMeldung(m, "anlage.qdr");
        EXPECT_EQ(modDaten::MaskenBaum().Exists(QStringLiteral("LFAbschreib|1")), an);
        EXPECT_EQ(meldung.contains(QStringLiteral("LFAbschreib|1")), !an) << meldung.toStdString();
        EXPECT_EQ(meldung.contains(QStringLiteral("LFWirtschaftsgut|1 („Traktor“)")), !an) << meldung.toStdString();
        EXPECT_NE(meldung.contains(QStringLiteral("erfolgreich")), !an) << meldung.toStdString();
        EXPECT_TRUE(modDaten::UnbekannteMasken.empty());
        EXPECT_TRUE(modDaten::GehalteneWerte.empty());
    }
}

// A refused source: its message, the open client unchanged and not marked changed.
TEST_F(VorjahrImport, RefusedSourcesLeaveTheClientAlone)
{
    const QString mitUst = dir_.filePath(QStringLiteral("ust.qdr"));
    Mandant ust = Vorjahr();
    ust.Masken.push_back(Knoten("Ust", ""));
    Schreibe(mitUst, ust);
    const QString dieses = dir_.filePath(QStringLiteral("2014.qdr"));
    Mandant v21 = Vorjahr();
    v21.version->Haupt = 21;
    Schreibe(dieses, v21);
    const QString ohneVersion = dir_.filePath(QStringLiteral("ohne.qdr"));
    Mandant ohne = Vorjahr();
    ohne.version.reset();
    Schreibe(ohneVersion, ohne);
    const auto datei = [&](const char* name, const QByteArray& inhalt, qint64 groesse = 0) {
        const QString p = dir_.filePath(QString::fromUtf8(name));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        if (groesse > 0)
            f.resize(groesse);
        return p;
    };
    const QString binaer = datei("bild.qdr", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString jet = datei("alt.qdr", QByteArray(4, '\0') + QByteArray("Standard Jet DB") + QByteArray(20, '\0'));
    // Sparse: the size counts, not the content.
    const QString riesig = datei("riesig.qdr", QByteArray("SQLite format 3", 16), modMain::kMaxReadBytes + 1);
    const QString fehlt = dir_.filePath(QStringLiteral("fehlt.qdr"));
    // A previous year's file cut off in its middle: it reported "erfolgreich" with most of its
    // fields missing.
    const QString gekappt = dir_.filePath(QStringLiteral("gekappt.qdr"));
    Schreibe(gekappt, Vorjahr());
    {
        QFile f(gekappt);
        f.resize(f.size() / 2);
    }

    const QString pellinorn = QStringLiteral("Die ist keine für den Import gültige Datei aus dem Pellinorn 2014.");
    struct Fall {
        QString path;
        QString meldung;
    };
    for (const Fall& f : std::initializer_list<Fall>{
             {mitUst, QStringLiteral("Dies ist keine gültige Pellinor 2014 Datei.")},
             {dieses, pellinorn},
             {ohneVersion, pellinorn},
             {binaer, pellinorn},
             {riesig, pellinorn},
             {jet, QStringLiteral("Die Datei ") + jet
                       + QStringLiteral(" ist im Datenbankformat älterer Programmversionen gespeichert und kann nicht "
                                        "gelesen werden.")},
             {fehlt, QStringLiteral("Datei ") + fehlt + QStringLiteral(" konnte nicht gefunden werden.")},
             {gekappt, QStringLiteral("Die Datei ") + gekappt
                           + QStringLiteral(" ist beschädigt und kann nicht geöffnet werden. Bitte verwenden Sie eine "
                                            "Sicherungskopie der Datei.")},
         }) {
        SCOPED_TRACE(f.path.toStdString());
        modMandant::Mandant_Neu(false);
        Let(QStringLiteral("Namestpfl"), QStringLiteral("Offen"));
        modDaten::SetzeDatenGeaendert(false);
        modDaten::MandantDatei = QStringLiteral("/daten/offen.qdr");
        prompts_.clear();
        EXPECT_FALSE(Importieren(modImport::kAlleDaten, f.path));
        ASSERT_EQ(prompts_.asked().size(), 1);
        EXPECT_EQ(prompts_.asked()[0].text, f.meldung);
        EXPECT_EQ(Text(QStringLiteral("Namestpfl")), QStringLiteral("Offen"));
        EXPECT_FALSE(modDaten::DatenGeaendert());
        EXPECT_EQ(modDaten::MandantDatei, QStringLiteral("/daten/offen.qdr"));
    }
    modDaten::MandantDatei.clear();
}

// The commands ask the save question before the file dialog; Cancel ends them.
TEST_F(VorjahrImport, CommandAsksTheSaveQuestionFirst)
{
    Let(QStringLiteral("Namestpfl"), QStringLiteral("Ungespeichert"));
    ASSERT_TRUE(modMandant::DatenGeaendert());
    prompts_.clear();
    prompts_.AnswerMsgBox(prompt::vbCancel);
    prompts_.AnswerFile(quelle_);
    modImport::Mnu_StammdatenL_Click();
    ASSERT_EQ(prompts_.asked().size(), 1);
    EXPECT_EQ(prompts_.asked()[0].text, QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"));
    EXPECT_EQ(Text(QStringLiteral("Namestpfl")), QStringLiteral("Ungespeichert"));

    // No: the dialog, then the import at its level.
    prompts_.clear();
    prompts_.AnswerMsgBox(prompt::vbNo);
    prompts_.AnswerFile(quelle_);
    modImport::Mnu_ZahlenL_Click();
    ASSERT_GE(prompts_.asked().size(), 3);
    EXPECT_EQ(prompts_.asked()[1].kind, QStringLiteral("OpenFile"));
    EXPECT_EQ(prompts_.asked()[1].title, QStringLiteral("Importieren von Pellinor 2014 Datei"));
    EXPECT_EQ(prompts_.asked()[1].text, QStringLiteral("*.qdr|*.qdr"));
    EXPECT_EQ(Text(QStringLiteral("Namestpfl")), QStringLiteral("Huber"));
    EXPECT_EQ(Text(QStringLiteral("Kinderbetreuung"), QStringLiteral("|1")), QStringLiteral("1200"));
    EXPECT_FALSE(modDaten::LadeVorgang);

    // A cancelled dialog changes nothing.
    prompts_.clear();
    prompts_.AnswerMsgBox(prompt::vbNo);
    modImport::Mnu_StammdatenL_Click();
    EXPECT_EQ(prompts_.count(QStringLiteral("OpenFile")), 1);
    EXPECT_EQ(Text(QStringLiteral("Kinderbetreuung"), QStringLiteral("|1")), QStringLiteral("1200"));
}

// "ImportPathL": the dialog starts in the home folder until a file was chosen; the chosen file's
// folder is kept before the file is checked, a cancelled dialog keeps nothing.
TEST_F(VorjahrImport, DialogFolderIsKeptInImportPathL)
{
    class Ordner : public prompt::ScriptedPrompt {
    public:
        QStringList ordner;
        QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override
        {
            ordner.append(folder);
            return ScriptedPrompt::OpenFileName(title, folder, filter);
        }
    } dialog;
    prompt::ScopedPrompt scope(dialog);
    modMandant::EinstellungenSchreiben(true);
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
    const auto pfad = [] { return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("ImportPathL")); };

    QTemporaryDir anderer;
    const QString abgelehnt = anderer.filePath(QStringLiteral("2014.qdr"));
    Mandant v21 = Vorjahr();
    v21.version->Haupt = 21;
    Schreibe(abgelehnt, v21);
    dialog.AnswerFile(abgelehnt);
    modImport::Mnu_ZahlenL_Click();
    ASSERT_EQ(dialog.ordner.size(), 1);
    EXPECT_EQ(dialog.ordner[0], QDir::homePath());
    EXPECT_EQ(pfad(), anderer.path() + QLatin1Char('/'));
    EXPECT_FALSE(modDaten::DatenGeaendert());

    modImport::Mnu_StammdatenL_Click();   // cancelled
    dialog.AnswerFile(quelle_);
    modImport::Mnu_StammdatenL_Click();
    ASSERT_EQ(dialog.ordner.size(), 3);
    EXPECT_EQ(dialog.ordner[1], anderer.path() + QLatin1Char('/'));
    EXPECT_EQ(dialog.ordner[2], anderer.path() + QLatin1Char('/'));
    EXPECT_EQ(pfad(), dir_.path() + QLatin1Char('/'));
    EXPECT_EQ(Text(QStringLiteral("Namestpfl")), QStringLiteral("Huber"));
    vb::DeleteSetting(modMain::kAppName, modMain::kSettingsSection);
}

}  // namespace
