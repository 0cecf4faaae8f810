/*
 * Reads the wizard's tab-separated tables from the compiled-in resources and turns their rows into
 * controls, question texts and follow-up rules. LeseTabelle is shared by all three loaders: it
 * drops comment lines, blank lines and the header, checks the column count, and appends each row's
 * file line number. Any row that does not match the expected form throws a runtime_error naming
 * the file and line. The wizard therefore stops at start-up instead of running on a broken table.
 */
#include "Steuerelemente.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <stdexcept>

namespace assistent {

namespace {

[[noreturn]] void Kaputt(const QString& datei, int zeile, const QString& was)
{
    throw std::runtime_error(QStringLiteral("data/wizard/%1, Zeile %2: %3").arg(datei).arg(zeile).arg(was).toStdString());
}

// Accepts exactly "ja" and "-"; anything else, such as "nein" or "Ja", aborts.
bool JaNein(const QString& datei, int zeile, const QString& s)
{
    if (s == QLatin1String("ja"))
        return true;
    if (s == QLatin1String("-"))
        return false;
    Kaputt(datei, zeile, QStringLiteral("\"ja\" oder \"-\" erwartet, nicht \"%1\"").arg(s));
}

QString OhneStrich(const QString& s)
{
    return s == QLatin1String("-") ? QString() : s;
}

}  // namespace

QList<QStringList> LeseTabelle(const QString& datei, int spalten)
{
    QFile f(QStringLiteral(":/wizard/") + datei);
    if (!f.open(QIODevice::ReadOnly))
        Kaputt(datei, 0, QStringLiteral("nicht lesbar"));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QList<QStringList> zeilen;
    bool kopf = true;
    int nr = 0;
    while (!in.atEnd()) {
        const QString zeile = in.readLine();
        ++nr;
        // Comment lines and empty lines are skipped before the column check, so they need no
        // particular number of columns.
        if (zeile.startsWith(QLatin1Char('#')) || zeile.isEmpty())
            continue;
        QStringList teile = zeile.split(QLatin1Char('\t'));
        // A trailing tab counts as one more, empty column.
        if (teile.size() != spalten)
            Kaputt(datei, nr, QStringLiteral("%1 Spalten erwartet, %2 gefunden").arg(spalten).arg(teile.size()));
        // The first remaining line is the header: its column count is checked, then it is dropped.
        if (kopf) {
            kopf = false;
            continue;
        }
        teile.append(QString::number(nr));   // the line number, for the callers' messages
        zeilen.append(teile);
    }
    return zeilen;
}

std::vector<Steuerelement> LadeSteuerelemente()
{
    const QString datei = QStringLiteral("steuerelemente.tsv");
    static const QHash<QString, Art> arten = {
        {QStringLiteral("label"), Art::Label},   {QStringLiteral("text"), Art::Text},
        {QStringLiteral("check"), Art::Check},   {QStringLiteral("option"), Art::Option},
        {QStringLiteral("liste"), Art::Liste},   {QStringLiteral("eingabeliste"), Art::EingabeListe},
    };
    std::vector<Steuerelement> alle;
    QSet<QString> namen;
    for (const QStringList& z : LeseTabelle(datei, 12)) {
        const int nr = z.last().toInt();
        Steuerelement s;
        bool ok = false;
        s.seite = z[0].toInt(&ok);
        // Pages run from 0 to 17.
        if (!ok || s.seite < 0 || s.seite > 17)
            Kaputt(datei, nr, QStringLiteral("Seite \"%1\"").arg(z[0]));
        s.name = z[1];
        if (namen.contains(s.name))
            Kaputt(datei, nr, QStringLiteral("\"%1\" doppelt").arg(s.name));
        if (!arten.contains(z[2]))
            Kaputt(datei, nr, QStringLiteral("unbekannte Art \"%1\"").arg(z[2]));
        s.art = arten.value(z[2]);
        s.beschriftung = z[3];
        s.folgeVon = OhneStrich(z[4]);
        // namen holds only the rows read so far, so a follow-up must name a control in an earlier
        // row.
        if (!s.folgeVon.isEmpty() && !namen.contains(s.folgeVon))
            Kaputt(datei, nr, QStringLiteral("\"%1\" steht nicht weiter oben").arg(s.folgeVon));
        s.gleicheZeile = JaNein(datei, nr, z[5]);
        // "-" means no limit. A text that is not a number also gives 0 through toInt.
        s.maxLaenge = z[6] == QLatin1String("-") ? 0 : z[6].toInt();
        if (z[7] != QLatin1String("-") && z[7] != QLatin1String("rechts") && z[7] != QLatin1String("links"))
            Kaputt(datei, nr, QStringLiteral("Ausrichtung \"%1\"").arg(z[7]));
        s.rechts = z[7] == QLatin1String("rechts");
        s.fett = JaNein(datei, nr, z[8]);
        // Columns 9 and 11 are negated: "ja" there means hidden or disabled.
        s.sichtbar = !JaNein(datei, nr, z[9]);
        s.gruppe = OhneStrich(z[10]);
        // Fails both for an option without a group and for any other kind with a group.
        if ((s.art == Art::Option) != !s.gruppe.isEmpty())
            Kaputt(datei, nr, QStringLiteral("eine Gruppe haben genau die Optionen"));
        s.aktiviert = !JaNein(datei, nr, z[11]);
        // In each yes/no group the "Nein" option starts selected.
        if (s.art == Art::Option && s.name.endsWith(QLatin1String("Nein")))
            s.wert = 1;
        // An editable list takes its entries from its caption split at "|"; "a|b" gives two
        // entries.
        if (s.art == Art::EingabeListe)
            s.eintraege = s.beschriftung.split(QLatin1Char('|'));
        namen.insert(s.name);
        alle.push_back(std::move(s));
    }
    return alle;
}

std::vector<Fragetext> LadeFragetexte()
{
    std::vector<Fragetext> texte;
    for (const QStringList& z : LeseTabelle(QStringLiteral("fragetexte.tsv"), 3))
        texte.push_back({z[0], z[1], z[2]});
    return texte;
}

std::vector<Folgeregel> LadeFolgeregeln()
{
    const QString datei = QStringLiteral("folgeregeln.tsv");
    static const QHash<QString, RegelArt> arten = {
        {QStringLiteral("folge"), RegelArt::Folge},
        {QStringLiteral("kauf"), RegelArt::Kauf},
        {QStringLiteral("eltern"), RegelArt::Eltern},
        {QStringLiteral("entfernung"), RegelArt::Entfernung},
    };
    std::vector<Folgeregel> regeln;
    for (const QStringList& z : LeseTabelle(datei, 4)) {
        if (!arten.contains(z[1]))
            Kaputt(datei, z.last().toInt(), QStringLiteral("unbekannte Art \"%1\"").arg(z[1]));
        // "-" gives an empty list; any other text is split at commas, so "txtA,txtB" gives two
        // boxes.
        const auto liste = [](const QString& s) { return s == QLatin1String("-") ? QStringList() : s.split(QLatin1Char(',')); };
        regeln.push_back({z[0], arten.value(z[1]), liste(z[2]), liste(z[3])});
    }
    return regeln;
}

}  // namespace assistent
