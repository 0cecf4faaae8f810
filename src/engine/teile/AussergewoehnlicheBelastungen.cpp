// Extraordinary burdens (§§ 34, 35 EStG 1988 and the regulation on extraordinary burdens): the
// allowances by degree of disability, the diet and vehicle allowances, taxi costs, care and
// increased family allowance of disabled children, and the burdens entered as amounts. The
// deductible on the burdens that carry one is applied by the official sequence.
//
// Every breakdown member is written on every call, so that a run on a reused engine, or after a
// changed input, never shows an amount of an earlier call.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "MonthNumber.h"
#include "Staffel.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>
#include <cmath>

namespace {


enum class Diaetstufe { Keine, Zucker, Galle, Magen };

// The diet categories of § 2 of the regulation, compared exactly as the list writes them.
Diaetstufe Kategorie(const vb::Variant& text)
{
    const QString t = vb::TextOf(text);
    if (t == QStringLiteral("Tuberkulose") || t == QStringLiteral("Zuckerkrankheit") || t == QString::fromUtf8("Zöliakie")
        || t == QStringLiteral("Aids"))
        return Diaetstufe::Zucker;
    if (t == QStringLiteral("Gallen/Leber/Nierenkrankheit"))
        return Diaetstufe::Galle;
    if (t == QStringLiteral("Magenkrankheit") || t == QStringLiteral("Andere innere Krankheiten"))
        return Diaetstufe::Magen;
    return Diaetstufe::Keine;
}

// An allowance by degree from its schedule. A year the parameter table does not hold gives 0
// and a log line instead of ending the run.
double FreibetragNachGrad(const modKonstante::Staffel& staffel, double grad)
{
    try {
        return modKonstante::Staffelwert(staffel, grad, modKonstante::ParameterJahrIndex);
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in clsBerechnung.AussergewBel: ") + QString::number(e.number())
                                    + QStringLiteral(" - ") + e.description() + QStringLiteral(" (")
                                    + QString::fromLatin1(staffel.name) + QStringLiteral(")"));
        return 0.0;
    }
}

// Months from the first to the last month (1 … 12), both included; 0 unless both are entered
// and the last does not precede the first. A month field holding anything but a month number (a
// date from an older mask read as a number was a burden of billions) counts as not entered.
double Monate(const vb::Variant& erster, const vb::Variant& letzter)
{
    const double f = vb::MonthOrZero(erster, "clsBerechnung.AussergewBel");
    const double l = vb::MonthOrZero(letzter, "clsBerechnung.AussergewBel");
    return f > 0.0 && l > 0.0 && l >= f ? l - f + 1.0 : 0.0;
}

}  // namespace

// The yearly diet allowance of a category; no allowance below a degree of 25.
void clsBerechnung::EigBeh_DiaetKategorie()
{
    EigBeh_Diaetpauschale = 0.0;
    if (V2D(Eingabe().AgBelEigGrad) < 25.0)
        return;
    switch (Kategorie(Eingabe().AgBelEigDiaet)) {
    case Diaetstufe::Zucker: EigBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPZ); break;
    case Diaetstufe::Galle: EigBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPG); break;
    case Diaetstufe::Magen: EigBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPM); break;
    case Diaetstufe::Keine: break;
    }
}

void clsBerechnung::EheBeh_DiaetKategorie()
{
    EheBeh_Diaetpauschale = 0.0;
    if (V2D(Eingabe().AgBelEheGrad) < 25.0)
        return;
    switch (Kategorie(Eingabe().AgBelEheDiaet)) {
    case Diaetstufe::Zucker: EheBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPZ); break;
    case Diaetstufe::Galle: EheBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPG); break;
    case Diaetstufe::Magen: EheBeh_Diaetpauschale = 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPM); break;
    case Diaetstufe::Keine: break;
    }
}

double clsBerechnung::KindBeh_DiaetKategorie(const QString& key)
{
    const vb::Variant k(key);
    if (V2D(Eingabe().AgBelKiGrad.item(k)) < 25.0)
        return 0.0;
    switch (Kategorie(Eingabe().AgBelKiDiaet.item(k))) {
    case Diaetstufe::Zucker: return 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPZ);
    case Diaetstufe::Galle: return 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPG);
    case Diaetstufe::Magen: return 12.0 * Parameter(modKonstante::P_ArgeBelDiaetPM);
    case Diaetstufe::Keine: break;
    }
    return 0.0;
}

void clsBerechnung::AussergewBel(double& dSummeMitSelbstbehalt, double& dSummeOhneSelbstbehalt)
{
    using namespace modKonstante;
    clsEingabefelder& ef = Eingabe();
    dSummeMitSelbstbehalt = 0.0;
    dSummeOhneSelbstbehalt = 0.0;

    const double kfzPauschale = 12.0 * Parameter(P_ArgeBelPKFZ);
    // Taxi costs of a person who cannot use public transport count up to 153 a month, and only
    // for whom the vehicle allowance is not claimed.
    const double taxiHoechstbetrag = 12.0 * Parameter(P_ArgeBelPTaxi);

    // Victim card or official certificate, and the burdens entered as amounts.
    const double opfer = Amtsbescheinigung() || Opferausweis() ? Parameter(P_OpferFB) : 0.0;
    EigBeh_OpferAusweis = opfer;
    const double mitSelbstbehalt = KZ472();
    const double ohneSelbstbehalt = V2D(ef.Kep_AGBelohneSB) + KZ475();

    // Vehicle allowance or taxi costs, and aids less their refunds, of one person.
    auto fahrtUndHilfsmittel = [&](bool kfz, double taxi, double hilfsmittel, double& pauschKfz, double& kostenTaxi,
                                   double& kostenHeil) {
        double betrag = 0.0;
        pauschKfz = 0.0;
        kostenTaxi = 0.0;
        if (kfz) {
            betrag += kfzPauschale;
            pauschKfz = kfzPauschale;
        } else {
            kostenTaxi = std::min(taxi, taxiHoechstbetrag);
            betrag += kostenTaxi;
        }
        betrag += hilfsmittel;
        kostenHeil = hilfsmittel;
        return betrag;
    };

    // Allowance by degree and diet of one person, and what of it counts in the sum: the flat
    // amounts, or instead the costs shown.
    struct Person {
        std::int16_t grad;
        std::int16_t pflegemonate;
        double diaetpauschale;
        double fahrt;
        bool tatsaechlicheKosten;
        double nachgewiesen;
    };
    struct Ergebnis {
        double freibetrag = 0.0;
        double pauschDiaet = 0.0;
        double nachgewiesen = 0.0;
        bool kostenStattPauschalen = false;
        double summe = 0.0;
    };
    auto behinderung = [](const Person& p) {
        Ergebnis e;
        const double diaet = p.grad != 0 && p.grad < 25 ? 0.0 : p.diaetpauschale;
        e.pauschDiaet = diaet;
        // Twelve months of care allowance replace the allowance by degree.
        e.freibetrag = p.pflegemonate == 12 ? 0.0 : FreibetragNachGrad(BehindertenFreibetrag, p.grad);
        if (!p.tatsaechlicheKosten) {
            e.summe = e.freibetrag + p.fahrt;
            if (p.grad >= 25)
                e.summe += diaet;
            else
                e.pauschDiaet = 0.0;
        } else {
            e.summe = p.nachgewiesen;
            e.nachgewiesen = p.nachgewiesen;
            e.kostenStattPauschalen = true;
            e.pauschDiaet = 0.0;
        }
        return e;
    };

    // The taxpayer.
    EigBeh_DiaetKategorie();
    const double fahrtEig = fahrtUndHilfsmittel(EigBeh_PauschaleKFZ(), KZ435(), KZ476(), EigBeh_PauschKfZ,
                                                EigBeh_KostenTaxi, EigBeh_KostenHeil);
    const Ergebnis eig = behinderung({EigBeh_Grad(), EigBeh_PflegegeldMonate(), EigBeh_Diaetpauschale, fahrtEig,
                                      EigBeh_TatsaechlKosten() != 0.0, KZ439()});
    EigenePauschBehinderung = eig.freibetrag;
    EigBeh_Pausch = eig.kostenStattPauschalen ? 0.0 : eig.freibetrag;
    EigBeh_PauschDiaet = eig.pauschDiaet;
    EigBeh_KostenNachgewiesen = eig.nachgewiesen;
    if (eig.kostenStattPauschalen) {
        EigBeh_PauschKfZ = 0.0;
        EigBeh_KostenTaxi = 0.0;
    }
    double ohne = eig.summe;

    // The spouse's burdens count only for a sole earner; the breakdown is shown in any case.
    EheBeh_DiaetKategorie();
    const double fahrtEhe = fahrtUndHilfsmittel(EheBeh_PauschaleKFZ(), KZ436(), KZ417(), EheBeh_PauschKfZ,
                                                EheBeh_KostenTaxi, EheBeh_KostenHeil);
    double freibetragEhe = 0.0;
    EhePauschBehinderung = 0.0;
    EheBeh_Pausch = 0.0;
    EheBeh_PauschDiaet = 0.0;
    EheBeh_KostenNachgewiesen = 0.0;
    if (Alleinverdiener() || AlleinverdienerohneKind()) {
        const Ergebnis ehe = behinderung({EheBeh_Grad(), EheBeh_PflegegeldMonate(), EheBeh_Diaetpauschale, fahrtEhe,
                                          EheBeh_TatsaechlKosten() != 0.0, KZ418()});
        freibetragEhe = ehe.freibetrag;
        EhePauschBehinderung = ehe.freibetrag;
        EheBeh_Pausch = ehe.kostenStattPauschalen ? 0.0 : ehe.freibetrag;
        EheBeh_PauschDiaet = ehe.pauschDiaet;
        EheBeh_KostenNachgewiesen = ehe.nachgewiesen;
        if (ehe.kostenStattPauschalen) {
            EheBeh_PauschKfZ = 0.0;
            EheBeh_KostenTaxi = 0.0;
        }
        ohne += ehe.summe;
    }

    // The disabled children: the allowance by degree without increased family allowance, the
    // flat amount per month of increased family allowance less the care allowance received.
    KindPauschBehinderung = 0.0;
    KindBeh_Pausch = 0.0;
    KindBeh_PauschErhoeht = 0.0;
    KindBeh_PauschDiaet = 0.0;
    KindBeh_KostenHeil = 0.0;
    KindBeh_KostenSchul = 0.0;
    KindBeh_KostenNachgewiesen = 0.0;
    KindBeh_SchulAusw = 0.0;
    const double pauschaleKind = Parameter(P_ArgeBelPKi);
    const clsKeys keys = Instanzen(ef.HabeKindBehinderung);
    for (int i = 1; i <= keys.Count(); ++i) {
        const QString key = keys.getItem(i);
        const vb::Variant k(key);
        if (!vb::IsTicked(ef.HabeKindBehinderung.item(k)))
            continue;
        double pflegemonate = Monate(ef.AgBelKiPflG.item(k), ef.AgBelKiPFlgBis.item(k));
        const double erhoehteFB = Monate(ef.AgBelKieFB.item(k), ef.AgBelKieFBBis.item(k));
        if (pflegemonate > erhoehteFB)
            pflegemonate = erhoehteFB;
        const double grad = std::trunc(V2D(ef.AgBelKiGrad.item(k)));
        double diaet = grad >= 25.0 ? KindBeh_DiaetKategorie(key) : 0.0;
        const double anteil = KindBeh_Kostentragung(key);
        const double pflegegeld = V2D(ef.AgBelKiPflGH.item(k));

        double freibetrag = 0.0;
        if (erhoehteFB < 1.0) {
            if (pflegemonate == 0.0 && pflegegeld == 0.0)
                freibetrag = FreibetragNachGrad(BehindertenFreibetragKind, grad) * anteil / 100.0;
        } else {
            diaet = 0.0;
            const double abzug = (pflegegeld > pauschaleKind ? pauschaleKind : pflegegeld) * anteil / 100.0;
            freibetrag = erhoehteFB * pauschaleKind * anteil / 100.0 - pflegemonate * abzug;
        }

        if (V2D(ef.AgBelKiKost.item(k)) == 0.0) {
            const double schule = V2D(ef.AgBelKiSchul.item(k));
            const double hilfsmittel = V2D(ef.AgBelKiRoll.item(k)) - V2D(ef.AgBelKiErs.item(k));
            ohne += freibetrag + schule + hilfsmittel;
            KindBeh_Pausch += freibetrag;
            KindBeh_KostenSchul += schule;
            KindBeh_KostenHeil += hilfsmittel;
            if (grad >= 25.0) {
                ohne += diaet;
                KindBeh_PauschDiaet += diaet;
            }
        } else {
            const double kosten = V2D(ef.AgBelKiKost.item(k)) - V2D(ef.AgBelKiGeld.item(k));
            ohne += kosten;
            KindBeh_KostenNachgewiesen += kosten;
        }
        KindPauschBehinderung += freibetrag;
    }

    KindBeh_SchulAusw = Kind_Berufsausbildung();
    dSummeMitSelbstbehalt += mitSelbstbehalt;
    dSummeOhneSelbstbehalt = ohneSelbstbehalt + ohne + opfer + KindBeh_SchulAusw + KZ753() + Berechne_KinderbetrKosten();
    // Every disabled child's allowance counts, not only the last one's.
    BehindertenFB = eig.freibetrag + freibetragEhe + KindPauschBehinderung;
}
