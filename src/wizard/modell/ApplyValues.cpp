// Writing the answers into the open client: fields of the registry and of instances that the
// main window makes or finds. Every write goes through the field's store accessor, so the client
// counts as changed and the save question protects the answers.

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

vb::Variant Eins()
{
    return vb::Variant::Integer(1);
}
vb::Variant Null()
{
    return vb::Variant::Integer(0);
}

}  // namespace

void AssistentModell::Schreibe(const QString& feld, const QString& key, const vb::Variant& wert)
{
    if (key.isEmpty()) {
        modMain::RegistryLet(feld, kTag, nullptr, wert);
        return;
    }
    const vb::Variant k(key);
    modMain::RegistryLet(feld, kTag, &k, wert);
}

void AssistentModell::Validiere(const QString& key)
{
    ziel_->ValidateField(key);
}

void AssistentModell::HebeFlagge(const QString& feld)
{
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
    Schreibe(QStringLiteral("Eheg"), QString(), vb::Variant(Gewaehlt(QStringLiteral("optPersHeiratJa"))));
    Validiere(QStringLiteral("Eheg"));
    const bool allein = Ticked(QStringLiteral("chkAbsetzAV")) || Ticked(QStringLiteral("chkAbsetzAE")) || Ticked(QStringLiteral("chkAbsetzSonder"));
    Schreibe(QStringLiteral("ZBinAllein"), QString(), vb::Variant(allein));
    Validiere(QStringLiteral("ZBinAllein"));
    Schreibe(QStringLiteral("kEinkEheg"), QString(), vb::Variant(Gewaehlt(QStringLiteral("optPersEinkNein"))));
    Schreibe(QStringLiteral("hEinkEheg"), QString(), vb::Variant(Gewaehlt(QStringLiteral("optPersEinkJa"))));
    Validiere(QStringLiteral("hEinkEheg"));
    if (Gewaehlt(QStringLiteral("optPersKindJa"))) {
        const auto zahl = [this](const char* box) { return int(modMain::ToIntegerOrZero(vb::Variant(T(QString::fromLatin1(box))))); };
        ziel_->AddKind(zahl("txtPersKindAnz"), zahl("txtPersFamBeihilfe"), zahl("txtPersAlimente"),
                       Ticked(QStringLiteral("chkPersFBKindKinderfreibetrag")), Ticked(QStringLiteral("chkPersAlimentKindKinderfreibetrag")),
                       S(QStringLiteral("chkPersAlimentKindKinderfreibetrag")).wert == 1);
    }
    Schreibe(QStringLiteral("AVAB"), QString(), vb::Variant(Ticked(QStringLiteral("chkAbsetzAV"))));
    Validiere(QStringLiteral("AVAB"));
    Schreibe(QStringLiteral("AEAB"), QString(), vb::Variant(Ticked(QStringLiteral("chkAbsetzAE"))));
    Validiere(QStringLiteral("AEAB"));
    Schreibe(QStringLiteral("SA3Kind"), QString(), vb::Variant(Ticked(QStringLiteral("chkAbsetzSonder"))));
    Validiere(QStringLiteral("SA3Kind"));
    Validiere(QStringLiteral("MehrkindzuB"));
}

void AssistentModell::ApplyEinkuenfte()
{
    HebeFlagge(QStringLiteral("HabeEinkNsa"));
    // The slip chosen by the suffix its entry keeps; the first entry makes a new one.
    const Steuerelement& liste = S(QStringLiteral("cboEinkLohnz"));
    QString key = liste.position >= 1 ? liste.daten.value(liste.position) : QString();
    if (key.isEmpty())
        key = ziel_->AddLohnzettel();
    if (key.isEmpty())
        return;
    const bool pendler = Gewaehlt(QStringLiteral("optEinkPendlerJa"));
    Schreibe(QStringLiteral("HabeWBK"), key, pendler ? Eins() : Null());
    Schreibe(QStringLiteral("KZ916"), key, vb::Variant(pendler ? T(QStringLiteral("txtKZ916")) : QString()));
    // The rules know the commuter switch as "Habewbk"; client files rely on that spelling.
    Validiere(QStringLiteral("Habewbk") + key);
    ziel_->Maskensichtbarkeit(QStringLiteral("Habewbk") + key, pendler);
    Schreibe(QStringLiteral("Massenverkehrsmittel"), key, Gewaehlt(QStringLiteral("optEinkOeffentlJa")) ? Eins() : Null());
    Validiere(QStringLiteral("Massenverkehrsmittel") + key);
    const std::pair<const char*, const char*> baender[] = {
        {"Entfernung2", "chkEink2KM"}, {"Entfernung20", "chkEink20KM"}, {"Entfernung40", "chkEink40KM"}, {"Entfernung60", "chkEink60KM"}};
    for (const auto& [feld, box] : baender)
        Schreibe(QString::fromLatin1(feld), key, Ticked(QString::fromLatin1(box)) ? Eins() : Null());
    const Steuerelement& gruppe = S(QStringLiteral("cboEinkBerufGr"));
    if (gruppe.position >= 0) {
        Schreibe(QStringLiteral("HabeWBKB"), key, Eins());
        ziel_->Maskensichtbarkeit(QStringLiteral("HabeWBKB") + key, true);
        Schreibe(QStringLiteral("wpbbberufsgruppe"), key, vb::Variant(gruppe.text));
    }
}

void AssistentModell::ApplyWerbungskosten()
{
    if (Gewaehlt(QStringLiteral("optArbLosJa")) || Gewaehlt(QStringLiteral("optWaffenuebJa"))) {
        HebeFlagge(QStringLiteral("CheckSonstSEEK"));
        Schreibe(QStringLiteral("ArbeitslosUnt"), QString(), vb::Variant(Gewaehlt(QStringLiteral("optArbLosJa"))));
        Validiere(QStringLiteral("ArbeitslosUnt"));
        Schreibe(QStringLiteral("ArbeitslosUntTag"), QString(), vb::Variant(T(QStringLiteral("txtArbLosTage"))));
        Schreibe(QStringLiteral("ArbeitslosUntH"), QString(), vb::Variant(T(QStringLiteral("txtArbLosHoehe"))));
        Schreibe(QStringLiteral("EinkNsaBh"), QString(), vb::Variant(Gewaehlt(QStringLiteral("optWaffenuebJa"))));
        Validiere(QStringLiteral("EinkNsaBh"));
        Schreibe(QStringLiteral("ZZ8EinkNsaBHTag"), QString(), vb::Variant(T(QStringLiteral("txtWaffenuebTage"))));
        Schreibe(QStringLiteral("EinkNsaBhH"), QString(), vb::Variant(T(QStringLiteral("txtWaffenuebHoehe"))));
    }

    const auto ausgabe = [this](const WerbungskostenArt& w) {
        if (!Ticked(Text(w.box)))
            return;
        HebeFlagge(QStringLiteral("HabeSAW"));
        const QString key = ziel_->AddWerbekosten(Text(w.art));
        if (key.isEmpty())
            return;
        Schreibe(QStringLiteral("WBKAufwBrutto"), key, vb::Variant(T(Text(w.betrag))));
        Schreibe(QStringLiteral("WBKAufwPrz"), key, vb::Variant(T(Text(w.anteil))));
    };
    if (Ticked(QStringLiteral("chkWerbPrivatauto"))) {
        HebeFlagge(QStringLiteral("HabeKM"));
        // The only answer stored as a number; the checks let only numbers through to here.
        Schreibe(QStringLiteral("Kmg08"), QString(), vb::Variant(modMain::ToDoubleOrZero(vb::Variant(T(QStringLiteral("txtWerbPrivatKM"))))));
    }
    for (std::size_t i = 0; i < 3; ++i)
        ausgabe(kWerbungskosten[i]);

    if (Ticked(QStringLiteral("chkWerbKauf"))) {
        auto& f = modDaten::AktuelleEingabefelder();
        for (int n = 1; n <= 3; ++n) {
            const QString p = QStringLiteral("WerbKauf") + QString::number(n);
            if (!Ticked(QStringLiteral("chk") + p))
                continue;
            HebeFlagge(QStringLiteral("HabeAbsetz"));
            // Purchase n goes into the n-th instance in number order when there is one.
            const QStringList kaeufe = Suffixe(f.Wirtschaftsgut);
            const QString key = kaeufe.size() >= n ? kaeufe.at(n - 1) : ziel_->AddAbschreibung();
            if (key.isEmpty())
                continue;
            const QString datum = T(QStringLiteral("txt") + p + QStringLiteral("Ab"));
            Schreibe(QStringLiteral("Anschaffungsdatum"), key, vb::Variant(datum));
            Schreibe(QStringLiteral("Inbetriebnahme"), key, vb::Variant(datum));
            Schreibe(QStringLiteral("Anschaffungskosten"), key, vb::Variant(T(QStringLiteral("txt") + p + QStringLiteral("Preis"))));
            Schreibe(QStringLiteral("Nutzungsdauer"), key, vb::Variant(T(QStringLiteral("txt") + p + QStringLiteral("Verw"))));
            Schreibe(QStringLiteral("VerwendeLoGePe"), key, vb::Variant(false));
            Validiere(QStringLiteral("VerwendeLoGePe") + key);
            Schreibe(QStringLiteral("LoGePeProzentLoGePe"), key, vb::Variant(T(QStringLiteral("txt") + p + QStringLiteral("Anteil"))));
        }
    }
    for (std::size_t i = 3; i < kWerbungskosten.size(); ++i)
        ausgabe(kWerbungskosten[i]);
}

void AssistentModell::ApplySonderausgaben()
{
    if (Ticked(QStringLiteral("chkSonderKirche"))) {
        HebeFlagge(QStringLiteral("HabeSoSonst"));
        Schreibe(QStringLiteral("SoAuKirch"), QString(), vb::Variant(T(QStringLiteral("txtSonderKirche"))));
    }
    if (Ticked(QStringLiteral("chkSonderSteuer"))) {
        HebeFlagge(QStringLiteral("HabeSoSonst"));
        Schreibe(QStringLiteral("SoAuStB"), QString(), vb::Variant(T(QStringLiteral("txtSonderSteuer"))));
    }
    if (Ticked(QStringLiteral("chkSonderVers"))) {
        HebeFlagge(QStringLiteral("HabeSoVers"));
        HebeFlagge(QStringLiteral("HabePrivPens"));
        const QString key = ziel_->AddVersicherung(true, QString());
        if (!key.isEmpty()) {
            Schreibe(QStringLiteral("VersAnst"), key, vb::Variant(T(QStringLiteral("txtSonderVers"))));
            Schreibe(QStringLiteral("VersPraem"), key, vb::Variant(T(QStringLiteral("txtSonderVersPraemie"))));
        }
    }
    for (const VersicherungsArt& v : kVersicherungen) {
        if (!Ticked(Text(v.box)))
            continue;
        HebeFlagge(QStringLiteral("HabeSoVers"));
        HebeFlagge(QStringLiteral("HabeFreiPens"));
        const QString key = ziel_->AddVersicherung(false, Text(v.art));
        if (!key.isEmpty())
            Schreibe(QStringLiteral("FreiwVersZahl2"), key, vb::Variant(T(Text(v.betrag))));
    }
}

void AssistentModell::ApplyWohnraum()
{
    auto& f = modDaten::AktuelleEingabefelder();
    for (const WohnraumArt& w : kWohnraum) {
        const QString stamm = QStringLiteral("Sonder") + Text(w.stamm);
        if (!Ticked(QStringLiteral("chk") + stamm))
            continue;
        // One instance per housing kind, found again on the next run by its kind; only a kind
        // without one gets a new instance.
        if (Ticked(QStringLiteral("chk") + stamm + QStringLiteral("Eigen"))) {
            HebeFlagge(QStringLiteral("HabeSoWohnr"));
            HebeFlagge(QStringLiteral("HabeSoWohnrAufw"));
            QString key;
            for (const QString& k : Suffixe(f.WohnrFirma))
                if (vb::TextOf(Wert(f.WohnrArt, k)) == Text(w.art))
                    key = k;
            if (key.isEmpty())
                key = ziel_->AddWohnraum(true);
            if (!key.isEmpty()) {
                Schreibe(QStringLiteral("WohnrFirma"), key, vb::Variant(T(Text(w.firma))));
                Schreibe(QStringLiteral("WohnrArt"), key, vb::Variant(Text(w.art)));
                Schreibe(QStringLiteral("WohnrZahl"), key, vb::Variant(T(QStringLiteral("txt") + stamm + QStringLiteral("Hoehe"))));
            }
        }
        if (Ticked(QStringLiteral("chk") + stamm + QStringLiteral("Kredit"))) {
            HebeFlagge(QStringLiteral("HabeSoWohnr"));
            HebeFlagge(QStringLiteral("HabeSoWohnrDarl"));
            QString key;
            for (const QString& k : Suffixe(f.DWohnrBank))
                if (vb::TextOf(Wert(f.DWohnrBank, k)).contains(Kennung(w)))
                    key = k;
            if (key.isEmpty())
                key = ziel_->AddWohnraum(false);
            if (!key.isEmpty()) {
                Schreibe(QStringLiteral("DWohnrBank"), key,
                         vb::Variant(T(QStringLiteral("txt") + stamm + QStringLiteral("Kredit")) + QLatin1Char(' ') + Kennung(w)));
                Schreibe(QStringLiteral("DWohnrRueckz"), key, vb::Variant(T(QStringLiteral("txt") + stamm + QStringLiteral("KreditHoehe"))));
            }
        }
    }
}

void AssistentModell::ApplyBelastung()
{
    if (!Ticked(QStringLiteral("chkAussergew")))
        return;
    HebeFlagge(QStringLiteral("HabeKrankh"));
    const QString key = ziel_->AddAussergBel();
    if (key.isEmpty())
        return;
    Schreibe(QStringLiteral("ArtDerBelastung"), key, vb::Variant(Text(kKrankheitskosten)));
    Schreibe(QStringLiteral("AgBelErs"), key, vb::Variant(T(QStringLiteral("txtAussergew"))));
}

}  // namespace assistent
