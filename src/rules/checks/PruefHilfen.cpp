/*
 * Shared helpers for the plausibility checks: they read stored field values of the current input,
 * turn them into amounts, dates, months and texts, and file messages into the current error list.
 * Melde is the single path by which these helpers report, and Felder and Engine hand out the
 * shared input and calculation. The readers keep apart an empty value, a blank one and a value
 * that is no date or number (an empty optional), so each check decides those cases itself. The
 * tax-number, mandatory-field and asset checks build on these readers.
 */
#include "PruefHilfen.h"

#include "CheckDigits.h"
#include "Conversion.h"
#include "Dates.h"
#include "Format.h"
#include "SteuernummerEingabe.h"
#include "VariantOps.h"
#include "WWCol.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "clsError.h"
#include "modFormeln.h"
#include "modKonstante.h"

#include <cmath>

namespace modPlausible::pruefen {

void Melde(const QString& text, const QString& maskenKey, int art)
{
    modDaten::AktuelleFehlerliste().Add(text, maskenKey, art);
}

clsEingabefelder& Felder()
{
    return modDaten::AktuelleEingabefelder();
}

clsBerechnung& Engine()
{
    // The calculation is created from the current input on first need, so later calls share that
    // one object.
    if (!modDaten::Berechnung)
        return modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    return *modDaten::Berechnung;
}

int Steuerjahr()
{
    return Engine().SteuerJahr;
}

const vb::Variant& Wert(const WWCol& feld, const QString& suffix)
{
    // A static empty value lets a field with nothing stored under the suffix read as Empty without
    // returning a reference to a temporary.
    static const vb::Variant leer;
    const vb::Variant* v = feld.Stored(suffix);
    return v != nullptr ? *v : leer;
}

double Summe(const WWCol& feld)
{
    double summe = 0.0;
    for (const QString& key : feld.GetMaskKeys().Items())
        summe += vb::AmountOrZero(Wert(feld, key));
    return summe;
}

bool Leer(const vb::Variant& v)
{
    return vb::IsEmptyText(v);
}

bool Blank(const vb::Variant& v)
{
    // Unlike Leer, the text is trimmed first, so a value of only spaces counts as blank.
    return vb::TextOf(v).trimmed().isEmpty();
}

double Betrag(const vb::Variant& v)
{
    return modFormulare::Variant2Double(v);
}

int Monat(const vb::Variant& v)
{
    return modFormeln::MonthNameToInt(vb::TextOf(v));
}

std::optional<double> Datum(const vb::Variant& v)
{
    if (!vb::IsDate(v))
        return std::nullopt;
    return vb::CDate(v).doubleValue();
}

std::optional<int> Jahr(const vb::Variant& v)
{
    // A value that is no date gives nothing rather than a year, so callers can tell a missing date
    // from a real one.
    const std::optional<double> tag = Datum(v);
    if (!tag)
        return std::nullopt;
    return vb::Year(*tag);
}

std::optional<double> DatumOderNulltag(const vb::Variant& v)
{
    // Example: an empty value gives day 0.0, while a non-empty text that is no date gives nothing.
    if (Leer(v))
        return 0.0;
    return Datum(v);
}

namespace {
// The number a value spells, Empty as 0; nothing for Null and for a text that spells none.
std::optional<double> Zahlwert(const vb::Variant& v)
{
    if (v.isNull() || (v.isString() && v.stringValue().isEmpty()))
        return std::nullopt;
    if (!vb::IsNumeric(v))
        return std::nullopt;
    return vb::CDbl(v);
}
}  // namespace

bool GleichZahl(const vb::Variant& v, double zahl)
{
    const std::optional<double> z = Zahlwert(v);
    return z && *z == zahl;
}

bool GleichText(const vb::Variant& v, const QString& text)
{
    // Empty and Null never match; a string must equal the text exactly, and any other value is
    // compared as a number, so a stored 1.0 matches "1".
    if (v.isEmpty() || v.isNull())
        return false;
    if (v.isString())
        return v.stringValue() == text;
    const std::optional<double> z = Zahlwert(v);
    const std::optional<double> t = vb::ParseNumber(text);
    return z && t && *z == *t;
}

QString Betragstext(double x, const char* format)
{
    return vb::Format(vb::Variant(x), QString::fromLatin1(format));
}

QString Zahltext(double x)
{
    return vb::NumberText(x);
}

int Finanzamtsnummer(const vb::Variant& finanzamt)
{
    // The office list writes each office with its two-digit number first ("12 - Wien 2., 20.,
    // 21. u. 22. Bezirk"); only ASCII digits count, as the pattern "##*" has it.
    const QString text = vb::TextOf(finanzamt);
    const auto ziffer = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Example: "12 - Wien…" gives 1*10+2 = 12; "5 - …" or an empty text gives 0, and 0 makes the
    // tax-number check report nothing.
    if (text.size() < 2 || !ziffer(text.at(0)) || !ziffer(text.at(1)))
        return 0;
    return (text.at(0).unicode() - '0') * 10 + (text.at(1).unicode() - '0');
}

QString KurzeSteuernummer(const vb::Variant& steuernummer)
{
    const QString text = vb::TextOf(steuernummer);
    // An eight-character number drops its fourth character, e.g. "123/4567" becomes "123" + "4567"
    // = "1234567"; any other length is passed on unchanged.
    if (text.size() == 8)
        return text.left(3) + text.right(4);
    return text;
}

void PruefeFinanzamtSteuernummer(const vb::Variant& finanzamt, const vb::Variant& steuernummer,
                                 const QString& maskenKey)
{
    PruefeFinanzamtSteuernummer(finanzamt, LiesSteuernummer(vb::TextOf(steuernummer)), steuernummer, maskenKey);
}

void PruefeFinanzamtSteuernummer(const vb::Variant& finanzamt, const Steuernummer& nr, const vb::Variant& eingabe,
                                 const QString& maskenKey)
{
    const int amt = Finanzamtsnummer(finanzamt);
    // Without a recognisable office number there is nothing to test against, so no message.
    if (amt == 0)
        return;
    // The number as users type it, with or without its office in front; a typed office must be
    // the chosen one. What is no tax number keeps the old test of its text.
    const bool falsch = nr.gelesen ? (!nr.finanzamt.isEmpty() && nr.finanzamt.toInt() != amt)
                                         || !modPlausible::CheckSteuernummer(amt, nr.Sieben())
                                   : !modPlausible::CheckSteuernummer(amt, KurzeSteuernummer(eingabe));
    if (falsch)
        Melde(QStringLiteral("Finanzamt und Steuernummer stimmen nicht überein oder die Steuernummer ist falsch."),
              maskenKey, Fehler);
}

void MeldePflichtfelder(std::initializer_list<Pflichtfeld> felder, const QString& maskenKey)
{
    QString liste;
    // All missing labels go into one message per mask, each on its own line after a tab; if every
    // field is filled, nothing is reported.
    for (const Pflichtfeld& f : felder) {
        // An entry whose pflicht flag is false is skipped whatever its value, e.g. the
        // family-status date of a single taxpayer.
        if (!f.pflicht || !Leer(f.wert))
            continue;
        if (!liste.isEmpty())
            liste += QStringLiteral("\r\n");
        liste += QLatin1Char('\t') + QString::fromUtf8(f.bezeichnung);
    }
    if (!liste.isEmpty())
        Melde(QStringLiteral("Sie haben folgende(s) Pflichtfeld(er) (gültig nur für L1 und Beilagen) nicht ausgefüllt:")
                  + QStringLiteral("\r\n") + liste,
              maskenKey, Warnung);
}

void MeldeKatastrophenpraemie(const QString& maskenKey)
{
    Melde(QStringLiteral("Für die Inanspruchnahme der Katastrophensonderprämie muss das Anschaffungsdatum nach dem "
                         "31.5.2002 liegen. Für weitere Informationen lesen Sie bitte die Hilfe."),
          maskenKey, Warnung);
}

bool VorKatastrophenStichtag(const vb::Variant& datum)
{
    // An empty date stands for day 0 and so lies before the cut-off; a date mistyped beyond
    // recognition is no date and says nothing.
    const std::optional<double> tag = DatumOderNulltag(datum);
    // Example: an empty date gives 0 and so true; 31.5.2002 gives true; 1.6.2002 gives false; an
    // unreadable date gives false.
    return tag && *tag < vb::DateSerial(2002, 6, 1);
}

void PruefeAnlage(const Anlagefelder& f, const QString& suffix, const QString& maskenKey)
{
    const double kosten = Betrag(Wert(f.kosten, suffix));
    const vb::Variant& anschaffung = Wert(f.anschaffung, suffix);
    const vb::Variant& inbetriebnahme = Wert(f.inbetriebnahme, suffix);

    // A positive cost with neither a share in percent nor the exclusive-use box set to "1" leaves
    // nothing to depreciate.
    if (Betrag(Wert(f.prozent, suffix)) == 0.0 && !GleichText(Wert(f.ausschliesslich, suffix), QStringLiteral("1"))
        && kosten > 0.0)
        Melde(QStringLiteral("Es ist weder eine prozentuelle Verwendung des Wirtschaftgutes angegeben, noch ist "
                             "'ausschließliche Verwendung' für diese Einkunftsart angekreuzt. Laut diesen Eingaben gibt "
                             "es daher keine absetzbare Abschreibung für dieses Wirtschaftgut."),
              maskenKey, Warnung);
    if (Leer(inbetriebnahme) && kosten > 0.0)
        Melde(QStringLiteral("Sie haben kein Inbetriebnahmedatum eingegeben (AfA wird vom Inbetriebnahmedatum berechnet)."),
              maskenKey, Fehler);
    const std::optional<double> gekauft = Datum(anschaffung);
    const std::optional<double> inBetrieb = Datum(inbetriebnahme);
    // Compared only when both texts are dates; a missing or unreadable one skips this warning.
    if (gekauft && inBetrieb && *gekauft > *inBetrieb)
        Melde(QStringLiteral("Das Inbetriebnahmedatum liegt vor dem Anschaffungsdatum. Überprüfen Sie bitte, ob das in "
                             "Ihrem Fall richtig ist."),
              maskenKey, Warnung);
    const double gwg = modKonstante::P_GWG(modDaten::JahrIndex);
    // The limit for low-value assets depends on the year index; costs equal to it pass, and only
    // costs above it without a useful life are reported.
    if (Leer(Wert(f.nutzungsdauer, suffix)) && kosten > gwg)
        Melde(QStringLiteral("Wirtschafsgüter mit einem Anschaffungswert von über ") + Zahltext(gwg)
                  + QStringLiteral(" € gelten nicht als geringwertig und können daher nicht im Anschaffungsjahr zur "
                                   "Gänze angeschrieben werden (außer das Wirtschafsgut wurde im Anschaffungsjahr wieder "
                                   "ausgeschieden). Geben Sie daher eine Nutzungsdauer an."),
              maskenKey, Warnung);
    // Masks without a premium field pass a null pointer and skip this check.
    if (f.ksp != nullptr && VorKatastrophenStichtag(anschaffung) && GleichZahl(Wert(*f.ksp, suffix), 1.0))
        MeldeKatastrophenpraemie(maskenKey);
}

bool NurGeburtsdatum(const vb::Variant& svNummer)
{
    const QString text = vb::TextOf(svNummer).trimmed();
    if (!modFeldValidierung::CheckSVNummer(text))
        return false;
    // The entry written as a whole number: 050380 has five digits, so the leading zero of a
    // birth date in the first nine days of a month hides it from this hint.
    const std::optional<double> zahl = vb::ParseNumber(text);
    // A text that spells no number, or a negative one, is not taken for a bare birth date.
    if (!zahl || *zahl < 0.0)
        return false;
    const double ganz = std::nearbyint(*zahl);
    return ganz >= 100000.0 && ganz <= 999999.0;
}

}  // namespace modPlausible::pruefen
