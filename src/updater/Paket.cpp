#include "Paket.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace updater {

namespace {

constexpr int kBlock = 512;
// A package larger than this is no update of ours; the limit keeps a broken stream from
// filling the memory.
constexpr qint64 kHoechstens = 512LL * 1024 * 1024;

// Runs a zlib stream over ein to its end; schritt is one inflate or deflate call. The reason it
// stopped early goes to fehler.
template <class Schritt>
QByteArray Stroemen(z_stream& s, const QByteArray& ein, Schritt schritt, QString& fehler)
{
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ein.constData()));
    s.avail_in = uInt(ein.size());
    QByteArray aus;
    char puffer[65536];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        s.next_out = reinterpret_cast<Bytef*>(puffer);
        s.avail_out = sizeof puffer;
        rc = schritt(&s);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            fehler = QStringLiteral("gzip beschädigt");
            break;
        }
        aus.append(puffer, qsizetype(sizeof puffer - s.avail_out));
        if (aus.size() > kHoechstens) {
            fehler = QStringLiteral("Paket zu groß");
            break;
        }
        if (rc == Z_OK && s.avail_in == 0 && s.avail_out != 0) {
            fehler = QStringLiteral("gzip unvollständig");
            break;
        }
    }
    return aus;
}

QByteArray Entpacke(const QByteArray& gz, QString& fehler)
{
    z_stream s{};
    if (inflateInit2(&s, 16 + MAX_WBITS) != Z_OK) {
        fehler = QStringLiteral("gzip nicht lesbar");
        return QByteArray();
    }
    const QByteArray aus = Stroemen(s, gz, [](z_stream* z) { return inflate(z, Z_NO_FLUSH); }, fehler);
    inflateEnd(&s);
    return fehler.isEmpty() ? aus : QByteArray();
}

QByteArray Packe(const QByteArray& daten)
{
    z_stream s{};
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QString fehler;
    const QByteArray aus = Stroemen(s, daten, [](z_stream* z) { return deflate(z, Z_FINISH); }, fehler);
    deflateEnd(&s);
    return aus;
}

QString Feld(const char* kopf, int von, int laenge)
{
    int n = 0;
    while (n < laenge && kopf[von + n] != '\0')
        ++n;
    return QString::fromUtf8(kopf + von, n);
}

qint64 Oktal(const char* kopf, int von, int laenge, bool& ok)
{
    const QString text = Feld(kopf, von, laenge).trimmed();
    return text.isEmpty() ? (ok = true, 0) : text.toLongLong(&ok, 8);
}

// A path inside the program folder: relative, without "..", ".", empty parts or a backslash.
bool PfadErlaubt(QString& pfad)
{
    while (pfad.startsWith(QLatin1String("./")))
        pfad = pfad.mid(2);
    while (pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    if (pfad.isEmpty() || pfad.startsWith(QLatin1Char('/')) || pfad.contains(QLatin1Char('\\')) ||
        pfad.contains(QChar(0)))
        return false;
    for (const QString& teil : pfad.split(QLatin1Char('/')))
        if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String(".."))
            return false;
    return true;
}

void SchreibeOktal(char* kopf, int von, int laenge, qint64 wert)
{
    const QByteArray text = QByteArray::number(wert, 8).rightJustified(laenge - 1, '0');
    memcpy(kopf + von, text.constData(), size_t(laenge - 1));
    kopf[von + laenge - 1] = '\0';
}

}  // namespace

QStringList PaketInhalt::Pfade() const
{
    QStringList pfade;
    for (const auto& e : eintraege)
        pfade << (e.ordner ? e.pfad + QLatin1Char('/') : e.pfad);
    return pfade;
}

PaketInhalt LiesPaket(const QString& paketDatei)
{
    QFile datei(paketDatei);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > kHoechstens) {
        PaketInhalt inhalt;
        inhalt.fehler = QStringLiteral("Paket nicht lesbar: ") + paketDatei;
        return inhalt;
    }
    return LiesPaket(datei.readAll());
}

PaketInhalt LiesPaket(const QByteArray& gzipDaten)
{
    PaketInhalt inhalt;
    const QByteArray tar = Entpacke(gzipDaten, inhalt.fehler);
    if (!inhalt.ok())
        return inhalt;
    qsizetype pos = 0;
    const auto abweisen = [&](const QString& grund) {
        inhalt.eintraege.clear();
        inhalt.versionen.reset();
        inhalt.fehler = grund;
        return inhalt;
    };
    for (;;) {
        if (pos + kBlock > tar.size())
            return abweisen(QStringLiteral("Paket endet mitten in einem Eintrag"));
        const char* kopf = tar.constData() + pos;
        if (std::all_of(kopf, kopf + kBlock, [](char c) { return c == '\0'; }))
            break;  // the end of the archive
        bool ok = true;
        unsigned summe = 0;
        for (int i = 0; i < kBlock; ++i)
            summe += (i >= 148 && i < 156) ? unsigned(' ') : unsigned(static_cast<unsigned char>(kopf[i]));
        if (Oktal(kopf, 148, 8, ok) != qint64(summe) || !ok)
            return abweisen(QStringLiteral("Prüfsumme eines Eintrags falsch"));
        const qint64 groesse = Oktal(kopf, 124, 12, ok);
        const qint64 modus = Oktal(kopf, 100, 8, ok);
        if (!ok || groesse < 0 || pos + kBlock + groesse > tar.size())
            return abweisen(QStringLiteral("Größe eines Eintrags falsch"));
        QString pfad = Feld(kopf, 0, 100);
        if (memcmp(kopf + 257, "ustar", 5) == 0 && kopf[345] != '\0')
            pfad = Feld(kopf, 345, 155) + QLatin1Char('/') + pfad;
        const char art = kopf[156];
        const QString gezeigt = pfad;
        if (art != '0' && art != '\0' && art != '5')
            return abweisen(QStringLiteral("Eintrag ist keine Datei und kein Ordner: ") + gezeigt);
        if (!PfadErlaubt(pfad))
            return abweisen(QStringLiteral("Pfad nicht erlaubt: ") + gezeigt);
        PaketEintragDatei e;
        e.pfad = pfad;
        e.ordner = art == '5';
        e.ausfuehrbar = (modus & 0100) != 0;
        if (!e.ordner)
            e.inhalt = tar.mid(pos + kBlock, groesse);
        pos += kBlock + (groesse + kBlock - 1) / kBlock * kBlock;
        if (pfad == kVersionsEintrag) {
            // The versions come once, as a file; they never land in the program folder.
            QString grund;
            if (e.ordner || inhalt.versionen)
                return abweisen(kVersionsEintrag + QStringLiteral(" doppelt oder keine Datei"));
            inhalt.versionen = LiesVersionen(e.inhalt, grund);
            if (!inhalt.versionen)
                return abweisen(grund);
            continue;
        }
        inhalt.eintraege << e;
    }
    return inhalt;
}

bool SchreibeInhalt(const PaketInhalt& inhalt, const QString& zielordner, QString& fehler)
{
    const QDir ziel(zielordner);
    for (const PaketEintragDatei& e : inhalt.eintraege) {
        const QString pfad = ziel.filePath(e.pfad);
        if (e.ordner) {
            if (!ziel.mkpath(e.pfad)) {
                fehler = QStringLiteral("Ordner nicht angelegt: ") + pfad;
                return false;
            }
            continue;
        }
        ziel.mkpath(QFileInfo(e.pfad).path());
        // A link in the copy's place would send the write elsewhere: it goes first.
        if (QFileInfo(pfad).isSymLink())
            QFile::remove(pfad);
        QSaveFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(e.inhalt) != e.inhalt.size() || !datei.commit()) {
            fehler = QStringLiteral("Datei nicht geschrieben: ") + pfad + QStringLiteral(" - ") + datei.errorString();
            return false;
        }
        QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther;
        if (e.ausfuehrbar)
            rechte |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(pfad, rechte);
    }
    return true;
}

bool Entpacken(const QString& paketDatei, const QString& zielordner, QString& fehler)
{
    const PaketInhalt inhalt = LiesPaket(paketDatei);
    if (!inhalt.ok()) {
        fehler = inhalt.fehler;
        return false;
    }
    return SchreibeInhalt(inhalt, zielordner, fehler);
}

QByteArray PackeEintraege(const QList<PaketEintragDatei>& eintraege, const QList<char>& arten)
{
    QByteArray tar;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const PaketEintragDatei& e = eintraege[i];
        char kopf[kBlock] = {};
        const QByteArray name = e.pfad.toUtf8();
        if (name.size() <= 100) {
            memcpy(kopf, name.constData(), size_t(name.size()));
        } else {
            const qsizetype schnitt = name.lastIndexOf('/', 155);
            memcpy(kopf, name.constData() + schnitt + 1, size_t(name.size() - schnitt - 1));
            memcpy(kopf + 345, name.constData(), size_t(schnitt));
        }
        SchreibeOktal(kopf, 100, 8, e.ordner ? 0755 : (e.ausfuehrbar ? 0755 : 0644));
        SchreibeOktal(kopf, 108, 8, 0);
        SchreibeOktal(kopf, 116, 8, 0);
        SchreibeOktal(kopf, 124, 12, e.ordner ? 0 : e.inhalt.size());
        SchreibeOktal(kopf, 136, 12, 0);
        kopf[156] = i < arten.size() ? arten[i] : (e.ordner ? '5' : '0');
        memcpy(kopf + 257, "ustar", 6);
        memcpy(kopf + 263, "00", 2);
        memset(kopf + 148, ' ', 8);
        unsigned summe = 0;
        for (char c : kopf)
            summe += static_cast<unsigned char>(c);
        SchreibeOktal(kopf, 148, 7, summe);
        kopf[155] = ' ';
        tar.append(kopf, kBlock);
        if (!e.ordner) {
            tar.append(e.inhalt);
            tar.append(QByteArray((kBlock - e.inhalt.size() % kBlock) % kBlock, '\0'));
        }
    }
    tar.append(QByteArray(2 * kBlock, '\0'));
    return Packe(tar);
}

PaketEintragDatei VersionsDatei(const PaketVersionen& versionen)
{
    return PaketEintragDatei{kVersionsEintrag, false, false, VersionsText(versionen)};
}

bool Packen(const QString& quellordner, const QString& paketDatei, const PaketVersionen& versionen, QString& fehler)
{
    // Walked by its absolute path: the paths below it are taken relative to it, and a relative
    // folder ("neu/") would otherwise be joined to them twice.
    const QDir quelle(QFileInfo(quellordner).absoluteFilePath());
    QStringList pfade;
    QDirIterator it(quelle.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pfade << quelle.relativeFilePath(it.next());
    pfade.sort();
    if (pfade.contains(kVersionsEintrag)) {
        fehler = kVersionsEintrag + QStringLiteral(" ist den Versionen des Pakets vorbehalten: ") +
                 quelle.filePath(kVersionsEintrag);
        return false;
    }
    QString grund;
    if (!LiesVersionen(VersionsText(versionen), grund)) {
        fehler = QStringLiteral("Versionen falsch: ") + grund;
        return false;
    }
    QList<PaketEintragDatei> eintraege{VersionsDatei(versionen)};
    for (const QString& p : pfade) {
        const QFileInfo info(quelle.filePath(p));
        if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
            fehler = QStringLiteral("Nur Dateien und Ordner: ") + p;
            return false;
        }
        PaketEintragDatei e;
        e.pfad = p;
        e.ordner = info.isDir();
        e.ausfuehrbar = info.isExecutable() && !e.ordner;
        if (!e.ordner) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly)) {
                fehler = f.errorString();
                return false;
            }
            e.inhalt = f.readAll();
        }
        if (e.pfad.toUtf8().size() > 100 && e.pfad.toUtf8().lastIndexOf('/', 155) < 0) {
            fehler = QStringLiteral("Pfad zu lang: ") + p;
            return false;
        }
        eintraege << e;
    }
    QSaveFile datei(paketDatei);
    const QByteArray daten = PackeEintraege(eintraege);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

}  // namespace updater
