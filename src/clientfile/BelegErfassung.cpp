/*
 * Keeps the incoming (Ein) and outgoing (Aus) receipt journals, each held in a shown XArrayDB
 * table. BelegEinSpeichern and BelegAusSpeichern check the date, price and VAT rate, and on the
 * Aus side also the private share; the first failure is shown in a message box and the save
 * returns false. Texts that pass go through Speichern: the row is written (appended when the row
 * is -1), the grid is refreshed, the optional view is told, the journal is written back, the
 * totals are recomputed and the client is marked changed. BelegLoeschen follows the same tail.
 * Vorbelegung proposes defaults for a new row, and WertBetrieblich and PreisFormatiert build
 * display texts.
 */
#include "BelegErfassung.h"

#include "BelegModell.h"
#include "Betragsregel.h"
#include "ClientFile.h"
#include "Conversion.h"
#include "Dates.h"
#include "Format.h"
#include "Prompt.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMandant.h"

#include <cmath>
#include <optional>

namespace clientfile {

namespace {

// Null until SetBelegAnsicht is called; while null, a save updates only the table and the stored
// journal.
BelegAnsicht* g_ansicht = nullptr;

XArrayDB& Angezeigt(Journal j)
{
    return j == Journal::Ein ? modDaten::XA_BelegeEinMaske : modDaten::XA_BelegeAusMaske;
}

int NummernSpalte(Journal j)
{
    // Index 3 on the Ein side and 5 on the Aus side, because the Aus row puts the private share
    // and the business value before the number (see the cell lists at 874 and 896).
    return j == Journal::Ein ? 3 : 5;
}

const char* Seite(Journal j)
{
    return j == Journal::Ein ? "Ein" : "Aus";
}

bool Abgelehnt(const QString& text)
{
    // Always returns false, so a check can report and fail in one return statement.
    vb::MsgBox(text, prompt::vbOKOnly | prompt::vbExclamation, modMandant::ProgrammTitel());
    return false;
}

// Empty when the text is not numeric or when CDbl throws.
std::optional<double> Zahl(const QString& text)
{
    const vb::Variant v(text);
    if (!vb::IsNumeric(v))
        return std::nullopt;
    try {
        return vb::CDbl(v);
    } catch (...) {
        return std::nullopt;
    }
}

// A rate as the entry row takes it: a trailing "%" is dropped unless it is all there is.
void OhneProzent(QString& text)
{
    // For example, "20%" becomes "20", while a lone "%" stays as it is and then fails the numeric
    // check.
    if (text.size() > 1 && text.endsWith(u'%'))
        text.chop(1);
}

// The totals of the business from its receipts, and the marks that the client changed: the save
// question must know of every stored or deleted receipt.
void Nachbereiten(Journal j, const QString& besitzer)
{
    // Totals are recomputed only while a calculation object exists; the change marks are set
    // either way.
    if (modDaten::Berechnung != nullptr)
        modDaten::Berechnung->BerechneBelegeNeu(besitzer, QString::fromLatin1(Seite(j)));
    modDaten::AktuelleEingabefelder().Changed = true;
    modDaten::SetzeDatenGeaendert(true);
}

void Schreiben(Journal j, std::int32_t zeile, const QStringList& zellen)
{
    XArrayDB& t = Angezeigt(j);
    // The row is 1-based. -1 appends a row and fills the new last one. Cells beyond the list's
    // length keep their values.
    int r = zeile - 1;
    if (zeile == -1) {
        t.AppendRow();
        r = t.Count() - 1;
    }
    for (int c = 0; c < zellen.size(); ++c)
        t.SetValue(r, c, vb::Variant(zellen[c]));
    BelegTabelle(j).Neu();
}

// Steps common to both sides once the texts passed: the row, the grid, the store, the totals.
bool Speichern(Journal j, std::int32_t zeile, const QStringList& zellen, const QString& besitzer)
{
    // Any row other than -1 or 1..Count raises a subscript error before anything is written.
    if (zeile != -1 && (zeile < 1 || zeile > Angezeigt(j).Count()))
        vb::Raise(vb::ErrSubscript);
    Schreiben(j, zeile, zellen);
    if (g_ansicht != nullptr) {
        if (zeile == -1)
            g_ansicht->NeuerBelegGespeichert(j);
        else
            g_ansicht->BelegZeileWaehlen(j, zeile);
    }
    // No owner is passed here, unlike the delete at 834.
    BelegeZurueckschreiben(j, false, {});
    Nachbereiten(j, besitzer);
    return true;
}

BelegVorbelegung Vorbelegung(Journal j)
{
    const XArrayDB& t = Angezeigt(j);
    BelegVorbelegung v;
    // The next number is the highest number in the number column plus one, widened to 64 bits so
    // that 2147483647 yields "2147483648". An empty table yields "1".
    std::int32_t hoechste = 0;
    for (int r = 0; r < t.Count(); ++r)
        hoechste = std::max(hoechste, modMaske::ToLongOrZero(t.Value(r, NummernSpalte(j))));
    v.nr = QString::number(static_cast<qint64>(hoechste) + 1);
    // The date starts at 1 January of the tax year and is replaced by any later date that parses
    // from column 0. floor drops the time part.
    double datum = vb::DateSerial(modKonstante::SteuerJahr(), 1, 1);
    for (int r = 0; r < t.Count(); ++r)
        if (const auto d = vb::ParseDate(vb::TextOf(t.Value(r, 0)).trimmed()); d && *d > datum)
            datum = *d;
    v.datum = vb::DateText(std::floor(datum));
    v.ust = QStringLiteral("20%");
    if (j == Journal::Aus)
        v.privat = QStringLiteral("Keiner");
    return v;
}

}  // namespace

void SetBelegAnsicht(BelegAnsicht* ansicht)
{
    g_ansicht = ansicht;
}

BelegVorbelegung BelegEinVorbelegung()
{
    return Vorbelegung(Journal::Ein);
}

BelegVorbelegung BelegAusVorbelegung()
{
    return Vorbelegung(Journal::Aus);
}

void BelegLoeschen(Journal j, int zeile, const QString& besitzer)
{
    XArrayDB& t = Angezeigt(j);
    if (zeile < 1 || zeile > t.Count())
        vb::Raise(vb::ErrSubscript);
    // Converts the 1-based row to the table's 0-based index.
    t.DeleteRows(zeile - 1);
    BelegTabelle(j).Neu();
    // With the owner given, so that deleting the last receipt empties the business's journal.
    BelegeZurueckschreiben(j, true, besitzer);
    Nachbereiten(j, besitzer);
}

}  // namespace clientfile

namespace modMaske {

namespace {

using clientfile::Abgelehnt;

// The checks both sides share: date, price, VAT rate. True when all passed.
bool DatumPreisUst(const QString& datum, const QString& preis, QString& ust)
{
    // The checks run in order (date, price, rate), and only the first failure is shown.
    if (!vb::IsDate(vb::Variant(datum)))
        return Abgelehnt(QStringLiteral("Kein gültiges Datum im Feld Datum."));
    // A price is an amount as the amount boxes take it: the receipts' sums reach the return.
    const betrag::Fehler fehler = betrag::Lies(preis).fehler;
    if (fehler == betrag::Fehler::ZuGross)
        return Abgelehnt(QStringLiteral("Preis ist zu groß (höchstens 9.999.999.999.999,99)."));
    if (fehler != betrag::Fehler::Keiner)
        return Abgelehnt(QStringLiteral("Preis ist nicht numerisch."));
    // ust is a reference, so the caller's text loses its "%"; this is why the save functions
    // append "%" again when storing.
    clientfile::OhneProzent(ust);
    const auto satz = clientfile::Zahl(ust);
    if (!satz)
        return Abgelehnt(QStringLiteral(
            "Keine gültige Eingabe in Feld Ust. Muss entweder Zahl sein oder Zahl mit folgendem '%'."));
    // Both bounds are allowed: 0 and 100 pass.
    if (*satz < 0 || *satz > 100)
        return Abgelehnt(QStringLiteral("Keine gültige Eingabe in Feld Ust. Wert muss zwischen 0% und 100% liegen."));
    return true;
}

}  // namespace

bool BelegEinSpeichern(QString datum, const QString& preis, QString& ust, const QString& nr, const QString& kategorie,
                       const QString& text, const QString& besitzer, std::int32_t zeile)
{
    if (!DatumPreisUst(datum, preis, ust))
        return false;
    // The price is stored in the form Speichertext gives it, and the owner is stored as the last
    // cell as well as passed on for the totals.
    return clientfile::Speichern(clientfile::Journal::Ein, zeile,
                                 {datum, ust + u'%', betrag::Speichertext(preis, betrag::Lies(preis)), nr, kategorie, text, besitzer}, besitzer);
}

bool BelegAusSpeichern(QString datum, const QString& preis, QString& ust, QString& privat, const QString& nr,
                       const QString& wertBetrieblich, const QString& kategorie, const QString& text,
                       const QString& besitzer, std::int32_t zeile)
{
    if (!DatumPreisUst(datum, preis, ust))
        return false;
    // "Keiner" is stored as it is. Otherwise "30" and "30%" both store "30%", and privat itself
    // loses its "%".
    QString anteil = privat;
    if (privat != QLatin1String("Keiner")) {
        clientfile::OhneProzent(privat);
        const auto wert = clientfile::Zahl(privat);
        if (!wert)
            return Abgelehnt(QStringLiteral("Keine gültige Eingabe in Feld 'Privat %'. Muss entweder Zahl sein oder "
                                            "Zahl mit folgendem '%' oder 'Keiner'."));
        if (*wert < 0 || *wert > 100)
            return Abgelehnt(QStringLiteral(
                "Keine gültige Eingabe in Feld 'Privat %'. Wert muss zwischen 0% und 100% liegen."));
        anteil = privat + u'%';
    }
    return clientfile::Speichern(clientfile::Journal::Aus, zeile,
                                 {datum, ust + u'%', anteil, betrag::Speichertext(preis, betrag::Lies(preis)), wertBetrieblich, nr,
                                  kategorie, text, besitzer},
                                 besitzer);
}

QString WertBetrieblich(const QString& preis, const QString& ust, const QString& privat, bool netto)
{
    const betrag::Lesung p = betrag::Lies(preis);
    if (!p.ok())
        return {};
    double anteil = 0;
    QString a = privat.trimmed();
    if (a != QLatin1String("Keiner")) {
        if (a.endsWith(u'%'))
            a.chop(1);
        const auto wert = clientfile::Zahl(a);
        if (!wert || *wert < 0 || *wert > 100)
            return {};
        anteil = *wert;
    }
    // For example, a price of 1.200,00 with a 25% private share gives 900; with netto and a 20%
    // rate this becomes 900 × 100 / 120 = 750,00.
    double wert = ((100 - anteil) / 100) * p.wert;
    if (netto) {
        QString u = ust.trimmed();
        // Unlike the gross case, a net value needs a rate, so an empty rate gives an empty result.
        if (u.isEmpty())
            return {};
        if (u.endsWith(u'%'))
            u.chop(1);
        const auto satz = clientfile::Zahl(u);
        if (!satz)
            return {};
        wert = wert * 100 / (*satz + 100);
    }
    // A rate of -100 divides by zero: no value rather than an infinite one.
    if (!std::isfinite(wert))
        return {};
    return vb::Format(vb::Variant(wert), u"#,##0.00");
}

QString PreisFormatiert(const QString& preis)
{
    // Read as the amount boxes read it: "60.000,-" is 60.000,00, and "1200-" stays as typed for
    // the check to refuse.
    const betrag::Lesung p = betrag::Lies(preis);
    // An unreadable price is returned unchanged so that the save check can reject it.
    return p.ok() ? vb::Format(vb::Variant(p.wert), u"#,##0.00") : preis;
}

}  // namespace modMaske
