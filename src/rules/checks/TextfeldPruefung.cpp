#include "TextfeldPruefung.h"

#include "Betragsregel.h"
#include "CheckDigits.h"
#include "Conversion.h"
#include "FieldKeys.h"
#include "Format.h"
#include "Jahresregel.h"
#include "MaskData.h"
#include "Prompt.h"
#include "modKonstante.h"


#include <algorithm>
#include <cmath>
#include <optional>

namespace modFeldValidierung {

namespace {

// What a text box holds when its row sets no MaxLength.
constexpr int kBoxZeichen = 32767;

bool IstZahl(const QString& text)
{
    return !text.isEmpty() && vb::IsNumeric(vb::Variant(text));
}

bool IstDatum(const QString& text)
{
    return !text.isEmpty() && vb::IsDate(vb::Variant(text));
}

// Both limits 0 is how the loader keeps a row without limits, so that pair means none (a row
// that needs 0 as a bound gives the other bound too).
bool GrenzenGesetzt(const MaskenControl& c)
{
    const bool minNull = vb::IsEmptyText(c.Min) || (c.Min.isNumber() && vb::AmountOrZero(c.Min) == 0);
    const bool maxNull = vb::IsEmptyText(c.Max) || (c.Max.isNumber() && vb::AmountOrZero(c.Max) == 0);
    return !(minNull && maxNull);
}

// -1, 0, 1 for the text below, at, above the limit; nothing when they cannot be compared (a text
// that is neither a number nor a date on a field with limits passes).
std::optional<int> Vergleiche(const QString& text, const vb::Variant& grenze)
{
    if (!grenze.isNumber() && vb::IsDate(grenze)) {
        if (!IstDatum(text))
            return std::nullopt;
        const double a = vb::CDate(vb::Variant(text)).doubleValue();
        const double b = vb::CDate(grenze).doubleValue();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (!IstZahl(text) || !vb::IsNumeric(grenze))
        return std::nullopt;
    const double a = vb::CDbl(vb::Variant(text));
    const double b = vb::CDbl(grenze);
    return a < b ? -1 : (a > b ? 1 : 0);
}

Textpruefung Abgelehnt(const QString& text, const QString& meldung, int symbol, bool markieren)
{
    return {true, {meldung}, symbol, markieren, text};
}

Textpruefung Fehler(const QString& text, const QString& meldung, bool markieren)
{
    return Abgelehnt(text, meldung, prompt::vbCritical, markieren);
}

// The list entries of a refused value that differ from it only in letter case or blanks: what
// the user most likely meant.
QStringList AehnlicheEintraege(const QStringList& texte, const QString& text)
{
    const auto grob = [](const QString& t) { return t.simplified().toCaseFolded(); };
    QStringList treffer;
    for (const QString& t : texte)
        if (grob(t) == grob(text))
            treffer.append(t);
    return treffer;
}

QString Aufzaehlung(const QStringList& texte)
{
    QStringList zitiert;
    for (const QString& t : texte)
        zitiert.append(QLatin1Char('"') + t + QLatin1Char('"'));
    return zitiert.join(QStringLiteral(", "));
}

// The boxes that take a tax number: the taxpayer's, the partner's and those of partnerships,
// participations and the VAT returns.
bool IstSteuernummerFeld(const QString& stamm)
{
    return stamm.contains(QLatin1String("StNr")) || stamm.endsWith(QLatin1String("Steuernummer"));
}

// A list short enough to name in a message.
constexpr qsizetype kGenannteEintraege = 12;

}  // namespace

QStringList ComboTexte(std::int16_t liste)
{
    QStringList texte;
    const auto& eintraege = modDaten::ComboListe;
    for (std::size_t i = 0; i + 1 < eintraege.size(); ++i)
        if (eintraege[i].ID == liste)
            texte.append(eintraege[i].Text);
    return texte;
}

Textpruefung PruefeCombo(const QString& typ, const QString& eingabe, const MaskenControl& zeile)
{
    Textpruefung ok;
    ok.text = eingabe;
    if (zeile.NurWerteAusListe) {
        // The empty first entry of the box clears the field.
        if (eingabe.isEmpty())
            return ok;
        const QStringList texte = ComboTexte(zeile.Combo);
        if (texte.contains(eingabe, Qt::CaseSensitive))
            return ok;
        QString meldung = QStringLiteral("Dieser Wert steht nicht in der Auswahlliste des Feldes.");
        if (const QStringList aehnlich = AehnlicheEintraege(texte, eingabe); !aehnlich.isEmpty())
            meldung += QStringLiteral(" Gemeint ist wohl ") + Aufzaehlung(aehnlich) + QLatin1Char('.');
        else if (texte.isEmpty())
            meldung += QStringLiteral(" Die Liste ist leer; das Feld nimmt nur den leeren Eintrag.");
        else if (texte.size() <= kGenannteEintraege)
            meldung += QStringLiteral(" Zur Wahl stehen: ") + Aufzaehlung(texte) + QLatin1Char('.');
        return Fehler(eingabe, meldung, false);
    }
    // The editable field holds what a box holds at all; the row's MaxLength belongs to text boxes.
    if (const int hoechstens = HoechstZeichen(nullptr); eingabe.size() > hoechstens)
        return Fehler(eingabe,
                      QStringLiteral("Der Text ist länger als die %1 Zeichen, die das Feld aufnimmt.").arg(hoechstens), true);
    if (typ == QLatin1String("3") && !eingabe.isEmpty()) {
        // Read with the regional settings and compared with the whole part of what its leading
        // characters give, so that " 12 " passes while "12,5" and "1.000" do not.
        if (!IstZahl(eingabe) || vb::CDbl(vb::Variant(eingabe)) != std::trunc(FuehrenderWert(eingabe)))
            return Fehler(eingabe, QStringLiteral("Dies ist keine gültige Ganzzahl!"), true);
    }
    return ok;
}

double FuehrenderWert(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool punkt = false;
    while (i < n && (text[i].isDigit() || (text[i] == QLatin1Char('.') && !punkt))) {
        punkt = punkt || text[i] == QLatin1Char('.');
        ++i;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

int HoechstZeichen(const MaskenControl* zeile)
{
    return zeile != nullptr && zeile->MaxLength > 0 ? zeile->MaxLength : kBoxZeichen;
}

Textpruefung PruefeTextfeld(const QString& key, const QString& typ, const QString& eingabe, const MaskenControl* zeile)
{
    QString text = eingabe;
    const auto beginntMit = [&key](const char* name) { return key.startsWith(QLatin1String(name)); };
    Textpruefung ok;

    // The box takes no more characters than its row allows; typing stops there.
    if (const int hoechstens = HoechstZeichen(zeile); text.size() > hoechstens)
        return Fehler(text, QStringLiteral("Der Text ist länger als die %1 Zeichen, die das Feld aufnimmt.").arg(hoechstens),
                      true);

    // An amount is what the one amount rule reads; a number that is no amount ("31.02.2014",
    // "1e308", "(5)") must not pass as one.
    const auto betragsfehler = [&text](betrag::Fehler f) {
        return Fehler(text,
                      f == betrag::Fehler::ZuGross
                          ? QStringLiteral("Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf.")
                          : QStringLiteral("Dies ist keine gültige Zahl!"),
                      true);
    };
    if (typ == QLatin1String("5")) {
        if (!text.isEmpty()) {
            const betrag::Lesung l = betrag::Lies(text);
            if (!l.ok())
                return betragsfehler(l.fehler);
            text = vb::Format(vb::Variant(l.wert), u"##,##0.00");
            const double wert = vb::CDbl(vb::Variant(text));
            if (key == QLatin1String("SoAuKirch")) {
                const vb::Variant decke = modKonstante::GetParameterValue(QStringLiteral("P_SoAKircheFB"), std::nullopt, false);
                if (wert > vb::AmountOrZero(decke))
                    return Abgelehnt(text,
                                     QStringLiteral("Es dürfen maximal ") + vb::TextOf(decke) +
                                         QStringLiteral(" EUR der Kirchenbeiträge geltend gemacht werden!"),
                                     prompt::vbExclamation, false);
            }
            const QString ohne = modMaske::KeyOhneSuffix(key, true);
            if (ohne == QLatin1String("KZ9221") || ohne == QLatin1String("KZ9221VP")) {
                const vb::Variant max = modKonstante::GetParameterValue(QStringLiteral("P_GrundFBMax"), std::nullopt, false);
                if (wert > vb::AmountOrZero(max))
                    return Abgelehnt(text,
                                     QStringLiteral("Der Grundfreibetrag darf maximal ") + vb::TextOf(max) +
                                         QStringLiteral(" EUR betragen!"),
                                     prompt::vbExclamation, false);
            }
        }
    } else if (typ == QLatin1String("15")) {
        // Any text passes, but an amount is shown and stored as one ("60.000,-" as 60.000,00),
        // and a text the general number reading takes must be an amount: "5-" or "(5)" would
        // reach the forms as a negative number.
        const betrag::Lesung l = betrag::Lies(text);
        if (l.ok())
            text = vb::Format(vb::Variant(l.wert), u"##,##0.00");
        else if (IstZahl(text))
            return betragsfehler(l.fehler);
    } else if (typ == QLatin1String("3")) {
        if (!text.isEmpty()) {
            if (!IstZahl(text) || text != QString::number(static_cast<qlonglong>(std::trunc(FuehrenderWert(text)))))
                return Fehler(text, QStringLiteral("Dies ist keine gültige Ganzzahl!"), true);
            const double wert = vb::CDbl(vb::Variant(text));
            if (beginntMit("GewErmDauerGewinnermittlung") && wert > 11)
                return Abgelehnt(text,
                                 QStringLiteral("Dieses Feld muß nur befüllt werden, wenn Sie den Gewinn für weniger als "
                                                "12 Monate ermittelt haben!"),
                                 prompt::vbExclamation, false);
            if (beginntMit("AuslaendEKLohnauswZahl") && wert > 99)
                return Fehler(text, QStringLiteral("Die Anzahl der Lohnausweise darf. max. 99 sein!"), true);
        }
    } else if (typ == QLatin1String("7")) {
        if (!text.isEmpty()) {
            if (!CheckSVNummer(text))
                return Fehler(text, QStringLiteral("Dies ist keine gültige SV-Nummer!"), true);
            if (text.size() == 6) {
                ok.meldungen << QStringLiteral("Dies ist keine vollständige SV Nummer und sollte nur in Ermangelung der 10 "
                                               "Stelligen angegeben werden.");
                ok.symbol = prompt::vbInformation;
            }
        }
    } else if (typ == QLatin1String("9")) {
        if (!text.isEmpty()) {
            if (!IstDatum(text))
                return Fehler(text, QStringLiteral("Dies ist kein gültiges Datum!"), true);
            text = vb::Format(vb::CDate(vb::Variant(text)), u"Short Date");
        }
    } else if (typ == QLatin1String("14")) {
        if (!text.isEmpty() && !IstDatum(text)) {
            const jahr::Lesung j = jahr::Lies(text);
            if (!j.ok()) {
                QString meldung = QStringLiteral("Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl!");
                // A whole number the user meant as a year: say which years the box takes.
                if (j.fehler == jahr::Fehler::AusserhalbBereich)
                    meldung += u' ' + jahr::Befund(text, j.fehler);
                return Fehler(text, meldung, true);
            }
        }
    } else if (typ == QLatin1String("0")) {
        if (beginntMit("KindECard")) {
            if (!text.isEmpty() && (text.size() != 20 || !IstZahl(text)))
                return Fehler(text, QStringLiteral("Das ist keine gültige E-Card Kennnummer!"), false);
        } else if (beginntMit("E17CHFKurs")) {
            if (!text.isEmpty() && !IstZahl(text))
                return Fehler(text, QStringLiteral("Der Wechselkurs muss eine Zahl sein!"), false);
        } else if (beginntMit("BetriebStaatandererAngabe") || beginntMit("PersStaatandererAngabe")
                   || beginntMit("UCheckStaatAngabe") || beginntMit("VermStaatandererAngabe")) {
            // Refused before it is stored: a country with a digit in it never reaches the forms.
            if (std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
                return Fehler(text, QStringLiteral("Die Staatsangabe darf keine Zahlen enthalten!"), false);
        }
    }

    // The industry code is three digits; refused before it is stored, with both messages when
    // both apply.
    const QString stamm = modMaske::KeyOhneSuffix(key, true).trimmed();
    if (!text.isEmpty() && (stamm == QLatin1String("BranchenKZ") || stamm == QLatin1String("K1BranchenKZ"))) {
        Textpruefung r = Abgelehnt(text, QString(), prompt::vbCritical, false);
        r.meldungen.clear();
        if (text.size() != 3)
            r.meldungen << QStringLiteral("Die Branchenkennzahl muss dreistellig eingegeben werden!");
        if (!IstZahl(text))
            r.meldungen << QStringLiteral("Die Branchenkennzahl darf nur als Zahlenwert eingegeben werden!");
        if (!r.meldungen.isEmpty())
            return r;
    }

    // A tax number is digits with the office's separators ("12 345/6789", "123/4567"); a date or a
    // word in its box would only surface later as a failed check digit or a broken form box.
    if (!text.isEmpty() && IstSteuernummerFeld(stamm)
        && !std::all_of(text.begin(), text.end(), [](QChar c) {
               return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(' ');
           }))
        return Fehler(text, QStringLiteral("Dies ist keine gültige Steuernummer!"), true);

    if (!text.isEmpty() && zeile != nullptr && GrenzenGesetzt(*zeile)) {
        if (!vb::IsEmptyText(zeile->Min) && Vergleiche(text, zeile->Min).value_or(0) < 0)
            return Fehler(text, QStringLiteral("Dieser Wert darf nicht kleiner als ") + vb::TextOf(zeile->Min) +
                                    QStringLiteral(" sein!"),
                          true);
        if (!vb::IsEmptyText(zeile->Max) && Vergleiche(text, zeile->Max).value_or(0) > 0)
            return Fehler(text, QStringLiteral("Dieser Wert darf nicht größer als ") + vb::TextOf(zeile->Max) +
                                    QStringLiteral(" sein!"),
                          true);
    }
    ok.text = text;
    return ok;
}

}  // namespace modFeldValidierung
