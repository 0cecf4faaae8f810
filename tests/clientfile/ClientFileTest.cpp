// The client file on disk: the shipped template, reading and writing the six client tables,
// the atomic replacement of the target, the probe of the six tables and the forms' table.

#include "ClientFile.h"
#include "ClientFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace clientfile;

namespace {

// A client that sets every column of every table, with a child instance "Kind|1" under "PersDaten"
// and receipts owned by "|1". Tests compare the read result to it as a whole, so each column must
// come back unchanged.
Mandant Beispiel()
{
    Mandant m;
    m.Masken = {{"Start", "", false, "Start", false},
                {"PersDaten", "", true, "Persönliche Daten", true},
                {"Kind|1", "PersDaten", false, "Kind: Lena", true}};
    m.Felder = {{"Namestpfl", "Huber"}, {"NameKind|1", "Lena"}, {"Kinderbetreuung|1", "1.200,00"}};
    m.BelegeEin = {{"01.02.2014", "20", "120,00", "7", "Erlöse", "Rechnung 7", "|1"}};
    m.BelegeAus = {{"03.02.2014", "20", "Keiner", "60,00", "60,00", "A1", "Büro", "Papier", "|1"}};
    m.AktuelleMaske = QStringLiteral("Kind|1");
    m.version = Version{kHaupt, kNeben, kRevision};
    return m;
}

class ClientFileTest : public ::testing::Test {
protected:
    // Every file lives in a fresh temporary folder per test, so the folder counts below see only
    // the files that test made.
    QString Pfad(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    QTemporaryDir dir_;
};

TEST_F(ClientFileTest, TheTemplateHasTheSevenTablesAndNoRow)
{
    const QString vorlage = ClientFileFixture::Vorlage();
    ASSERT_TRUE(QFileInfo(vorlage).isFile());
    // The template reads without error as an empty client, passes the six-table probe, and has no
    // stored boxes for K10 in 2014.
    const Leseergebnis r = Lesen(vorlage);
    ASSERT_EQ(r.fehler, Lesefehler::Keiner) << r.grund.toStdString();
    EXPECT_EQ(r.mandant, Mandant{});
    EXPECT_TRUE(SechsTabellenLesbar(vorlage));
    EXPECT_TRUE(FormularLesen(vorlage, QStringLiteral("K10"), 2014).empty());
}

TEST_F(ClientFileTest, WhatIsWrittenReadsBackInItsOrder)
{
    const QString ziel = Pfad("a.qdr");
    // Schreiben returns no value on success and an error carrying a reason on failure.
    ASSERT_FALSE(Schreiben(ziel, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    const Leseergebnis r = Lesen(ziel);
    ASSERT_EQ(r.fehler, Lesefehler::Keiner);
    EXPECT_EQ(r.mandant, Beispiel());
    // A new client file is its owner's alone.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ziel).constData(), &st), 0);
    // Only the owner's read and write bits may be set on the new file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The template keeps its texts in UTF-16, the program's own form of them; client files written
// from a template in UTF-8 (as every earlier one was) read and write alike.
TEST_F(ClientFileTest, TextsReadAlikeInEitherEncoding)
{
    {
        // Each connection lives in its own block, so its handle is gone before removeDatabase
        // drops the name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("encoding"));
        db.setDatabaseName(ClientFileFixture::Vorlage());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA encoding")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("UTF-16le"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("encoding"));

    // The same tables in a template in UTF-8.
    const QString utf8 = Pfad("utf8.dll");
    // The encoding must be set before any table exists, so it goes first in the list of statements
    // run on the empty file.
    QList<QByteArray> schema{"PRAGMA encoding = \"UTF-8\""};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("encoding"));
        db.setDatabaseName(ClientFileFixture::Vorlage());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Copies the template's own CREATE statements. NULL sql skips automatic indexes, the name
        // filter skips SQLite's internal tables, and type DESC puts tables before their indexes.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL "
                                          "AND name NOT LIKE 'sqlite_%' ORDER BY type DESC, rowid")));
        while (q.next())
            schema.append(q.value(0).toString().toUtf8());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("encoding"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("encoding"));
        db.setDatabaseName(utf8);
        ASSERT_TRUE(db.open());
        for (const QByteArray& s : schema) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s.constData();
        }
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA encoding")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("UTF-8"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("encoding"));

    // Both templates go through the same write, read and probe; removing the target each time
    // makes the second write start with no file there.
    for (const QString& vorlage : {ClientFileFixture::Vorlage(), utf8}) {
        SCOPED_TRACE(vorlage.toStdString());
        const QString ziel = Pfad("b.qdr");
        ASSERT_FALSE(Schreiben(ziel, vorlage, Beispiel()).has_value());
        const Leseergebnis r = Lesen(ziel);
        ASSERT_EQ(r.fehler, Lesefehler::Keiner) << r.grund.toStdString();
        EXPECT_EQ(r.mandant, Beispiel());
        EXPECT_TRUE(SechsTabellenLesbar(ziel));
        QFile::remove(ziel);
    }
}

TEST_F(ClientFileTest, ASecondSaveGivesNewNumbersInTheSameOrder)
{
    const QString ziel = Pfad("a.qdr");
    ASSERT_FALSE(Schreiben(ziel, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    // Reads the Nr column of Felder in order, then closes and drops the connection so the next
    // write finds the file free.
    const auto nummern = [&] {
        QList<qlonglong> nr;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nr"));
        db.setDatabaseName(ziel);
        db.open();
        {
            QSqlQuery q(QStringLiteral("SELECT Nr FROM Felder ORDER BY Nr"), db);
            while (q.next())
                nr.append(q.value(0).toLongLong());
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("nr"));
        return nr;
    };
    const QList<qlonglong> erste = nummern();
    // Source and target are the same file here, so the write reads the client file it replaces.
    ASSERT_FALSE(Schreiben(ziel, ziel, Beispiel()).has_value());
    const QList<qlonglong> zweite = nummern();
    ASSERT_EQ(erste.size(), 3);
    ASSERT_EQ(zweite.size(), 3);
    // Every number of the second save is above the last of the first, while the read-back client
    // still equals Beispiel.
    EXPECT_GT(zweite.first(), erste.last());
    EXPECT_EQ(Lesen(ziel).mandant, Beispiel());
}

TEST_F(ClientFileTest, NullCellsReadAsEmptyAndFalse)
{
    const QString ziel = Pfad("null.qdr");
    ASSERT_TRUE(QFile::copy(ClientFileFixture::Vorlage(), ziel));
    // Each insert sets one column and leaves the others NULL.
    ClientFileFixture::Sql(ziel, {"INSERT INTO Masken (MaskKey) VALUES ('Start')",
                                  "INSERT INTO Felder (Feldkey) VALUES ('StNr')",
                                  "INSERT INTO BelegeEin (Art) VALUES ('|1')",
                                  "INSERT INTO BelegeAus (Preis) VALUES ('5')",
                                  "INSERT INTO AktuelleMaske VALUES (NULL)",
                                  "INSERT INTO Version (Haupt) VALUES (21)"});
    const Leseergebnis r = Lesen(ziel);
    ASSERT_EQ(r.fehler, Lesefehler::Keiner);
    ASSERT_EQ(r.mandant.Masken.size(), 1u);
    // Null texts read as empty and Null flags as false. A missing version part reads as 0, so
    // Haupt 21 alone gives 21.0.0.
    EXPECT_EQ(r.mandant.Masken[0], (MaskenZeile{"Start", "", false, "", false}));
    EXPECT_EQ(r.mandant.Felder[0], (FeldZeile{"StNr", ""}));
    EXPECT_EQ(r.mandant.BelegeEin[0], (QStringList{"", "", "", "", "", "", "|1"}));
    EXPECT_EQ(r.mandant.BelegeAus[0], (QStringList{"", "", "", "5", "", "", "", "", ""}));
    EXPECT_EQ(r.mandant.AktuelleMaske, QString());
    EXPECT_EQ(r.mandant.version, (Version{21, 0, 0}));
}

TEST_F(ClientFileTest, IncomeReceiptsOfEqualNumberFollowTheirOwner)
{
    const QString ziel = Pfad("belege.qdr");
    ASSERT_TRUE(QFile::copy(ClientFileFixture::Vorlage(), ziel));
    // Only a mask for owner "|1" exists; the receipt of "|2" is still read.
    ClientFileFixture::Sql(ziel, {"INSERT INTO Masken (MaskKey, ParentKey) VALUES ('Betrieb|1', 'Einkuenfte')",
                                  "INSERT INTO BelegeEin (Nr, Belegtext, Art) VALUES (2, 'b', '|1')",
                                  "INSERT INTO BelegeEin (Nr, Belegtext, Art) VALUES (1, 'a', '|2')"});
    const Leseergebnis r = Lesen(ziel);
    ASSERT_EQ(r.mandant.BelegeEin.size(), 2u);
    // Rows come back ordered by their Nr, not by owner or insert order: a (Nr 1) before b (Nr 2).
    EXPECT_EQ(r.mandant.BelegeEin[0][5], QStringLiteral("a"));
    EXPECT_EQ(r.mandant.BelegeEin[1][5], QStringLiteral("b"));
}

// One damaged file: a name for the trace, a step that makes it at a path, the error Lesen must
// give, and what the six-table probe must say.
struct Kaputt {
    const char* name;
    std::function<void(const QString&)> machen;
    Lesefehler erwartet;
    bool sechsLesbar;
};

TEST_F(ClientFileTest, DamagedFilesAreRefusedWithTheirReason)
{
    const QString vorlage = ClientFileFixture::Vorlage();
    const auto kopie = [&](const QString& p) { QFile::copy(vorlage, p); };
    // The bytes are captured by value, so each returned writer keeps its own copy and makes the
    // file hold exactly them.
    const auto bytes = [](QByteArray b) {
        return [b](const QString& p) {
            QFile f(p);
            f.open(QIODevice::WriteOnly);
            f.write(b);
        };
    };
    // Copies the template and drops one table from it; tabelle is captured by value because the
    // returned writer runs after this call.
    const auto ohne = [&](const char* tabelle) {
        return [&, tabelle](const QString& p) {
            kopie(p);
            ClientFileFixture::Sql(p, {QByteArray("DROP TABLE ") + tabelle});
        };
    };
    // 64 zero bytes with the text "Standard Jet DB" at offset 4, which Lesen reports as the old
    // format.
    QByteArray jet(64, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    QByteArray zufall;
    // A fixed formula, so the noise is the same on every run.
    for (int i = 0; i < 4096; ++i)
        zufall.append(static_cast<char>((i * 7919 + 13) % 251));
    // Missing client tables make a file no client file, while damage inside the forms table is
    // Beschaedigt though the six tables still pass the probe. A Felder table recreated without its
    // value column fails Lesen yet passes the probe.
    const Kaputt faelle[] = {
        {"leer", bytes({}), Lesefehler::KeineClientDatei, false},
        {"zufall", bytes(zufall), Lesefehler::KeineClientDatei, false},
        {"jet", bytes(jet), Lesefehler::AltesFormat, false},
        {"abgeschnitten",
         [&](const QString& p) {
             kopie(p);
             QFile f(p);
             f.resize(f.size() / 3);
         },
         Lesefehler::Beschaedigt, false},
        {"ohne-Version", ohne("Version"), Lesefehler::KeineClientDatei, false},
        {"ohne-BelegeAus", ohne("BelegeAus"), Lesefehler::KeineClientDatei, false},
        {"ohne-tabFormulare", ohne("tabFormulare"), Lesefehler::Keiner, true},
        // The forms window's saved boxes would read as none.
        {"tabFormulare-Spalte-umbenannt",
         [&](const QString& p) {
             kopie(p);
             ClientFileFixture::Sql(p, {"ALTER TABLE tabFormulare RENAME COLUMN strFeldWert TO Wert"});
         },
         Lesefehler::Beschaedigt, true},
        {"tabFormulare-Spalte-entfernt",
         [&](const QString& p) {
             kopie(p);
             ClientFileFixture::Sql(p, {"ALTER TABLE tabFormulare DROP COLUMN strFeldName"});
         },
         Lesefehler::Beschaedigt, true},
        {"ohne-Spalte",
         [&](const QString& p) {
             kopie(p);
             ClientFileFixture::Sql(p, {"DROP TABLE Felder", "CREATE TABLE Felder (Nr INTEGER, Feldkey TEXT)"});
         },
         Lesefehler::KeineClientDatei, true},
    };
    for (const Kaputt& k : faelle) {
        SCOPED_TRACE(k.name);
        const QString p = Pfad(k.name);
        k.machen(p);
        const Leseergebnis r = Lesen(p);
        EXPECT_EQ(r.fehler, k.erwartet) << r.grund.toStdString();
        // A refused file gives no part of its client, and always a reason.
        if (k.erwartet != Lesefehler::Keiner) {
            EXPECT_EQ(r.mandant, Mandant{});
            EXPECT_FALSE(r.grund.isEmpty());
        }
        EXPECT_EQ(SechsTabellenLesbar(p), k.sechsLesbar);
    }
    EXPECT_EQ(Lesen(Pfad("gibt-es-nicht")).fehler, Lesefehler::NichtGefunden);
    EXPECT_FALSE(SechsTabellenLesbar(Pfad("gibt-es-nicht")));
    // Something there that cannot be read is not "not found".
    EXPECT_EQ(Lesen(dir_.path()).fehler, Lesefehler::NichtLesbar);
}

TEST_F(ClientFileTest, HugeTextsAndManyRowsRoundTrip)
{
    Mandant m = Beispiel();
    // A 300 000-character value and 20 000 extra rows must read back unchanged.
    m.Felder.push_back({"Bemerkung", QString(300'000, QLatin1Char('x'))});
    for (int i = 0; i < 20'000; ++i)
        m.Felder.push_back({QStringLiteral("F|%1").arg(i), QString::number(i)});
    const QString ziel = Pfad("gross.qdr");
    ASSERT_FALSE(Schreiben(ziel, ClientFileFixture::Vorlage(), m).has_value());
    EXPECT_EQ(Lesen(ziel).mandant, m);
}

TEST_F(ClientFileTest, AFailedWriteLeavesTheTargetAsItWas)
{
    const QString ziel = Pfad("a.qdr");
    ASSERT_FALSE(Schreiben(ziel, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The target's bytes before the failing write, to compare with after it.
    const QByteArray vorher = f.readAll();
    f.close();

    // A source without the receipts table: the write stops at that table.
    const QString defekt = Pfad("defekt.dll");
    QFile::copy(ClientFileFixture::Vorlage(), defekt);
    ClientFileFixture::Sql(defekt, {"DROP TABLE BelegeAus"});
    Mandant anders = Beispiel();
    anders.Felder.push_back({"Neu", "1"});
    const auto fehler = Schreiben(ziel, defekt, anders);
    // The error carries a reason; the check below shows the target file is unchanged.
    ASSERT_TRUE(fehler.has_value());
    EXPECT_FALSE(fehler->grund.isEmpty());

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    // A missing source and an unwritable folder fail before anything is written.
    EXPECT_TRUE(Schreiben(ziel, Pfad("fehlt.dll"), anders).has_value());
    EXPECT_TRUE(Schreiben(QStringLiteral("/proc/nicht-schreibbar/a.qdr"), ClientFileFixture::Vorlage(), anders)
                    .has_value());
    // Only a.qdr and defekt.dll remain: the failed writes left no temporary file and did not
    // create fehlt.dll.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(ClientFileTest, TheFormsTableTravelsAndIsKeptPerFormAndYear)
{
    const QString a = Pfad("a.qdr");
    ASSERT_FALSE(Schreiben(a, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    ASSERT_TRUE(FormularSpeichern(a, QStringLiteral("K10"), 2014, {{"KZ1", "5"}, {"KZ2", "it's"}}));
    ASSERT_TRUE(FormularSpeichern(a, QStringLiteral("E6bNr01"), 2014, {{"KZ9", "1"}}));
    ASSERT_TRUE(FormularSpeichern(a, QStringLiteral("K10"), 2014, {{"KZ3", "7"}}));
    // A second save of K10 for 2014 replaces its whole earlier set: KZ1 and KZ2 are gone.
    EXPECT_EQ(FormularLesen(a, QStringLiteral("K10"), 2014), (FormularFelder{{"KZ3", "7"}}));
    // A save of the client keeps them, and so does a copy made from the file.
    ASSERT_FALSE(Schreiben(a, a, Beispiel()).has_value());
    const QString b = Pfad("b.qdr");
    ASSERT_FALSE(Schreiben(b, a, Beispiel()).has_value());
    EXPECT_EQ(FormularLesen(b, QStringLiteral("E6bNr01"), 2014), (FormularFelder{{"KZ9", "1"}}));
    ASSERT_TRUE(FormularLoeschen(b, QStringLiteral("E6bNr01"), 2014));
    EXPECT_TRUE(FormularLesen(b, QStringLiteral("E6bNr01"), 2014).empty());
    EXPECT_EQ(FormularLesen(b, QStringLiteral("K10"), 2014).size(), 1u);
    // Saving boxes into a file that is not there fails and does not create it.
    EXPECT_FALSE(FormularSpeichern(Pfad("fehlt.qdr"), QStringLiteral("K10"), 2014, {}));
    EXPECT_FALSE(QFileInfo::exists(Pfad("fehlt.qdr")));
}

}  // namespace

// A client of many pages: damage to any page, any row or the file's end is then likely to meet
// a table in the middle, where a read that stops early still looks complete.
Mandant Gross()
{
    // 3000 fields and 400 more expense receipts spread the file over many pages.
    Mandant m = Beispiel();
    for (int i = 0; i < 3000; ++i)
        m.Felder.push_back({QStringLiteral("Feld%1").arg(i), QStringLiteral("Wert %1").arg(i)});
    for (int i = 0; i < 400; ++i)
        m.BelegeAus.push_back({"03.02.2014", "20", "Keiner", QString::number(i), "60,00", "A1", "Büro", "Papier", "|1"});
    return m;
}

// Row counts of the four lists only, since a flipped byte inside a value may change that value but
// must not change how many rows come back.
struct Zeilenzahl {
    std::size_t masken, felder, ein, aus;
    explicit Zeilenzahl(const Mandant& m)
        : masken(m.Masken.size()), felder(m.Felder.size()), ein(m.BelegeEin.size()), aus(m.BelegeAus.size())
    {
    }
    friend bool operator==(const Zeilenzahl&, const Zeilenzahl&) = default;
};

// Bit flips all over the file, each page zeroed, the file cut at each page and inside one: a
// file SQLite finds damaged is refused whole, and a file that reads has every row it was written
// with (a flip inside a value changes only that value, which no check can see).
TEST_F(ClientFileTest, ADamagedFileIsRefusedWholeAndNeverReadInPart)
{
    const QString heil = Pfad("heil.qdr");
    ASSERT_FALSE(Schreiben(heil, ClientFileFixture::Vorlage(), Gross()).has_value());
    QFile h(heil);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QByteArray bytes = h.readAll();
    h.close();
    // Bytes 16 and 17 of an SQLite header hold the page size, big-endian; for example 0x10 and
    // 0x00 give 4096.
    const int seite = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    // More than eight pages, so the page cases below reach into the middle of tables.
    ASSERT_GT(bytes.size() / seite, 8);

    std::vector<std::pair<std::string, QByteArray>> faelle;
    // Starts past the 100-byte header and steps 397 bytes, flipping bit i % 8 (at i = 100, bit 4,
    // mask 0x10).
    for (qsizetype i = 100; i < bytes.size(); i += 397) {
        QByteArray b = bytes;
        b[i] = static_cast<char>(b[i] ^ (1 << (i % 8)));
        faelle.emplace_back("Bit bei " + std::to_string(i), b);
    }
    // Starts at s = 1 and leaves page 1 with its header and schema intact. Each step zeroes page s
    // + 1, cuts the file after page s, and cuts it halfway into page s + 1.
    for (qsizetype s = 1; s * seite < bytes.size(); ++s) {
        QByteArray b = bytes;
        b.replace(s * seite, seite, QByteArray(seite, '\0'));
        faelle.emplace_back("Seite " + std::to_string(s + 1) + " genullt", b);
        faelle.emplace_back("abgeschnitten nach Seite " + std::to_string(s), bytes.left(s * seite));
        faelle.emplace_back("abgeschnitten in Seite " + std::to_string(s + 1), bytes.left(s * seite + seite / 2));
    }
    const Zeilenzahl ganz(Gross());
    int abgelehnt = 0;
    const QString p = Pfad("kaputt.qdr");
    for (const auto& [name, b] : faelle) {
        SCOPED_TRACE(name);
        QFile f(p);
        // Truncate, so a shorter case does not keep the tail of a longer one written before.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        const Leseergebnis r = Lesen(p);
        if (r.fehler != Lesefehler::Keiner) {
            ++abgelehnt;
            EXPECT_EQ(r.mandant, Mandant{});
            EXPECT_FALSE(r.grund.isEmpty());
        } else {
            // An accepted file must hold all of its rows, never a part that stops early.
            EXPECT_TRUE(Zeilenzahl(r.mandant) == ganz);
        }
    }
    // More than a third refused shows the damage is really detected, not read as good by chance.
    EXPECT_GT(abgelehnt, static_cast<int>(faelle.size()) / 3);
}

// Rows this program never writes: a tree without a node for the values, a key cell that is Null,
// a version that does not fit the 32 bits it is stored in.
TEST_F(ClientFileTest, ATreeThatCannotHoldItsValuesIsRefused)
{
    struct Fall {
        const char* name;
        std::vector<QByteArray> sql;
        Lesefehler erwartet;
    };
    // With no masks, leftover values or receipts have no node to belong to and are refused; an
    // empty tree is accepted only with all four tables empty. A Null parent is refused on an
    // instance but accepted on a top-level mask.
    const std::vector<Fall> faelle{
        {"Masken leer", {"DELETE FROM Masken"}, Lesefehler::Beschaedigt},
        {"Masken leer, nur Belege", {"DELETE FROM Masken", "DELETE FROM Felder", "DELETE FROM BelegeAus"},
         Lesefehler::Beschaedigt},
        {"Masken und Werte leer", {"DELETE FROM Masken", "DELETE FROM Felder", "DELETE FROM BelegeEin", "DELETE FROM BelegeAus"},
         Lesefehler::Keiner},
        {"MaskKey Null", {"UPDATE Masken SET MaskKey = NULL WHERE MaskKey = 'Kind|1'"}, Lesefehler::Beschaedigt},
        {"Feldkey Null", {"UPDATE Felder SET Feldkey = NULL WHERE Feldkey = 'NameKind|1'"}, Lesefehler::Beschaedigt},
        {"ParentKey einer Instanz Null", {"UPDATE Masken SET ParentKey = NULL WHERE MaskKey = 'Kind|1'"},
         Lesefehler::Beschaedigt},
        {"ParentKey oben Null", {"UPDATE Masken SET ParentKey = NULL WHERE MaskKey = 'PersDaten'"}, Lesefehler::Keiner},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh file per case, so the changes of one case do not carry into the next.
        const QString p = Pfad("baum.qdr");
        QFile::remove(p);
        ASSERT_FALSE(Schreiben(p, ClientFileFixture::Vorlage(), Beispiel()).has_value());
        for (const QByteArray& s : f.sql)
            ClientFileFixture::Sql(p, {s});
        const Leseergebnis r = Lesen(p);
        EXPECT_EQ(r.fehler, f.erwartet) << r.grund.toStdString();
    }

    const QString p = Pfad("version.qdr");
    ASSERT_FALSE(Schreiben(p, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    ClientFileFixture::Sql(p, {"UPDATE Version SET Haupt = 4294967317"});   // 2^32 + 21
    const Leseergebnis r = Lesen(p);
    ASSERT_EQ(r.fehler, Lesefehler::Keiner);
    // A Haupt that does not fit 32 bits still reads without error, but the client then has no
    // version.
    EXPECT_FALSE(r.mandant.version.has_value());
}

TEST_F(ClientFileTest, ASaveThroughASymbolicLinkWritesTheFileItLeadsTo)
{
    QDir(dir_.path()).mkdir(QStringLiteral("echt"));
    const QString echt = Pfad("echt/a.qdr");
    ASSERT_FALSE(Schreiben(echt, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    const QString link = Pfad("link.qdr");
    // The link's target is relative to the folder holding the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("echt/a.qdr"), link));
    Mandant neu = Beispiel();
    neu.Felder.push_back({"Neu", "1"});
    ASSERT_FALSE(Schreiben(link, link, neu).has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Lesen(echt).mandant, neu);
    // The link stays a link, the file it leads to gets the new client, and Ziel gives that file's
    // canonical path.
    EXPECT_EQ(Ziel(link), QFileInfo(echt).canonicalFilePath());

    // A link to a file that is not there yet makes the file where it points.
    const QString offen = Pfad("offen.qdr");
    ASSERT_TRUE(QFile::link(Pfad("echt/b.qdr"), offen));
    ASSERT_FALSE(Schreiben(offen, ClientFileFixture::Vorlage(), neu).has_value());
    EXPECT_TRUE(QFileInfo(offen).isSymLink());
    EXPECT_EQ(Lesen(Pfad("echt/b.qdr")).mandant, neu);
    // The folder holds exactly a.qdr and the new b.qdr, with no temporary file left.
    EXPECT_EQ(QDir(Pfad("echt")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(ClientFileTest, TheLeftoversOfCutSavesGoAndNothingElse)
{
    const QString a = Pfad("a.qdr");
    ASSERT_FALSE(Schreiben(a, ClientFileFixture::Vorlage(), Beispiel()).has_value());
    // Leftovers are hidden files named after the target plus ".speichern-" and exactly six letters
    // or digits.
    const QStringList reste{".a.qdr.speichern-Ab3dE9", ".a.qdr.speichern-000000"};
    // A user's hidden copies, whatever their six letters, are the user's.
    const QStringList bleiben{".a.qdr.lock", ".a.qdr.lock.rmlock", ".a.qdr.speichern-Ab3dE", ".a.qdr.speichern-Ab3d-9",
                              ".b.qdr.speichern-Ab3dE9", "a.qdr.speichern-Ab3dE9", ".a.qdr.backup", ".a.qdr.Ab3dE9"};
    for (const QString& n : reste + bleiben) {
        QFile f(dir_.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Returns how many files it removed: only the two leftovers, while the target and every other
    // name stay.
    EXPECT_EQ(ResteEntfernen(a), 2);
    for (const QString& n : reste)
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath(n))) << n.toStdString();
    for (const QString& n : bleiben)
        EXPECT_TRUE(QFileInfo::exists(dir_.filePath(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo::exists(a));
}
