/*
 * Helpers for replacing the start pages. SeitenPfad maps a definition's local path to a path below
 * html/, and Adresse and Anzahl read the server location and the file count. Neufassung makes a
 * full copy html.neu; Schreibe puts each file into it and Einsetzen swaps it for html/. Writes and
 * the swap only work when the copy succeeded, and an unswapped Neufassung deletes its copy when
 * destroyed.
 */
#include "Seitenupdate.h"

#include "Ordnertausch.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace seitenupdate {

QString SeitenOrdner()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("html"));
}

std::optional<QString> SeitenPfad(const QString& lokal)
{
    QString pfad = lokal;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes are turned into slashes first, so "HTML\bilder\logo.png" gives
    // "bilder/logo.png"; a leading "/" or any ":" (a drive) is refused.
    if (pfad.isEmpty() || pfad.startsWith(QLatin1Char('/')) || pfad.contains(QLatin1Char(':')))
        return std::nullopt;
    const QStringList teile = pfad.split(QLatin1Char('/'));
    // The folder keeps the letter case the build gave it; the old definitions wrote "HTML\".
    if (teile.size() < 2 || teile.front().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (const QString& teil : teile)
        if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String(".."))
            return std::nullopt;
    // The first part, html in any letter case, is dropped; "html" alone was refused above because
    // it names no file.
    return teile.mid(1).join(QLatin1Char('/'));
}

QUrl Adresse(const QString& ort, const QString& name, int port)
{
    QString text = ort;
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    QUrl url(text + name, QUrl::StrictMode);
    if (port >= 0 && url.isValid())
        url.setPort(port);
    return url;
}

int Anzahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    const double wert = m.captured(0).trimmed().toDouble();
    // This is also false for NaN, and the bound keeps the int conversion from overflowing. In the
    // default rounding mode nearbyint turns "2.5" into 2 and "3.5" into 4.
    if (!(std::fabs(wert) < 1e9))
        return 0;
    return int(std::nearbyint(wert));
}

// The path is made absolute and cleaned, so "html/" yields html.neu beside html rather than inside
// it.
Neufassung::Neufassung(const QString& seitenordner)
    : ordner_(QDir::cleanPath(QFileInfo(seitenordner).absoluteFilePath())), neu_(ordner_ + QStringLiteral(".neu"))
{
    // A copy left by a run that was cut short goes first.
    QDir(neu_).removeRecursively();
    ok_ = updater::OrdnerKopieren(ordner_, neu_, grund_);
}

Neufassung::~Neufassung()
{
    if (!eingesetzt_)
        QDir(neu_).removeRecursively();
}

QString Neufassung::Pfad(const QString& relativ) const
{
    return QDir(neu_).filePath(relativ);
}

bool Neufassung::Schreibe(const QString& relativ, const QByteArray& daten, QString& grund)
{
    const QString pfad = Pfad(relativ);
    if (!ok_ || !QDir().mkpath(QFileInfo(pfad).absolutePath())) {
        grund = QStringLiteral("Ordner nicht angelegt");
        return false;
    }
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit())
        return true;
    grund = datei.errorString();
    return false;
}

bool Neufassung::Einsetzen(QString& grund)
{
    const QString alt = ordner_ + QStringLiteral(".alt");
    QDir(alt).removeRecursively();
    if (!ok_ || !updater::OrdnerTauschen(neu_, ordner_, alt, grund))
        return false;
    // From here on the destructor no longer removes neu_'s path.
    eingesetzt_ = true;
    QDir(alt).removeRecursively();
    return true;
}

}  // namespace seitenupdate
