/*
 * Corrections applied to what a client file read: tax office names mapped through a table shipped
 * as a resource, the earlier marital status wordings, and the flat-rate flags of businesses. The
 * table is read on first use and kept for the program's life. ConvertImportFlags reaches the
 * business fields by name through the input registry, reading and writing each field's value for
 * one instance key.
 */
#include "modImport.h"

#include "ByName.h"
#include "Conversion.h"
#include "MaskDirectory.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QHash>
#include <QTextStream>
#include <utility>
#include <vector>

namespace modImport {

namespace {

using Zuordnung = std::vector<std::pair<QString, QString>>;

// The table ships inside the program; a damaged resource is a build fault, so it is checked by
// the tests rather than at every call.
const Zuordnung& Finanzamtsnamen()
{
    // The lambda runs once. A resource that cannot be opened leaves the table empty, and every
    // name then comes back unchanged.
    static const Zuordnung tabelle = [] {
        Zuordnung t;
        QFile f(QStringLiteral(":/clientfile/Finanzamtsnamen.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            return t;
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        bool kopf = true;
        for (const QString& zeile : zeilen) {
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            // The first line that is neither empty nor a comment is the header and is skipped:
            // exchange returns true for it alone.
            if (std::exchange(kopf, false))
                continue;
            const QStringList teile = zeile.split(QLatin1Char('\t'));
            // A line without exactly one tab is dropped silently; a line with a third column, for
            // example, maps nothing.
            if (teile.size() == 2)
                t.emplace_back(teile[0], teile[1]);
        }
        return t;
    }();
    return tabelle;
}

vb::Variant Get(const QString& field, const QString& key)
{
    const vb::Variant k(key);
    return modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbGet,
                                 QStringLiteral("ConvertImportFlags"), &k);
}

void Set(const QString& field, const QString& key, const QString& value)
{
    const vb::Variant k(key);
    vb::Variant v(value);
    modMain::MyCallByName(modDaten::Eingabefelder, QStringLiteral("ZZZ_") + field, byname::VbLet,
                          QStringLiteral("ConvertImportFlags"), &k, &v);
}

}  // namespace

QString MapTaxOfficeName(const QString& name)
{
    // A linear scan where the first matching row wins, so a name listed twice maps to its first
    // target.
    for (const auto& [alt, neu] : Finanzamtsnamen())
        if (name == alt)
            return neu;
    return name;
}

void ConvertImportFlags()
{
    static const char* const gewinn[] = {"BetriebGewinnB41", "BetriebGewinnB5", "BetriebGewinnB43"};
    static const char* const pausch[] = {"BetriebPauschBasis", "BetriebPauschKSH", "BetriebPauschSonst",
                                         "BetriebPauschSport", "BetriebPauschDrog", "BetriebPauschGast",
                                         "BetriebPauschHV"};
    const QString maske = MaskInstances::MaskOfField(QStringLiteral("BetriebName"), Qt::CaseSensitive);
    // The instances of the mask that holds BetriebName, one key per business.
    const clsKeys keys = MaskInstances::InstanceKeys(maske);
    for (int i = 1; i <= keys.Count(); ++i) {
        const QString k = keys.getItem(i);
        bool gesetzt = false;
        for (const char* g : gewinn)
            gesetzt = gesetzt || vb::TextOf(Get(QLatin1String(g), k)) == QLatin1String("1");
        if (!gesetzt)
            continue;
        for (const char* p : pausch)
            Set(QLatin1String(p), k, QStringLiteral("0"));
    }
}

QString FamstandAktuell(const QString& value)
{
    if (value == QLatin1String("Verheiratet"))
        return QStringLiteral("Verheiratet/Eingetragene Partnerschaft");
    if (value == QLatin1String("In Partnerschaft lebend"))
        return QStringLiteral("In Lebensgemeinschaft lebend");
    return value;
}

}  // namespace modImport
