/*
 * Builds the file name an export's save dialog proposes: the taxpayer's family and first name from
 * the current input fields, else the client file's base name, reduced to letters, digits, "-", "."
 * and single underscores, then the return and the extension.
 */
#include "Dateivorschlag.h"

#include "Conversion.h"
#include "MandantDaten.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <QFileInfo>

namespace modFenster {

QString Dateivorschlag(const QString& erklaerung, const QString& endung)
{
    QString name;
    if (modDaten::Eingabefelder != nullptr) {
        const clsEingabefelder& f = modDaten::AktuelleEingabefelder();
        name = (vb::TextOf(f.Namestpfl).trimmed() + QLatin1Char(' ') + vb::TextOf(f.Vornamestpfl).trimmed()).trimmed();
    }
    if (name.isEmpty() && !modDaten::MandantDatei.isEmpty())
        name = QFileInfo(modDaten::MandantDatei).completeBaseName();
    QString sicher;
    for (const QChar c : name)
        sicher += c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : QChar(u'_');
    // Runs of replaced characters shrink to one underscore: "Huber,  Maria" first becomes
    // "Huber___Maria", then "Huber_Maria".
    while (sicher.contains(QStringLiteral("__")))
        sicher.replace(QStringLiteral("__"), QStringLiteral("_"));
    // A leading "." would make a hidden file on Unix-like systems, so it becomes "_".
    if (sicher.startsWith(u'.'))
        sicher[0] = u'_';
    const QString datei = sicher.isEmpty() ? erklaerung : sicher + QLatin1Char('_') + erklaerung;
    return datei + QLatin1Char('.') + endung;
}

}  // namespace modFenster
