/*
 * Reads the table of U30 boxes into U30Kennzahl records and stops at the first row that breaks a
 * rule, giving its line in fehler. LiesU30Kennzahlen checks bytes it is given. U30Kennzahlen reads
 * the built-in resource once, on its first call, and logs a failure. FindeU30Kennzahl builds an
 * index by code over that list once. The list is a function-local static that is never changed
 * after it is built, so the pointers the index hands out stay valid.
 */
#include "U30Kennzahlen.h"

#include "Tabellendatei.h"
#include "modDaten.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace xmlexport {

namespace {

// The header LiesTabelle demands. A row it accepts has exactly these nine cells, so c[0] to c[8]
// below are always in range.
const QStringList kSpalten{QStringLiteral("kz"),    QStringLiteral("kastenart"), QStringLiteral("negativ"),
                           QStringLiteral("topf"),  QStringLiteral("satz"),     QStringLiteral("summe"),
                           QStringLiteral("zeitraum"), QStringLiteral("abschnitt"), QStringLiteral("platz")};

// "-" stands for an empty cell.
QString Zelle(const QString& s)
{
    return s == QLatin1String("-") ? QString() : s;
}

// "+KZ067" → ("KZ067", 1); "-KZ090" → ("KZ090", -1); "-" → ("", 0). False for another text.
bool Ziel(const QString& text, const QStringList& erlaubt, QString& kz, int& vorzeichen)
{
    // Reset first, so the outputs are "" and 0 both for "-" and for a text that is refused.
    kz.clear();
    vorzeichen = 0;
    if (text == QLatin1String("-"))
        return true;
    // A lone "+" or "-" is refused here; "-" alone was already accepted above as no target.
    if (text.size() < 2 || (text[0] != QLatin1Char('+') && text[0] != QLatin1Char('-')))
        return false;
    kz = text.mid(1);
    vorzeichen = text[0] == QLatin1Char('+') ? 1 : -1;
    // Sign and code are set even for a code not in erlaubt; the caller then refuses the row.
    return erlaubt.contains(kz);
}

}  // namespace

bool LiesU30Kennzahlen(const QByteArray& text, QList<U30Kennzahl>& kennzahlen, QString& fehler)
{
    // If a row is refused, the list keeps the rows read before it.
    kennzahlen.clear();
    QList<Tabellenzeile> zeilen;
    if (!LiesTabelle(text, QStringLiteral("u30-kennzahlen.tsv"), kSpalten, zeilen, fehler))
        return false;
    static const QRegularExpression kKz(QStringLiteral("^KZ[0-9]{3}$"));
    static const QRegularExpression kHinweis(QStringLiteral("^N[1-7]$"));
    // Finds a code listed twice.
    QHash<QString, int> gesehen;
    for (const Tabellenzeile& z : zeilen) {
        const QStringList& c = z.zellen;
        auto falsch = [&](const QString& warum) {
            fehler = QStringLiteral("u30-kennzahlen.tsv, Zeile ") + QString::number(z.nr) + QStringLiteral(": ") + warum;
            return false;
        };
        U30Kennzahl k;
        k.kz = c[0];
        if (!kKz.match(k.kz).hasMatch())
            return falsch(QStringLiteral("keine Kennzahl: ") + k.kz);
        if (gesehen.contains(k.kz))
            return falsch(k.kz + QStringLiteral(" steht doppelt"));
        gesehen.insert(k.kz, z.nr);
        static const QHash<QString, U30Kennzahl::Art> kArten{{QStringLiteral("K"), U30Kennzahl::Art::Summe},
                                                              {QStringLiteral("C"), U30Kennzahl::Art::Betrag},
                                                              {QStringLiteral("T"), U30Kennzahl::Art::Text},
                                                              {QStringLiteral("S"), U30Kennzahl::Art::Vorzeichen}};
        if (!kArten.contains(c[1]))
            return falsch(QStringLiteral("unbekannte Art ") + c[1]);
        k.art = kArten.value(c[1]);
        // The negativ cell: "-" refuses negatives; "ohne" drops them without a note; "N3" drops
        // them with note N3.
        k.negativWeg = c[2] != QLatin1String("-");
        k.hinweis = c[2] == QLatin1String("ohne") ? QString() : Zelle(c[2]);
        if (!k.hinweis.isEmpty() && !kHinweis.match(k.hinweis).hasMatch())
            return falsch(QStringLiteral("unbekannter Hinweis ") + c[2]);
        // Totals and sign boxes never take the dropping path.
        if ((k.art == U30Kennzahl::Art::Summe || k.art == U30Kennzahl::Art::Vorzeichen) && k.negativWeg)
            return falsch(k.kz + QStringLiteral(" nimmt negative Beträge an"));
        if (!Ziel(c[3], {QStringLiteral("KZ090"), QStringLiteral("KZ067")}, k.topf, k.topfVorzeichen))
            return falsch(QStringLiteral("unbekannter Topf ") + c[3]);
        // A pot only receives dropped amounts, so a box with a pot must drop them.
        if (!k.topf.isEmpty() && !k.negativWeg)
            return falsch(k.kz + QStringLiteral(" hat einen Topf, lässt negative Beträge aber nicht weg"));
        if (k.topf == QLatin1String("KZ090")) {
            bool ok = false;
            k.satz = c[4] == QLatin1String("1") ? 0 : c[4].toDouble(&ok);
            if (c[4] != QLatin1String("1") && (!ok || k.satz <= 0 || k.satz >= 1))
                return falsch(QStringLiteral("Satz ") + c[4] + QStringLiteral(" ist kein Anteil"));
        } else if (c[4] != QLatin1String("-")) {
            return falsch(QStringLiteral("ein Satz gilt nur für KZ090"));
        }
        if (!Ziel(c[5], {QStringLiteral("KZ000"), QStringLiteral("KZ070")}, k.summe, k.summenVorzeichen))
            return falsch(QStringLiteral("unbekannte Summe ") + c[5]);
        // "-" keeps Zeitraum::Immer.
        if (c[6] == QLatin1String("vor200707"))
            k.zeitraum = U30Kennzahl::Zeitraum::Vor200707;
        else if (c[6] == QLatin1String("ab200707"))
            k.zeitraum = U30Kennzahl::Zeitraum::Ab200707;
        else if (c[6] != QLatin1String("-"))
            return falsch(QStringLiteral("unbekannter Zeitraum ") + c[6]);
        k.abschnitt = Zelle(c[7]);
        bool ok = true;
        // Section and place come as a pair. "-"/"-" gives "" and 0, "ANH"/"3" is accepted, and
        // "-"/"3", "ANH"/"0" or a negative place are refused.
        k.platz = c[8] == QLatin1String("-") ? 0 : c[8].toInt(&ok);
        if (!ok || (k.abschnitt.isEmpty() != (k.platz == 0)) || k.platz < 0)
            return falsch(QStringLiteral("Abschnitt und Platz gehören zusammen"));
        kennzahlen.append(k);
    }
    return true;
}

const QList<U30Kennzahl>& U30Kennzahlen()
{
    static const QList<U30Kennzahl> tabelle = [] {
        QList<U30Kennzahl> k;
        QFile datei(QStringLiteral(":/xmlexport/u30-kennzahlen.tsv"));
        QString fehler;
        // Opening can fail before any parsing, leaving fehler empty; then the file's own error
        // text is logged. On failure the list holds only the rows read before it stopped.
        if (!datei.open(QIODevice::ReadOnly) || !LiesU30Kennzahlen(datei.readAll(), k, fehler))
            modDaten::ErrorLog.AddToLog(QStringLiteral("U30 boxes not loaded: ")
                                        + (fehler.isEmpty() ? datei.errorString() : fehler));
        return k;
    }();
    return tabelle;
}

const U30Kennzahl* FindeU30Kennzahl(const QString& kz)
{
    static const QHash<QString, const U30Kennzahl*> index = [] {
        QHash<QString, const U30Kennzahl*> h;
        for (const U30Kennzahl& k : U30Kennzahlen())
            h.insert(k.kz, &k);
        return h;
    }();
    return index.value(kz);
}

}  // namespace xmlexport
