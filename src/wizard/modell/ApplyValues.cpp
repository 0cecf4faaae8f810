// Writing the answers into the open client: fields of the registry and of instances that the
// main window makes or finds. Every write goes through the field's store accessor, so the client
// counts as changed and the save question protects the answers.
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

void AssistentModell::Schreibe(const QString& feld, const QString& key, const vb::Variant& wert)
{
    if (key.isEmpty()) {
        modMain::RegistryLet(feld, kTag, nullptr, wert);
        return;
    }
    const vb::Variant k(key);
    modMain::RegistryLet(feld, kTag, &k, wert);
}

bool AssistentModell::Uebernimm(const QString& feld, const QString& key, const vb::Variant& alt, const vb::Variant& neu)
{
    if (Gleich(alt, neu))
        return false;
    Schreibe(feld, key, neu);
    return true;
}

bool AssistentModell::Uebernimm(const QString& feld, bool alt, bool neu)
{
    if (alt == neu)
        return false;
    Schreibe(feld, QString(), vb::Variant(neu));
    return true;
}

void AssistentModell::Validiere(const QString& key)
{
    ziel_->ValidateField(key);
}

void AssistentModell::HebeFlagge(const QString& feld, bool gesetzt)
{
    if (gesetzt)
        return;
    Schreibe(feld, QString(), vb::Variant(true));
    Validiere(feld);
    ziel_->Maskensichtbarkeit(feld, true);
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
        && Uebernimm(QStringLiteral("Eheg"), f.Eheg, Gewaehlt(QStringLiteral("optPersHeiratJa"))))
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
    if (Geaendert(credits) && Uebernimm(QStringLiteral("ZBinAllein"), f.ZBinAllein, avab || aeab || sonder))
        Validiere(QStringLiteral("ZBinAllein"));
    if (Geaendert(Namen({"optPersEinkJa", "optPersEinkNein", "optPersEinkJaMehr"}))) {
        Uebernimm(QStringLiteral("kEinkEheg"), f.kEinkEheg, Gewaehlt(QStringLiteral("optPersEinkNein")));
        if (Uebernimm(QStringLiteral("hEinkEheg"), f.hEinkEheg, Gewaehlt(QStringLiteral("optPersEinkJa"))))
            Validiere(QStringLiteral("hEinkEheg"));
    }
    const bool kinder = Gewaehlt(QStringLiteral("optPersKindJa"))
                        && Geaendert(Namen({"optPersKindJa", "txtPersKindAnz", "txtPersFamBeihilfe", "txtPersAlimente",
                                            "chkPersFBKindKinderfreibetrag", "chkPersAlimentKindKinderfreibetrag"}));
    if (kinder)
        ApplyKinder();
    bool mehrkind = kinder;
    if (Geaendert({QStringLiteral("chkAbsetzAV")}) && Uebernimm(QStringLiteral("AVAB"), f.AVAB, avab))
        Validiere(QStringLiteral("AVAB"));
    if (Geaendert({QStringLiteral("chkAbsetzAE")}) && Uebernimm(QStringLiteral("AEAB"), f.AEAB, aeab))
        Validiere(QStringLiteral("AEAB"));
    if (Geaendert({QStringLiteral("chkAbsetzSonder")}) && Uebernimm(QStringLiteral("SA3Kind"), f.SA3Kind, sonder)) {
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
                Schreibe(QStringLiteral("KinderFreiBAllein"), k, Haken(true));
                Validiere(QStringLiteral("KinderFreiBAllein") + k);
            } else if (!an) {
                for (const auto& [feld, gesetzt] : {std::pair{QStringLiteral("KinderFreiBAllein"), allein},
                                                    std::pair{QStringLiteral("KinderFreiBStpfl"), partner}})
                    if (gesetzt) {
                        Schreibe(feld, k, Haken(false));
                        Validiere(feld + k);
                    }
            }
        }
    }
    if (Geaendert({QStringLiteral("chkPersAlimentKindKinderfreibetrag")})) {
        const bool an = Ticked(QStringLiteral("chkPersAlimentKindKinderfreibetrag"));
        for (const QString& k : kinder)
            if (vb::IsTicked(Wert(f.AlimBezahlt, k)) && vb::IsTicked(Wert(f.AlimenteKFBCheck, k)) != an) {
                Schreibe(QStringLiteral("AlimenteKFBCheck"), k, Haken(an));
                Validiere(QStringLiteral("AlimenteKFBCheck") + k);
            }
    }
}

void AssistentModell::ApplyEinkuenfte()
{
    auto& f = modDaten::AktuelleEingabefelder();
    HebeFlagge(QStringLiteral("HabeEinkNsa"), f.HabeEinkNsa);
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
    if (antwort({"optEinkPendlerJa", "optEinkPendlerNein"}) && Uebernimm(QStringLiteral("HabeWBK"), key, Wert(f.HabeWBK, key), Haken(pendler))) {
        // The rules know the commuter switch as "Habewbk"; client files rely on that spelling.
        Validiere(QStringLiteral("Habewbk") + key);
        ziel_->Maskensichtbarkeit(QStringLiteral("Habewbk") + key, pendler);
    }
    // "Nein" empties the distance: an earlier one of this slip must not stay behind.
    if (antwort({"optEinkPendlerJa", "optEinkPendlerNein", "txtKZ916"}))
        Uebernimm(QStringLiteral("KZ916"), key, Wert(f.KZ916, key), vb::Variant(pendler ? T(QStringLiteral("txtKZ916")) : QString()));
    if (antwort({"optEinkOeffentlJa", "optEinkOeffentlNein"})
        && Uebernimm(QStringLiteral("Massenverkehrsmittel"), key, Wert(f.Massenverkehrsmittel, key),
                     Haken(Gewaehlt(QStringLiteral("optEinkOeffentlJa")))))
        Validiere(QStringLiteral("Massenverkehrsmittel") + key);
    const std::tuple<const char*, const WWCol*, const char*> baender[] = {{"Entfernung2", &f.Entfernung2, "chkEink2KM"},
                                                                         {"Entfernung20", &f.Entfernung20, "chkEink20KM"},
                                                                         {"Entfernung40", &f.Entfernung40, "chkEink40KM"},
                                                                         {"Entfernung60", &f.Entfernung60, "chkEink60KM"}};
    for (const auto& [feld, werte, box] : baender)
        if (neu || Geaendert({QString::fromLatin1(box)}))
            Uebernimm(QString::fromLatin1(feld), key, Wert(*werte, key), Haken(Ticked(QString::fromLatin1(box))));
    const Steuerelement& gruppe = S(QStringLiteral("cboEinkBerufGr"));
    if (gruppe.position >= 0 && antwort({"cboEinkBerufGr"})) {
        if (Uebernimm(QStringLiteral("HabeWBKB"), key, Wert(f.HabeWBKB, key), Haken(true)))
            ziel_->Maskensichtbarkeit(QStringLiteral("HabeWBKB") + key, true);
        Uebernimm(QStringLiteral("wpbbberufsgruppe"), key, Wert(f.wpbbberufsgruppe, key), vb::Variant(gruppe.text));
    }
}

void AssistentModell::ApplyWerbungskosten()
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (Gewaehlt(QStringLiteral("optArbLosJa")) || Gewaehlt(QStringLiteral("optWaffenuebJa"))) {
        HebeFlagge(QStringLiteral("CheckSonstSEEK"), f.CheckSonstSEEK);
        if (Geaendert({QStringLiteral("optArbLosJa"), QStringLiteral("optArbLosNein")})
            && Uebernimm(QStringLiteral("ArbeitslosUnt"), f.ArbeitslosUnt, Gewaehlt(QStringLiteral("optArbLosJa"))))
            Validiere(QStringLiteral("ArbeitslosUnt"));
        const auto text = [this](const char* feld, const vb::Variant& alt, const char* box) {
            const QString name = QString::fromLatin1(box);
            if (Geaendert({name}))
                Uebernimm(QString::fromLatin1(feld), QString(), alt, vb::Variant(T(name)));
        };
        text("ArbeitslosUntTag", f.ArbeitslosUntTag, "txtArbLosTage");
        text("ArbeitslosUntH", f.ArbeitslosUntH, "txtArbLosHoehe");
        if (Geaendert({QStringLiteral("optWaffenuebJa"), QStringLiteral("optWaffenuebNein")})
            && Uebernimm(QStringLiteral("EinkNsaBh"), f.EinkNsaBh, Gewaehlt(QStringLiteral("optWaffenuebJa"))))
            Validiere(QStringLiteral("EinkNsaBh"));
        text("ZZ8EinkNsaBHTag", f.ZZ8EinkNsaBHTag, "txtWaffenuebTage");
        text("EinkNsaBhH", f.EinkNsaBhH, "txtWaffenuebHoehe");
    }

    const auto ausgabe = [this, &f](const WerbungskostenArt& w) {
        const QString box = Text(w.box);
        if (!Ticked(box) || !Geaendert({box, Text(w.betrag), Text(w.anteil)}))
            return;
        HebeFlagge(QStringLiteral("HabeSAW"), f.HabeSAW);
        const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddWerbekosten(Text(w.art));
        if (key.isEmpty())
            return;
        if (Geaendert({box, Text(w.betrag)}))
            Uebernimm(QStringLiteral("WBKAufwBrutto"), key, Wert(f.WBKAufwBrutto, key), vb::Variant(T(Text(w.betrag))));
        if (Geaendert({box, Text(w.anteil)}))
            Uebernimm(QStringLiteral("WBKAufwPrz"), key, Wert(f.WBKAufwPrz, key), vb::Variant(T(Text(w.anteil))));
    };
    const QString privatauto = QStringLiteral("chkWerbPrivatauto");
    if (Ticked(privatauto) && Geaendert({privatauto, QStringLiteral("txtWerbPrivatKM")})) {
        HebeFlagge(QStringLiteral("HabeKM"), f.HabeKM);
        // The only answer stored as a number; the checks let only numbers through to here.
        Uebernimm(QStringLiteral("Kmg08"), QString(), f.Kmg08,
                  vb::Variant(modMain::ToDoubleOrZero(vb::Variant(T(QStringLiteral("txtWerbPrivatKM"))))));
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
            HebeFlagge(QStringLiteral("HabeAbsetz"), f.HabeAbsetz);
            // Purchase n goes into the n-th instance in number order when there is one.
            const QStringList kaeufe = Suffixe(f.Wirtschaftsgut);
            const bool vorhanden = kaeufe.size() >= n;
            const QString key = vorhanden ? kaeufe.at(n - 1) : ziel_->AddAbschreibung();
            if (key.isEmpty())
                continue;
            // A purchase ticked anew is answered whole, whatever its boxes held before.
            const auto antwort = [&](const QString& name) { return !vorhanden || Geaendert({QStringLiteral("chkWerbKauf"), box, name}); };
            if (antwort(datum)) {
                Uebernimm(QStringLiteral("Anschaffungsdatum"), key, Wert(f.Anschaffungsdatum, key), vb::Variant(T(datum)));
                Uebernimm(QStringLiteral("Inbetriebnahme"), key, Wert(f.Inbetriebnahme, key), vb::Variant(T(datum)));
            }
            if (antwort(preis))
                Uebernimm(QStringLiteral("Anschaffungskosten"), key, Wert(f.Anschaffungskosten, key), vb::Variant(T(preis)));
            if (antwort(dauer))
                Uebernimm(QStringLiteral("Nutzungsdauer"), key, Wert(f.Nutzungsdauer, key), vb::Variant(T(dauer)));
            if (antwort(anteil)) {
                // The share is the wizard's own, not the wage-slip's: the switch is off, stored as
                // the mask's check box stores it.
                if (Uebernimm(QStringLiteral("VerwendeLoGePe"), key, Wert(f.VerwendeLoGePe, key), Haken(false)))
                    Validiere(QStringLiteral("VerwendeLoGePe") + key);
                Uebernimm(QStringLiteral("LoGePeProzentLoGePe"), key, Wert(f.LoGePeProzentLoGePe, key), vb::Variant(T(anteil)));
            }
        }
    }
    for (std::size_t i = 3; i < kWerbungskosten.size(); ++i)
        ausgabe(kWerbungskosten[i]);
}

void AssistentModell::ApplySonderausgaben()
{
    auto& f = modDaten::AktuelleEingabefelder();
    const auto sonstige = [this, &f](const char* box, const char* betrag, const char* feld, const vb::Variant& alt) {
        const QString b = QString::fromLatin1(box);
        const QString t = QString::fromLatin1(betrag);
        if (!Ticked(b) || !Geaendert({b, t}))
            return;
        HebeFlagge(QStringLiteral("HabeSoSonst"), f.HabeSoSonst);
        Uebernimm(QString::fromLatin1(feld), QString(), alt, vb::Variant(T(t)));
    };
    sonstige("chkSonderKirche", "txtSonderKirche", "SoAuKirch", f.SoAuKirch);
    sonstige("chkSonderSteuer", "txtSonderSteuer", "SoAuStB", f.SoAuStB);

    const QString vers = QStringLiteral("chkSonderVers");
    if (Ticked(vers) && Geaendert({vers, QStringLiteral("txtSonderVers"), QStringLiteral("txtSonderVersPraemie")})) {
        HebeFlagge(QStringLiteral("HabeSoVers"), f.HabeSoVers);
        HebeFlagge(QStringLiteral("HabePrivPens"), f.HabePrivPens);
        const QString key = !Herkunft(vers).isEmpty() ? Herkunft(vers) : ziel_->AddVersicherung(true, QString());
        if (!key.isEmpty()) {
            if (Geaendert({vers, QStringLiteral("txtSonderVers")}))
                Uebernimm(QStringLiteral("VersAnst"), key, Wert(f.VersAnst, key), vb::Variant(T(QStringLiteral("txtSonderVers"))));
            if (Geaendert({vers, QStringLiteral("txtSonderVersPraemie")}))
                Uebernimm(QStringLiteral("VersPraem"), key, Wert(f.VersPraem, key), vb::Variant(T(QStringLiteral("txtSonderVersPraemie"))));
        }
    }
    for (const VersicherungsArt& v : kVersicherungen) {
        const QString box = Text(v.box);
        if (!Ticked(box) || !Geaendert({box, Text(v.betrag)}))
            continue;
        HebeFlagge(QStringLiteral("HabeSoVers"), f.HabeSoVers);
        HebeFlagge(QStringLiteral("HabeFreiPens"), f.HabeFreiPens);
        const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddVersicherung(false, Text(v.art));
        if (!key.isEmpty())
            Uebernimm(QStringLiteral("FreiwVersZahl2"), key, Wert(f.FreiwVersZahl2, key), vb::Variant(T(Text(v.betrag))));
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
            HebeFlagge(QStringLiteral("HabeSoWohnr"), f.HabeSoWohnr);
            HebeFlagge(QStringLiteral("HabeSoWohnrAufw"), f.HabeSoWohnrAufw);
            QString key = Herkunft(eigen);
            for (const QString& k : Suffixe(f.WohnrFirma))
                if (key.isEmpty() && vb::TextOf(Wert(f.WohnrArt, k)) == Text(w.art))
                    key = k;
            const bool vorhanden = !key.isEmpty();
            if (!vorhanden)
                key = ziel_->AddWohnraum(true);
            if (!key.isEmpty()) {
                if (!vorhanden || Geaendert({haupt, eigen, Text(w.firma)}))
                    Uebernimm(QStringLiteral("WohnrFirma"), key, Wert(f.WohnrFirma, key), vb::Variant(T(Text(w.firma))));
                Uebernimm(QStringLiteral("WohnrArt"), key, Wert(f.WohnrArt, key), vb::Variant(Text(w.art)));
                if (!vorhanden || Geaendert({haupt, eigen, hoehe}))
                    Uebernimm(QStringLiteral("WohnrZahl"), key, Wert(f.WohnrZahl, key), vb::Variant(T(hoehe)));
            }
        }
        const QString kredit = haupt + QStringLiteral("Kredit");
        const QString bank = QStringLiteral("txt") + stamm + QStringLiteral("Kredit");
        const QString rueckzahlung = QStringLiteral("txt") + stamm + QStringLiteral("KreditHoehe");
        if (Ticked(kredit) && Geaendert({haupt, kredit, bank, rueckzahlung})) {
            HebeFlagge(QStringLiteral("HabeSoWohnr"), f.HabeSoWohnr);
            HebeFlagge(QStringLiteral("HabeSoWohnrDarl"), f.HabeSoWohnrDarl);
            QString key = Herkunft(kredit);
            for (const QString& k : Suffixe(f.DWohnrBank))
                if (key.isEmpty() && vb::TextOf(Wert(f.DWohnrBank, k)).contains(Kennung(w)))
                    key = k;
            const bool vorhanden = !key.isEmpty();
            if (!vorhanden)
                key = ziel_->AddWohnraum(false);
            if (!key.isEmpty()) {
                if (!vorhanden || Geaendert({haupt, kredit, bank}))
                    Uebernimm(QStringLiteral("DWohnrBank"), key, Wert(f.DWohnrBank, key), vb::Variant(T(bank) + QLatin1Char(' ') + Kennung(w)));
                if (!vorhanden || Geaendert({haupt, kredit, rueckzahlung}))
                    Uebernimm(QStringLiteral("DWohnrRueckz"), key, Wert(f.DWohnrRueckz, key), vb::Variant(T(rueckzahlung)));
            }
        }
    }
}

void AssistentModell::ApplyBelastung()
{
    const QString box = QStringLiteral("chkAussergew");
    if (!Ticked(box) || !Geaendert({box, QStringLiteral("txtAussergew")}))
        return;
    auto& f = modDaten::AktuelleEingabefelder();
    HebeFlagge(QStringLiteral("HabeKrankh"), f.HabeKrankh);
    const QString key = !Herkunft(box).isEmpty() ? Herkunft(box) : ziel_->AddAussergBel();
    if (key.isEmpty())
        return;
    Uebernimm(QStringLiteral("ArtDerBelastung"), key, Wert(f.ArtDerBelastung, key), vb::Variant(Text(kKrankheitskosten)));
    Uebernimm(QStringLiteral("AgBelErs"), key, Wert(f.AgBelErs, key), vb::Variant(T(QStringLiteral("txtAussergew"))));
}

}  // namespace assistent
