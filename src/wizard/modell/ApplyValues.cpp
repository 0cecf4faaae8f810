// Writing the answers into the open client: fields of the registry and of instances that the
// main window makes or finds. Every write names the registry's typed member and stores as the
// field's accessor does, so the client counts as changed and the save question protects the
// answers.
//
// Only what the user changed is written. A field is written when an answer it comes from differs
// from what the wizard loaded, and then only when the value differs from the one stored; its
// rules and mask switches run only after such a write. Writing an unchanged answer again is not
// harmless: the rules of a field run on every store, and the family allowance's rule puts a
// child's months back to the whole year, which took a disabled child's allowance and its mask
// with it.

#include "Arten.h"
#include "AssistentModell.h"
#include "AssistentZiel.h"
#include "Instanzen.h"

#include "Conversion.h"
#include "RegistryLet.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

namespace assistent {

namespace {

const QString kTag = QStringLiteral("frmAssistent.ApplyValues");

// What the masks store for a check box: 1 ticked, 0 not.
vb::Variant Haken(bool an)
{
    return vb::Variant::Integer(an ? 1 : 0);
}

// Whether a stored value already holds what would be written: the same text, and both empty or
// both not (an empty distance field is not the 0 of an answered "Nein").
bool Gleich(const vb::Variant& alt, const vb::Variant& neu)
{
    return vb::IsEmptyText(alt) == vb::IsEmptyText(neu) && vb::TextOf(alt) == vb::TextOf(neu)
           && (alt.type() == vb::VarType::Boolean) == (neu.type() == vb::VarType::Boolean);
}

QStringList Namen(std::initializer_list<const char*> namen)
{
    QStringList r;
    for (const char* n : namen)
        r.append(QString::fromLatin1(n));
    return r;
}

}  // namespace

const QStringList& AssistentModell::LohnzettelAntworten()
{
    static const QStringList namen = Namen({"optEinkPendlerJa", "optEinkPendlerNein", "optEinkOeffentlJa", "optEinkOeffentlNein",
                                            "chkEink2KM", "chkEink20KM", "chkEink40KM", "chkEink60KM", "txtKZ916", "cboEinkBerufGr"});
    return namen;
}

void AssistentModell::Schreibe(const WWCol& feld, const QString& key, const vb::Variant& wert)
{
    const vb::Variant k(key);
    modMain::RegistryLet(feld.ObjectName, kTag, &k, wert);
}

bool AssistentModell::Uebernimm(WWCol clsEingabefelder::*feld, const QString& key, const vb::Variant& neu)
{
    const WWCol& werte = modDaten::AktuelleEingabefelder().*feld;
    if (Gleich(Wert(werte, key), neu))
        return false;
    Schreibe(werte, key, neu);
    return true;
}

bool AssistentModell::Uebernimm(vb::Variant clsEingabefelder::*feld, const vb::Variant& neu)
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (Gleich(f.*feld, neu))
        return false;
    modMain::RegistryLet(f, feld, neu);
    return true;
}

bool AssistentModell::Uebernimm(bool clsEingabefelder::*feld, bool neu)
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (f.*feld == neu)
        return false;
    modMain::RegistryLet(f, feld, neu);
    return true;
}

void AssistentModell::Validiere(const QString& key)
{
    ziel_->ValidateField(key);
}

void AssistentModell::HebeFlagge(bool clsEingabefelder::*flagge, const QString& name)
{
    if (!Uebernimm(flagge, true))
        return;
    Validiere(name);
    ziel_->Maskensichtbarkeit(name, true);
}

bool AssistentModell::ApplyValues()
{
    if (ziel_ == nullptr)
        return false;
    const bool ok = Geschuetzt(QStringLiteral("ApplyValues"), [this] {
        ApplyPerson();
        if (Gewaehlt(QStringLiteral("optEinkJa")))
            ApplyEinkuenfte();
        ApplyWerbungskosten();
        ApplySonderausgaben();
        ApplyWohnraum();
        ApplyBelastung();
    });
    // What was written before a failure stays, and must not be lost without the save question.
    if (!ok)
        modDaten::SetzeDatenGeaendert(true);
    return ok;
}

void AssistentModell::ApplyPerson()
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (Geaendert({QStringLiteral("optPersHeiratJa"), QStringLiteral("optPersHeiratNein")})
        && Uebernimm(&clsEingabefelder::Eheg, Gewaehlt(QStringLiteral("optPersHeiratJa"))))
        Validiere(QStringLiteral("Eheg"));

    // A credit box the user left alone keeps its field, also where the box does not show it (the
    // single-parent credit and the raised ceiling are not loaded into their boxes).
    const auto absetz = [this](const char* box, bool gespeichert) {
        const QString name = QString::fromLatin1(box);
        return Geaendert({name}) ? Ticked(name) : gespeichert;
    };
    const QStringList credits = Namen({"chkAbsetzAV", "chkAbsetzAE", "chkAbsetzSonder"});
    const bool avab = absetz("chkAbsetzAV", f.AVAB);
    const bool aeab = absetz("chkAbsetzAE", f.AEAB);
    const bool sonder = absetz("chkAbsetzSonder", f.SA3Kind);
    if (Geaendert(credits) && Uebernimm(&clsEingabefelder::ZBinAllein, avab || aeab || sonder))
        Validiere(QStringLiteral("ZBinAllein"));
    if (Geaendert(Namen({"optPersEinkJa", "optPersEinkNein", "optPersEinkJaMehr"}))) {
        Uebernimm(&clsEingabefelder::kEinkEheg, Gewaehlt(QStringLiteral("optPersEinkNein")));
        if (Uebernimm(&clsEingabefelder::hEinkEheg, Gewaehlt(QStringLiteral("optPersEinkJa"))))
            Validiere(QStringLiteral("hEinkEheg"));
    }
    const bool kinder = Gewaehlt(QStringLiteral("optPersKindJa"))
                        && Geaendert(Namen({"optPersKindJa", "txtPersKindAnz", "txtPersFamBeihilfe", "txtPersAlimente",
                                            "chkPersFBKindKinderfreibetrag", "chkPersAlimentKindKinderfreibetrag"}));
    if (kinder)
        ApplyKinder();
    bool mehrkind = kinder;
    if (Geaendert({QStringLiteral("chkAbsetzAV")}) && Uebernimm(&clsEingabefelder::AVAB, avab))
        Validiere(QStringLiteral("AVAB"));
    if (Geaendert({QStringLiteral("chkAbsetzAE")}) && Uebernimm(&clsEingabefelder::AEAB, aeab))
        Validiere(QStringLiteral("AEAB"));
    if (Geaendert({QStringLiteral("chkAbsetzSonder")}) && Uebernimm(&clsEingabefelder::SA3Kind, sonder)) {
        Validiere(QStringLiteral("SA3Kind"));
        mehrkind = true;
    }
    // The multiple-child supplement follows the children and the raised ceiling.
    if (mehrkind)
        Validiere(QStringLiteral("MehrkindzuB"));
}

void AssistentModell::ApplyKinder()
{
    const auto zahl = [this](const char* box) { return int(modMain::ToIntegerOrZero(vb::Variant(T(QString::fromLatin1(box))))); };
    // The main window brings the children up to the number and gives the flags to children that
    // lack them; a child that holds its flags keeps them as they are.
    ziel_->AddKind(zahl("txtPersKindAnz"), zahl("txtPersFamBeihilfe"), zahl("txtPersAlimente"),
                   Ticked(QStringLiteral("chkPersFBKindKinderfreibetrag")), Ticked(QStringLiteral("chkPersAlimentKindKinderfreibetrag")),
                   S(QStringLiteral("chkPersAlimentKindKinderfreibetrag")).wert == 1);

    // The child allowance, when its answer changed: the children with family allowance claim it,
    // or none of them does (the box showed it claimed when any child claimed it, alone or with
    // the partner).
    auto& f = modDaten::AktuelleEingabefelder();
    const QStringList kinder = Suffixe(f.NameKind);
    if (Geaendert({QStringLiteral("chkPersFBKindKinderfreibetrag")})) {
        const bool an = Ticked(QStringLiteral("chkPersFBKindKinderfreibetrag"));
        for (const QString& k : kinder) {
            if (!vb::IsTicked(Wert(f.FBBezug, k)))
                continue;
            const bool allein = vb::IsTicked(Wert(f.KinderFreiBAllein, k));
            const bool partner = vb::IsTicked(Wert(f.KinderFreiBStpfl, k));
            if (an && !allein && !partner) {
                Schreibe(f.KinderFreiBAllein, k, Haken(true));
                Validiere(QStringLiteral("KinderFreiBAllein") + k);
            } else if (!an) {
                for (const auto& [feld, gesetzt] : {std::pair{&f.KinderFreiBAllein, allein}, std::pair{&f.KinderFreiBStpfl, partner}})
                    if (gesetzt) {
                        Schreibe(*feld, k, Haken(false));
                        Validiere(feld->ObjectName + k);
                    }
            }
        }
    }
    if (Geaendert({QStringLiteral("chkPersAlimentKindKinderfreibetrag")})) {
        const bool an = Ticked(QStringLiteral("chkPersAlimentKindKinderfreibetrag"));
        for (const QString& k : kinder)
            if (vb::IsTicked(Wert(f.AlimBezahlt, k)) && vb::IsTicked(Wert(f.AlimenteKFBCheck, k)) != an) {
                Schreibe(f.AlimenteKFBCheck, k, Haken(an));
                Validiere(QStringLiteral("AlimenteKFBCheck") + k);
            }
    }
}

void AssistentModell::ApplyEinkuenfte()
{
    HebeFlagge(&clsEingabefelder::HabeEinkNsa, QStringLiteral("HabeEinkNsa"));
    // The slip chosen by the suffix its entry keeps; the first entry makes a new one, when the
    // user asked for one: by answering "Ja", by choosing the entry, or by answering for it.
    const Steuerelement& liste = S(QStringLiteral("cboEinkLohnz"));
    QString key = liste.position >= 1 ? liste.daten.value(liste.position) : QString();
    const bool neu = key.isEmpty();
    if (neu) {
        if (!Geaendert(QStringList{QStringLiteral("optEinkJa"), QStringLiteral("cboEinkLohnz")} + LohnzettelAntworten()))
            return;
        key = ziel_->AddLohnzettel();
    }
    if (key.isEmpty())
        return;
    // An answer of a new slip is new whatever the boxes showed before.
    const auto antwort = [&](std::initializer_list<const char*> namen) { return neu || Geaendert(Namen(namen)); };

    const bool pendler = Gewaehlt(QStringLiteral("optEinkPendlerJa"));
    if (antwort({"optEinkPendlerJa", "optEinkPendlerNein"}) && Uebernimm(&clsEingabefelder::HabeWBK, key, Haken(pendler))) {
        // The rules know the commuter switch as "Habewbk"; client files rely on that spelling.
        Validiere(QStringLiteral("Habewbk") + key);
        ziel_->Maskensichtbarkeit(QStringLiteral("Habewbk") + key, pendler);
    }
    // "Nein" empties the distance: an earlier one of this slip must not stay behind.
    if (antwort({"optEinkPendlerJa", "optEinkPendlerNein", "txtKZ916"}))
        Uebernimm(&clsEingabefelder::KZ916, key, vb::Variant(pendler ? T(QStringLiteral("txtKZ916")) : QString()));
    if (antwort({"optEinkOeffentlJa", "optEinkOeffentlNein"})
        && Uebernimm(&clsEingabefelder::Massenverkehrsmittel, key, Haken(Gewaehlt(QStringLiteral("optEinkOeffentlJa")))))
        Validiere(QStringLiteral("Massenverkehrsmittel") + key);
    const std::pair<WWCol clsEingabefelder::*, const char*> baender[] = {{&clsEingabefelder::Entfernung2, "chkEink2KM"},
                                                                        {&clsEingabefelder::Entfernung20, "chkEink20KM"},
                                                                        {&clsEingabefelder::Entfernung40, "chkEink40KM"},
                                                                        {&clsEingabefelder::Entfernung60, "chkEink60KM"}};
    for (const auto& [feld, box] : baender)
        if (neu || Geaendert({QString::fromLatin1(box)}))
            Uebernimm(feld, key, Haken(Ticked(QString::fromLatin1(box))));
    const Steuerelement& gruppe = S(QStringLiteral("cboEinkBerufGr"));
    if (gruppe.position >= 0 && antwort({"cboEinkBerufGr"})) {
        if (Uebernimm(&clsEingabefelder::HabeWBKB, key, Haken(true)))
            ziel_->Maskensichtbarkeit(QStringLiteral("HabeWBKB") + key, true);
        Uebernimm(&clsEingabefelder::wpbbberufsgruppe, key, vb::Variant(gruppe.text));
    }
}

void AssistentModell::ApplyWerbungskosten()
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (Gewaehlt(QStringLiteral("optArbLosJa")) || Gewaehlt(QStringLiteral("optWaffenuebJa"))) {
        // The switch of the income page goes on with an answer given here, not with answers
        // loaded as they were: a client may keep these values with the switch off.
        if (Geaendert({QStringLiteral("optArbLosJa"), QStringLiteral("optArbLosNein"), QStringLiteral("optWaffenuebJa"),
                       QStringLiteral("optWaffenuebNein"), QStringLiteral("txtArbLosTage"), QStringLiteral("txtArbLosHoehe"),
                       QStringLiteral("txtWaffenuebTage"), QStringLiteral("txtWaffenuebHoehe")}))
            HebeFlagge(&clsEingabefelder::CheckSonstSEEK, QStringLiteral("CheckSonstSEEK"));
        if (Geaendert({QStringLiteral("optArbLosJa"), QStringLiteral("optArbLosNein")})
            && Uebernimm(&clsEingabefelder::ArbeitslosUnt, Gewaehlt(QStringLiteral("optArbLosJa"))))
            Validiere(QStringLiteral("ArbeitslosUnt"));
        const auto text = [this](vb::Variant clsEingabefelder::*feld, const char* box) {
            const QString name = QString::fromLatin1(box);
            if (Geaendert({name}))
                Uebernimm(feld, vb::Variant(T(name)));
        };
        text(&clsEingabefelder::ArbeitslosUntTag, "txtArbLosTage");
        text(&clsEingabefelder::ArbeitslosUntH, "txtArbLosHoehe");
        if (Geaendert({QStringLiteral("optWaffenuebJa"), QStringLiteral("optWaffenuebNein")})
            && Uebernimm(&clsEingabefelder::EinkNsaBh, Gewaehlt(QStringLiteral("optWaffenuebJa"))))
            Validiere(QStringLiteral("EinkNsaBh"));
        text(&clsEingabefelder::ZZ8EinkNsaBHTag, "txtWaffenuebTage");
        text(&clsEingabefelder::EinkNsaBhH, "txtWaffenuebHoehe");
    }

    const auto ausgabe = [this, &f](const WerbungskostenArt& w) {
        const QString box = Text(w.box);
        if (!Ticked(box) || !Geaendert({box, Text(w.betrag), Text(w.anteil)}))
            return;
        HebeFlagge(&clsEingabefelder::HabeSAW, QStringLiteral("HabeSAW"));
        const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddWerbekosten(Text(w.art));
        if (key.isEmpty())
            return;
        if (Geaendert({box, Text(w.betrag)}))
            Uebernimm(&clsEingabefelder::WBKAufwBrutto, key, vb::Variant(T(Text(w.betrag))));
        if (Geaendert({box, Text(w.anteil)}))
            Uebernimm(&clsEingabefelder::WBKAufwPrz, key, vb::Variant(T(Text(w.anteil))));
    };
    const QString privatauto = QStringLiteral("chkWerbPrivatauto");
    if (Ticked(privatauto) && Geaendert({privatauto, QStringLiteral("txtWerbPrivatKM")})) {
        HebeFlagge(&clsEingabefelder::HabeKM, QStringLiteral("HabeKM"));
        // The only answer stored as a number; the checks let only numbers through to here.
        Uebernimm(&clsEingabefelder::Kmg08, vb::Variant(modMain::ToDoubleOrZero(vb::Variant(T(QStringLiteral("txtWerbPrivatKM"))))));
    }
    for (std::size_t i = 0; i < 3; ++i)
        ausgabe(kWerbungskosten[i]);

    if (Ticked(QStringLiteral("chkWerbKauf"))) {
        for (int n = 1; n <= 3; ++n) {
            const QString p = QStringLiteral("WerbKauf") + QString::number(n);
            const QString box = QStringLiteral("chk") + p;
            const QString datum = QStringLiteral("txt") + p + QStringLiteral("Ab");
            const QString preis = QStringLiteral("txt") + p + QStringLiteral("Preis");
            const QString dauer = QStringLiteral("txt") + p + QStringLiteral("Verw");
            const QString anteil = QStringLiteral("txt") + p + QStringLiteral("Anteil");
            if (!Ticked(box) || !Geaendert({QStringLiteral("chkWerbKauf"), box, datum, preis, dauer, anteil}))
                continue;
            HebeFlagge(&clsEingabefelder::HabeAbsetz, QStringLiteral("HabeAbsetz"));
            // Purchase n goes into the n-th instance in number order when there is one.
            const QStringList kaeufe = Suffixe(f.Wirtschaftsgut);
            const bool vorhanden = kaeufe.size() >= n;
            const QString key = vorhanden ? kaeufe.at(n - 1) : ziel_->AddAbschreibung();
            if (key.isEmpty())
                continue;
            // A purchase ticked anew is answered whole, whatever its boxes held before.
            const auto antwort = [&](const QString& name) { return !vorhanden || Geaendert({QStringLiteral("chkWerbKauf"), box, name}); };
            if (antwort(datum)) {
                Uebernimm(&clsEingabefelder::Anschaffungsdatum, key, vb::Variant(T(datum)));
                Uebernimm(&clsEingabefelder::Inbetriebnahme, key, vb::Variant(T(datum)));
            }
            if (antwort(preis))
                Uebernimm(&clsEingabefelder::Anschaffungskosten, key, vb::Variant(T(preis)));
            if (antwort(dauer))
                Uebernimm(&clsEingabefelder::Nutzungsdauer, key, vb::Variant(T(dauer)));
            if (antwort(anteil)) {
                // The share is the wizard's own, not the wage-slip's: the switch is off, stored as
                // the mask's check box stores it.
                if (Uebernimm(&clsEingabefelder::VerwendeLoGePe, key, Haken(false)))
                    Validiere(QStringLiteral("VerwendeLoGePe") + key);
                Uebernimm(&clsEingabefelder::LoGePeProzentLoGePe, key, vb::Variant(T(anteil)));
            }
        }
    }
    for (std::size_t i = 3; i < kWerbungskosten.size(); ++i)
        ausgabe(kWerbungskosten[i]);
}

void AssistentModell::ApplySonderausgaben()
{
    const auto sonstige = [this](const char* box, const char* betrag, vb::Variant clsEingabefelder::*feld) {
        const QString b = QString::fromLatin1(box);
        const QString t = QString::fromLatin1(betrag);
        if (!Ticked(b) || !Geaendert({b, t}))
            return;
        HebeFlagge(&clsEingabefelder::HabeSoSonst, QStringLiteral("HabeSoSonst"));
        Uebernimm(feld, vb::Variant(T(t)));
    };
    sonstige("chkSonderKirche", "txtSonderKirche", &clsEingabefelder::SoAuKirch);
    sonstige("chkSonderSteuer", "txtSonderSteuer", &clsEingabefelder::SoAuStB);

    const QString vers = QStringLiteral("chkSonderVers");
    if (Ticked(vers) && Geaendert({vers, QStringLiteral("txtSonderVers"), QStringLiteral("txtSonderVersPraemie")})) {
        HebeFlagge(&clsEingabefelder::HabeSoVers, QStringLiteral("HabeSoVers"));
        HebeFlagge(&clsEingabefelder::HabePrivPens, QStringLiteral("HabePrivPens"));
        const QString key = !Herkunft(vers).isEmpty() ? Herkunft(vers) : ziel_->AddVersicherung(true, QString());
        if (!key.isEmpty()) {
            if (Geaendert({vers, QStringLiteral("txtSonderVers")}))
                Uebernimm(&clsEingabefelder::VersAnst, key, vb::Variant(T(QStringLiteral("txtSonderVers"))));
            if (Geaendert({vers, QStringLiteral("txtSonderVersPraemie")}))
                Uebernimm(&clsEingabefelder::VersPraem, key, vb::Variant(T(QStringLiteral("txtSonderVersPraemie"))));
        }
    }
    for (const VersicherungsArt& v : kVersicherungen) {
        const QString box = Text(v.box);
        if (!Ticked(box) || !Geaendert({box, Text(v.betrag)}))
            continue;
        HebeFlagge(&clsEingabefelder::HabeSoVers, QStringLiteral("HabeSoVers"));
        HebeFlagge(&clsEingabefelder::HabeFreiPens, QStringLiteral("HabeFreiPens"));
        const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddVersicherung(false, Text(v.art));
        if (!key.isEmpty())
            Uebernimm(&clsEingabefelder::FreiwVersZahl2, key, vb::Variant(T(Text(v.betrag))));
    }
}

void AssistentModell::ApplyWohnraum()
{
    auto& f = modDaten::AktuelleEingabefelder();
    for (const WohnraumArt& w : kWohnraum) {
        const QString stamm = QStringLiteral("Sonder") + Text(w.stamm);
        const QString haupt = QStringLiteral("chk") + stamm;
        if (!Ticked(haupt))
            continue;
        // One instance per housing kind, found again on the next run by its kind; only a kind
        // without one gets a new instance.
        const QString eigen = haupt + QStringLiteral("Eigen");
        const QString hoehe = QStringLiteral("txt") + stamm + QStringLiteral("Hoehe");
        if (Ticked(eigen) && Geaendert({haupt, eigen, Text(w.firma), hoehe})) {
            HebeFlagge(&clsEingabefelder::HabeSoWohnr, QStringLiteral("HabeSoWohnr"));
            HebeFlagge(&clsEingabefelder::HabeSoWohnrAufw, QStringLiteral("HabeSoWohnrAufw"));
            QString key = Herkunft(eigen);
            for (const QString& k : Suffixe(f.WohnrFirma))
                if (key.isEmpty() && vb::TextOf(Wert(f.WohnrArt, k)) == Text(w.art))
                    key = k;
            const bool vorhanden = !key.isEmpty();
            if (!vorhanden)
                key = ziel_->AddWohnraum(true);
            if (!key.isEmpty()) {
                if (!vorhanden || Geaendert({haupt, eigen, Text(w.firma)}))
                    Uebernimm(&clsEingabefelder::WohnrFirma, key, vb::Variant(T(Text(w.firma))));
                Uebernimm(&clsEingabefelder::WohnrArt, key, vb::Variant(Text(w.art)));
                if (!vorhanden || Geaendert({haupt, eigen, hoehe}))
                    Uebernimm(&clsEingabefelder::WohnrZahl, key, vb::Variant(T(hoehe)));
            }
        }
        const QString kredit = haupt + QStringLiteral("Kredit");
        const QString bank = QStringLiteral("txt") + stamm + QStringLiteral("Kredit");
        const QString rueckzahlung = QStringLiteral("txt") + stamm + QStringLiteral("KreditHoehe");
        if (Ticked(kredit) && Geaendert({haupt, kredit, bank, rueckzahlung})) {
            HebeFlagge(&clsEingabefelder::HabeSoWohnr, QStringLiteral("HabeSoWohnr"));
            HebeFlagge(&clsEingabefelder::HabeSoWohnrDarl, QStringLiteral("HabeSoWohnrDarl"));
            QString key = Herkunft(kredit);
            for (const QString& k : Suffixe(f.DWohnrBank))
                if (key.isEmpty() && vb::TextOf(Wert(f.DWohnrBank, k)).contains(Kennung(w)))
                    key = k;
            const bool vorhanden = !key.isEmpty();
            if (!vorhanden)
                key = ziel_->AddWohnraum(false);
            if (!key.isEmpty()) {
                if (!vorhanden || Geaendert({haupt, kredit, bank}))
                    Uebernimm(&clsEingabefelder::DWohnrBank, key, vb::Variant(T(bank) + QLatin1Char(' ') + Kennung(w)));
                if (!vorhanden || Geaendert({haupt, kredit, rueckzahlung}))
                    Uebernimm(&clsEingabefelder::DWohnrRueckz, key, vb::Variant(T(rueckzahlung)));
            }
        }
    }
}

void AssistentModell::ApplyBelastung()
{
    const QString box = QStringLiteral("chkAussergew");
    if (!Ticked(box) || !Geaendert({box, QStringLiteral("txtAussergew")}))
        return;
    HebeFlagge(&clsEingabefelder::HabeKrankh, QStringLiteral("HabeKrankh"));
    const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddAussergBel();
    if (key.isEmpty())
        return;
    Uebernimm(&clsEingabefelder::ArtDerBelastung, key, vb::Variant(Text(kKrankheitskosten)));
    Uebernimm(&clsEingabefelder::AgBelErs, key, vb::Variant(T(QStringLiteral("txtAussergew"))));
}

}  // namespace assistent
