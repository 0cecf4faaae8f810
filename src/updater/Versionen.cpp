/*
 * Keeps the version lists. komponenten.tsv in a program folder is a header line followed by one
 * tab-separated name and version per line. A package entry has a product line first, then one
 * component line each. VergleicheVersionen and the two validity checks judge version texts.
 * InstallierteVersionen reads a folder's list into a hash. VersionsText and LiesVersionen write
 * and read the package text as inverses. VersionenEintragen merges a package's components into the
 * folder's list, keeping its order, and replaces the file in one step.
 */
#include "Versionen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QVersionNumber>

#include <algorithm>
#include <utility>

namespace updater {

namespace {
// The header written at the top of every list. Readers skip the first line whatever it says.
const QByteArray kKopf = "name\tversion";
}

QString Produkt()
{
    // The project's name, given by the build.
    return QStringLiteral(PELLINOR_PRODUKT);
}

std::optional<int> VergleicheVersionen(const QString& a, const QString& b)
{
    // Trailing zeros dropped: "15.0.0" and "15.0.0.0" are the same version.
    const auto lies = [](const QString& text) -> std::optional<QVersionNumber> {
        // A version must be entirely a number sequence. For " 15.0a", fromString stops at index 4
        // of the trimmed "15.0a", which is not 5, so the result is nullopt.
        const QString t = text.trimmed();
        qsizetype ende = 0;
        const QVersionNumber v = QVersionNumber::fromString(t, &ende);
        if (v.isNull() || ende != t.size())
            return std::nullopt;
        return v.normalized();
    };
    const std::optional<QVersionNumber> va = lies(a), vb = lies(b);
    if (!va || !vb)
        return std::nullopt;
    const int vergleich = QVersionNumber::compare(*va, *vb);
    // QVersionNumber::compare may return any magnitude; it is reduced to -1, 0 or 1.
    return vergleich == 0 ? 0 : (vergleich > 0 ? 1 : -1);
}

bool VersionGueltig(const QString& version)
{
    // One to nine digits per part, so each part fits an int. The largest, 999999999, is below
    // 2147483647. Empty parts, a leading or trailing dot, and blanks all fail.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    return form.match(version).hasMatch();
}

bool KomponenteGueltig(const QString& name)
{
    // Only letters, digits, dot, underscore and hyphen, so no tab or line break can break a
    // tab-separated line.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return form.match(name).hasMatch();
}

QHash<QString, QString> InstallierteVersionen(const QString& programmordner)
{
    QHash<QString, QString> versionen;
    QFile datei(QDir(programmordner).filePath(kKomponentenDatei));
    // A folder without a list gives an empty hash, not an error.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return versionen;
    bool kopf = true;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        if (kopf) {  // "name<TAB>version"
            kopf = false;
            continue;
        }
        // Lines that do not split into exactly two fields are skipped, blank lines among them. For
        // a name given twice, the later line wins.
        const QStringList teile = zeile.split(QLatin1Char('\t'));
        if (teile.size() == 2)
            versionen.insert(teile[0], teile[1]);
    }
    return versionen;
}

QByteArray VersionsText(const PaketVersionen& versionen)
{
    // Each line ends with a newline, so the text ends with an empty last piece when split, which
    // LiesVersionen expects.
    QByteArray text = "produkt\t" + versionen.produkt.toUtf8() + '\n';
    for (const auto& [name, version] : versionen.komponenten)
        text += "komponente\t" + name.toUtf8() + '\t' + version.toUtf8() + '\n';
    return text;
}

std::optional<PaketVersionen> LiesVersionen(const QByteArray& text, QString& fehler)
{
    PaketVersionen v;
    QSet<QString> namen;
    const QList<QByteArray> zeilen = text.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray roh = zeilen[i];
        // Takes lines ending in CR LF as well as LF.
        if (roh.endsWith('\r'))
            roh.chop(1);
        // Only an empty last piece, the one after the final newline, ends the reading. An empty
        // line anywhere else fails the field check below. An empty text is one empty piece: it
        // stops here and then fails with no component.
        if (roh.isEmpty() && i == zeilen.size() - 1)
            break;
        const QStringList teile = QString::fromUtf8(roh).split(QLatin1Char('\t'));
        // Line numbers in messages count from 1, as an editor shows them.
        const QString zeile = QStringLiteral("Zeile %1 von %2").arg(i + 1).arg(kVersionsEintrag);
        // The first line must name the product. For example "produkt\tPellinor2015" gives two
        // fields and a valid name.
        if (i == 0) {
            if (teile.size() != 2 || teile[0] != QLatin1String("produkt") || !KomponenteGueltig(teile[1])) {
                fehler = zeile + QStringLiteral(": \"produkt\" und der Name des Programms erwartet");
                return std::nullopt;
            }
            v.produkt = teile[1];
            continue;
        }
        if (teile.size() != 3 || teile[0] != QLatin1String("komponente") || !KomponenteGueltig(teile[1]) ||
            !VersionGueltig(teile[2])) {
            fehler = zeile + QStringLiteral(": \"komponente\", Name und Version erwartet");
            return std::nullopt;
        }
        // A component named twice is refused rather than letting one entry overwrite the other.
        if (namen.contains(teile[1])) {
            fehler = zeile + QStringLiteral(": ") + teile[1] + QStringLiteral(" doppelt");
            return std::nullopt;
        }
        namen.insert(teile[1]);
        v.komponenten.append({teile[1], teile[2]});
    }
    // Also catches a text with only the product line.
    if (v.produkt.isEmpty() || v.komponenten.isEmpty()) {
        fehler = kVersionsEintrag + QStringLiteral(" nennt keine Komponente");
        return std::nullopt;
    }
    return v;
}

bool VersionenEintragen(const QString& programmordner, const PaketVersionen& versionen, QString& fehler)
{
    // The list in its order, the package's components replacing theirs or added at the end.
    QList<QPair<QString, QString>> liste;
    QFile alt(QDir(programmordner).filePath(kKomponentenDatei));
    if (alt.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool kopf = true;
        while (!alt.atEnd()) {
            const QStringList teile = QString::fromUtf8(alt.readLine()).trimmed().split(QLatin1Char('\t'));
            // std::exchange returns true only on the first pass, skipping the header line whatever
            // it holds.
            if (std::exchange(kopf, false))
                continue;
            if (teile.size() == 2)
                liste.append({teile[0], teile[1]});
        }
        alt.close();
    }
    // A component already listed gets the package's version in its place; a new one goes at the
    // end. For example, with the list a 1, b 2 and a package holding b 3 and c 1, the result is a
    // 1, b 3, c 1.
    for (const auto& [name, version] : versionen.komponenten) {
        const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == name; });
        if (it != liste.end())
            it->second = version;
        else
            liste.append({name, version});
    }
    // The header is always written anew, even when the old file had none.
    QByteArray text = kKopf + '\n';
    for (const auto& [name, version] : liste)
        text += name.toUtf8() + '\t' + version.toUtf8() + '\n';
    // alt.fileName() holds the path even when the old list could not be opened, so a missing list
    // is created here.
    QSaveFile datei(alt.fileName());
    // QSaveFile writes to a temporary file and replaces the list only on commit. A short write or
    // a failed commit leaves the old list as it was.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size() || !datei.commit()) {
        fehler = QStringLiteral("Versionen nicht eingetragen: ") + datei.fileName() + QStringLiteral(" - ") +
                 datei.errorString();
        return false;
    }
    return true;
}

}  // namespace updater
