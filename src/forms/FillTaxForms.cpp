/*
 * Builds all form content in one pass. FillTaxForms binds the registry's input fields, the
 * engine's last calculation and, in adviser mode, the adviser record into one Kontext, then runs a
 * fixed table of named steps over it. The multi-instance annexes first get their instances from
 * the mask keys, and then JeInstanz fills each one under its key. A local step name follows the
 * loop, so an exception ends the build and is logged under that name. It is then returned as a
 * FormBuildErgebnis and does not propagate.
 */
#include "FillTaxForms.h"

#include "Berater.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormSektionen.h"
#include "VbError.h"
#include "clsBerechnung.h"
#include "clsE11Items.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <functional>

namespace formsektionen {

// The limit check runs before the add, so with 999 instances present the next call raises
// ErrOverflow, and a list never holds more than 999.
void NeueInstanz(clsTaxFromMultiple& liste, const char* formular, const QString& key, const QString& label)
{
    if (liste.Count() >= 999)
        vb::Raise(vb::ErrOverflow, QStringLiteral("Zu viele Instanzen von %1: höchstens 999.").arg(QLatin1String(formular)));
    liste.AddSubFormWithKeyAndLabel(key, label);
}

}  // namespace formsektionen

namespace modFormulare {

namespace {

using formsektionen::Kontext;
using formzeilen::IstTextEins;
using formzeilen::Text;

// For each business whose receipt check is set, asks the engine to recompute its receipts twice,
// first with "Ein" and then with "Aus".
void BelegeNeuBerechnen(Kontext& k)
{
    const clsKeys keys = k.f.BetriebName.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        // Example: key "x| 2" gives "2" and the lookup key "|2". A key with no bar makes indexOf
        // return -1, so mid(0) keeps the whole key.
        const QString n = key.mid(key.indexOf(QLatin1Char('|')) + 1).trimmed();
        if (IstTextEins(At(k.f.BetriebBelegCheck, QStringLiteral("|") + n))) {
            k.b.BerechneBelegeNeu(n, QStringLiteral("Ein"));
            k.b.BerechneBelegeNeu(n, QStringLiteral("Aus"));
        }
    }
}

// The E1a instances: one per business of a kind that has the annex; trade wins over
// agriculture, agriculture over self-employment, and agriculture under the flat rate has E1c.
void E1aInstanzen(Kontext& k, clsTaxFormsContent& inhalt)
{
    const clsKeys keys = k.f.BetriebName.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        const QString name = Text(At(k.f.BetriebName, key));
        // The branches are tested in this order, so a business with several checks set gets only
        // the first matching label, and one that matches none gets no E1a. The first two checks
        // are read as numbers, the others as text.
        if (formzeilen::IstZahlEins(At(k.f.BetriebGewerbeCheck, key))
            || formzeilen::IstZahlEins(At(k.f.VollpauschCheck, key)))
            formsektionen::NeueInstanz(inhalt.E1a, "E1a", key, QStringLiteral("Gewerbe - ") + name);
        else if (IstTextEins(At(k.f.BetriebLuFCheck, key)) && !IstTextEins(At(k.f.BetriebPauschLuF, key)))
            formsektionen::NeueInstanz(inhalt.E1a, "E1a", key, QStringLiteral("Land-/Forstwirtschaft - ") + name);
        else if (IstTextEins(At(k.f.BetriebSaCheck, key)))
            formsektionen::NeueInstanz(inhalt.E1a, "E1a", key, QStringLiteral("Selbständig - ") + name);
    }
}

// Every rental source key gets an instance, with no check.
void E1bInstanzen(Kontext& k, clsTaxFormsContent& inhalt)
{
    const clsKeys keys = k.f.VermBez.GetMaskKeys();
    for (const QString& key : keys.Items())
        formsektionen::NeueInstanz(inhalt.E1b, "E1b", key, QStringLiteral("Einkunftsquelle - ") + Text(At(k.f.VermBez, key)));
}

// Only businesses with the flat-rate flag get an E1c, labelled with the name stored under the same
// key.
void E1cInstanzen(Kontext& k, clsTaxFormsContent& inhalt)
{
    const clsKeys keys = k.f.BetriebPauschLuF.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        if (IstTextEins(At(k.f.BetriebPauschLuF, key)))
            formsektionen::NeueInstanz(inhalt.E1c, "E1c", key, QStringLiteral("Betrieb - ") + Text(At(k.f.BetriebName, key)));
    }
}

// Runs a fill routine for each instance key, in the order of the list.
void JeInstanz(Kontext& k, const QStringList& keys, void (*fill)(FormBuildKontext&))
{
    for (const QString& key : keys) {
        k.Schluessel = key;
        fill(k);
    }
    // Clearing the key keeps the steps after this one from running under the last instance's key.
    k.Schluessel.clear();
}

// Applies the same flag test as E1cInstanzen, so FillE1c runs only for flat-rated businesses.
QStringList PauschalierteBetriebe(Kontext& k)
{
    QStringList keys;
    for (const QString& key : fill::Schluessel(k.f.BetriebPauschLuF))
        if (IstTextEins(At(k.f.BetriebPauschLuF, key)))
            keys.append(key);
    return keys;
}

struct Schritt {
    const char* name;
    std::function<void(Kontext&)> tun;
};

}  // namespace

QString FormBuildErgebnis::Meldung() const
{
    if (Erfolg)
        return QString();
    // The two-argument arg replaces %1 and %2 in a single pass, so a percent sign inside the step
    // name or the error text is not substituted again.
    return QStringLiteral("Die Formulare konnten nicht erstellt werden (%1): %2").arg(Schritt, Fehlertext);
}

FormBuildErgebnis FillTaxForms()
{
    FormBuildErgebnis ergebnis;
    // This is reported as the step when the build fails before the first table step, for example
    // when no calculation exists.
    QString schritt = QStringLiteral("Vorbereitung");
    try {
        clsTaxFormsContent& inhalt = modDaten::AktuellerTaxFormsContent();
        if (!modDaten::Berechnung)
            vb::Raise(vb::ErrObjectNotSet, QStringLiteral("keine Berechnung"));
        Kontext k{modDaten::AktuelleEingabefelder(), *modDaten::Berechnung, false, {}, false, {}};
        // The adviser data is read once per build.
        const BeraterQuelle& berater = modDaten::Berater();
        // Adviser mode applies only when IsStb returns exactly "1", and the adviser record is
        // fetched only in that case.
        k.IstStb = berater.IsStb() == QLatin1String("1");
        if (k.IstStb)
            k.Stb = berater.GetStbData();
        // Lives for the whole build. The E11 step collects the rows into it and then fills the
        // form from it.
        clsE11Items e11;

        // "Leeren" must stay first, because it empties the content and resets the E11 note flag.
        // "Belege" runs before any form step.
        const Schritt schritte[] = {
            {"Leeren", [&](Kontext& c) { inhalt.Clear(); c.E11HinweisGeschrieben = false; }},
            {"Belege", BelegeNeuBerechnen},
            {"E1", [](Kontext& c) {
                 formsektionen::E1Seiten1bis3(c);
                 formsektionen::E1Kapital(c);
                 formsektionen::E1Abzuege(c);
             }},
            {"L1", formsektionen::L1},
            {"L1i", formsektionen::L1i},
            {"L1k", formsektionen::L1k},
            {"E108c", formsektionen::E108c},
            {"E108e", formsektionen::E108e},
            {"Anlagenliste", FillAnlagenliste16},
            {"E1a", [&](Kontext& c) {
                 E1aInstanzen(c, inhalt);
                 JeInstanz(c, c.f.BetriebName.GetMaskKeys().Items(), FillE1a);
             }},
            {"E1b", [&](Kontext& c) {
                 E1bInstanzen(c, inhalt);
                 JeInstanz(c, c.f.VermBez.GetMaskKeys().Items(), FillE1b);
             }},
            {"E1c", [&](Kontext& c) {
                 E1cInstanzen(c, inhalt);
                 JeInstanz(c, PauschalierteBetriebe(c), FillE1c);
             }},
            {"Kinderbeilage", FillKinderbeilage},
            {"E11", [&](Kontext& c) {
                 formsektionen::SammleE11Zeilen(c, e11);
                 FillE11(c, e11);
             }},
            {"U1", FillU1},
            {"U30", FillU30},
            {"U31", [](Kontext& c) {
                 // U31 is filled only when U30UeberAntrag is set.
                 if (c.f.U30UeberAntrag)
                     FillU31(c);
             }},
            {"K1", FillK1},
            {"E6", FillE6},
            {"E1kv", FillE1kv},
        };
        for (const Schritt& s : schritte) {
            // Set before the step runs, so an exception thrown inside it is reported under this
            // step's name.
            schritt = QString::fromLatin1(s.name);
            s.tun(k);
        }
        return ergebnis;
    } catch (const vb::VbError& e) {
        ergebnis.Erfolg = false;
        ergebnis.Schritt = schritt;
        ergebnis.Fehlernummer = e.number();
        ergebnis.Fehlertext = e.description();
    } catch (const std::exception& e) {
        ergebnis.Erfolg = false;
        ergebnis.Schritt = schritt;
        ergebnis.Fehlertext = QString::fromLocal8Bit(e.what());
    }
    // Only failures reach this line, because success returns inside the try. For a standard
    // exception, Fehlernummer stays 0.
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modFormulare.FillTaxForms: %1: %2 - %3")
                                    .arg(ergebnis.Schritt)
                                    .arg(ergebnis.Fehlernummer)
                                    .arg(ergebnis.Fehlertext));
    return ergebnis;
}

}  // namespace modFormulare
