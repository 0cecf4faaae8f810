// Options of the income-tax and VAT returns that open form codes: the special tax rates, the
// section 11a re-taxation, the standard taxation, the refund or transfer of a VAT credit and the
// tax-relief answers.

#include "Format.h"
#include "Regelbesteuerung.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

namespace modValidation {

namespace {

// Every instance of the mask that holds the special-rate boxes of the businesses.
void Instanzen(const QString& name, bool aktiv)
{
    // For each of the n keys of the business-income mask, taken from 1 to n, sets the state of the
    // control name followed by that key; a mask without keys changes nothing.
    const clsKeys keys = modDaten::AktuelleEingabefelder().EinkuenfteWbsch.GetMaskKeys();
    const int n = keys.Count();
    for (int i = 1; i <= n; ++i)
        SetzeAktiv(name + keys.getItem(i), aktiv);
}

template <typename Felder>
void Alle(const Felder& felder, bool aktiv)
{
    for (const char* f : felder)
        SetzeAktiv(QString::fromLatin1(f), aktiv);
}

// A braced list cannot deduce the template parameter, so this overload names the type for the
// calls written with braces.
void Alle(std::initializer_list<const char*> felder, bool aktiv)
{
    Alle<std::initializer_list<const char*>>(felder, aktiv);
}

// Amounts in the fixed format of the forms, whatever the machine's locale.
QString Betrag(double wert)
{
    return vb::Format(vb::Variant(wert), u"##,##0.00");
}

// These are the refund fields: Rueckzahlung opens them, Umbuchung closes them.
constexpr const char* kBankFelder[] = {"U31Bank",  "U31BLZ",         "U31BIC",      "U31IBAN",
                                      "U31KtoNr", "U31KtoWortlaut", "U31RueBetrag"};
constexpr const char* kUmbuchungFelder[] = {"U30UeberAbgKonto", "U31Behoerde", "U31UmbBetrag"};

// KZ775 is open while either of the two tax-relief answers is ticked; it is called after every
// change of the answers.
void Kz775()
{
    const clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    SetzeAktiv(QStringLiteral("KZ775"), ef.SteuerentlErh || ef.SteuerentAntr);
}

}  // namespace

namespace regeln {

// The box OPT_27A opens or closes its twelve codes and the KZ9745 box of every business together;
// both parameters are unused.
void Opt27a(const QString&, const QString&)
{
    const bool an = modDaten::AktuelleEingabefelder().OPT_27A;
    Alle({"KZ780", "KZ917", "KZ918", "KZ919", "KZ784", "KZ782", "KZ858", "KZ860", "KZ862", "KZ897", "KZ934",
          "KZ936"},
         an);
    Instanzen(QStringLiteral("KZ9745"), an);
}

void Opt30a(const QString&, const QString&)
{
    const bool an = modDaten::AktuelleEingabefelder().OPT_30A;
    Alle({"KZ500", "KZ502", "KZ501"}, an);
    Instanzen(QStringLiteral("KZ9746"), an);
}

void LfBelegeNetto(const QString&, const QString&)
{
    // A plain key names no business: the receipts without an owner are computed anew.
    modDaten::Berechnung->BerechneBelege(QStringLiteral("LF"), QString());
}

// Ticking enables the two codes and the label and stores twice the engine's re-taxation amount in
// KZ795, so an amount of 500 is stored as 1000; unticking only disables them and leaves the stored
// value.
void P11aVerlust(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const bool an = ef.P11aVerlustCheck;
    Alle({"KZ796", "KZ795", "NaverMaskeInfolabel2"}, an);
    if (an)
        ef.KZ795 = vb::Variant(Betrag(2 * modDaten::Berechnung->BerechneP11aNachversteuerung()));
}

void P11aGewinn(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const bool an = ef.P11aGewinnCheck;
    SetzeAktiv(QStringLiteral("KZ794"), an);
    if (an)
        ef.KZ794 = vb::Variant(Betrag(modDaten::Berechnung->BerechneP11aNachversteuerung()));
}

// A change of the first-time box is passed on as "" so that neither opt-in box is cleared; only
// the names of the two opt-in boxes clear the other one.
void Regelbesteuerung(const QString& ausloeser, const QString&)
{
    RegelbesteuerungLock(ausloeser == QLatin1String("URegelErstmaligUeberschr") ? QString() : ausloeser);
}

// Transfer and refund exclude each other: ticking the transfer clears U30Rueckzahlung directly and
// closes the bank fields here; unticking reopens the account box only when no refund is ticked.
void Umbuchung(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (ef.U30Umbuchung) {
        Deaktivieren(QStringLiteral("U30UeberrKonto"));
        Alle(kUmbuchungFelder, true);
        Alle(kBankFelder, false);
        ef.U30Rueckzahlung = false;
        return;
    }
    Alle(kUmbuchungFelder, false);
    if (!ef.U30Rueckzahlung)
        Aktivieren(QStringLiteral("U30UeberrKonto"));
}

// This mirrors Umbuchung: the refund opens the account box and the bank fields and clears the
// transfer with its fields; unticking closes the account box only when no transfer is ticked.
void Rueckzahlung(const QString&, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    if (ef.U30Rueckzahlung) {
        Aktivieren(QStringLiteral("U30UeberrKonto"));
        Alle(kBankFelder, true);
        ef.U30Umbuchung = false;
        Alle(kUmbuchungFelder, false);
        return;
    }
    Alle(kBankFelder, false);
    if (!ef.U30Umbuchung)
        Deaktivieren(QStringLiteral("U30UeberrKonto"));
}

void Steuerentlastung(const QString&, const QString&)
{
    Alle({"SteuerentlNein", "SteuerentlErh", "SteuerentAntr"}, modDaten::AktuelleEingabefelder().CheckSteuerentl);
    Kz775();
}

// SteuerentlNein is cleared on every call; the trigger "SteuerentAntr" clears SteuerentlErh, any
// other trigger clears SteuerentAntr, and KZ775 then follows what remains.
void SteuerentlastungAntrag(const QString& ausloeser, const QString&)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    ef.SteuerentlNein = false;
    if (ausloeser == QLatin1String("SteuerentAntr"))
        ef.SteuerentlErh = false;
    else
        ef.SteuerentAntr = false;
    Kz775();
}

}  // namespace regeln

}  // namespace modValidation
