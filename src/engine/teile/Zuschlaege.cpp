// The multi-child supplement and the re-taxation of profits that were taxed at half the average
// rate in earlier years (section 11a) and are now withdrawn.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Format.h"
#include "Rounding.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <QString>
#include <algorithm>

namespace {

// The supplement is read at the year index of the field rules, like the supplement's own field
// on the mask, so that both show the same amount. A year outside the table gives 0 and a log
// line instead of ending the run.
double MehrkindParameter()
{
    try {
        return modKonstante::P_MKZ(modDaten::JahrIndex);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsBerechnung.BerechneMehrkindZuschlag: ")
                                    + QString::number(e.number()) + QStringLiteral(" - ") + e.description()
                                    + QStringLiteral(" (P_MKZ)"));
        return 0.0;
    }
}

}  // namespace

void clsBerechnung::BerechneMehrkindZuschlag()
{
    clsEingabefelder& ef = Eingabe();
    double zuschlag = 0.0;
    if (ef.MehrkindzuB && ef.MehrkindzuE) {
        const clsKeys keys = Instanzen(ef.FBVon);
        long monate = 0;
        for (int m = 1; m <= 12; ++m) {
            int kinder = 0;
            for (const QString& k : keys.Items()) {
                const vb::Variant key(k);
                const vb::Variant von = ef.FBVon.item(key);
                const vb::Variant bis = ef.FBBis.item(key);
                if (vb::IsEmptyText(von) || vb::IsEmptyText(bis))
                    continue;
                if (modFormeln::MonthNameToInt(vb::TextOf(von)) <= m && modFormeln::MonthNameToInt(vb::TextOf(bis)) >= m)
                    ++kinder;
            }
            // The supplement is paid from the third child on.
            monate += std::max(kinder - 2, 0);
        }
        zuschlag = static_cast<double>(monate) * MehrkindParameter();
    }
    Mehrkindzuschlag = zuschlag;
    Mehrkindzuschlag = V2D(ef.Kep_MehrkindzuBSumme) + Mehrkindzuschlag;
}

double clsBerechnung::BerechneP11aNachversteuerung()
{
    clsEingabefelder& ef = Eingabe();
    double steuer = 0.0;
    double betraege = 0.0;

    // The years' inputs and members, year by year. The members are written on this engine: the
    // one being run, not necessarily the shared one.
    struct Jahr {
        vb::Variant clsEingabefelder::*betrag;
        vb::Variant clsEingabefelder::*satz;
        double clsBerechnung::*nachversteuerung;
        double clsBerechnung::*letBetrag;
        double clsBerechnung::*letSatz;
    };
    using E = clsEingabefelder;
    using B = clsBerechnung;
    static constexpr Jahr jahre[] = {
        {&E::P11aNVerStBetragJ1, &E::P11aHDStSatzJ1, &B::P11aNachversteuerungJ1, &B::P11aNVerStBetragJ1, &B::P11aHDStSatzJ1},
        {&E::P11aNVerStBetragJ2, &E::P11aHDStSatzJ2, &B::P11aNachversteuerungJ2, &B::P11aNVerStBetragJ2, &B::P11aHDStSatzJ2},
        {&E::P11aNVerStBetragJ3, &E::P11aHDStSatzJ3, &B::P11aNachversteuerungJ3, &B::P11aNVerStBetragJ3, &B::P11aHDStSatzJ3},
        {&E::P11aNVerStBetragJ4, &E::P11aHDStSatzJ4, &B::P11aNachversteuerungJ4, &B::P11aNVerStBetragJ4, &B::P11aHDStSatzJ4},
        {&E::P11aNVerStBetragJ5, &E::P11aHDStSatzJ5, &B::P11aNachversteuerungJ5, &B::P11aNVerStBetragJ5, &B::P11aHDStSatzJ5},
        {&E::P11aNVerStBetragJ6, &E::P11aHDStSatzJ6, &B::P11aNachversteuerungJ6, &B::P11aNVerStBetragJ6, &B::P11aHDStSatzJ6},
        {&E::P11aNVerStBetragJ7, &E::P11aHDStSatzJ7, &B::P11aNachversteuerungJ7, &B::P11aNVerStBetragJ7, &B::P11aHDStSatzJ7},
    };
    for (const Jahr& jahr : jahre) {
        // A text that is no number counts 0, as everywhere in the engine.
        const double betrag = V2D(ef.*jahr.betrag);
        const double satz = V2D(ef.*jahr.satz);
        const double t = modMaske::Runden(satz * betrag / 100.0, 2);
        steuer += t;
        betraege += betrag;
        this->*jahr.nachversteuerung = t;
        this->*jahr.letBetrag = betrag;
        this->*jahr.letSatz = satz / 100.0;
    }
    P11aNachversteuerungSum = steuer + P11aNVerStBetragPauschal;

    // The return's codes are filled once; only the question of the field rules overwrites them.
    // A code that holds the text already is not stored again (each pass of a run comes here).
    if (V2D(ef.KZ795) == 0.0 && ef.P11aVerlustCheck) {
        const vb::Variant text(vb::Format(vb::Variant(2.0 * betraege), u"##,##0.00"));
        if (!(ef.KZ795 == text))
            ef.LetByName(u"ZZZ_KZ795", std::span<const vb::Variant>(&text, 1));
    }
    if (V2D(ef.KZ794) == 0.0 && ef.P11aGewinnCheck) {
        const vb::Variant text(vb::Format(vb::Variant(betraege), u"##,##0.00"));
        if (!(ef.KZ794 == text))
            ef.LetByName(u"ZZZ_KZ794", std::span<const vb::Variant>(&text, 1));
    }
    return betraege;
}
