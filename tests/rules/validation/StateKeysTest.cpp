// Every enable state the rules, the rebuild and the start write names a control of the shipped masks in its
// exact letter case (a state under another name reaches no control), or is on the reviewed list
// of names that have no control.

#include "LoadFixture.h"
#include "LoadStateTables.h"
#include "Regelketten.h"
#include "RegistryAccess.h"

#include <QSet>

namespace {

// Names that the rules write although the shipped masks have no control of that name, each
// with its reason.
const QHash<QString, const char*> kOhneControl = {
    {"SteBemMaskInfolabel3", "an information label of the notes mask that this edition's masks do not show"},
    {"HabeEinkLfEABelegeNetto", "net receipts of agriculture: no box in this edition, its state waits for one"},
    {"HabeEinkSaEABelegeNetto", "net receipts of self-employment: no box in this edition"},
    {"HabeEinkGwEABelegeNetto", "net receipts of trade: no box in this edition"},
    {"K1SchuldnachlassGrundAngabe", "K1 detail of a debt waiver that this edition's K1 mask does not ask"},
    {"UnterhaltsleistgMonate", "months of a child's maintenance: this edition asks the period (UHVon, UHBis) instead"},
    {"SAkatSA", "category of self-employment expenses: no control in this edition's masks"},
    {"K1111cAndereAngabe", "K1 detail of another section 11 case that this edition's K1 mask does not ask"},
};

QSet<QString> ControlNamen()
{
    QSet<QString> namen;
    for (const BaumKnoten& r : modDaten::Maskentabelle())
        for (const MaskenControl& c : r.Controls)
            namen.insert(c.Bezeichnung.section(QLatin1Char('|'), 0, 0));
    return namen;
}

QStringList Fremde(const QStringList& keys, const QSet<QString>& controls)
{
    QStringList out;
    for (const QString& key : keys) {
        const QString name = key.section(QLatin1Char('|'), 0, 0);
        if (!controls.contains(name) && !kOhneControl.contains(name))
            out.append(key);
    }
    return out;
}

TEST_F(LoadFixture, TheTablesWriteControlNames)
{
    const QSet<QString> controls = ControlNamen();
    ASSERT_GT(controls.size(), 1000);
    QStringList keys;
    for (const auto& z : modValidation::tabellen::StartZustaende())
        keys.append(z.key.toString());
    for (const auto tabelle : {modValidation::tabellen::LadeRegeln(), modValidation::tabellen::LadeFlags()})
        for (const auto& regel : tabelle)
            if (regel.wirkung == modValidation::tabellen::LadeRegel::Sperren
                || regel.wirkung == modValidation::tabellen::LadeRegel::Folgen)
                for (QStringView k : regel.keys)
                    keys.append(k.toString());
    // The steps of the simple rules of a change that write a state.
    for (const modValidation::Schritt& schritt : modValidation::Schritte())
        if (schritt.art == modValidation::Schrittart::Aktivieren || schritt.art == modValidation::Schrittart::Deaktivieren
            || schritt.art == modValidation::Schrittart::Folgen)
            keys.append(QString::fromUtf16(schritt.ziel));
    EXPECT_EQ(Fremde(keys, controls), QStringList());
}

// The rebuild on a full client writes no state outside the controls: the keys that were not
// there before it ran are all control names with an instance suffix.
TEST_F(LoadFixture, TheRebuildWritesControlNames)
{
    Enter({"Eheg=1", "ZBinAllein=1", "FBBezug|1=1", "FBVon|1=Jänner", "FBBis|1=Mai", "NameKind|2=B",
           "HabeKindBehinderung|2=1", "ZZ6Pension|1=1", "GrenzGPension|1=0", "HabeEinkBetriebl=1",
           "BetriebName|1=A", "BetriebGewerbeCheck|1=1", "BetriebGewinnB43|1=1", "BetriebBelegCheck|1=1",
           "BetriebName|2=B", "BetriebLuFCheck|2=1", "BetriebPauschLuF|2=1", "AusgedingePauschJa|2=1",
           "BetriebName|3=C", "BEVerwendeBE|1|1=1", "LFVerwendeLF|1=1", "SAVerwendeSA|1=1", "GWVerwendeGW|1=1",
           "VerwendeLoGePe|1=1", "PPAG|1=1", "Massenverkehrsmittel|1=1", "wpbbberufsgruppe|1=Vertreter",
           "MassenverkehrsmittelE17|1=1", "MassenverkehrsmittelE16|1=1", "E17EUR|1=1", "Erwerbentgeltlich|1=1",
           "Erwerbunentgeltlich|2=1", "EinkuenfteWbsch|1=1", "L24_BezugAusland|1=1"});
    Open();
    EXPECT_EQ(Fremde(modDaten::FelderAktiv.Keys(), ControlNamen()), QStringList());
    EXPECT_TRUE(LogLines().filter(QStringLiteral("Error in modValidation.DisableForData")).isEmpty())
        << LogLines().join('\n').toStdString();
}

}  // namespace
