// The import of E1a values: an accounting program's export of one business's profit figures.

#include "Conversion.h"
#include "Dates.h"
#include "ImportDatei.h"
#include "ImportFelder.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "SeenFlags.h"
#include "modDaten.h"
#include "modImport.h"
#include "modKonstante.h"

#include <QRegularExpression>

namespace modImport {

namespace {

// The field a code goes to: the five codes of their own, and "KZ" + code for a four-digit code
// that names a field of a mask. Anything else has no field and is passed over.
QString Zielfeld(const QString& code)
{
    static const QHash<QString, QString> eigene = {
        {QStringLiteral("9021"), QStringLiteral("BetriebKZ9021")}, {QStringLiteral("9289G"), QStringLiteral("SUBGEW_1")},
        {QStringLiteral("9289V"), QStringLiteral("SUBVER_1")},     {QStringLiteral("9316G"), QStringLiteral("SUBGEW_2")},
        {QStringLiteral("9316V"), QStringLiteral("SUBVER_2")},
    };
    if (const auto e = eigene.constFind(code); e != eigene.cend())
        return e.value();
    static const QRegularExpression vierstellig(QStringLiteral("^[0-9]{4}$"));
    if (!vierstellig.match(code).hasMatch())
        return {};
    const QString feld = QStringLiteral("KZ") + code;
    return modMaske::GetMaskeZuFeld(feld).isEmpty() ? QString() : feld;
}

bool Gesetzt(const QString& feld, const QString& suffix)
{
    return vb::IsTicked(intern::Hole(feld, suffix, QStringLiteral("ImportE1A 0")));
}

bool Aktiv(const QString& feld, const QString& suffix)
{
    return vb::TextOf(modDaten::FelderAktiv.Item(feld + suffix)) == QLatin1String("1");
}

// Whether the period fits the way the business determines its profit; tells the user why not.
bool PeriodePasst(const BetragsDatei& d, const QString& suffix)
{
    const int jahr = modKonstante::SteuerJahr();
    const double erster = vb::DateSerial(jahr, 1, 1);
    const double letzter = vb::DateSerial(jahr, 12, 31);
    QString kopf;
    if (Gesetzt(QStringLiteral("BetriebGewinnB41"), suffix) || Gesetzt(QStringLiteral("BetriebGewinnB43"), suffix)) {
        if (d.beginn >= erster && d.ende <= letzter)
            return true;
        kopf = QStringLiteral("Bei der gewählten Gewinnermittlungsart müssen Beginn und Ende des zu \n"
                              "importierenden Zeitraumes innerhalb des Kalenderjahres ");
    } else if (Gesetzt(QStringLiteral("BetriebGewinnB5"), suffix)) {
        // Calendar months; the days do not count.
        const int monate = 12 * (vb::Year(d.ende) - vb::Year(d.beginn)) + vb::Month(d.ende) - vb::Month(d.beginn);
        if (d.ende >= erster && d.ende <= letzter && monate <= 12)
            return true;
        kopf = QStringLiteral("Bei der gewählten Gewinnermittlungsart muß das Ende des zu importierenden \n"
                              "Zeitraumes innerhalb des Kalenderjahres ");
    } else {
        return true;
    }
    intern::Meldung(kopf + QString::number(jahr) +
                        QStringLiteral(" liegen.\n\nDie ausgewählte Datei kann nicht importiert werden, bitte "
                                       "überprüfen Sie Ihre Auswahl."),
                    prompt::vbOKOnly | prompt::vbInformation);
    return false;
}

}  // namespace

bool ImportE1A(const QString& text, const QString& datei)
{
    const BetragsDatei d = LiesBetragsDatei(text);
    if (!d.periodeGueltig) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("ImportE1A: %1: line 1 is no period").arg(datei));
        intern::KeineImportDatei();
        return false;
    }
    if (d.fehlerZeile != 0) {
        // Nothing is written from a file with a line that cannot be read: no half import.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.cmdImport_Click: %1 line %2: %3")
                                        .arg(datei)
                                        .arg(d.fehlerZeile)
                                        .arg(d.fehler));
        intern::Meldung(QStringLiteral("Fehler beim Importieren\n\n") + d.meldung + QStringLiteral("\nEs wurde nichts importiert."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    const QString key = modDaten::MaskenBaum().SelectedKey();
    const qsizetype bar = key.indexOf(u'|');
    const QString suffix = bar < 0 ? QString() : key.mid(bar);
    if (!PeriodePasst(d, suffix))
        return false;

    // One look-up per code, not per line: the mask of a field is found by a walk of the masks.
    QHash<QString, std::pair<QString, QString>> felder;   // code → field, its mask
    const auto ziel = [&felder](const QString& code) {
        auto it = felder.constFind(code);
        if (it == felder.cend()) {
            const QString feld = Zielfeld(code);
            it = felder.insert(code, {feld, feld.isEmpty() ? QString() : modMaske::GetMaskeZuFeld(feld)});
        }
        return it.value();
    };
    QString liste;
    for (const BetragsZeile& z : d.zeilen) {
        const QString feld = ziel(z.code).first;
        if (feld.isEmpty() || !Aktiv(feld, suffix))
            continue;
        // A stored 0 is a value too.
        if (!vb::TextOf(intern::Hole(feld, suffix, QStringLiteral("ImportE1A 1"))).isEmpty())
            liste += QStringLiteral("- ") + z.code + u'\n';
    }
    if (!liste.isEmpty() &&
        intern::Meldung(QStringLiteral("Bei folgenden Kennzahlen wurden schon Werte eingetragen:\n\n") + liste +
                            QStringLiteral("\nSollen diese Werte überschrieben werden?"),
                        prompt::vbYesNo | prompt::vbQuestion) != prompt::vbYes)
        return false;

    int eingetragen = 0;
    for (const BetragsZeile& z : d.zeilen) {
        const auto [feld, maske] = ziel(z.code);
        if (feld.isEmpty() || !Aktiv(feld, suffix) ||
            vb::TextOf(modDaten::FeldEVisible.Item(feld + suffix)) != QLatin1String("1") ||
            !modDaten::MaskenBaum().Exists(maske + suffix))
            continue;
        intern::Lass(feld, suffix, vb::Variant(z.betrag), QStringLiteral("ImportE1A 2"));
        ++eingetragen;
    }
    // A file none of whose codes reaches a field of the shown business imported nothing: it must
    // not say it did.
    if (eingetragen == 0) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("ImportE1A: %1: no code reaches a field").arg(datei));
        intern::Meldung(QStringLiteral("In der Datei wurde keine Kennzahl gefunden, die in diesen Betrieb importiert "
                                       "werden kann. Es wurde nichts importiert."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    modDaten::SetzeDatenGeaendert(true);
    intern::Meldung(QStringLiteral("E1a-Import erfolgreich."), prompt::vbOKOnly | prompt::vbInformation);
    return true;
}

}  // namespace modImport
