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
#include "modMain.h"

#include <QString>
#include <algorithm>
#include <array>

namespace {

constexpr int Get = 2;
constexpr int Let = 4;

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
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    double zuschlag = 0.0;
    if (ef.MehrkindzuB && ef.MehrkindzuE) {
        const clsKeys keys = ef.FBVon.GetMaskKeys();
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
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    double steuer = 0.0;
    double betraege = 0.0;

    // The names and log tags of the by-name calls below are made once, not on every run.
    struct Namen {
        vb::Variant betrag, satz, nachversteuerung, letBetrag, letSatz;
    };
    static const std::array<Namen, 7> namen = [] {
        std::array<Namen, 7> a;
        for (int n = 1; n <= 7; ++n) {
            const QString jahr = QString::number(n);
            a[static_cast<std::size_t>(n - 1)] = {vb::Variant(QStringLiteral("ZZZ_P11aNVerStBetragJ") + jahr),
                                                  vb::Variant(QStringLiteral("ZZZ_P11aHDStSatzJ") + jahr),
                                                  vb::Variant(QStringLiteral("P11aNachversteuerungJ") + jahr),
                                                  vb::Variant(QStringLiteral("P11aNVerStBetragJ") + jahr),
                                                  vb::Variant(QStringLiteral("P11aHDStSatzJ") + jahr)};
        }
        return a;
    }();
    static const std::array<QString, 6> tags = [] {
        const QString tag = QStringLiteral("BerechneP11aNachversteuerung ");
        std::array<QString, 6> a;
        for (int i = 0; i < 6; ++i)
            a[static_cast<std::size_t>(i)] = tag + QChar(u'1' + i);
        return a;
    }();

    // The years' inputs and members are reached by name, year by year. The members are written
    // on this engine: the one being run, not necessarily the shared one.
    for (const Namen& jahr : namen) {
        const vb::Variant betrag = modMain::MyCallByName(&ef, jahr.betrag, Get, tags[0]);
        const vb::Variant satz = modMain::MyCallByName(&ef, jahr.satz, Get, tags[1]);
        const double t = modMaske::Runden(V2D(satz) * V2D(betrag) / 100.0, 2);
        steuer += t;
        betraege += V2D(modMain::MyCallByName(&ef, jahr.betrag, Get, tags[2]));

        vb::Variant wert(t);
        modMain::MyCallByName(this, jahr.nachversteuerung, Let, tags[3], &wert);
        // A text that is no number counts 0, as everywhere in the engine, instead of a type
        // mismatch that would end the payable step.
        wert = vb::Variant(V2D(betrag));
        modMain::MyCallByName(this, jahr.letBetrag, Let, tags[4], &wert);
        wert = vb::Variant(V2D(satz) / 100.0);
        modMain::MyCallByName(this, jahr.letSatz, Let, tags[5], &wert);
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
