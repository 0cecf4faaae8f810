// The cash-basis accounts of one business in the explanation appendix of its E1a instance: the
// income and expense receipts with their sums, the asset register, and the business's income.

#include "Anhang.h"
#include "AnhangAnlagen.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "Rounding.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "teile/BelegJournale.h"

namespace modFormulare {

namespace {

// A run of n spaces that pushes a column heading to the right within its tab cell.
QString Leer(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The VAT rate of a receipt ("20%") in per cent. A text that is no number nets nothing out:
// the receipt counts at 0 %, with a warning, and the accounts go on.
double Steuersatz(const vb::Variant& ust)
{
    // The percent sign is dropped before the number test, so "20%" becomes 20. A blank rate fails
    // the non-empty check and takes the warning path, so it counts as 0 %.
    QString t = formzeilen::Text(ust);
    t.remove(QLatin1Char('%'));
    const vb::Variant zahl(t.trimmed());
    if (vb::IsNumeric(zahl) && !t.trimmed().isEmpty())
        return vb::CDbl(zahl);
    modDaten::ErrorLog.AddToLog(
        QStringLiteral("Warning in modFormulare.AnhangEARechnungBE: Umsatzsteuersatz \"%1\" ist keine Zahl, 0 % angenommen")
            .arg(formzeilen::Text(ust)));
    return 0;
}

// The receipt's amount without its VAT and the VAT, for a business that nets the VAT out.
struct Netto {
    double betrag;
    double steuer;
};
// The net amount is the gross amount taken back out of gross = net × (100 + rate) / 100, and the
// VAT is what remains of the gross. For example, 120 at 20 % gives 120 / 120 × 100 = 100.00 net
// and 20.00 VAT. At 0 % the net amount equals the gross and the VAT is 0.
Netto Netto_(const vb::Variant& preis, const vb::Variant& ust)
{
    const double brutto = Variant2Double(preis);
    const double satz = Steuersatz(ust);
    const double betrag = modMaske::Runden(brutto / (satz + 100) * 100, 2);
    return {betrag, modMaske::Runden(brutto - betrag, 2)};
}

// Scans rows 1 to zeilen for any row whose trimmed type cell equals nr. The caller uses this to
// leave out a whole section that would have no rows.
bool HatBelege(int zeilen, const std::function<vb::Variant(int, int)>& zelle, int artSpalte, const QString& nr)
{
    for (int z = 1; z <= zeilen; ++z)
        if (formzeilen::Text(zelle(z, artSpalte)).trimmed() == nr)
            return true;
    return false;
}

// Lists only the income receipts whose type cell matches nr. With netto each row shows its VAT and
// its net amount; otherwise the VAT cell stays empty and the gross amount is shown. The sum is of
// the amounts as listed.
void Einnahmen(long id, BelegJournale& j, const QString& nr, bool netto)
{
    using namespace BelegSpalte;
    AnhangTabulatoren(id, {7000, 0});
    AnhangStilText(id);
    AnhangZeile(id, 2, {QStringLiteral("Einnahmen Belegrechnung")});
    AnhangStilKlein(id);
    AnhangTabulatoren(id, {1350, 0, 2000, 0, 3500, 0, 5800, 0, 7500, 0});
    AnhangZeile(id, 2, {QStringLiteral("Datum"), Leer(5) + QStringLiteral("Nr"), QStringLiteral("Belegtext"),
                        QStringLiteral("Kategorie"), QStringLiteral("            USt"),
                        Leer(8) + QStringLiteral("Betrag\r\n")});
    double summe = 0;
    for (int z = 1; z <= j.EinZeilen(); ++z) {
        if (formzeilen::Text(j.Ein(z, EinArt)).trimmed() != nr)
            continue;
        double betrag = 0;
        QString steuer;
        if (netto) {
            const Netto n = Netto_(j.Ein(z, EinPreis), j.Ein(z, EinUst));
            betrag = n.betrag;
            steuer = AnhangBetrag(n.steuer);
        } else {
            betrag = Variant2Double(j.Ein(z, EinPreis));
        }
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(j.Ein(z, EinDatum)), 1500), FormatIntAligned(j.Ein(z, EinBelegNr)),
                     AnhangKuerzen(id, formzeilen::Text(j.Ein(z, EinBelegtext)), 1500),
                     AnhangKuerzen(id, formzeilen::Text(j.Ein(z, EinKategorie)), 1800), steuer, AnhangBetrag(betrag)});
        summe += betrag;
    }
    // The skipped cells leave only the amount column underlined.
    AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, AnhangStrich});
    AnhangTabulatoren(id, {8300, 0});
    AnhangZeile(id, 2, {QStringLiteral("Summe Einnahmen Belege:"), AnhangBetrag(summe)});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
}

// Lists the expense receipts of business nr with amount, input VAT and business value. As with
// income, netto chooses whether the amount is net or gross.
void Ausgaben(long id, BelegJournale& j, const QString& nr, bool netto)
{
    using namespace BelegSpalte;
    AnhangStilText(id);
    AnhangZeile(id, 2, {QStringLiteral("Ausgaben Belegrechnung")});
    AnhangStilKlein(id);
    AnhangTabulatoren(id, {1350, 1, 2000, 0, 3500, 0, 5000, 1, 6000, 1, 6300, 1, 7500, 1});
    AnhangZeile(id, 2, {QStringLiteral("Datum"), Leer(7) + QStringLiteral("Nr"), QStringLiteral("Belegtext"),
                        QStringLiteral("Kategorie"), Leer(7) + QStringLiteral("Betrag"), Leer(17) + QStringLiteral("VSt"),
                        QStringLiteral("Wert betriebl")});
    AnhangNeueZeile(id);
    double summe = 0;
    for (int z = 1; z <= j.AusZeilen(); ++z) {
        if (formzeilen::Text(j.Aus(z, AusArt)).trimmed() != nr)
            continue;
        double betrag = 0;
        // The cell starts as empty text and stays empty for a business that does not net out VAT.
        vb::Variant vorsteuer{QString()};
        if (netto) {
            const Netto n = Netto_(j.Aus(z, AusPreis), j.Aus(z, AusUst));
            betrag = n.betrag;
            vorsteuer = n.steuer;
        } else {
            betrag = Variant2Double(j.Aus(z, AusPreis));
        }
        const vb::Variant betrieblich = j.Aus(z, AusWertBetrieblich);
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(j.Aus(z, AusDatum)), 900), FormatIntAligned(j.Aus(z, AusBelegNr)),
                     AnhangKuerzen(id, formzeilen::Text(j.Aus(z, AusBelegtext)), 1000),
                     AnhangKuerzen(id, formzeilen::Text(j.Aus(z, AusKategorie)), 1400), AnhangBetrag(betrag), AnhangBetrag(vorsteuer),
                     AnhangBetrag(betrieblich)});
        // The sum is of the business share, not of the receipts' amounts.
        summe += Variant2Double(betrieblich);
    }
    AnhangZeile(id, 1,
                {Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, AnhangStrich});
    AnhangTabulatoren(id, {8300, 0});
    AnhangZeile(id, 2, {QStringLiteral("Summe Ausgaben Belege:"), AnhangBetrag(summe)});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
}

}  // namespace

// The key as given selects the business's fields. The same key with every '|' removed is the
// number that receipts carry in their type column.
void AnhangEARechnungBE(FormBuildKontext& k, const QString& formIdText, const QString& instanceKey)
{
    clsEingabefelder& ef = k.f;
    const long id = formIdText.toLong();
    const vb::Variant schluessel(instanceKey);
    QString nr = instanceKey;
    nr.remove(QLatin1Char('|'));

    AnhangStilTitel(id);
    AnhangText(id, QStringLiteral("Erläuterung zur Beilage zur Einkommensteuererklärung für ") +
                       QString::number(k.b.SteuerJahr) + QStringLiteral("\r\n\r\n"));
    AnhangStilUeberschrift(id);
    AnhangZeile(id, 1, {QStringLiteral("Einnahmen-/Ausgabenrechnung gem. § 4 Abs 3 EStG 1988")});
    AnhangStilUeberschrift(id);
    AnhangZeile(id, 1, {QStringLiteral("für: ") + formzeilen::Text(ef.BetriebName.item(schluessel)) + QStringLiteral("\r\n")});

    // The client's journals stay in this order: the receipts grid shows them by number too.
    BelegJournale& j = modDaten::Belege();
    // Sorts the shared journals in place before they are scanned, so both lists print in
    // receipt-number order.
    j.SortiereNachBelegNr();
    const bool netto = fill::Angekreuzt(ef.BetriebNettoCheck.item(schluessel));
    using namespace BelegSpalte;
    if (HatBelege(j.EinZeilen(), [&j](int z, int s) { return j.Ein(z, s); }, EinArt, nr))
        Einnahmen(id, j, nr, netto);
    if (HatBelege(j.AusZeilen(), [&j](int z, int s) { return j.Aus(z, s); }, AusArt, nr))
        Ausgaben(id, j, nr, netto);

    // The asset register of this business follows the receipts, in whatever format they left at
    // the end.
    AnlagenverzeichnisBetrieb(k, id, nr);

    AnhangTabulatoren(id, {8300, 0});
    // The income shown is the difference of the business's two sum fields, not of the receipt sums
    // printed above.
    AnhangZeile(id, 2, {QStringLiteral("Summe der Einkünfte als Einzelunternehmer:"),
                        AnhangBetrag(Variant2Double(ef.BESumme.item(schluessel)) - Variant2Double(ef.BASumme.item(schluessel))) +
                            QStringLiteral("\r\n")});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
}

}  // namespace modFormulare
