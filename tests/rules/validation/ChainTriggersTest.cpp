// Every trigger of the two rule chains can be reached: a check box or a list-only combo box of
// the shipped masks stores its field and calls the dispatcher with that key (on a repeatable
// mask with the instance suffix, so only for the instance chain), or a named caller passes it,
// or it is on the reviewed list below with its reason. A trigger nobody reaches is a rule that
// never runs.

#include "LoadFixture.h"
#include "InstanceAdd.h"
#include "Regelketten.h"

#include <QHash>
#include <QStringList>
#include <QSet>

namespace {

// The keys the program's other callers pass (the wizard, the children dialog, the wage-slip
// import and the delete button of the children's mask).
const QSet<QString> kAufrufer = {
    // wizard, plain keys
    "Eheg", "ZBinAllein", "hEinkEheg", "AVAB", "AEAB", "SA3Kind", "MehrkindzuB", "MehrkindzuEh", "HabeEinkNsa",
    "CheckSonstSEEK", "ArbeitslosUnt", "EinkNsaBh", "HabeKM", "HabeSAW", "HabeAbsetz", "HabeSoSonst", "HabeSoVers",
    "HabePrivPens", "HabeFreiPens", "HabeSoWohnr", "HabeSoWohnrAufw", "HabeSoWohnrDarl", "HabeKrankh",
    // wizard, instance keys
    "Habewbk", "Massenverkehrsmittel", "VerwendeLoGePe",
    // children dialog
    "FBBezug", "KinderFreiBAllein", "AlimBezahlt", "AlimenteKFBCheck",
    // deleting a child
    "DeleteKind",
};

// Triggers no control and no caller reaches in this edition, each with its reason.
const QHash<QString, const char*> kUnerreicht = {
    {"K1Organ2AbwWJ", "an empty rule of a K1 box this edition's masks do not have"},
    {"AuslEK", "a plain box listed in the instance chain: its key has no suffix, so the plain chain gets it"},
    {"Antr124bZ134", "an application of a business that this edition's masks do not ask"},
    {"HabeEinkLfEABelegeNetto", "net receipts of agriculture: no box in this edition"},
    {"HabeEinkSaEABelegeNetto", "net receipts of self-employment: no box in this edition"},
    {"HabeEinkGwEABelegeNetto", "net receipts of trade: no box in this edition"},
    {"K1Organdazu", "K1 group membership box that this edition's K1 mask does not have"},
    {"K1Organist", "K1 group parent box that this edition's K1 mask does not have"},
};

struct Ausloeser {
    QSet<QString> instanz;   // fields of check boxes and list-only combos on repeatable masks
    QSet<QString> einfach;   // the same on masks that do not repeat
};

Ausloeser AusDenMasken()
{
    Ausloeser a;
    for (const BaumKnoten& r : modDaten::Maskentabelle()) {
        if (r.Name.contains(QLatin1Char('|')))
            continue;   // an instance's copy: its template is counted
        const bool wiederholt = modMaske::OwnerOf(r.Name).depth > 0;
        for (const MaskenControl& c : r.Controls) {
            const bool ruft = c.ControlType == ControlType::CheckBox
                              || (c.ControlType == ControlType::ComboBox && c.NurWerteAusListe);
            if (ruft && !c.Variable.isEmpty())
                (wiederholt ? a.instanz : a.einfach).insert(c.Variable);
        }
    }
    // A field the rules spell otherwise reaches its trigger through the alias.
    for (const modValidation::Alias& alias : modValidation::Aliase()) {
        const QString feld = QString::fromUtf16(alias.feld);
        const QString ausloeser = QString::fromUtf16(alias.ausloeser);
        if (a.instanz.contains(feld))
            a.instanz.insert(ausloeser);
        if (a.einfach.contains(feld))
            a.einfach.insert(ausloeser);
    }
    return a;
}

QStringList Unerreicht(std::span<const modValidation::Ketteneintrag> kette, const QSet<QString>& erreicht)
{
    QStringList out;
    for (const modValidation::Ketteneintrag& e : kette) {
        const QString t = QString::fromUtf16(e.ausloeser);
        if (!erreicht.contains(t) && !kAufrufer.contains(t) && !kUnerreicht.contains(t) && !out.contains(t))
            out.append(t);
    }
    return out;
}

TEST_F(LoadFixture, EveryChainTriggerIsReached)
{
    const Ausloeser a = AusDenMasken();
    EXPECT_EQ(Unerreicht(modValidation::InstanzKette(), a.instanz), QStringList());
    EXPECT_EQ(Unerreicht(modValidation::EinfacheKette(), a.einfach), QStringList());
}

}  // namespace
