// The instances the guided-entry wizard writes its answers into: children, wage slips, kinds of
// income-related expenses, depreciation assets, insurances, housing costs and an extraordinary
// burden. Each is made as the user makes it: the mask's node selected and shown, then the add
// button. Instance numbers can have gaps (a deleted instance leaves its number free), so the
// operations work with the instances' real suffixes, never with their count.

#include "ByName.h"
#include "Instanzen.h"
#include "Dispatcher.h"
#include "MaskBuilderHilfen.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "TreeNodes.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"

using namespace maskui;

namespace {

using assistent::Suffixe;
using assistent::Wert;

void Speichere(const QString& feld, const QString& suffix, const vb::Variant& wert, const QString& tag)
{
    const vb::Variant k(suffix);
    vb::Variant v = wert;
    modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + feld), byname::VbLet, tag, &k, &v);
}

// A store of a child's flag, followed by that field's dependency rules; only when the flag changes,
// as a click on a check box that shows the state already changes nothing. A flag stored again
// would run its rules again, and the family allowance's rule puts the child's months back to the
// whole year.
void SpeichereMitRegel(const WWCol& feld, const QString& suffix, const vb::Variant& wert, const QString& tag)
{
    const vb::Variant* alt = feld.Stored(suffix);
    if (vb::IsTicked(alt != nullptr ? *alt : vb::Variant()) == vb::IsTicked(wert))
        return;
    Speichere(feld.ObjectName, suffix, wert, tag);
    Schritt(QStringLiteral("frmApplication.AddKind"), QString(), [&] { modValidation::ValidateField(feld.ObjectName + suffix); });
}

const vb::Variant kText1(QStringLiteral("1"));
const vb::Variant kText0(QStringLiteral("0"));

}  // namespace

QString frmApplication::AddInstanz(const QString& maske, const WWCol& zaehler)
{
    MaskTree& baum = modDaten::MaskenBaum();
    const QStringList vorher = Suffixe(zaehler);
    QString waehlen = maske;
    if (!vorher.isEmpty()) {
        waehlen = maske + vorher.last();
        // A template beside instances would take an instance number of its own.
        if (baum.Exists(maske))
            baum.Remove(maske);
    }
    // A mask the wizard fills is in use: its template shows in the tree as when it is
    // switched on.
    if (vorher.isEmpty() && !baum.Exists(waehlen))
        Schritt(QStringLiteral("frmApplication.AddInstanz"), QString(), [&] { modMaske::MacheSichtbarKnoten(maske); });
    if (!baum.Exists(waehlen))
        return QString();
    NavigiereZu(waehlen);
    if (baum.SelectedKey() != waehlen)
        return QString();
    cmd_Hinzufuegen_Click();
    const QString neu = baum.SelectedKey();
    if (neu == waehlen || !neu.startsWith(maske + QLatin1Char('|')))
        return QString();
    return neu.mid(neu.indexOf(QLatin1Char('|')));
}

QString frmApplication::AddLohnzettel()
{
    return AddInstanz(QStringLiteral("Arbeitsgeber"), modDaten::AktuelleEingabefelder().EinkNsaAg);
}

QString frmApplication::AddAbschreibung()
{
    return AddInstanz(QStringLiteral("Abschreibung"), modDaten::AktuelleEingabefelder().Wirtschaftsgut);
}

QString frmApplication::AddVorhandeneOderNeue(const QString& maske, const WWCol& zaehler)
{
    const QStringList vorhanden = Suffixe(zaehler);
    if (vorhanden.isEmpty())
        return AddInstanz(maske, zaehler);
    MaskTree& baum = modDaten::MaskenBaum();
    if (baum.Exists(maske))
        baum.Remove(maske);
    return vorhanden.last();
}

QString frmApplication::AddAussergBel()
{
    return AddVorhandeneOderNeue(QStringLiteral("Belastung"), modDaten::AktuelleEingabefelder().AgBelArtDBel);
}

QString frmApplication::AddArt(const QString& maske, WWCol& art, const QString& wert, bool vorlageEntfernen,
                               const QString& tag)
{
    // Kinds are compared exactly: "reisekosten" is a kind of its own.
    for (const QString& suffix : Suffixe(art)) {
        if (vb::TextOf(art.item(vb::Variant(suffix))) != wert)
            continue;
        if (vorlageEntfernen && modDaten::MaskenBaum().Exists(maske))
            modDaten::MaskenBaum().Remove(maske);
        return suffix;
    }
    const QString suffix = AddInstanz(maske, art);
    if (!suffix.isEmpty())
        Speichere(art.ObjectName, suffix, vb::Variant(wert), tag);
    return suffix;
}

QString frmApplication::AddWerbekosten(const QString& strWK)
{
    auto& f = modDaten::AktuelleEingabefelder();
    return AddArt(QStringLiteral("Art"), f.WbkArt, strWK, false, QStringLiteral("AddWerbekosten 1"));
}

QString frmApplication::AddVersicherung(bool blnPrivat, const QString& strVers)
{
    auto& f = modDaten::AktuelleEingabefelder();
    if (blnPrivat)
        return AddVorhandeneOderNeue(QStringLiteral("PrivateVersi"), f.VersAnst);
    return AddArt(QStringLiteral("GesetzlPV"), f.FreiwVersArt2, strVers, true, QStringLiteral("AddVersicherung 1"));
}

QString frmApplication::AddWohnraum(bool blnEigen)
{
    // Each housing kind of a wizard run gets an instance of its own: returning an existing
    // one would write the next kind over the one before.
    auto& f = modDaten::AktuelleEingabefelder();
    return blnEigen ? AddInstanz(QStringLiteral("Wohnraum"), f.WohnrFirma)
                    : AddInstanz(QStringLiteral("Darlehen"), f.DWohnrBank);
}

void frmApplication::AddKind(int iAnzahl, int iBeihilfe, int iAlimente, bool blnBeihilfeKFreib, bool blnAlimKFreib,
                             bool alimenteKinderfreibetrag)
{
    auto& f = modDaten::AktuelleEingabefelder();
    // iBeihilfe children get the family-allowance flags, iAlimente further ones the maintenance
    // flags. A child that holds such a flag keeps it, with its months and allowances as they are,
    // and counts; the flags still wanting go to the first children without either, counted from
    // the first one across existing and new ones.
    const QStringList kinder = Suffixe(f.NameKind);
    for (const QString& k : kinder) {
        if (iBeihilfe > 0 && vb::IsTicked(Wert(f.FBBezug, k)))
            --iBeihilfe;
        if (iAlimente > 0 && vb::IsTicked(Wert(f.AlimBezahlt, k)))
            --iAlimente;
    }
    for (const QString& k : kinder) {
        if (vb::IsTicked(Wert(f.FBBezug, k)) || vb::IsTicked(Wert(f.AlimBezahlt, k)))
            continue;
        if (iBeihilfe > 0) {
            SpeichereMitRegel(f.FBBezug, k, kText1, QStringLiteral("AddKind 1"));
            SpeichereMitRegel(f.KinderFreiBAllein, k, vb::Variant::Integer(0), QStringLiteral("AddKind 2"));
            if (blnBeihilfeKFreib) {
                SpeichereMitRegel(f.FBBezug, k, kText0, QStringLiteral("AddKind 3"));
                SpeichereMitRegel(f.FBBezug, k, kText1, QStringLiteral("AddKind 4"));
                SpeichereMitRegel(f.KinderFreiBAllein, k, kText1, QStringLiteral("AddKind 5"));
            }
            --iBeihilfe;
        } else if (iAlimente > 0) {
            SpeichereMitRegel(f.AlimBezahlt, k, kText1, QStringLiteral("AddKind 6"));
            if (alimenteKinderfreibetrag) {
                SpeichereMitRegel(f.AlimenteKFBCheck, k, kText1, QStringLiteral("AddKind 7"));
                if (blnAlimKFreib)
                    SpeichereMitRegel(f.AlimBezahlt, k, kText1, QStringLiteral("AddKind 8"));
            }
            --iAlimente;
        }
    }
    while (iAnzahl > f.NameKind.Count()) {
        const QString k = AddInstanz(QStringLiteral("Kind"), f.NameKind);
        if (k.isEmpty()) {
            // No child came of the add (the node cannot be shown, or the add made none): the
            // loop would never reach the number asked for.
            modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmApplication.AddKind: kein weiteres Kind angelegt (%1 von %2)")
                                            .arg(f.NameKind.Count())
                                            .arg(iAnzahl));
            return;
        }
        const vb::Variant eins = vb::Variant::Integer(1);
        if (iBeihilfe > 0) {
            SpeichereMitRegel(f.FBBezug, k, eins, QStringLiteral("AddKind 9"));
            SpeichereMitRegel(f.KinderFreiBAllein, k, vb::Variant::Integer(0), QStringLiteral("AddKind 10"));
            if (blnBeihilfeKFreib)
                SpeichereMitRegel(f.KinderFreiBAllein, k, eins, QStringLiteral("AddKind 11"));
            --iBeihilfe;
        } else if (iAlimente > 0) {
            SpeichereMitRegel(f.AlimBezahlt, k, eins, QStringLiteral("AddKind 12"));
            if (alimenteKinderfreibetrag)
                SpeichereMitRegel(f.AlimenteKFBCheck, k, eins, QStringLiteral("AddKind 13"));
            --iAlimente;
        }
    }
}
