#pragma once
// The assessment engine: the tax year, the run of the income-tax assessment for 2014 and the
// results of the last run in public members, which the notice, the forms and the checks read,
// also by name (without regard to letter case). The members are declared once, in
// data/engine/members.tsv; the partial computations and the form-code accessors come in groups,
// one header fragment each.

#include "ByName.h"
#include "FieldEngine.h"
#include "Variant.h"
#include "WWCol.h"
#include "clsWF.h"
#include "modAusgabeTexte.h"
#include "modKonstante.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsEingabefelder;
class Instanztabelle;

class clsBerechnung : public byname::ByNameObject, public modAusgabeTexte::TemplateReadable {
public:
    // A new engine for the client whose registry it is given: tax year 2014, every result 0,
    // False or empty; sets the year indexes and the rounding places of the parameter tables.
    // The engine reads its input from that registry alone, and must not outlive it.
    explicit clsBerechnung(clsEingabefelder& eingabe);
    ~clsBerechnung() override;
    clsBerechnung(const clsBerechnung&) = delete;
    clsBerechnung& operator=(const clsBerechnung&) = delete;

#include "BerechnungMembers.inc"

public:
    // The whole assessment: the profit allowances, then the passes of the official sequence in
    // the variants (capital income at the tariff or finally taxed, with or without the
    // unemployment benefit), keeping the selected one in the members. A run starts from the
    // state of a new engine: only the caller's option strOptKapEKBerechnung is kept, so that a
    // reused engine computes exactly what a new one would.
    void BerechnungHauptebene();

    // An input value as a number: 0 for an empty text (Empty, "", Null) and for anything that
    // does not convert; never raises. True gives −1.
    static double V2D(const vb::Variant& TheVariant) { return vb::AmountOrZero(TheVariant); }

    vb::Variant GetByName(QStringView name, byname::Args args) override;
    void LetByName(QStringView name, byname::Args args) override;
    static const byname::NameTable<clsBerechnung>& MemberTable();
    // What an entry of the by-name table reaches (its `data`): a result member, a value computed
    // at every read that writes nothing, or one whose computation keeps a part of it in a member
    // (data/engine/accessors.tsv, column readonly).
    enum class EntryKind : int { Member = 0, PureAccessor = 1, WritingAccessor = 2 };
    // The notice templates read a finished run and must not change it: they reach the result
    // members and the computed values that write nothing; no run, no computation with arguments
    // and no value that keeps a part in a member.
    bool IsTemplateReadable(QStringView name) const override;

    // What the registry's computed fields ask of the engine.
    FieldEngine& FeldSchnittstelle();

    // The registry of the client this engine computes.
    clsEingabefelder& Eingabe() const { return eingabe_; }

    // The instance keys of a repeatable field's mask, and the field's sum over them. Within a run
    // they come from the run's table, outside one from the tree.
    clsKeys Instanzen(const WWCol& feld) const;
    clsKeys Instanzen(const clsWFmultiple& feld) const;
    double Summe(const WWCol& feld) const { return feld.NumericMaskSum(Instanzen(feld)); }
    double Summe(clsWFmultiple& feld) const { return feld.NumericMaskSum(Instanzen(feld)); }

#include "BerechnungPersonal.inc"
#include "BerechnungGewinn.inc"
#include "BerechnungAbzuege.inc"
#include "BerechnungKennzahlen.inc"
#include "BerechnungFelder.inc"

protected:
    // The passes for one setting of the unemployment-benefit switch, and one pass. The first is
    // virtual for the tests of its callers: the check driver's, which count the runs it makes
    // and let one fail, and the status bar's, which shows the results of a given run.
    virtual void BerechnungVarianten(bool MitArbeitslosengeld);
    void BerechnungGesamt(bool KapitalTarif, bool TbAbzug, bool MitArbeitslosengeld);

    // The tariff and credit step.
    double TarifSteuer(double Einkommen);
    double SteuerUndAbsetzbetraege(double SteuerVorAB);
    double AnrechnungAbsetzbetraege();
    double BerechneNegativsteuer(double SteuerVorAB, double& Negativ);
    double SonstigeBezuegeGrenzgaenger();

    // A yearly parameter at the engine's year index. A year outside the table gives 0 and one
    // line in the error log, which names the row, instead of ending the run.
    double Parameter(const modKonstante::Jahreswerte& zeile) const;

    // Every member marked "run" in its table back to its initial value.
    void ErgebnisseZuruecksetzen();

private:
    // The two halves of a pass: income to the tax after credits, then the special rates, the
    // crediting and the payable amount.
    void EinkommenBisTarif(bool KapitalTarif, bool TbAbzug, bool MitArbeitslosengeld);
    void SondersteuernUndZahllast(bool KapitalTarif);

    class FieldEngineAdapter;
    std::unique_ptr<FieldEngineAdapter> felder_;
    clsEingabefelder& eingabe_;
    // The instance keys of the run in progress; nullptr outside a run.
    Instanztabelle* lauf_ = nullptr;

    // A code of the cross-border annex: its amounts over the instances (see Grenzgaenger.cpp).
    double E17Summe(const WWCol& feld);
};

namespace modDaten {
// The engine of the open client. The commands that compute put a new one here before a run; a
// new registry (NeueEingabefelder) brings a new engine for it.
extern std::unique_ptr<clsBerechnung> Berechnung;
// Replaces the engine by a new one for the given registry and returns it.
clsBerechnung& NeueBerechnung(clsEingabefelder& eingabe);
// Puts the given engine in its place (a stand-in of a test, say).
clsBerechnung& SetzeBerechnung(std::unique_ptr<clsBerechnung> engine);
}  // namespace modDaten
