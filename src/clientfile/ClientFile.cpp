#include "ClientFile.h"

#include "Journal.h"
#include "SqlVerbindung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace clientfile {

namespace {

// The mark in the name of a save's new file, between the client's name and six random letters:
// what a cut save leaves is known by it, and nothing a user names so is taken for it.
constexpr const char* kNeuMarke = ".speichern-";

// A damaged file may claim any number of rows; past this many a table is not a client's.
constexpr qint64 kMaxZeilen = 2'000'000;

struct Ungueltig {
    QString grund;
    bool beschaedigt = false;   // the file is an SQLite file whose pages or rows are damaged
};

// SQLite's own verdict on a statement that failed: a damaged page or an unreadable file (as
// against a table or column the file lacks).
bool Beschaedigt(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    constexpr int kIoFehler = 10, kKaputt = 11, kKeineDatenbank = 26;
    return ok && (code == kIoFehler || code == kKaputt || code == kKeineDatenbank);
}

// The driver hands a Null cell over as a null text, so Null reads as "" without a test of its own.
QString Text(const QVariant& v)
{
    return v.toString();
}

// A yes/no cell: 0/1 as the template stores it, also a truth word a foreign writer may have used.
bool JaNein(const QVariant& v)
{
    if (v.isNull())
        return false;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return n != 0;
    const QString s = v.toString().trimmed();
    return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || s.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0;
}

void Abfrage(QSqlQuery& q, const QString& sql)
{
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw Ungueltig{q.lastError().text(), Beschaedigt(q.lastError())};
}

void Zaehlen(qint64& n, const char* tabelle)
{
    if (++n > kMaxZeilen)
        throw Ungueltig{QStringLiteral("Die Tabelle %1 hat zu viele Zeilen.").arg(QLatin1String(tabelle))};
}

// The first bytes tell an SQLite file from the old database format and from anything else.
Lesefehler Dateiart(const QString& path, QString& grund)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        grund = QFileInfo(path).isReadable() ? QStringLiteral("sie lässt sich nicht öffnen")
                                             : QStringLiteral("keine Berechtigung zum Lesen");
        return Lesefehler::NichtLesbar;
    }
    const QByteArray kopf = f.read(32);
    if (kopf.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Lesefehler::Keiner;
    if (kopf.mid(4, 15) == QByteArrayLiteral("Standard Jet DB") || kopf.mid(4, 15) == QByteArrayLiteral("Standard ACE DB")) {
        grund = QStringLiteral("Datenbankformat älterer Programmversionen");
        return Lesefehler::AltesFormat;
    }
    grund = QStringLiteral("keine SQLite-Datenbank");
    return Lesefehler::KeineClientDatei;
}

// A step that fails ends the loop over the rows as the table's end would: only the error tells
// the two apart, and a table read in part is a client read in part.
void Ende(const QSqlQuery& q, const char* tabelle)
{
    if (q.lastError().isValid())
        throw Ungueltig{QLatin1String(tabelle) + QStringLiteral(": ") + q.lastError().text(), true};
}

// Runs the query and hands each row to zeile, refusing a table with more rows than a client has.
template <class Zeile>
void Zeilen(QSqlDatabase& db, const QString& sql, const char* tabelle, Zeile zeile)
{
    QSqlQuery q(db);
    Abfrage(q, sql);
    qint64 n = 0;
    while (q.next()) {
        Zaehlen(n, tabelle);
        zeile(q);
    }
    Ende(q, tabelle);
}

// SQLite's check of every page and row, before a row is taken: a damaged page can read as a
// table's end, or as rows that are not the ones written. A client file is small, so the check
// costs little beside the read.
void Unversehrt(QSqlDatabase& db)
{
    QSqlQuery q(db);
    Abfrage(q, QStringLiteral("PRAGMA quick_check"));
    if (!q.next()) {
        Ende(q, "quick_check");
        throw Ungueltig{QStringLiteral("quick_check ohne Ergebnis"), true};
    }
    const QString befund = q.value(0).toString();
    if (befund != QLatin1String("ok"))
        throw Ungueltig{QStringLiteral("quick_check: ") + befund.left(200), true};
}

// A save deletes and inserts the rows of the six tables: a file whose table is a view or a
// virtual table would open and then refuse every save.
void Tabellenarten(QSqlDatabase& db)
{
    QSqlQuery q(db);
    Abfrage(q, QStringLiteral("SELECT name, type, sql FROM sqlite_master WHERE name IN "
                              "('Masken', 'Felder', 'BelegeEin', 'BelegeAus', 'AktuelleMaske', 'Version')"));
    while (q.next()) {
        if (q.value(1).toString() != QLatin1String("table")
            || q.value(2).toString().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            throw Ungueltig{QStringLiteral("%1 ist keine Tabelle").arg(q.value(0).toString())};
    }
    Ende(q, "sqlite_master");
}

// The forms window's saved boxes: a file may lack the table (the template of older versions
// had none), but a table that lost or renamed a column would read as empty, and the boxes the
// user stored would be gone without a word, and a later store of them would fail.
void FormulareLesbar(QSqlDatabase& db)
{
    QSqlQuery da(db);
    Abfrage(da, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'tabFormulare'"));
    if (!da.next()) {
        Ende(da, "sqlite_master");
        return;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT strFormularKuerzel, lngFormularJahr, strFeldName, strFeldWert FROM tabFormulare "
                               "LIMIT 1")))
        throw Ungueltig{QStringLiteral("tabFormulare: ") + q.lastError().text(), true};
    q.next();
    Ende(q, "tabFormulare");
}

// A key cell this program never leaves Null: the row is the trace of damage, and its node or
// value would be lost on the way into memory.
QString Schluessel(const QVariant& v, const char* tabelle)
{
    if (v.isNull())
        throw Ungueltig{QStringLiteral("%1: Zeile ohne Schlüssel").arg(QLatin1String(tabelle)), true};
    return v.toString();
}

void LiesMasken(QSqlDatabase& db, Mandant& m)
{
    Zeilen(db, QStringLiteral("SELECT MaskKey, ParentKey, Expanded, WasSeen, NodeText FROM Masken ORDER BY Nr"), "Masken",
           [&](const QSqlQuery& q) {
               const QString key = Schluessel(q.value(0), "Masken");
               // Every repeatable mask has a parent, so the node of an instance is always written
               // with one; without it the instance and its values would not find their place.
               if (key.contains(QLatin1Char('|')) && q.value(1).isNull())
                   throw Ungueltig{QStringLiteral("Masken: Instanz %1 ohne ParentKey").arg(key.left(80)), true};
               m.Masken.push_back({key, Text(q.value(1)), JaNein(q.value(2)), Text(q.value(4)), JaNein(q.value(3))});
           });
}

void LiesFelder(QSqlDatabase& db, Mandant& m)
{
    Zeilen(db, QStringLiteral("SELECT Feldkey, FeldInhalt FROM Felder ORDER BY Nr"), "Felder",
           [&](const QSqlQuery& q) { m.Felder.push_back({Schluessel(q.value(0), "Felder"), Text(q.value(1))}); });
}

void LiesBelege(QSqlDatabase& db, const QString& sql, int spalten, const char* tabelle, std::vector<QStringList>& out)
{
    Zeilen(db, sql, tabelle, [&](const QSqlQuery& q) {
        QStringList zeile;
        zeile.reserve(spalten);
        for (int i = 0; i < spalten; ++i)
            zeile.append(Text(q.value(i)));
        out.push_back(std::move(zeile));
    });
}

void LiesEinzeiler(QSqlDatabase& db, Mandant& m)
{
    QSqlQuery a(db);
    Abfrage(a, QStringLiteral("SELECT MaskKey FROM AktuelleMaske"));
    if (a.next())
        m.AktuelleMaske = Text(a.value(0));
    else
        Ende(a, "AktuelleMaske");
    QSqlQuery v(db);
    Abfrage(v, QStringLiteral("SELECT Haupt, Neben, Revision FROM Version"));
    if (!v.next()) {
        Ende(v, "Version");
        return;
    }
    if (v.value(0).isNull())
        return;
    bool ok = false;
    const qlonglong haupt = v.value(0).toLongLong(&ok);
    // A number beyond 32 bits is no version of ours, whatever its low bits say.
    if (ok && haupt >= std::numeric_limits<int>::min() && haupt <= std::numeric_limits<int>::max())
        m.version = Version{static_cast<int>(haupt), v.value(1).toInt(), v.value(2).toInt()};
}

// The forms window stores its boxes into the client file itself (FormularAendern), the one write
// that is not a new file renamed into place: cut short, it leaves SQLite's rollback journal beside
// the file, and a reading connection may not undo it, so the file was refused. The first
// connection that may write undoes it, as SQLite does on every open for writing; SQLite itself
// tells a journal that is still in use by another program from one that was left. False when a
// journal is there and cannot be undone (the file or its folder cannot be written).
bool JournalZuruecknehmen(const QString& path)
{
    const QFileInfo journal(Ziel(path) + QStringLiteral("-journal"));
    if (!journal.exists() || journal.size() == 0)
        return true;
    SqlVerbindung verbindung(path, false);
    if (!verbindung.offen())
        return false;
    QSqlQuery q(verbindung.db());
    return q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
}

// A tree that cannot hold the values: the program writes the tree of every client it saves, so
// values and receipts without a single node are what is left of a damaged file; an open would
// show an empty client, and its next save would make the loss for good.
void Baumpruefung(const Mandant& m)
{
    if (m.Masken.empty() && (!m.Felder.empty() || !m.BelegeEin.empty() || !m.BelegeAus.empty()))
        throw Ungueltig{QStringLiteral("Masken: keine Zeile, aber Werte"), true};
}

const QString kBelegeEinLesen = QStringLiteral(
    "SELECT Datum, Ust, Preis, BelegNr, Kategorie, Belegtext, Art FROM BelegeEin ORDER BY Nr, Art");
const QString kBelegeAusLesen = QStringLiteral(
    "SELECT Datum, Ust, Privat, Preis, WertBetrieblich, BelegNr, Kategorie, Belegtext, Art FROM BelegeAus ORDER BY Nr");

}  // namespace

Lesefehler Vorhanden(const QString& path, QString& grund)
{
    const QFileInfo info(path);
    if (info.isFile())
        return Lesefehler::Keiner;
    // A link that leads nowhere or in a circle, a folder, a pipe: there is something of that
    // name, and it cannot be read as a file.
    if (info.isSymLink() && !info.exists()) {
        grund = QStringLiteral("Verknüpfung ohne erreichbares Ziel");
        return Lesefehler::NichtLesbar;
    }
    if (info.exists()) {
        grund = QStringLiteral("keine gewöhnliche Datei");
        return Lesefehler::NichtLesbar;
    }
    return Lesefehler::NichtGefunden;
}

Leseergebnis Lesen(const QString& path)
{
    Leseergebnis r;
    r.fehler = Vorhanden(path, r.grund);
    if (r.fehler != Lesefehler::Keiner)
        return r;
    r.fehler = Dateiart(path, r.grund);
    if (r.fehler != Lesefehler::Keiner)
        return r;
    if (!JournalZuruecknehmen(path)) {
        r.fehler = Lesefehler::NichtLesbar;
        r.grund = QStringLiteral("ein abgebrochener Schreibvorgang lässt sich nicht zurücknehmen, weil die Datei oder "
                                 "ihr Ordner schreibgeschützt ist");
        return r;
    }
    try {
        SqlVerbindung verbindung(path, true);
        QSqlDatabase& db = verbindung.db();
        if (!verbindung.offen())
            throw Ungueltig{verbindung.fehler()};
        Unversehrt(db);
        Tabellenarten(db);
        FormulareLesbar(db);
        Mandant m;
        LiesMasken(db, m);
        LiesFelder(db, m);
        LiesBelege(db, kBelegeEinLesen, kBelegEinSpalten, "BelegeEin", m.BelegeEin);
        LiesBelege(db, kBelegeAusLesen, kBelegAusSpalten, "BelegeAus", m.BelegeAus);
        LiesEinzeiler(db, m);
        Baumpruefung(m);
        r.mandant = std::move(m);
    } catch (const Ungueltig& u) {
        r.fehler = u.beschaedigt ? Lesefehler::Beschaedigt : Lesefehler::KeineClientDatei;
        r.grund = u.grund;
        r.mandant = Mandant{};
    } catch (const std::bad_alloc&) {
        r.fehler = Lesefehler::KeineClientDatei;
        r.grund = QStringLiteral("zu groß");
        r.mandant = Mandant{};
    }
    return r;
}

bool SechsTabellenLesbar(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QString grund;
    if (Dateiart(path, grund) != Lesefehler::Keiner)
        return false;
    SqlVerbindung verbindung(path, true);
    if (!verbindung.offen())
        return false;
    for (const char* tabelle : {"Masken", "Felder", "BelegeEin", "BelegeAus", "AktuelleMaske", "Version"}) {
        QSqlQuery q(verbindung.db());
        if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(QLatin1String(tabelle))))
            return false;
    }
    return true;
}

namespace {

// What a failed save says to the user: SQLite's and the system's own texts are English, so the
// message names the cause in German and the log keeps the original.
Schreibfehler Sqlfehler(const QString& tabelle, const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    QString text;
    switch (ok ? code : -1) {
    case 5: case 6: text = QStringLiteral("Die Datei wird gerade von einem anderen Programm verwendet."); break;
    case 8: text = QStringLiteral("Die Datei ist schreibgeschützt."); break;
    case 10: text = QStringLiteral("Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."); break;
    case 11: case 26: text = QStringLiteral("Die Datei ist beschädigt."); break;
    case 13: text = QStringLiteral("Der Datenträger ist voll."); break;
    case 14: text = QStringLiteral("Die Datei lässt sich nicht öffnen."); break;
    case 1: text = QStringLiteral("Eine Tabelle der Datei hat nicht den erwarteten Aufbau."); break;
    default: text = QStringLiteral("Die Datenbank meldet den Fehler %1.").arg(ok ? QString::number(code) : QStringLiteral("?"));
    }
    return Schreibfehler{tabelle, text, e.text()};
}

Schreibfehler Systemfehler(const QString& tabelle, const QString& original)
{
    const int nummer = errno;
    QString text;
    switch (nummer) {
    case ENOSPC: case EDQUOT: text = QStringLiteral("Der Datenträger ist voll."); break;
    case EACCES: case EPERM: text = QStringLiteral("Für den Ordner fehlt die Berechtigung zum Schreiben."); break;
    case EROFS: text = QStringLiteral("Der Datenträger ist schreibgeschützt."); break;
    case ENOENT: case ENOTDIR: text = QStringLiteral("Den Ordner gibt es nicht."); break;
    case EIO: text = QStringLiteral("Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."); break;
    default: text = QStringLiteral("Die Datei lässt sich nicht schreiben (Systemfehler %1).").arg(nummer);
    }
    return Schreibfehler{tabelle, text, original};
}

class Schreiber {
public:
    explicit Schreiber(QSqlDatabase& db) : db_(db) {}

    void Tabelle(const char* name) { tabelle_ = QLatin1String(name); }
    const QString& tabelle() const { return tabelle_; }

    void Ausfuehren(const QString& sql)
    {
        QSqlQuery q(db_);
        if (!q.exec(sql))
            throw Sqlfehler(tabelle_, q.lastError());
    }

    // Rows go in blocks of up to kBlock per statement ("VALUES (?, ?), (?, ?), …"): a statement
    // run per row made the driver's per-call work the larger part of a save.
    void Einfuegen(const QString& sql, const std::vector<QVariantList>& zeilen)
    {
        constexpr std::size_t kBlock = 64;
        const qsizetype values = sql.indexOf(QLatin1String("VALUES "));
        const QString kopf = sql.left(values + 7);
        const QString platz = sql.mid(values + 7);
        const auto anweisung = [&](std::size_t n) {
            QString text = kopf;
            for (std::size_t i = 0; i < n; ++i)
                text += (i == 0 ? QString() : QStringLiteral(", ")) + platz;
            return text;
        };
        QSqlQuery block(db_);
        std::size_t vorbereitet = 0;
        for (std::size_t start = 0; start < zeilen.size(); start += kBlock) {
            const std::size_t n = std::min(kBlock, zeilen.size() - start);
            if (n != vorbereitet) {
                block = QSqlQuery(db_);
                if (!block.prepare(anweisung(n)))
                    throw Sqlfehler(tabelle_, block.lastError());
                vorbereitet = n;
            }
            int stelle = 0;
            for (std::size_t r = start; r < start + n; ++r)
                for (const QVariant& wert : zeilen[r])
                    block.bindValue(stelle++, wert);
            if (!block.exec())
                throw Sqlfehler(tabelle_, block.lastError());
        }
    }

private:
    QSqlDatabase& db_;
    QString tabelle_;
};

std::vector<QVariantList> Belegzeilen(const std::vector<QStringList>& belege, int spalten)
{
    std::vector<QVariantList> out;
    out.reserve(belege.size());
    for (const QStringList& b : belege) {
        QVariantList z;
        for (int i = 0; i < spalten; ++i)
            z.append(i < b.size() ? b[i] : QString());   // text columns get "", never Null
        out.push_back(std::move(z));
    }
    return out;
}

void Tabellen(QSqlDatabase& db, const Mandant& m, qint32 marke, QString& tabelle)
{
    Schreiber s(db);
    const auto merken = [&](const char* name) {
        s.Tabelle(name);
        tabelle = s.tabelle();
    };
    if (!db.transaction())
        throw Sqlfehler(QString(), db.lastError());
    // The mark of the journal this file replaces (Journal.h), with the client in one commit.
    s.Ausfuehren(QStringLiteral("PRAGMA user_version = %1").arg(marke));
    for (const char* t : {"Masken", "Felder", "BelegeEin", "BelegeAus", "AktuelleMaske", "Version"})
        s.Ausfuehren(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(t)));

    merken("Masken");
    std::vector<QVariantList> zeilen;
    zeilen.reserve(m.Masken.size());
    for (const MaskenZeile& z : m.Masken)
        zeilen.push_back({z.MaskKey, z.ParentKey, z.Expanded ? 1 : 0, z.NodeText, z.WasSeen ? 1 : 0});
    s.Einfuegen(QStringLiteral("INSERT INTO Masken (MaskKey, ParentKey, Expanded, NodeText, WasSeen) VALUES (?, ?, ?, ?, ?)"),
                zeilen);

    merken("Felder");
    zeilen.clear();
    zeilen.reserve(m.Felder.size());
    for (const FeldZeile& f : m.Felder)
        zeilen.push_back({f.Feldkey, f.FeldInhalt});
    s.Einfuegen(QStringLiteral("INSERT INTO Felder (Feldkey, FeldInhalt) VALUES (?, ?)"), zeilen);

    merken("BelegeEin");
    s.Einfuegen(QStringLiteral("INSERT INTO BelegeEin (Datum, Ust, Preis, BelegNr, Kategorie, Belegtext, Art) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                Belegzeilen(m.BelegeEin, kBelegEinSpalten));
    merken("BelegeAus");
    s.Einfuegen(QStringLiteral("INSERT INTO BelegeAus (Datum, Ust, Privat, Preis, WertBetrieblich, BelegNr, Kategorie, "
                               "Belegtext, Art) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                Belegzeilen(m.BelegeAus, kBelegAusSpalten));

    merken("AktuelleMaske");
    s.Einfuegen(QStringLiteral("INSERT INTO AktuelleMaske (MaskKey) VALUES (?)"),
                {{m.AktuelleMaske.value_or(QString())}});
    merken("Version");
    const Version v = m.version.value_or(Version{kHaupt, kNeben, kRevision});
    s.Einfuegen(QStringLiteral("INSERT INTO Version (Haupt, Neben, Revision) VALUES (?, ?, ?)"),
                {{v.Haupt, v.Neben, v.Revision}});

    if (!db.commit())
        throw Sqlfehler(tabelle, db.lastError());
}

QString SystemFehler()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool Sync(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The template's or the current file's bytes into the new file.
std::optional<QString> Kopieren(const QString& vorlage, QFile& ziel)
{
    QFile quelle(vorlage);
    if (!quelle.open(QIODevice::ReadOnly))
        return quelle.errorString();
    char puffer[1 << 16];
    for (;;) {
        const qint64 n = quelle.read(puffer, sizeof puffer);
        if (n < 0)
            return quelle.errorString();
        if (n == 0)
            break;
        if (ziel.write(puffer, n) != n)
            return ziel.errorString();
    }
    if (!ziel.flush())
        return ziel.errorString();
    return std::nullopt;
}

}  // namespace

QString Ziel(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // A link that points at no file yet: the file is made where the link points.
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.symLinkTarget() : echt;
}

std::optional<Schreibfehler> Schreiben(const QString& path, const QString& vorlage, const Mandant& mandant)
{
    // The rename below replaces a link by the new file, and the file it pointed at would keep
    // the old data: the new file goes where the link leads.
    const QString target = Ziel(path);
    const QFileInfo ziel(target);
    const QString ordner = ziel.absolutePath();
    // The current file's bytes are copied as they lie: a write into it that was cut short is
    // undone first, or the copy would take its half-written pages along.
    if (!JournalZuruecknehmen(vorlage))
        return Schreibfehler{QString(),
                             QStringLiteral("Ein abgebrochener Schreibvorgang in der Datei %1 lässt sich nicht "
                                            "zurücknehmen, weil die Datei oder ihr Ordner schreibgeschützt ist.")
                                 .arg(vorlage),
                             QStringLiteral("hot journal beside ") + vorlage};
    // The journal of a write into the target that was cut short belongs to the file the rename
    // replaces. Played into the new file at the next open, it brought back the old client or a
    // mix of both: the new file carries its mark, so that no open plays it (Journal.h), and the
    // journal goes once the new file is in place. A crash before the rename leaves the old file
    // and its journal as they were; one after it, a journal that every open passes over.
    const std::optional<qint32> marke = JournalMarke(target);
    QTemporaryFile neu(ordner + QStringLiteral("/.") + ziel.fileName() + QLatin1String(kNeuMarke) + QStringLiteral("XXXXXX"));
    if (!neu.open())
        return Systemfehler(QString(), neu.errorString());
    if (const auto fehler = Kopieren(vorlage, neu))
        return Systemfehler(QString(), *fehler);
    // A replaced file keeps its permissions; a new one is its owner's alone (the temporary
    // file is created so).
    if (ziel.exists())
        neu.setPermissions(QFile::permissions(target));
    neu.close();

    QString tabelle;
    {
        SqlVerbindung verbindung(neu.fileName(), false);
        if (!verbindung.offen())
            return Schreibfehler{QString(), QStringLiteral("Die neue Datei lässt sich nicht öffnen."), verbindung.fehler()};
        QSqlDatabase& db = verbindung.db();
        try {
            // The new file is a private copy that replaces the client only once it is complete
            // and synced below; a failure throws it away. Its own journal and syncs would only
            // repeat that work, so the rollback journal stays in memory and SQLite does not sync.
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            Tabellen(db, mandant, marke.value_or(0), tabelle);
        } catch (const Schreibfehler& f) {
            db.rollback();
            return f;
        }
    }
    if (!Sync(neu.fileName(), O_RDWR))
        return Systemfehler(tabelle, SystemFehler());
    if (std::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return Systemfehler(QString(), SystemFehler());
    neu.setAutoRemove(false);
    // The rename is durable only once the folder is.
    Sync(ordner, O_RDONLY | O_DIRECTORY);
    if (marke.has_value() && JournalMarke(target) == marke)
        QFile::remove(target + QStringLiteral("-journal"));
    return std::nullopt;
}

int ResteEntfernen(const QString& path)
{
    const QFileInfo ziel(Ziel(path));
    QDir ordner(ziel.absolutePath());
    const QString praefix = QStringLiteral(".") + ziel.fileName() + QLatin1String(kNeuMarke);
    // The name QTemporaryFile gives the new file of a save (see Schreiben): the mark, then six
    // letters or digits. Six letters alone would also take a user's ".NAME.qdr.backup".
    const QStringList namen = ordner.entryList({praefix + QStringLiteral("??????")},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int entfernt = 0;
    for (const QString& name : namen) {
        const QStringView rest = QStringView(name).mid(praefix.size());
        const bool zufall = std::all_of(rest.begin(), rest.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        if (zufall && QFile::remove(ordner.filePath(name)))
            ++entfernt;
    }
    return entfernt;
}

FormularFelder FormularLesen(const QString& path, const QString& kuerzel, int jahr)
{
    FormularFelder out;
    SqlVerbindung verbindung(path, true);
    if (!verbindung.offen())
        return out;
    QSqlQuery q(verbindung.db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT strFeldName, strFeldWert FROM tabFormulare "
                             "WHERE strFormularKuerzel = ? AND lngFormularJahr = ? ORDER BY rowid"));
    q.bindValue(0, kuerzel);
    q.bindValue(1, jahr);
    if (!q.exec())
        return out;
    while (q.next())
        out.emplace_back(Text(q.value(0)), Text(q.value(1)));
    return out;
}

std::vector<QStringList> FormulareAlle(const QString& path)
{
    std::vector<QStringList> out;
    SqlVerbindung verbindung(path, true);
    if (!verbindung.offen())
        return out;
    QSqlQuery q(verbindung.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT strFormularKuerzel, lngFormularJahr, strFeldName, strFeldWert FROM tabFormulare "
                               "ORDER BY rowid")))
        return out;
    while (q.next())
        out.push_back({Text(q.value(0)), Text(q.value(1)), Text(q.value(2)), Text(q.value(3))});
    return out;
}

namespace {

bool FormularAendern(const QString& path, const QString& kuerzel, int jahr, const FormularFelder* felder,
                     QString* grund)
{
    SqlVerbindung verbindung(path, false);
    const auto fehler = [&](const QString& text) {
        if (grund != nullptr)
            *grund = text;
        return false;
    };
    if (!verbindung.offen())
        return fehler(verbindung.fehler());
    QSqlDatabase& db = verbindung.db();
    if (!db.transaction())
        return fehler(db.lastError().text());
    QString text;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM tabFormulare WHERE strFormularKuerzel = ? AND lngFormularJahr = ?"));
    q.bindValue(0, kuerzel);
    q.bindValue(1, jahr);
    bool ok = q.exec();
    if (!ok)
        text = q.lastError().text();
    if (ok && felder != nullptr) {
        QSqlQuery ins(db);
        ok = ins.prepare(QStringLiteral("INSERT INTO tabFormulare (strFormularKuerzel, lngFormularJahr, strFeldName, "
                                        "strFeldWert) VALUES (?, ?, ?, ?)"));
        for (const auto& [name, wert] : *felder) {
            if (!ok)
                break;
            ins.bindValue(0, kuerzel);
            ins.bindValue(1, jahr);
            ins.bindValue(2, name);
            ins.bindValue(3, wert);
            ok = ins.exec();
        }
        if (!ok)
            text = ins.lastError().text();
    }
    if (ok && !db.commit()) {
        ok = false;
        text = db.lastError().text();
    }
    if (!ok) {
        db.rollback();
        return fehler(text);
    }
    return true;
}

}  // namespace

bool FormularSpeichern(const QString& path, const QString& kuerzel, int jahr, const FormularFelder& felder,
                       QString* grund)
{
    return FormularAendern(path, kuerzel, jahr, &felder, grund);
}

bool FormularLoeschen(const QString& path, const QString& kuerzel, int jahr, QString* grund)
{
    return FormularAendern(path, kuerzel, jahr, nullptr, grund);
}

}  // namespace clientfile
