// Client files damaged inside a key or a value, as a flipped bit leaves them: SQLite's check still
// says "ok", and the file opens. Each case is a small client written by the program, one bit of
// the file flipped, then opened (or imported as the previous year's file) and saved again: the
// message names the key with its stored values, and the saved file keeps what the message says.

#include "CalcInput.h"
#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "MandantDaten.h"
#include "modMandant.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace clientfile;

namespace {

struct Fall {
    const char* name;
    const char* eingabe;   // the client as pellinor-calc's input
    bool vorjahr;          // written as the previous year's file and imported (all data)
    const char* suchen;    // a text of the file (a key, or a key and its value) …
    int stelle;            // … whose letter at this place …
    int bit;               // … gets this bit flipped
    QStringList gemeldet;  // what the message says
    std::vector<FeldZeile> behalten;   // rows the saved file holds, each once
    QStringList fehlt;                 // keys the saved file lacks
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class Schaden : public ClientProgram, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::EinstellungenSchreiben(false);
        modMandant::Mandant_Neu(false);
    }
    void TearDown() override
    {
        modMandant::Freigeben();
        modMandant::EinstellungenSchreiben(true);
        ClientProgram::TearDown();
    }

    QString Pfad(const QString& name) const { return dir_.filePath(name); }

    // The client of the case in a file the program wrote; a previous year's file is written as
    // that edition's (version 20, no VAT node) from the empty template, so that no earlier row
    // lingers in its free pages.
    QString Geschrieben(const Fall& f)
    {
        const calc::ParsedInput in = calc::Parse(QString::fromUtf8(f.eingabe));
        EXPECT_TRUE(in.problems.empty());
        EXPECT_TRUE(calc::Store(in.assignments).empty());
        const QString datei = Pfad(QStringLiteral("mandant.qdr"));
        EXPECT_TRUE(modMandant::SpeichernUnter(datei));
        modMandant::Freigeben();
        modMandant::Mandant_Neu(false);
        if (!f.vorjahr)
            return datei;
        Mandant m = Lesen(datei).mandant;
        m.version->Haupt = kHaupt - 1;
        std::erase_if(m.Masken, [](const MaskenZeile& z) { return z.MaskKey == QLatin1String("Ust"); });
        const QString vorjahr = Pfad(QStringLiteral("vorjahr.qdr"));
        EXPECT_FALSE(Schreiben(vorjahr, ClientFileFixture::Vorlage(), m).has_value());
        return vorjahr;
    }

    // One bit of the file flipped inside the text `suchen`, which the file holds once (its texts
    // are UTF-16).
    static void Kippen(const QString& datei, const Fall& f)
    {
        QFile file(datei);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(f.suchen);
        const QByteArray muster(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        const qsizetype stelle = bytes.indexOf(muster);
        ASSERT_GE(stelle, 0) << f.suchen;
        ASSERT_EQ(bytes.lastIndexOf(muster), stelle) << f.suchen;
        bytes[stelle + 2 * f.stelle] = static_cast<char>(bytes[stelle + 2 * f.stelle] ^ f.bit);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QString Gemeldet() const
    {
        QString alles;
        for (const auto& a : prompts_.asked())
            alles += a.text + QLatin1Char('\n');
        return alles;
    }

    QTemporaryDir dir_;
};

TEST_P(Schaden, TheMessageNamesTheKeyAndTheSavedFileKeepsWhatItSays)
{
    const Fall& f = GetParam();
    const QString datei = Geschrieben(f);
    Kippen(datei, f);
    ASSERT_EQ(Lesen(datei).fehler, Lesefehler::Keiner);

    prompts_.clear();
    QString gespeichert = datei;
    if (f.vorjahr) {
        ASSERT_TRUE(modMandant::Mandant_Oeffnen(datei, true, 2, 2014, QStringLiteral("L")));
        gespeichert = Pfad(QStringLiteral("importiert.qdr"));
    } else {
        ASSERT_TRUE(modMandant::Mandant_Oeffnen(datei));
    }
    const QString meldung = Gemeldet();
    for (const QString& text : f.gemeldet)
        EXPECT_TRUE(meldung.contains(text)) << text.toStdString() << "\n in: " << meldung.toStdString();
    // Nothing dropped is called a success.
    EXPECT_FALSE(meldung.contains(QStringLiteral("erfolgreich"))) << meldung.toStdString();

    ASSERT_TRUE(f.vorjahr ? modMandant::SpeichernUnter(gespeichert) : modMandant::Mandant_Speichern());
    const std::vector<FeldZeile> felder = Lesen(gespeichert).mandant.Felder;
    for (const FeldZeile& z : f.behalten) {
        EXPECT_EQ(std::count_if(felder.begin(), felder.end(), [&](const FeldZeile& g) { return g.Feldkey == z.Feldkey; }), 1)
            << z.Feldkey.toStdString();
        EXPECT_NE(std::find(felder.begin(), felder.end(), z), felder.end())
            << z.Feldkey.toStdString() << " = " << z.FeldInhalt.toStdString();
    }
    for (const QString& key : f.fehlt)
        EXPECT_TRUE(std::none_of(felder.begin(), felder.end(), [&](const FeldZeile& g) { return g.Feldkey == key; }))
            << key.toStdString();
}

const char* const kLohnzettel = "Namestpfl=Huber\nEinkNsaAg|1=Muster GmbH\nEinkNsaVon|1=01.01.2014\n"
                                "EinkNsaBis|1=31.12.2014\nEinkNsa210|1=42.500,00\nEinkNsa230|1=7.420,00\n";
const char* const kKind = "Namestpfl=Huber\nNameKind|1=Huber\nVornameKind|1=Lena\nGebJahrKind|1=14.05.2006\n"
                          "FBBezug|1=1\nFBVon|1=Jänner\nFBBis|1=Dezember\n";

INSTANTIATE_TEST_SUITE_P(
    BitImSchluesselOderWert, Schaden,
    ::testing::Values(
        // "EinkNsa210|1" turned into "EinkNsa230|1", a key the file holds: the later row used to
        // replace the earlier one without a word.
        Fall{"doubled key", kLohnzettel, false, "EinkNsa210|1", 8, 0x02,
             {QStringLiteral("Doppelte Schlüssel"), QStringLiteral("EinkNsa230|1 („42.500,00“ und „7.420,00“)"),
              QStringLiteral("nur er bleibt beim Speichern erhalten")},
             {{"EinkNsa230|1", "7.420,00"}},
             {QStringLiteral("EinkNsa210|1")}},
        // The stored "1" of "Familienbeihilfe bezogen" turned into "q": the box used to be saved
        // cleared, and the months under it with it.
        Fall{"damaged check box", kKind, false, "FBBezug|11", 9, 0x40,
             {QStringLiteral("Kontrollkästchen ohne gültigen Wert"), QStringLiteral("FBBezug|1 („q“)"),
              QStringLiteral("FBVon|1 („Jänner“)"), QStringLiteral("FBBis|1 („Dezember“)")},
             {{"FBBezug|1", "q"}, {"FBVon|1", "Jänner"}, {"FBBis|1", "Dezember"}, {"VornameKind|1", "Lena"}},
             {}},
        // "Vornamestpfl" turned into "Vornamdstpfl" in the previous year's file: the first name
        // used to stay behind under "Der Import wurde erfolgreich durchgeführt".
        Fall{"damaged key in the previous year's file", "Namestpfl=Huber\nVornamestpfl=Maria\n", true, "Vornamestpfl",
             6, 0x01, {QStringLiteral("konnten nicht übernommen werden"), QStringLiteral("Vornamdstpfl („Maria“)")},
             {{"Namestpfl", "Huber"}},
             {QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamdstpfl")}},
        Fall{"doubled key in the previous year's file", kLohnzettel, true, "EinkNsa210|1", 8, 0x02,
             {QStringLiteral("konnten nicht übernommen werden"),
              QStringLiteral("EinkNsa230|1 („42.500,00“ und „7.420,00“)")},
             {{"EinkNsa230|1", "7.420,00"}},
             {QStringLiteral("EinkNsa210|1")}},
        Fall{"damaged check box in the previous year's file", kKind, true, "FBBezug|11", 9, 0x40,
             {QStringLiteral("konnten nicht übernommen werden"), QStringLiteral("FBBezug|1 („q“)"),
              QStringLiteral("FBVon|1 („Jänner“)")},
             {{"VornameKind|1", "Lena"}},
             {QStringLiteral("FBVon|1"), QStringLiteral("FBBis|1")}}),
    [](const ::testing::TestParamInfo<Fall>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
