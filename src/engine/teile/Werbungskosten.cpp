// Income-related expenses beyond the statutory flat amount: the mileage allowance and the flat
// rates of the professional groups claimed per wage slip.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Dates.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The leading number of a rate text, read with "." as the decimal point the way the mask
// database writes it; the reading stops at the first character that cannot continue the number
// (a decimal comma included), and a text without a leading number gives 0.
double FuehrendeZahl(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype anfang = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool punkt = false;
    while (i < text.size() && (text[i].isDigit() || (text[i] == u'.' && !punkt))) {
        if (text[i] == u'.')
            punkt = true;
        ++i;
    }
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toString().toDouble(&ok);
    return ok ? wert : 0.0;
}

// The annual maximum of a rate text: the first four characters after "MAX.", so a maximum must
// be written without a thousands separator. 0 when the text names none.
double JahresHoechstbetrag(const QString& text)
{
    const qsizetype pos = text.indexOf(QStringLiteral("MAX."), 0, Qt::CaseInsensitive);
    if (pos < 0)
        return 0.0;
    return FuehrendeZahl(text.mid(pos + 4).trimmed().left(4));
}

// The month of a period date of a wage slip; a slip without the date runs to the year's end.
// A text that is no date fails to the caller.
int PeriodenMonat(const vb::Variant& datum)
{
    if (vb::IsEmptyText(datum))
        return 12;
    return vb::Month(vb::CDate(datum).doubleValue());
}

struct Berufsgruppe {
    const char16_t* praefix;   // compared with the upper-cased group text
};

// The professional groups, each with a running total of its own. The two kinds of forest
// workers share their first letters and are told apart by sixteen.
constexpr std::array<Berufsgruppe, 11> Berufsgruppen{{
    {u"AR"},
    {u"BÜ"},
    {u"FE"},
    {u"JO"},
    {u"MU"},
    {u"FORSTARBEITER (O"},
    {u"FORSTARBEITER (M"},
    {u"HE"},
    {u"HA"},
    {u"VE"},
    {u"MI"},
}};

}  // namespace

double clsBerechnung::BerechneKilometergeld(double kmg08, double kmgBeif08, double kmgKrad08, double kmg250Krad08,
                                            double kmgFahrrad08, double kmg05, double kmgBeif05, double kmgKrad05,
                                            double kmg250Krad05, double kmgFahrrad05)
{
    using namespace modKonstante;
    const double aktuell = kmg08 * Parameter(P_KMG) + kmgBeif08 * Parameter(P_KMGBF)
                           + kmgKrad08 * Parameter(P_KMGKRAD)
                           + kmg250Krad08 * Parameter(P_KMGKRAD250)
                           + kmgFahrrad08 * Parameter(P_KMGFahrrad);
    return aktuell + kmg05 * Parameter(P_KMG_2) + kmgBeif05 * Parameter(P_KMGBF_2)
           + kmgKrad05 * Parameter(P_KMGKRAD_2)
           + kmg250Krad05 * Parameter(P_KMGKRAD250_2)
           + kmgFahrrad05 * Parameter(P_KMGFahrrad_2);
}

double clsBerechnung::KZ277()
{
    return SonstigeWerbungskosten;
}

double clsBerechnung::BerechneBerufsgruppenPauschale()
{
    clsEingabefelder& ef = Eingabe();
    std::array<double, Berufsgruppen.size()> summe{};
    const double satzMitKomma = Parameter(modKonstante::P_BerufsgrSatzJournalisten);
    const double gemeindeMax = Parameter(modKonstante::P_BerufsgrGemeindeMax);
    const double gemeindeSatz = Parameter(modKonstante::P_BerufsgrGemeindeSatz);
    const double gemeindeMin = Parameter(modKonstante::P_BerufsgrGemeindeMin);

    const clsKeys keys = Instanzen(ef.EinkNsa210);
    for (const QString& k : keys.Items()) {
        const vb::Variant key(k);
        const vb::Variant gruppe = ef.wpbbberufsgruppe.item(key);
        if (vb::IsEmptyText(gruppe))
            continue;

        double basis = V2D(ef.EinkNsa210.item(key)) - V2D(ef.EinkNsa215.item(key)) - V2D(ef.EinkNsa220.item(key));
        if (vb::IsTicked(ef.ZZ6Pension.item(key)))
            basis = 0.0;
        const int monate = std::max(PeriodenMonat(ef.EinkNsaBis.item(key)) - PeriodenMonat(ef.EinkNsaVon.item(key)) + 1, 0);

        const QString satzText = vb::TextOf(ef.wpbbpauschale.item(key));
        const double maximum = JahresHoechstbetrag(satzText);
        double prozent = FuehrendeZahl(satzText);
        // The list writes the one rate with a fraction, seven and a half per cent, with a decimal
        // comma, which reads as its whole part.
        if (prozent == std::trunc(satzMitKomma))
            prozent = satzMitKomma;

        const double anteiligesMaximum = monate * maximum / 12.0;
        double betrag = std::max(basis, 0.0) * prozent / 100.0;
        if (betrag > anteiligesMaximum)
            betrag = anteiligesMaximum;
        // Members of a municipal council get at least a yearly minimum, prorated by months; the
        // rate text of their group is told by its percentage and maximum.
        if (maximum == gemeindeMax && prozent == gemeindeSatz)
            betrag = std::max(betrag, monate * gemeindeMin / 12.0);
        basis = std::max(basis, 0.0);
        if (basis - betrag < 0.0)
            betrag = basis;

        const QString gross = vb::TextOf(gruppe).toUpper();
        for (std::size_t g = 0; g < Berufsgruppen.size(); ++g)
            if (gross.startsWith(QString::fromUtf16(Berufsgruppen[g].praefix)))
                summe[g] = std::min(summe[g] + betrag, maximum);
    }

    double gesamt = 0.0;
    for (const double s : summe)
        gesamt += s;
    return gesamt;
}

// The family home trips sit in the expense list without their ceiling; taking the uncapped
// KZ300 out and the capped one in leaves only the deductible part.
void clsBerechnung::WerbungskostenGesamt()
{
    clsEingabefelder& ef = Eingabe();
    double summe = AfAgesamt();
    summe += V2D(ef.ZZ4AZSumme.Value());
    summe += V2D(ef.ZZ4KMSummeGeld.Value());
    summe += Summe(ef.WBKAnrb);
    summe += Summe(ef.E17KZ355);
    summe -= KZ300ohneLimit();
    summe += KZ300();
    SonstigeWerbungskosten = BerechneBerufsgruppenPauschale() + summe - Summe(ef.wpbbkostenersatz);
    SonstigeWerbungskosten = V2D(ef.Kep_WKsonst) + SonstigeWerbungskosten;
}
