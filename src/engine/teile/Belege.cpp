// Receipts to business values: the business share of one receipt, the business values of the
// expense journal, and the business codes of the profit annex summed by category from the
// receipts of one business.

#include "clsBerechnung.h"

#include "BelegJournale.h"
#include "Conversion.h"
#include "Format.h"
#include "Rounding.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Used when no journals are installed: both journals have zero rows, so every loop over them runs
// no row, reads give an empty variant and writes are dropped.
class KeineBelege final : public BelegJournale {
public:
    int EinZeilen() const override { return 0; }
    vb::Variant Ein(int, int) const override { return {}; }
    int AusZeilen() const override { return 0; }
    vb::Variant Aus(int, int) const override { return {}; }
    void SetzeAus(int, int, const vb::Variant&) override {}
    void SortiereNachBelegNr() override {}
};

// The client's journals, not owned here; nullptr means none, and Belege then hands out the empty
// journals.
BelegJournale* installiert = nullptr;

// Initialising this flag registers a reset hook once, so a reset of modDaten drops the installed
// journals and later reads see none.
const bool registriert = [] {
    modDaten::AddResetHook([] { installiert = nullptr; });
    return true;
}();

// A rate or share text such as "20%" as a number; the lists offer only such texts.
double OhneProzent(const vb::Variant& v)
{
    // Every '%' is removed before conversion, so "20%" and "20 %" both give 20.
    QString text = vb::TextOf(v);
    text.remove(QLatin1Char('%'));
    return clsBerechnung::V2D(vb::Variant(text.trimmed()));
}

// The private share of an expense receipt in whole per cent: 0 for "Keiner" or nothing,
// otherwise the leading number of the text ("20%" gives 20, "12.5%" gives 12).
double Privatanteil(const vb::Variant& privat)
{
    const QString text = vb::TextOf(privat).trimmed();
    if (text.isEmpty() || text == QLatin1String("Keiner"))
        return 0;
    qsizetype n = 0;
    if (n < text.size() && (text[n] == QLatin1Char('-') || text[n] == QLatin1Char('+')))
        ++n;
    bool punkt = false;
    while (n < text.size() && (text[n].isDigit() || (text[n] == QLatin1Char('.') && !punkt))) {
        punkt = punkt || text[n] == QLatin1Char('.');
        ++n;
    }
    bool ok = false;
    const double wert = text.left(n).toDouble(&ok);
    return ok ? std::trunc(wert) : 0.0;
}

// Looks up the net-amount tick under the business's instance key, which begins with "|":
// BerechneBelege passes it so, and BerechneBelegeNeu prepends it.
bool Netto(clsEingabefelder& ef, const QString& key)
{
    return vb::IsTicked(ef.BetriebNettoCheck.item(vb::Variant(key)));
}

// Receipts are matched to codes by the first five characters of their category text only, so any
// text starting "Waren" counts for 9100.
QString Kategorie(const vb::Variant& v)
{
    return vb::TextOf(v).left(5);
}

}  // namespace

namespace modDaten {

// The empty journals are a function-local static, built on first use and shared by every call.
BelegJournale& Belege()
{
    static KeineBelege keine;
    return installiert != nullptr ? *installiert : keine;
}

void SetzeBelegJournale(BelegJournale* journale)
{
    installiert = journale;
}

}  // namespace modDaten

// Keys are read once into a table indexed by row, with slot 0 unused, and the stable sort leaves
// rows with equal number and date in journal order. Example: numbers "10", "2" and "x" sort as x
// (0), then 2, then 10, numerically and not as text. A row count of 0 or less gives an empty
// order.
std::vector<int> BelegReihenfolge(int zeilen, const std::function<vb::Variant(int, int)>& zelle, int nrSpalte)
{
    struct Schluessel {
        double nummer;
        double datum;
    };
    std::vector<Schluessel> schluessel(static_cast<std::size_t>(std::max(zeilen, 0)) + 1);
    for (int z = 1; z <= zeilen; ++z) {
        const vb::Variant nr = zelle(z, nrSpalte);
        const vb::Variant datum = zelle(z, 0);
        // A receipt number that is no number counts 0, a date that is no date comes first.
        schluessel[static_cast<std::size_t>(z)] = {vb::IsNumeric(nr) ? vb::AmountOrZero(nr) : 0.0,
                                                   vb::IsDate(datum) ? vb::CDate(datum).doubleValue() : 0.0};
    }
    std::vector<int> reihe(static_cast<std::size_t>(std::max(zeilen, 0)));
    std::iota(reihe.begin(), reihe.end(), 1);
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        const Schluessel& x = schluessel[static_cast<std::size_t>(a)];
        const Schluessel& y = schluessel[static_cast<std::size_t>(b)];
        return x.nummer != y.nummer ? x.nummer < y.nummer : x.datum < y.datum;
    });
    return reihe;
}

// The private share is taken off after the VAT. Example: amount 120, rate "20%", share 25, net:
// basis 120 / 120 × 100 = 100, result 75; gross, the same receipt gives 120 − 30 = 90. An empty
// rate counts 0 %, and the result is rounded to cents.
vb::Variant clsBerechnung::BerechneWertBetrieb(const vb::Variant& BETRAG, const vb::Variant& UStSatz,
                                               const vb::Variant& Anteil, bool netto)
{
    const double betrag = modFormeln::Variant2Double(BETRAG);
    const double ust = vb::IsEmptyText(UStSatz) ? 0.0 : OhneProzent(UStSatz);
    const double privat = OhneProzent(Anteil);
    // A business that records net amounts takes the receipt's amount without its VAT.
    const double basis = netto ? betrag / (100 + ust) * 100 : betrag;
    return vb::Variant(modMaske::Runden(basis - basis * privat / 100, 2));
}

void clsBerechnung::BerechneBelege(const QString& einkArt, const QString& betrieb)
{
    // Only the income kind "LF" has its receipts' business values computed; any other kind leaves
    // the journal as it is.
    if (einkArt != QLatin1String("LF"))
        return;
    clsEingabefelder& ef = Eingabe();
    BelegJournale& belege = modDaten::Belege();
    // The journal's Art column holds the business number without "|", while the net tick is looked
    // up under the full key.
    QString eigentuemer = betrieb;
    eigentuemer.remove(QLatin1Char('|'));
    const bool netto = Netto(ef, betrieb);
    const int n = belege.AusZeilen();
    for (int i = 1; i <= n; ++i) {
        const double privat = Privatanteil(belege.Aus(i, BelegSpalte::AusPrivat));
        // Rows of other businesses and rows without owner are left untouched.
        if (vb::TextOf(belege.Aus(i, BelegSpalte::AusArt)) != eigentuemer)
            continue;
        const vb::Variant wert = BerechneWertBetrieb(belege.Aus(i, BelegSpalte::AusPreis),
                                                     belege.Aus(i, BelegSpalte::AusUst), vb::Variant(privat), netto);
        // The value is stored as formatted text, so the column holds display text, not a number.
        belege.SetzeAus(i, BelegSpalte::AusWertBetrieblich, vb::Variant(vb::Format(wert, u"##,##0.00")));
    }
    // Called after the loop even when no row matched.
    belege.AusNeuAnzeigen();
}

namespace {

// Links a category prefix to the input field of its code, as a pointer to member so one table
// serves every business instance.
struct Kategoriefeld {
    const char16_t* praefix;   // the first five characters of the category text
    WWCol clsEingabefelder::*feld;
};

const std::array<Kategoriefeld, 4> kEinnahmen{{
    {u"Erlös", &clsEingabefelder::KZ9040},
    {u"Betri", &clsEingabefelder::KZ9050},
    {u"Anlag", &clsEingabefelder::KZ9060},
    {u"Übrig", &clsEingabefelder::KZ9090},
}};

// In the order the codes are written; depreciation (9130) also takes the business's asset list.
const std::array<Kategoriefeld, 16> kAusgaben{{
    {u"Waren", &clsEingabefelder::KZ9100},
    {u"Fremd", &clsEingabefelder::KZ9110},
    {u"Perso", &clsEingabefelder::KZ9120},
    {u"Absch", &clsEingabefelder::KZ9130},
    {u"Insta", &clsEingabefelder::KZ9150},
    {u"Reise", &clsEingabefelder::KZ9160},
    {u"KfZ-K", &clsEingabefelder::KZ9170},
    {u"Miet-", &clsEingabefelder::KZ9180},
    {u"Provi", &clsEingabefelder::KZ9190},
    {u"Werbe", &clsEingabefelder::KZ9200},
    {u"Buchw", &clsEingabefelder::KZ9210},
    {u"Zinse", &clsEingabefelder::KZ9220},
    {u"Eigen", &clsEingabefelder::KZ9225},
    {u"Körpe", &clsEingabefelder::KZ9227},
    {u"Wertp", &clsEingabefelder::KZ9229},
    {u"Übrig", &clsEingabefelder::KZ9230},
}};

// A linear search that returns the first matching position; -1 makes the caller skip the receipt,
// so a category outside the table adds to no code.
template <std::size_t N>
int KategorieIndex(const std::array<Kategoriefeld, N>& liste, const QString& praefix)
{
    for (std::size_t i = 0; i < N; ++i)
        if (praefix == QString::fromUtf16(liste[i].praefix))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// betrieb is the business number without "|". Every code of the chosen side is written for the
// business, 0 where no receipt matched, so codes from an earlier run are replaced. An einAus other
// than "Ein" or "Aus" writes nothing.
void clsBerechnung::BerechneBelegeNeu(const QString& betrieb, const QString& einAus)
{
    clsEingabefelder& ef = Eingabe();
    BelegJournale& belege = modDaten::Belege();
    const QString key = QLatin1Char('|') + betrieb;
    const vb::Variant k(key);
    const bool netto = Netto(ef, key);

    if (einAus == QLatin1String("Ein")) {
        std::array<double, kEinnahmen.size()> summen{};
        const int n = belege.EinZeilen();
        for (int i = 1; i <= n; ++i) {
            if (vb::TextOf(belege.Ein(i, BelegSpalte::EinArt)) != betrieb)
                continue;
            const int kat = KategorieIndex(kEinnahmen, Kategorie(belege.Ein(i, BelegSpalte::EinKategorie)));
            if (kat < 0)
                continue;
            // Income receipts carry no private share.
            summen[kat] += V2D(BerechneWertBetrieb(belege.Ein(i, BelegSpalte::EinPreis),
                                                   belege.Ein(i, BelegSpalte::EinUst), vb::Variant("0%"), netto));
        }
        for (std::size_t i = 0; i < kEinnahmen.size(); ++i)
            (ef.*kEinnahmen[i].feld).SetValue(vb::Variant(summen[i]), k);
    } else if (einAus == QLatin1String("Aus")) {
        std::array<double, kAusgaben.size()> summen{};
        const int n = belege.AusZeilen();
        for (int i = 1; i <= n; ++i) {
            if (vb::TextOf(belege.Aus(i, BelegSpalte::AusArt)) != betrieb)
                continue;
            const double privat = Privatanteil(belege.Aus(i, BelegSpalte::AusPrivat));
            const int kat = KategorieIndex(kAusgaben, Kategorie(belege.Aus(i, BelegSpalte::AusKategorie)));
            if (kat < 0)
                continue;
            summen[kat] += V2D(BerechneWertBetrieb(belege.Aus(i, BelegSpalte::AusPreis),
                                                   belege.Aus(i, BelegSpalte::AusUst), vb::Variant(privat), netto));
        }
        for (std::size_t i = 0; i < kAusgaben.size(); ++i) {
            double summe = summen[i];
            // Depreciation adds the business's asset-list total to the receipts of that category.
            if (kAusgaben[i].feld == &clsEingabefelder::KZ9130)
                summe = BEAfaGesamt(betrieb) + summe;
            (ef.*kAusgaben[i].feld).SetValue(vb::Variant(summe), k);
        }
    }
}

// Recomputes the income codes and then the expense codes of each business whose receipt tick holds
// "1"; a business with nothing stored for the tick is skipped and keeps its codes.
void clsBerechnung::BerechneBelegeSummen()
{
    clsEingabefelder& ef = Eingabe();
    const clsKeys keys = Instanzen(ef.BetriebName);
    const int n = keys.Count();
    for (int i = 1; i <= n; ++i) {
        const QString key = keys.getItem(i);
        const vb::Variant* beleg = ef.BetriebBelegCheck.Stored(key);
        if (beleg == nullptr || vb::TextOf(*beleg) != QLatin1String("1"))
            continue;
        // A business is named by its number, without the "|".
        const QString nummer = key.mid(1);
        BerechneBelegeNeu(nummer, QStringLiteral("Ein"));
        BerechneBelegeNeu(nummer, QStringLiteral("Aus"));
    }
}
