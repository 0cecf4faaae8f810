#pragma once
// An engine whose partial computations answer from a table of values by name, so that the run,
// the tariff and credit step and the variant choice are tested on chosen inputs. Every value not
// set is 0 (False for a flag). A box that the engine reads straight from the registry is not
// stood in for: a test stores its field, and the engine reads it as it reads a client's.

#include "FakeMasks.h"
#include "FieldsByName.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <memory>

class BerechnungMitWerten : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    std::map<QString, double> werte;
    std::map<QString, int> aufrufe;

    double Wert(const QString& name) const
    {
        const auto it = werte.find(name);
        return it == werte.end() ? 0.0 : it->second;
    }
    void Zaehle(const QString& name) { ++aufrufe[name]; }

    // The protected steps, for the tests.
    using clsBerechnung::AnrechnungAbsetzbetraege;
    using clsBerechnung::BerechnungGesamt;
    using clsBerechnung::BerechneNegativsteuer;
    using clsBerechnung::SonstigeBezuegeGrenzgaenger;
    using clsBerechnung::SteuerUndAbsetzbetraege;
    using clsBerechnung::TarifSteuer;

    // BerechnungPersonal.inc
    void Berechne_ArbeitslosengeldTage() override { Zaehle("Berechne_ArbeitslosengeldTage"); ArbeitslosengeldTage = Wert("ArbeitslosengeldTage"); }
    bool Arbeitnehmer() override { return Wert("Arbeitnehmer") != 0.0; }
    bool Grenzgaenger() override { return Wert("Grenzgaenger") != 0.0; }
    bool Alleinverdiener() override { return Wert("Alleinverdiener") != 0.0; }
    bool Alleinerzieher() override { return Wert("Alleinerzieher") != 0.0; }
    bool AlleinverdienerohneKind() override { return Wert("AlleinverdienerohneKind") != 0.0; }
    double VeranlagungsFreibetrag() override { KZ2336 = Wert("KZ2336"); return Wert("VeranlagungsFreibetrag"); }
    double AllgSteuerabsetzbetrag(const vb::Variant&) override { return Wert("AllgSteuerabsetzbetrag"); }
    double AlleinverdienerAbsetzbetrag() override { return Wert("AlleinverdienerAbsetzbetrag"); }
    double AlleinerzieherAbsetzbetrag() override { return Wert("AlleinerzieherAbsetzbetrag"); }
    double UnterhaltsAbsetzbetrag() override { return Wert("UnterhaltsAbsetzbetrag"); }
    double VerkehrsAbsetzbetrag() override { return Wert("VerkehrsAbsetzbetrag"); }
    double PensionistenAbsetzbetrag() override { return Wert("PensionistenAbsetzbetrag"); }
    double PendlerEuroSumme() override { return Wert("PendlerEuroSumme"); }
    double BerechnePendlerPauschale(bool, bool, bool, bool, bool, double, double, bool, bool) override { return Wert("BerechnePendlerPauschale"); }
    double BerechnePendlerEuro(double, const vb::Variant&, const vb::Variant&, const vb::Variant&) override { return Wert("BerechnePendlerEuro"); }
    double KZ359() override { return Wert("KZ359"); }
    double Kinderfreibetrag() override { return Wert("Kinderfreibetrag"); }
    std::int16_t KinderFB_6() override { return static_cast<std::int16_t>(Wert("KinderFB_6")); }
    std::int16_t KinderUH_6() override { return static_cast<std::int16_t>(Wert("KinderUH_6")); }
    double KZ773() override { return Wert("KZ773"); }
    double KZ774() override { return Wert("KZ774"); }
    double KZ775() override { return Wert("KZ775"); }
    double KZ802() override { return Wert("KZ802"); }
    double KZ805() override { return Wert("KZ805"); }
    double KZ806() override { return Wert("KZ806"); }
    double Berechne_AGBeitrKindBetreuung() override { return Wert("Berechne_AGBeitrKindBetreuung"); }
    double KZ245() override { return Wert("KZ245"); }
    double KZ279() override { return Wert("KZ279"); }
    double KZ3220() override { return Wert("KZ3220"); }

    // BerechnungGewinn.inc
    double BerechneGewinn(const QString& art, bool, bool) override
    {
        Zaehle("BerechneGewinn " + art);
        return Wert("BerechneGewinn");
    }
    double BerechneGewinnBeteiligung(const QString&, bool) override { return Wert("BerechneGewinnBeteiligung"); }
    double Gewinn(const QString&) override { return Wert("Gewinn"); }
    vb::Variant BerechneGrundFB(const QString&) override { return vb::Variant(Wert("BerechneGrundFB")); }
    void SetKZ9221automat(const QString&) override { Zaehle("SetKZ9221automat"); }
    void BerechneFBiG(double) override { Zaehle("BerechneFBiG"); }
    double BerechneAfA(const vb::Variant&, const vb::Variant&, const vb::Variant&) override { return Wert("BerechneAfA"); }
    void BeteiligungenSummen() override { Zaehle("BeteiligungenSummen"); }
    void KapitalertraegeKZ1503() override { Zaehle("KapitalertraegeKZ1503"); }
    void KapitalvermoegenSummen() override { Zaehle("KapitalvermoegenSummen"); }
    double BerechneSubstanzgewBetrKapitalAnlagen() override { return Wert("BerechneSubstanzgewBetrKapitalAnlagen"); }
    double BerechneSubstanzgewBetrGrdst() override { return Wert("BerechneSubstanzgewBetrGrdst"); }
    double KZ503() override { return Wert("KZ503"); }
    double KZ310(bool) override { return Wert("KZ310"); }
    double KZ320(bool) override { return Wert("KZ320"); }
    double KZ330(bool) override { return Wert("KZ330"); }
    double KZ370() override { return Wert("KZ370"); }
    double KZ380() override { return Wert("KZ380"); }

    // BerechnungAbzuege.inc
    void WerbungskostenGesamt() override { Zaehle("WerbungskostenGesamt"); }
    double BerechneKilometergeld(double, double, double, double, double, double, double, double, double, double) override { return Wert("BerechneKilometergeld"); }
    double KZ277() override { return Wert("KZ277"); }
    void BerechneMehrkindZuschlag() override { Zaehle("BerechneMehrkindZuschlag"); }
    double SonderausgabenGesamt() override { return Wert("SonderausgabenGesamt"); }
    double BerechneP11aNachversteuerung() override
    {
        P11aNachversteuerungSum = Wert("P11aNachversteuerungSum");
        return P11aNachversteuerungSum;
    }
    void AussergewBel(double& mit, double& ohne) override
    {
        mit = Wert("AgBel_m_SB");
        ohne = Wert("AgBel_o_SB");
    }

    // BerechnungKennzahlen.inc. The contributions of the wage slips stand in for the slips, whose
    // fields would also feed the active-pay totals.
    double KZ3225() override { return Wert("KZ3225"); }
    double BerechneKZ747(double) override { return Wert("BerechneKZ747"); }
    double KZ2277() override { return Wert("KZ2277"); }
    double GrenzBasisSechstel() override { return Wert("GrenzBasisSechstel"); }
    double GrenzSechstelUeberhang() override { return Wert("GrenzSechstelUeberhang"); }
    double KZ2465() override { return Wert("KZ2465"); }
    double KZ2466() override { return Wert("KZ2466"); }
    double KZ2666() override { return Wert("KZ2666"); }
    double KZ2667() override { return Wert("KZ2667"); }
    double KZ458() override { return Wert("KZ458"); }
    double KZ3260() override { return Wert("KZ3260"); }
    std::int16_t SelbstFBMonate() override { return static_cast<std::int16_t>(Wert("SelbstFBMonate")); }
};

// A fresh program state with an empty registry and mask tree; the engine under test is put in
// modDaten's place, as the computing commands do.
class BerechnungTestBasis : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        modDaten::Masken = &masks;
        ef = &modDaten::NeueEingabefelder();
    }
    void TearDown() override { modDaten::Reset(); }

    template <class T = BerechnungMitWerten>
    T& Neu()
    {
        return static_cast<T&>(modDaten::SetzeBerechnung(std::make_unique<T>(*ef)));
    }

    // A repeatable mask with instances |1 … |n that hold the given field.
    void Instanzen(const QString& maske, const QString& feld, int n) { masks.AddRepeatableMask(maske, {feld}, n); }

    // A repeatable mask with the instances |1 … |n in the tree, the given fields bound on it.
    void Maske(const QString& maske, const QStringList& felder, int n) { masks.AddRepeatableMask(maske, felder, n); }

    // A field stored by name, as the masks and the client files store it.
    void Setze(const QString& feld, const vb::Variant& wert) { testsupport::StoreByName(ef, feld, wert); }
    void Setze(const QString& feld, const QString& key, const vb::Variant& wert)
    {
        testsupport::StoreByName(ef, feld, key, wert);
    }
    void Setze(const QString& feld, int instanz, const vb::Variant& wert)
    {
        Setze(feld, QStringLiteral("|%1").arg(instanz), wert);
    }

    FakeMasks masks;
    clsEingabefelder* ef = nullptr;
};
