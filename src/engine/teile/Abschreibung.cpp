// Straight-line depreciation of one asset item in the tax year, with the half-year rule: an
// item put into service in the second half of a year gets half the annual amount in its first
// and in its last year. And the totals of the asset lists: the business or professional share
// of each item's depreciation, and the VAT of the acquisitions of the tax year.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Dates.h"
#include "Rounding.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "clsWF.h"
#include "modDaten.h"

#include <algorithm>

namespace {

// The date an item was put into service. A text that is no date fails to the caller, as an
// unreadable date cannot be given a year.
double Datum(const vb::Variant& inbetriebnahme)
{
    return vb::CDate(inbetriebnahme).doubleValue();
}

// An amount written off, at most the book value it is written off from (of either sign: a
// negative cost, a credit note, is written back the same way).
double Hoechstens(double betrag, double buchwert)
{
    return buchwert >= 0 ? std::clamp(betrag, 0.0, buchwert) : std::clamp(betrag, buchwert, 0.0);
}

}  // namespace

double clsBerechnung::BerechneAfA(const vb::Variant& anschaffungskosten, const vb::Variant& inbetriebnahme,
                                  const vb::Variant& nutzungsdauer)
{
    AfAWerte werte;
    return BerechneAfAWerte(anschaffungskosten, inbetriebnahme, nutzungsdauer, werte);
}

double clsBerechnung::BerechneAfAWerte(const vb::Variant& anschaffungskosten, const vb::Variant& inbetriebnahme,
                                       const vb::Variant& nutzungsdauer, AfAWerte& werte,
                                       const vb::Variant& berufNutzProz, double ustSatz)
{
    const double privatAnteil = vb::IsEmptyText(berufNutzProz) ? 0.0 : 100 - V2D(berufNutzProz);
    const int sj = SteuerJahr;
    double r = 0;

    const auto ende = [&] {
        werte.AfAKorr = -(privatAnteil * r / 100);
        return r;
    };

    if (vb::IsEmptyText(inbetriebnahme) || vb::IsEmptyText(anschaffungskosten))
        return ende();
    const double datum = Datum(inbetriebnahme);
    const int y = vb::Year(datum);
    if (y > sj)
        return ende();

    const double a = V2D(anschaffungskosten);
    const double n = V2D(nutzungsdauer);
    // Without a useful life the item is written off at once. A useful life of 0 or less (or
    // one that is no number) means the same; dividing by it would give no amount at all.
    if (vb::IsEmptyText(nutzungsdauer) || !(n > 0)) {
        r = a;
        return ende();
    }

    // A useful life under one year ends in the year the item is put into service: it is written
    // off in full then, in either half (the half-year rule halves an annual amount, and such an
    // item has none). Read like a longer life it was never written off from the first half.
    if (n < 1) {
        r = y == sj ? a : 0.0;
        werte.Zugang = y == sj ? a : 0.0;
        werte.USt = y == sj ? ustSatz * a / 100 : 0.0;
        werte.BuchBeginn = y == sj ? a : 0.0;
        werte.BuchEnde = 0;
        return ende();
    }

    const bool zweitesHalbjahr = vb::Month(datum) > 6;
    const bool laeuft = (y + n - 1 >= sj && !zweitesHalbjahr) || (y + n >= sj && zweitesHalbjahr);
    if (!laeuft) {
        werte.BuchBeginn = 0;
        werte.BuchEnde = 0;
        return ende();
    }

    const bool erstesJahr = y == sj;
    const bool letztesJahr = (y + n - 1 == sj && !zweitesHalbjahr) || (y + n == sj && zweitesHalbjahr);
    if (erstesJahr) {
        werte.Zugang = a;
        werte.USt = ustSatz * a / 100;
    } else {
        werte.Zugang = 0;
        werte.USt = 0;
    }

    const double jahresbetrag = modMaske::Runden(a / n, 2);
    const double halbjahresbetrag = modMaske::Runden(a / n / 2, 2);
    const double erstesJahrBetrag = zweitesHalbjahr ? halbjahresbetrag : jahresbetrag;
    // The book value at the start of this year: the cost less what the years before wrote off,
    // the first year its own amount. (Half the rounded annual amount is not always the rounded
    // half amount: 1.000 over 3 years from the second half wrote off 1.000,01.) The amounts
    // never take the book value below 0 where the rounded annual amount outgrows a small cost.
    const double buchwertBisher =
        Hoechstens(modMaske::Runden(a - erstesJahrBetrag - jahresbetrag * std::max(sj - y - 1, 0), 2), a);

    if (erstesJahr && letztesJahr) {
        r = a;
        werte.BuchBeginn = a;
        werte.BuchEnde = a - r;
    } else if (erstesJahr) {
        r = Hoechstens(erstesJahrBetrag, a);
        werte.BuchBeginn = a;
        werte.BuchEnde = modMaske::Runden(a - r, 2);
    } else if (!letztesJahr) {
        r = Hoechstens(jahresbetrag, buchwertBisher);
        werte.BuchBeginn = buchwertBisher;
        werte.BuchEnde = modMaske::Runden(werte.BuchBeginn - r, 2);
    } else {
        // The last year writes off the remaining book value, so that the cents the annual
        // amounts were rounded by are not lost (1.000 over 3 years: 333,33 + 333,33 + 333,34).
        r = modMaske::Runden(buchwertBisher, 2);
        werte.BuchBeginn = r;
        werte.BuchEnde = 0;
    }
    return ende();
}

// ---- totals of the asset lists ------------------------------------------------------------------

namespace {

struct Anlagenverzeichnis {
    WWCol clsEingabefelder::*inbetriebnahme;   // its instances are the items of the list
    clsWFmultiple clsEingabefelder::*afa;      // the whole depreciation of an item
    WWCol clsEingabefelder::*ganz;             // ticked: the item serves this income alone
    WWCol clsEingabefelder::*prozent;          // otherwise its share of use in per cent
};

const Anlagenverzeichnis kArbeitsmittel{&clsEingabefelder::Inbetriebnahme, &clsEingabefelder::AfA,
                                        &clsEingabefelder::VerwendeLoGePe, &clsEingabefelder::LoGePeProzentLoGePe};
const Anlagenverzeichnis kLF{&clsEingabefelder::LFInbetriebnahme, &clsEingabefelder::LFAfa,
                             &clsEingabefelder::LFVerwendeLF, &clsEingabefelder::LFProzentLF};
const Anlagenverzeichnis kGW{&clsEingabefelder::GWInbetriebnahme, &clsEingabefelder::GWAfa,
                             &clsEingabefelder::GWVerwendeGW, &clsEingabefelder::GWProzentGW};
const Anlagenverzeichnis kSA{&clsEingabefelder::SAInbetriebnahme, &clsEingabefelder::SAAfa,
                             &clsEingabefelder::SAVerwendeSA, &clsEingabefelder::SAProzentSA};
const Anlagenverzeichnis kBE{&clsEingabefelder::BEInbetriebnahme, &clsEingabefelder::BEAfa,
                             &clsEingabefelder::BEVerwendeBE, &clsEingabefelder::BEProzentBE};

// The items of the list, or of one business for the list repeated in each business ("|1|2":
// business 1, item 2), each with its share of use, rounded to cents.
double AfASumme(const clsBerechnung& b, const Anlagenverzeichnis& liste, const QString* betrieb = nullptr)
{
    clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen((ef.*liste.inbetriebnahme));
    double summe = 0;
    for (const QString& k : keys.Items()) {
        if (betrieb != nullptr && k.split(QLatin1Char('|')).value(1).trimmed() != *betrieb)
            continue;
        const vb::Variant key(k);
        const double afa = clsBerechnung::V2D((ef.*liste.afa).item(key));
        const double anteil = vb::IsTicked((ef.*liste.ganz).item(key))
                                  ? 100.0
                                  : clsBerechnung::V2D((ef.*liste.prozent).item(key));
        summe += modMaske::Runden(anteil * afa / 100, 2);
    }
    return summe;
}

// The VAT of the items acquired in the tax year.
double UStSumme(const clsBerechnung& b, WWCol clsEingabefelder::*inbetriebnahme, WWCol clsEingabefelder::*anschaffungsdatum,
                clsWFmultiple clsEingabefelder::*ust, int steuerJahr)
{
    clsEingabefelder& ef = b.Eingabe();
    const clsKeys keys = b.Instanzen((ef.*inbetriebnahme));
    double summe = 0;
    for (const QString& k : keys.Items()) {
        const vb::Variant key(k);
        const vb::Variant datum = (ef.*anschaffungsdatum).item(key);
        if (!vb::IsDate(datum) || vb::Year(vb::CDate(datum).doubleValue()) != steuerJahr)
            continue;
        summe += clsBerechnung::V2D((ef.*ust).item(key));
    }
    return summe;
}

}  // namespace

double clsBerechnung::AfAgesamt()
{
    return AfASumme(*this, kArbeitsmittel);
}

double clsBerechnung::LFAfaGesamt()
{
    return AfASumme(*this, kLF);
}

double clsBerechnung::GWAfaGesamt()
{
    return AfASumme(*this, kGW);
}

double clsBerechnung::SAAfaGesamt()
{
    return AfASumme(*this, kSA);
}

double clsBerechnung::BEAfaGesamt(const QString& betrieb)
{
    return AfASumme(*this, kBE, &betrieb);
}

double clsBerechnung::LFAfaUStGesamt()
{
    return UStSumme(*this, &clsEingabefelder::LFInbetriebnahme, &clsEingabefelder::LFAnschaffungsdatum,
                    &clsEingabefelder::LFAnschaffungskostenUSt, SteuerJahr);
}

double clsBerechnung::SAAfaUStGesamt()
{
    return UStSumme(*this, &clsEingabefelder::SAInbetriebnahme, &clsEingabefelder::SAAnschaffungsdatum,
                    &clsEingabefelder::SAAnschaffungskostenUSt, SteuerJahr);
}

double clsBerechnung::GWAfaUStGesamt()
{
    return UStSumme(*this, &clsEingabefelder::GWInbetriebnahme, &clsEingabefelder::GWAnschaffungsdatum,
                    &clsEingabefelder::GWAnschaffungskostenUSt, SteuerJahr);
}
