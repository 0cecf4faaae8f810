#pragma once
// An engine whose partial computations and form-code accessors answer from a table of values
// by name, so that the run, the tariff and credit step and the variant choice are tested on
// chosen inputs. Every value not set is 0 (False for a flag).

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

    // BerechnungKennzahlen.inc
    double Arbeitslosengeld() override { return Wert("Arbeitslosengeld"); }
    double KZ496() override { return Wert("KZ496"); }
    double Bezug_KV() override { return Wert("Bezug_KV"); }
    double Bezug_TUE() override { return Wert("Bezug_TUE"); }
    double Bezug_SV() override { return Wert("Bezug_SV"); }
    double Bezug_DLScheck() override { return Wert("Bezug_DLScheck"); }
    double KZ210s() override { return Wert("KZ210s"); }
    double KZ274() override { return Wert("KZ274"); }
    double KZ341() override { return Wert("KZ341"); }
    double KZ342() override { return Wert("KZ342"); }
    double KZ346() override { return Wert("KZ346"); }
    double KZ752() override { return Wert("KZ752"); }
    double KZ758() override { return Wert("KZ758"); }
    double KZ759() override { return Wert("KZ759"); }
    double KZ3225() override { return Wert("KZ3225"); }
    double KZ3230() override { return Wert("KZ3230"); }
    bool AlleinverdienerEheg() override { return Wert("AlleinverdienerEheg") != 0.0; }
    double BerechneKZ747(double) override { return Wert("BerechneKZ747"); }
    double KZ2277() override { return Wert("KZ2277"); }
    double KZ347() override { return Wert("KZ347"); }
    double KZ351() override { return Wert("KZ351"); }
    double KZ357() override { return Wert("KZ357"); }
    double KZ358() override { return Wert("KZ358"); }
    double GrenzBasisSechstel() override { return Wert("GrenzBasisSechstel"); }
    double GrenzSechstelUeberhang() override { return Wert("GrenzSechstelUeberhang"); }
    double KZ2465() override { return Wert("KZ2465"); }
    double KZ2466() override { return Wert("KZ2466"); }
    double KZ2666() override { return Wert("KZ2666"); }
    double KZ2667() override { return Wert("KZ2667"); }
    double KZ309() override { return Wert("KZ309"); }
    double KZ331() override { return Wert("KZ331"); }
    double KZ332() override { return Wert("KZ332"); }
    double KZ361() override { return Wert("KZ361"); }
    double KZ364() override { return Wert("KZ364"); }
    double KZ365() override { return Wert("KZ365"); }
    double KZ366() override { return Wert("KZ366"); }
    double KZ367() override { return Wert("KZ367"); }
    double KZ369() override { return Wert("KZ369"); }
    double KZ375() override { return Wert("KZ375"); }
    double KZ377() override { return Wert("KZ377"); }
    double KZ386() override { return Wert("KZ386"); }
    double KZ395() override { return Wert("KZ395"); }
    double KZ396() override { return Wert("KZ396"); }
    double KZ409() override { return Wert("KZ409"); }
    double KZ423() override { return Wert("KZ423"); }
    double KZ440() override { return Wert("KZ440"); }
    double KZ442() override { return Wert("KZ442"); }
    double KZ444() override { return Wert("KZ444"); }
    double KZ448() override { return Wert("KZ448"); }
    double KZ450() override { return Wert("KZ450"); }
    double KZ451() override { return Wert("KZ451"); }
    double KZ455() override { return Wert("KZ455"); }
    double KZ456() override { return Wert("KZ456"); }
    double KZ458() override { return Wert("KZ458"); }
    double KZ459() override { return Wert("KZ459"); }
    double KZ460() override { return Wert("KZ460"); }
    double KZ465() override { return Wert("KZ465"); }
    double KZ562() override { return Wert("KZ562"); }
    double KZ563() override { return Wert("KZ563"); }
    double KZ725() override { return Wert("KZ725"); }
    double KZ754() override { return Wert("KZ754"); }
    double KZ755() override { return Wert("KZ755"); }
    double KZ756() override { return Wert("KZ756"); }
    double KZ757() override { return Wert("KZ757"); }
    double KZ760() override { return Wert("KZ760"); }
    double KZ781() override { return Wert("KZ781"); }
    double KZ783() override { return Wert("KZ783"); }
    double KZ785() override { return Wert("KZ785"); }
    double KZ792() override { return Wert("KZ792"); }
    double KZ793() override { return Wert("KZ793"); }
    double KZ796() override { return Wert("KZ796"); }
    double KZ799() override { return Wert("KZ799"); }
    double KZ858() override { return Wert("KZ858"); }
    double KZ859() override { return Wert("KZ859"); }
    double KZ860() override { return Wert("KZ860"); }
    double KZ861() override { return Wert("KZ861"); }
    double KZ899() override { return Wert("KZ899"); }
    double Kep_KZ899() override { return Wert("Kep_KZ899"); }
    double KZ900() override { return Wert("KZ900"); }
    double KZ901() override { return Wert("KZ901"); }
    double KZ931() override { return Wert("KZ931"); }
    double KZ934() override { return Wert("KZ934"); }
    double KZ935() override { return Wert("KZ935"); }
    double KZ3226() override { return Wert("KZ3226"); }
    double KZ3260() override { return Wert("KZ3260"); }
    double KZ3389() override { return Wert("KZ3389"); }
    double E1kv_SaldoAusland() override { return Wert("E1kv_SaldoAusland"); }
    double E1kv_SaldoInland() override { return Wert("E1kv_SaldoInland"); }
    double KapErtrInlandNeu() override { return Wert("KapErtrInlandNeu"); }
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
        return static_cast<T&>(modDaten::SetzeBerechnung(std::make_unique<T>()));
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
