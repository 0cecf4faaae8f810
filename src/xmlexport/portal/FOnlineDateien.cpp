// Writing the downloaded records.

#include "FOnlineDateien.h"

#include "modMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <optional>

namespace FOnlineDateien {

namespace {

// The text in Windows-1252; nullopt when a character is not in the code page.
std::optional<QByteArray> Ansi(const QString& text)
{
    // The code page's 0x80..0x9F, read back through the program's own decoder.
    static const QHash<char16_t, char> oben = [] {
        // Each byte from 0x80 to 0x9F is decoded once, and the first character of the result is
        // mapped back to that byte.
        QHash<char16_t, char> h;
        for (int b = 0x80; b <= 0x9F; ++b) {
            const QString c = modMain::DecodeText(QByteArray(1, static_cast<char>(b)));
            h.insert(c[0].unicode(), static_cast<char>(b));
        }
        return h;
    }();
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // ASCII and U+00A0..U+00FF take the same byte in the code page as their code point, so 'ä'
        // (U+00E4) becomes 0xE4. Other characters, such as '€', go through the table, with the C1
        // range itself left out. Anything else makes the whole text fail.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            out += static_cast<char>(u);
        else if (const auto it = oben.find(u); it != oben.end() && (u < 0x80 || u > 0x9F))
            out += *it;
        else
            return std::nullopt;
    }
    return out;
}

QByteArray Kodiert(const QStringList& zeilen)
{
    // Every line, including the last, ends in CRLF. If any character is outside the code page, the
    // whole file is written as UTF-8 instead.
    const QString text = zeilen.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    if (auto ansi = Ansi(text))
        return *ansi;
    return text.toUtf8();
}

}  // namespace

// Control and format characters are dropped and the forbidden characters become '_', so "A/B:
// GmbH" turns into "A_B_ GmbH". Leading dots are then removed and the name is cut to 80
// characters.
QString SichererName(const QString& name)
{
    static const QString verboten = QStringLiteral("/\\:*?\"<>|");
    QString s;
    s.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        s += verboten.contains(c) ? QChar(u'_') : c;
    }
    s = s.trimmed();
    while (s.startsWith(u'.'))
        s.remove(0, 1);
    s = s.left(80).trimmed();
    // A name of dots and blanks only leaves nothing; the file still needs one.
    return s.isEmpty() ? QStringLiteral("Arbeitgeber") : s;
}

std::vector<Datei> Dateien(const std::vector<FOnlineSeiten::Datensatz>& saetze)
{
    std::vector<Datei> dateien;
    QSet<QString> vergeben;
    for (const auto& d : saetze) {
        QStringList zeilen;
        QString stamm;
        if (d.lohnzettel) {
            stamm = SichererName(d.arbeitgeber) + QLatin1Char('-') + SichererName(d.zeitraum);
            zeilen << d.arbeitgeber + QLatin1Char(';') + d.adresse + QLatin1Char(';') + d.zeitraum;
            // value(i) gives an empty amount for a code the record lacks, so every file lists all
            // kCodeAnzahl codes.
            for (int i = 0; i < FOnlineSeiten::kCodeAnzahl; ++i)
                zeilen << QLatin1String(FOnlineSeiten::kLohnzettelCodes[i]) + QLatin1Char(';') + d.betraege.value(i);
        } else {
            stamm = QStringLiteral("AMS-") + SichererName(d.zeitraum);
            zeilen << d.zeitraum << QStringLiteral("Tage;") + d.tage << QStringLiteral("Betrag;") + d.gesamt;
        }
        // A second "Firma-2023.txt" becomes "Firma-2023-2.txt", and a third becomes
        // "Firma-2023-3.txt".
        QString name = stamm + QStringLiteral(".txt");
        // Names compared without letter case: two employers differing in case alone are two
        // files on every file system.
        for (int n = 2; vergeben.contains(name.toLower()); ++n)
            name = stamm + QStringLiteral("-%1.txt").arg(n);
        vergeben.insert(name.toLower());
        dateien.push_back({name, Kodiert(zeilen)});
    }
    return dateien;
}

bool Schreiben(const QString& ordner, const std::vector<Datei>& dateien, QString& fehler)
{
    const QString unlesbar = QStringLiteral("Die Lohnzetteldatei „%1“ konnte nicht geschrieben werden.");
    QDir().mkpath(ordner);
    // All files are written first into a temporary folder beside the target, so a failed write
    // leaves nothing in the target. The temporary folder is removed when temp goes out of scope.
    QTemporaryDir temp(QDir::cleanPath(ordner) + QStringLiteral("-XXXXXX"));
    if (!temp.isValid()) {
        fehler = unlesbar.arg(ordner);
        return false;
    }
    for (const Datei& d : dateien) {
        QFile f(temp.filePath(d.name));
        // The file counts as written only when every byte was written and the flush also
        // succeeded.
        if (!f.open(QIODevice::WriteOnly) || f.write(d.inhalt) != d.inhalt.size() || !f.flush()) {
            fehler = unlesbar.arg(d.name);
            return false;
        }
    }
    QDir ziel(ordner);
    QStringList verschoben;
    for (const Datei& d : dateien) {
        // QFile::rename does not overwrite an existing file, so a file of the same name from an
        // earlier download is removed first.
        ziel.remove(d.name);
        if (!QFile::rename(temp.filePath(d.name), ziel.filePath(d.name))) {
            // Nothing half: the files moved already go again.
            for (const QString& n : verschoben)
                ziel.remove(n);
            fehler = unlesbar.arg(d.name);
            return false;
        }
        verschoben << d.name;
    }
    return true;
}

}  // namespace FOnlineDateien
