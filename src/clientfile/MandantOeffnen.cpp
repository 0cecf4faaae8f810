// Opening a client file: read, check, apply. The file is read whole and checked before anything
// in memory changes, so a refused file leaves the open client as it was; the apply then cannot
// fail half-way, because every row that cannot be taken is logged and passed over.

#include "BelegJournal.h"
#include "BelegModell.h"
#include "CheckDriver.h"
#include "ClientFile.h"
#include "InstanceAdd.h"
#include "Instances.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskTable.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Prompt.h"
#include "TreeNodes.h"
#include "modKonstante.h"
#include "modDaten.h"
#include "modImport.h"
#include "modMain.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace modMandant {

namespace {

constexpr const char* kWarnung = "Warning in frmApplication.Mandant_Oeffnen: ";

void Warnung(const QString& text)
{
    modDaten::ErrorLog.AddToLog(QLatin1String(kWarnung) + text);
}

void Fehler(const char* schritt, const vb::VbError& e)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mandant_Oeffnen (%1): %2 - %3")
                                    .arg(QLatin1String(schritt))
                                    .arg(e.number())
                                    .arg(e.description()));
}

int Steuertyp(const QString& feld)
{
    const vb::Variant t = modDaten::VariableControlType.Item(feld);
    return t.isEmpty() ? 0 : vb::CInt(t);
}

bool Speicherbar(int typ)
{
    return typ == 1 || typ == 2 || typ == 4;
}

// A check box's stored text as a truth value. The program writes only "1" and "0"; any other
// text that is no truth value loads as cleared (the open names it and a save keeps the text).
bool Wahrheitswert(const QString& feldkey, const QString& text, bool& gueltig)
{
    gueltig = true;
    // What the program writes, without the general conversion.
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    try {
        return vb::CBool(vb::Variant(text));
    } catch (const vb::VbError&) {
        gueltig = false;
        Warnung(QStringLiteral("das Kontrollkästchen %1 hat keinen Wahrheitswert (\"%2\") und wird leer angezeigt")
                    .arg(feldkey, text.left(80)));
        return false;
    }
}

// A field and its stored value as a message names them: EinkNsa230|1 („41.301,90“).
QString MitWert(const QString& feldkey, const QStringList& werte)
{
    QStringList zitiert;
    for (const QString& w : werte)
        zitiert.append(QStringLiteral("„") + w.left(80) + QStringLiteral("“"));
    return feldkey + QStringLiteral(" (") + zitiert.join(QStringLiteral(" und ")) + QLatin1Char(')');
}

// A node as a message names it: Kind|2 (Kind: Anna).
QString Knotenname(const clientfile::MaskenZeile& z)
{
    return z.NodeText.isEmpty() || z.NodeText == z.MaskKey
               ? z.MaskKey
               : z.MaskKey + QStringLiteral(" (") + z.NodeText.left(80) + QLatin1Char(')');
}

// The key of the node a new instance takes over: the template's node ("Kind", or "Inner|2|"
// inside an instance).
QString VorlagenKnoten(const QString& key, const QString& name)
{
    const int zweites = key.indexOf(QLatin1Char('|'), key.indexOf(QLatin1Char('|')) + 1);
    return zweites < 0 ? name : key.left(zweites + 1);
}

class Lader {
public:
    Lader(const clientfile::Mandant& m, const intern::ImportSchritte* import) : m_(m), import_(import) {}

    // The add command's refusal for each mask of which the file holds more instances than the
    // mask may have, once per mask; the instances beyond the limit are not loaded.
    const QStringList& ZuVieleInstanzen() const { return zuViele_; }
    // The nodes ("Kind|2 (Kind: Anna)") and values (field keys) of the file that found no place.
    const QStringList& Knoten() const { return knoten_; }
    const QStringList& Werte() const { return werte_; }
    // Keys the file holds twice or more, with their values; check boxes whose text is no truth
    // value; values the dependency rules emptied in a file with such a box (each with its value).
    const QStringList& Doppelt() const { return doppelt_; }
    const QStringList& Unlesbar() const { return unlesbar_; }
    const QStringList& Abhaengig() const { return abhaengig_; }
    // The instance rows the tree step placed, and the field rows let into the registry.
    const std::vector<clientfile::MaskenZeile>& Platziert() const { return platziert_; }
    const std::vector<clientfile::FeldZeile>& Gelesen() const { return gelesen_; }

    void Ausfuehren()
    {
        if (import_ != nullptr ? !import_->quelleHatMasken : m_.Masken.empty()) {
            if (modDaten::DisableForData)
                modDaten::DisableForData();
            return;
        }
        Baum();
        if (import_ != nullptr && import_->nachBaum)
            import_->nachBaum();
        Felder();
        if (import_ != nullptr && import_->nachFeldern)
            import_->nachFeldern();
        Belege();
        Abgeleitet();
        Befunde();
        Auswahl();
    }

private:
    void Baum()
    {
        MaskTree& baum = modDaten::MaskenBaum();
        QHash<QString, bool> aufgeklappt;
        for (const clientfile::MaskenZeile& z : m_.Masken) {
            int index = -1;
            try {
                index = z.MaskKey.contains(QLatin1Char('|')) ? Instanz(baum, z) : Einzeln(baum, z);
            } catch (const vb::VbError& e) {
                Fehler("Masken", e);
                if (e.number() == masks::ErrMultipleMax) {
                    abgewiesen_.insert(z.MaskKey);
                    if (!zuViele_.contains(e.description()))
                        zuViele_.append(e.description());
                }
                index = modMaske::ErmittleBKArrInd(z.MaskKey);
            }
            if (index < 0) {
                Warnung((import_ != nullptr ? QStringLiteral("importierende Maske ") : QStringLiteral("zu öffnende Maske "))
                        + z.MaskKey + QStringLiteral(" in masken.mdb nicht gefunden."));
                NichtPlatziert(z);
                continue;
            }
            // A record whose node could not be made: the row is kept as it was, so that a save
            // does not drop the node that the tree does not show.
            if (z.MaskKey.contains(QLatin1Char('|')) && !baum.Exists(z.MaskKey) && !abgewiesen_.contains(z.MaskKey)) {
                Warnung(QStringLiteral("der Knoten ") + z.MaskKey + QStringLiteral(" findet keinen Platz im Baum"));
                NichtPlatziert(z);
            }
            modDaten::Maskentabelle().SetzeGesehen(index, z.WasSeen);
            if (baum.Exists(z.MaskKey))
                aufgeklappt.insert(z.MaskKey, z.Expanded);
            if (z.MaskKey.contains(QLatin1Char('|')))
                platziert_.push_back(z);
        }
        // A template node that a later row's instance took over is no longer a node of its own.
        std::erase_if(platziert_, [&](const clientfile::MaskenZeile& z) { return !baum.Exists(z.MaskKey); });
        // Nodes are expanded once all their children exist; a node the file does not list stays
        // collapsed.
        for (const QString& key : baum.Keys())
            baum.SetExpanded(key, aufgeklappt.value(key, false) && baum.Children(key) > 0);
    }

    // A row the tree cannot hold: kept as it was for the next save (an imported client has no
    // file to keep it for) and named to the user.
    void NichtPlatziert(const clientfile::MaskenZeile& z)
    {
        if (import_ == nullptr)
            modDaten::UnbekannteMasken.push_back(z);
        // An instance over its mask's limit has a message of its own.
        if (abgewiesen_.contains(z.MaskKey))
            return;
        const QString eintrag = Knotenname(z);
        if (!genannt_.contains(eintrag)) {
            genannt_.insert(eintrag);
            knoten_.append(eintrag);
        }
    }

    // Whether an instance's node can be made before anything of it is: its numbers are numbers
    // (a template node inside an instance, "Inner|2|", ends in "|"), and it takes the place of
    // its template's node, or its parent is a node or a mask that can have one. A damaged key or
    // parent would otherwise leave a record without a node, whose row the next save drops.
    static bool Platzierbar(const MaskTree& baum, const clientfile::MaskenZeile& z, const QString& name,
                            const QString& suffix)
    {
        const QStringList teile = suffix.mid(1).split(QLatin1Char('|'));
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (teile[i].isEmpty() && i == teile.size() - 1 && i > 0)
                continue;
            bool ok = false;
            const int n = teile[i].toInt(&ok);
            if (!ok || n < 1 || teile[i] != QString::number(n))
                return false;
        }
        if (baum.Exists(z.MaskKey) || baum.Exists(VorlagenKnoten(z.MaskKey, name)))
            return true;
        if (z.ParentKey.isEmpty() || z.ParentKey == z.MaskKey)
            return false;
        if (baum.Exists(z.ParentKey))
            return true;
        const int eltern = modMaske::ErmittleBKArrInd(z.ParentKey);
        return eltern >= 0 && modDaten::Maskentabelle()[eltern].Lohnsteuer;
    }

    int Instanz(MaskTree& baum, const clientfile::MaskenZeile& z)
    {
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(z.MaskKey, name, suffix);
        if (!Platzierbar(baum, z, name, suffix))
            return -1;
        // A sub-mask's record came with its instance.
        if (modMaske::ErmittleBKArrInd(z.MaskKey) < 0) {
            if (modMaske::ErmittleBKArrInd(name) < 0)
                return -1;
            modMaske::MyBaumKnotenNewEntry(name, z.MaskKey, z.ParentKey, false);
        }
        const int index = modMaske::ErmittleBKArrInd(z.MaskKey);
        if (index < 0)
            return -1;
        modDaten::Maskentabelle().SetzeParent(index, z.ParentKey);
        const QString vorlage = VorlagenKnoten(z.MaskKey, name);
        if (!baum.Exists(z.MaskKey) && baum.Exists(vorlage))
            baum.Rekey(vorlage, z.MaskKey);
        else
            modMaske::MacheSichtbarKnoten(z.MaskKey);
        if (baum.Exists(z.MaskKey))
            baum.SetText(z.MaskKey, z.NodeText);
        return modMaske::ErmittleBKArrInd(z.MaskKey);
    }

    int Einzeln(MaskTree& baum, const clientfile::MaskenZeile& z)
    {
        const int index = modMaske::ErmittleBKArrInd(z.MaskKey);
        if (index < 0) {
            Warnung(QStringLiteral("BKArrind = -1."));
            return -1;
        }
        // A mask a switch had put into the tree is put there again; its caption is the mask's.
        if (!baum.Exists(z.MaskKey))
            modMaske::MacheSichtbarKnoten(z.MaskKey);
        return index;
    }

    void Felder()
    {
        for (const clientfile::FeldZeile& f : m_.Felder) {
            try {
                if (import_ != nullptr && import_->feldNehmen && !import_->feldNehmen(f))
                    continue;
                Feld(f);
            } catch (const vb::VbError& e) {
                Fehler("Felder", e);
            }
        }
    }

    void Feld(const clientfile::FeldZeile& f)
    {
        QString wert = f.FeldInhalt;
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(f.Feldkey, name, suffix);
        if (name == QLatin1String("famstand"))
            wert = modImport::FamstandAktuell(wert);
        // One look-up tells whether the field is known and its control type.
        const vb::Variant* steuertyp = modDaten::VariableControlType.Find(name);
        if (steuertyp == nullptr) {
            if (import_ != nullptr) {
                Warnung(QStringLiteral("unbekanntes Feld ") + f.Feldkey + QStringLiteral(" wird nicht importiert"));
                return;
            }
            Warnung(QStringLiteral("unbekanntes Feld ") + f.Feldkey + QStringLiteral(" bleibt unverändert in der Datei"));
            modDaten::UnbekannteFelder.push_back(f);
            WertNichtPlatziert(f.Feldkey);
            return;
        }
        const int typ = steuertyp->isEmpty() ? 0 : vb::CInt(*steuertyp);
        // The values of an instance refused for its mask's limit stay in the file as they are:
        // a save would otherwise drop them with the instance the user never saw.
        if (!suffix.isEmpty() && !abgewiesen_.isEmpty()
            && abgewiesen_.contains(MaskInstances::MaskOfField(name, Qt::CaseSensitive) + suffix)) {
            modDaten::UnbekannteFelder.push_back(f);
            return;
        }
        if (!Speicherbar(typ))
            return;
        // A value of an instance the tree does not hold has no node to be shown in, and a save
        // writes the values of the instances it has: it stays in the file as it is, as a row of a
        // later version does.
        if (!suffix.isEmpty() && import_ == nullptr) {
            const QString instanz = intern::Instanzschluessel(f.Feldkey);
            if (!instanz.isEmpty() && modMaske::ErmittleBKArrInd(instanz) < 0) {
                Warnung(QStringLiteral("der Wert ") + f.Feldkey + QStringLiteral(" gehört zu keiner Instanz der Datei und "
                                                                                 "bleibt unverändert in der Datei"));
                modDaten::UnbekannteFelder.push_back(f);
                WertNichtPlatziert(f.Feldkey);
                return;
            }
        }
        bool gueltig = true;
        const bool an = typ == 4 && !wert.isEmpty() ? Wahrheitswert(f.Feldkey, wert, gueltig) : false;
        if (!gueltig) {
            wert = QStringLiteral("0");
            unlesbar_.append(MitWert(f.Feldkey, {f.FeldInhalt}));
            kaputt_.push_back(f);
        }
        // A key met before: a bit flipped inside a key can turn it into another key of the file,
        // whose value the later row used to replace without a word.
        QStringList& werte = gesetzt_[f.Feldkey];
        if (werte.size() == 1)
            doppeltReihe_.append(f.Feldkey);
        werte.append(f.FeldInhalt);
        gelesen_.push_back(f);
        const vb::Variant v(wert);
        if (!suffix.isEmpty()) {
            const vb::Variant key(suffix);
            modMain::RegistryLet(name, QStringLiteral("Mandant_Oeffnen 4"), &key, v);
            if (an && Steuertyp(f.Feldkey) == 4)
                modMaske::Maskensichtbarkeit(f.Feldkey, true);
        } else {
            modMain::RegistryLet(name, QStringLiteral("Mandant_Oeffnen 7"), nullptr, v);
            if (typ == 4 && name == QLatin1String("OptionStPflichtUnbeschr"))
                modMaske::Maskensichtbarkeit(name, an);
        }
    }

    // What the open did not take as the file stores it. A damaged check box shows cleared, and
    // the dependency rules then empty what hangs on it (the months of an allowance under
    // "Familienbeihilfe bezogen"): those rows are kept for the save as they are stored, as long
    // as the user leaves the fields as the open left them.
    void Befunde()
    {
        for (const QString& key : doppeltReihe_)
            doppelt_.append(MitWert(key, gesetzt_.value(key)));
        if (kaputt_.empty())
            return;
        QSet<QString> kaputt;
        for (const clientfile::FeldZeile& f : kaputt_) {
            kaputt.insert(f.Feldkey);
            if (import_ == nullptr)
                modDaten::GehalteneWerte.push_back({f, intern::Feldtext(f.Feldkey)});
        }
        for (const clientfile::FeldZeile& f : gelesen_) {
            if (f.FeldInhalt.isEmpty() || f.FeldInhalt == QLatin1String("0") || kaputt.contains(f.Feldkey))
                continue;
            const QString jetzt = intern::Feldtext(f.Feldkey);
            if (!jetzt.isEmpty() && jetzt != QLatin1String("0"))
                continue;
            abhaengig_.append(MitWert(f.Feldkey, {f.FeldInhalt}));
            if (import_ == nullptr)
                modDaten::GehalteneWerte.push_back({f, jetzt});
        }
    }

    void WertNichtPlatziert(const QString& feldkey)
    {
        if (!genannt_.contains(feldkey)) {
            genannt_.insert(feldkey);
            werte_.append(feldkey);
        }
    }

    void Belege()
    {
        modDaten::XA_BelegeEinMaske.ReDim(0, clientfile::kBelegEinSpalten);
        modDaten::XA_BelegeAusMaske.ReDim(0, clientfile::kBelegAusSpalten);
        clientfile::BelegTabelle(clientfile::Journal::Ein).Neu();
        clientfile::BelegTabelle(clientfile::Journal::Aus).Neu();
        clientfile::BelegJournaleInstallieren();
        for (const auto& [zeilen, tabelle] : {std::pair{&m_.BelegeEin, &modDaten::XA_BelegeEin},
                                              std::pair{&m_.BelegeAus, &modDaten::XA_BelegeAus}}) {
            for (const QStringList& zeile : *zeilen) {
                tabelle->AppendRow();
                const int r = tabelle->Count() - 1;
                for (int c = 0; c < tabelle->Columns() && c < zeile.size(); ++c)
                    tabelle->SetValue(r, c, vb::Variant(zeile[c]));
            }
        }
    }

    void Abgeleitet()
    {
        if (modDaten::DisableForData)
            modDaten::DisableForData();
        for (const char* feld : {"FA", "UFA", "K1FaAdresse", "E6FAAdresse"}) {
            const QString member = QStringLiteral("ZZZ_") + QLatin1String(feld);
            const QString alt = vb::TextOf(modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbGet,
                                                                 QStringLiteral("Mandant_Oeffnen 8")));
            const QString neu = modImport::MapTaxOfficeName(alt);
            if (neu == alt)
                continue;
            vb::Variant v(neu);
            modMain::MyCallByName(modDaten::Eingabefelder, member, byname::VbLet, QStringLiteral("Mandant_Oeffnen 8"), &v);
        }
    }

    void Auswahl()
    {
        MaskTree& baum = modDaten::MaskenBaum();
        if (m_.AktuelleMaske.has_value() && baum.Exists(*m_.AktuelleMaske))
            baum.Select(*m_.AktuelleMaske);
        // The business template goes when the file has business instances.
        bool betrieb = false;
        bool instanz = false;
        for (const QString& key : baum.Keys()) {
            betrieb = betrieb || key == QLatin1String("Betrieb");
            instanz = instanz || key.startsWith(QLatin1String("Betrieb|"));
        }
        if (betrieb && instanz)
            baum.Remove(QStringLiteral("Betrieb"));
        if (baum.SelectedKey().isEmpty() && !baum.TopLevelKeys().isEmpty())
            baum.Select(baum.TopLevelKeys().first());
    }

    const clientfile::Mandant& m_;
    const intern::ImportSchritte* import_;
    QStringList zuViele_;
    QStringList knoten_;
    QStringList werte_;
    QSet<QString> genannt_;      // what knoten_ and werte_ hold, to name each once
    QStringList doppelt_;
    QStringList unlesbar_;
    QStringList abhaengig_;
    QHash<QString, QStringList> gesetzt_;            // the values let into each key, in file order
    QStringList doppeltReihe_;                        // keys met twice, in file order
    std::vector<clientfile::FeldZeile> gelesen_;      // the rows let into the registry
    std::vector<clientfile::FeldZeile> kaputt_;       // check boxes whose text is no truth value
    std::vector<clientfile::MaskenZeile> platziert_;  // instance rows whose node the tree step made
    QSet<QString> abgewiesen_;   // instance keys ("Kind|2") refused for their mask's limit
};


}  // namespace

intern::Ladeergebnis intern::Laden(const clientfile::Mandant& m, const ImportSchritte* import)
{
    MandantAnsicht* ansicht = Ansicht();
    Flagge ladevorgang(modDaten::LadeVorgang);
    if (ansicht != nullptr)
        ansicht->MaskenbereichZeigen(false);
    Mandant_Neu(true);
    modDaten::LadeVorgang = true;
    Lader lader(m, import);
    lader.Ausfuehren();
    Ladeergebnis e;
    e.zuViele = lader.ZuVieleInstanzen();
    e.knoten = lader.Knoten();
    e.werte = lader.Werte();
    e.doppelt = lader.Doppelt();
    e.unlesbar = lader.Unlesbar();
    e.abhaengig = lader.Abhaengig();
    e.platziert = lader.Platziert();
    e.gelesen = lader.Gelesen();
    return e;
}

QString intern::Instanzschluessel(const QString& feldkey)
{
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(feldkey, name, suffix);
    if (suffix.isEmpty())
        return QString();
    const QString maske = MaskInstances::MaskOfField(name, Qt::CaseSensitive);
    return maske.isEmpty() ? QString() : maske + suffix;
}

// A file may hold an instance below a mask whose switch it holds cleared (written by another
// program, or the switch's "1" damaged): the tree step places the instance, and the dependency
// rules then take it out with its record and values. The save used to drop its node row and
// values: "gespeichert", and the asset was gone. An open keeps its rows as the file stores them,
// the node row while the tree holds no node of that key, each value while its field gives what
// the open left in it; an import has no file to keep them for. Both name them.
void intern::AusgeblendeteBehalten(Ladeergebnis& e, bool behalten)
{
    // A new instance of a mask never takes the key of a kept one: the user who ticks the switch
    // and adds an asset gets a second asset, and the kept one keeps its own values.
    modMaske::SetzeVorbehalteneSchluessel([](const QString& key) {
        return std::any_of(modDaten::UnbekannteMasken.begin(), modDaten::UnbekannteMasken.end(),
                           [&key](const clientfile::MaskenZeile& z) { return z.MaskKey == key; });
    });
    const MaskTree& baum = modDaten::MaskenBaum();
    QSet<QString> entfernt;
    for (const clientfile::MaskenZeile& z : e.platziert) {
        if (baum.Exists(z.MaskKey) || entfernt.contains(z.MaskKey))
            continue;
        entfernt.insert(z.MaskKey);
        Warnung(QStringLiteral("der Knoten ") + z.MaskKey
                + (behalten ? QStringLiteral(" ist ausgeblendet und bleibt unverändert in der Datei")
                            : QStringLiteral(" ist ausgeblendet und wird nicht importiert")));
        if (behalten)
            modDaten::UnbekannteMasken.push_back(z);
        e.ausgeblendet.append(Knotenname(z));
    }
    if (entfernt.isEmpty())
        return;
    // A value kept and named already (one hanging on a damaged check box) is kept and named once.
    QSet<QString> gehalten;
    for (const modDaten::GehaltenerWert& g : modDaten::GehalteneWerte)
        gehalten.insert(g.zeile.Feldkey);
    for (const clientfile::FeldZeile& f : e.gelesen) {
        const QString instanz = Instanzschluessel(f.Feldkey);
        // The values of a sub-mask of a removed instance went with its record.
        if (instanz.isEmpty() || (!entfernt.contains(instanz) && modMaske::ErmittleBKArrInd(instanz) >= 0))
            continue;
        const QString genannt = MitWert(f.Feldkey, {f.FeldInhalt});
        if (gehalten.contains(f.Feldkey) || e.abhaengig.contains(genannt))
            continue;
        gehalten.insert(f.Feldkey);
        if (behalten)
            modDaten::GehalteneWerte.push_back({f, Feldtext(f.Feldkey)});
        if (!f.FeldInhalt.isEmpty() && f.FeldInhalt != QLatin1String("0"))
            e.ausgeblendetWerte.append(genannt);
    }
}

QString intern::Aufzaehlung(const QStringList& eintraege)
{
    constexpr qsizetype kHoechstens = 12;
    QString text = eintraege.mid(0, kHoechstens).join(QStringLiteral(", "));
    if (eintraege.size() > kHoechstens)
        text += QStringLiteral(" und %1 weitere").arg(eintraege.size() - kHoechstens);
    return text;
}

QString intern::NichtZugeordnet(const Ladeergebnis& e)
{
    QString text;
    if (!e.knoten.isEmpty())
        text += QStringLiteral("\nMasken: ") + Aufzaehlung(e.knoten);
    if (!e.werte.isEmpty())
        text += QStringLiteral("\nWerte: ") + Aufzaehlung(e.werte);
    return text;
}

QString intern::Schaeden(const Ladeergebnis& e)
{
    QString text;
    if (!e.doppelt.isEmpty())
        text += QStringLiteral("\nDoppelte Schlüssel (es gilt jeweils der letzte Wert): ") + Aufzaehlung(e.doppelt);
    if (!e.unlesbar.isEmpty())
        text += QStringLiteral("\nKontrollkästchen ohne gültigen Wert (leer angezeigt): ") + Aufzaehlung(e.unlesbar);
    if (!e.abhaengig.isEmpty())
        text += QStringLiteral("\nDavon abhängige Werte (nicht angezeigt): ") + Aufzaehlung(e.abhaengig);
    return text;
}

void intern::GeladenZeigen(const QStringList& zuViele)
{
    MandantAnsicht* ansicht = Ansicht();
    const QString auswahl = modDaten::MaskenBaum().SelectedKey();
    if (ansicht != nullptr) {
        ansicht->StartseiteVerbergen();
        ansicht->Statusleiste();
        if (!auswahl.isEmpty())
            ansicht->MaskeAnzeigen(auswahl);
        ansicht->MaskenbereichZeigen(true);
    }
    // An instance beyond its mask's limit used to be written to the log only: the user never
    // learnt that part of the file was not loaded.
    for (const QString& meldung : zuViele)
        Meldung(meldung, prompt::vbOKOnly | prompt::vbExclamation);
    // The tree shows the marks of the loaded client; nothing is shown.
    modPlausible::Check_Plausible_All(false, false);
    if (ansicht != nullptr)
        ansicht->ZZ6PensionMaskenAktualisieren();
}

void intern::Abgelehnt(const QString& path, const QString& grund)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mandant_Oeffnen: ") + path + QStringLiteral(": ")
                                + grund);
}

void intern::NichtGefunden(const QString& path)
{
    Abgelehnt(path, QStringLiteral("nicht gefunden"));
    Meldung(QStringLiteral("Datei ") + path + QStringLiteral(" konnte nicht gefunden werden."), prompt::vbOKOnly);
}

namespace {

// The log line of a refused file and a warning that names the file, then what is the matter.
void Warnen(const QString& path, const QString& grund, const QString& was)
{
    intern::Abgelehnt(path, grund);
    intern::Meldung(QStringLiteral("Die Datei ") + path + QLatin1Char(' ') + was, prompt::vbOKOnly | prompt::vbExclamation);
}

}  // namespace

void intern::AltesFormat(const QString& path, const QString& grund)
{
    Warnen(path, grund,
           QStringLiteral("ist im Datenbankformat älterer Programmversionen gespeichert und kann nicht gelesen werden."));
}

void intern::NichtLesbar(const QString& path, const QString& grund)
{
    Warnen(path, grund, QStringLiteral("kann nicht gelesen werden (") + grund + QStringLiteral(")."));
}

void intern::Beschaedigt(const QString& path, const QString& grund)
{
    Warnen(path, grund,
           QStringLiteral("ist beschädigt und kann nicht geöffnet werden. Bitte verwenden Sie eine Sicherungskopie der "
                          "Datei."));
}

bool Mandant_Oeffnen(const QString& path)
{
    const QString titel = ProgrammTitel();
    const clientfile::Leseergebnis gelesen = clientfile::Lesen(path);
    switch (gelesen.fehler) {
    case clientfile::Lesefehler::Keiner:
        break;
    case clientfile::Lesefehler::NichtGefunden:
        intern::NichtGefunden(path);
        return false;
    case clientfile::Lesefehler::NichtLesbar:
        intern::NichtLesbar(path, gelesen.grund);
        return false;
    case clientfile::Lesefehler::AltesFormat:
        intern::AltesFormat(path, gelesen.grund);
        return false;
    case clientfile::Lesefehler::Beschaedigt:
        intern::Beschaedigt(path, gelesen.grund);
        return false;
    case clientfile::Lesefehler::KeineClientDatei:
        intern::Abgelehnt(path, gelesen.grund);
        intern::Meldung(QStringLiteral("Dies ist keine gültige ") + titel + QStringLiteral(" Datei."),
                        prompt::vbOKOnly | prompt::vbExclamation);
        return false;
    }
    const int haupt = modKonstante::SteuerJahr() - 1993;
    if (!gelesen.mandant.version.has_value() || gelesen.mandant.version->Haupt != haupt) {
        intern::Abgelehnt(path, gelesen.mandant.version.has_value()
                            ? QStringLiteral("Version %1").arg(gelesen.mandant.version->Haupt)
                            : QStringLiteral("keine Version"));
        intern::Meldung(QStringLiteral("Dies ist keine gültige ") + titel + QStringLiteral(" Datei."),
                        prompt::vbOKOnly | prompt::vbExclamation);
        return false;
    }
    // The open file keeps its lock when it is opened again.
    std::optional<std::unique_ptr<QLockFile>> sperre;
    if (!intern::HaeltSperre(path)) {
        sperre = intern::SperreFuer(path);
        if (!sperre.has_value())
            return false;
    } else {
        intern::ResteEntfernen(path);
    }

    intern::Ladeergebnis geladen = intern::Laden(gelesen.mandant, nullptr);
    if (sperre.has_value())
        intern::Sperre() = std::move(*sperre);
    modDaten::MandantDatei = path;
    SetfrmApplicationCaption();
    intern::ZuletztVerwendet(path);
    intern::GeladenZeigen(geladen.zuViele);
    intern::AusgeblendeteBehalten(geladen, true);
    // Nodes and values the tree cannot hold (a key or parent damaged inside its text, which
    // SQLite's check does not see, or rows of a later version) used to be dropped with a log
    // line: the client on screen lacked them and the next save lost them for good. They are
    // kept as they are and written back by every save, and the user learns which they are.
    // Damage inside a key or a value that leaves the file readable (a key turned into another
    // one of the file, a check box's "1" turned into another letter) used to lose a value
    // without a word; the message names each such key with its stored values and says what the
    // next save keeps.
    QString text;
    if (!geladen.knoten.isEmpty() || !geladen.werte.isEmpty())
        text = QStringLiteral(" enthält Angaben, die keiner Maske zugeordnet werden können; die Datei ist womöglich "
                              "beschädigt.\n")
               + intern::NichtZugeordnet(geladen)
               + QStringLiteral("\n\nDiese Angaben werden nicht angezeigt und nicht berechnet. Beim Speichern bleiben "
                                "sie unverändert in der Datei erhalten.");
    if (!geladen.ausgeblendet.isEmpty()) {
        text += text.isEmpty() ? QStringLiteral(" enthält Angaben zu Masken, die nach den übrigen Angaben ausgeblendet "
                                                "sind; die Datei ist womöglich beschädigt.\n")
                               : QStringLiteral("\n");
        text += QStringLiteral("\nAusgeblendete Masken (das Kontrollkästchen, das sie einschaltet, ist nicht angehakt): ")
                + intern::Aufzaehlung(geladen.ausgeblendet);
        if (!geladen.ausgeblendetWerte.isEmpty())
            text += QStringLiteral("\nWerte darin: ") + intern::Aufzaehlung(geladen.ausgeblendetWerte);
        text += QStringLiteral("\n\nDiese Masken und ihre Werte werden nicht angezeigt und nicht berechnet. Beim "
                               "Speichern bleiben sie unverändert in der Datei erhalten; sobald Sie das "
                               "Kontrollkästchen anhaken, speichern und die Datei wieder öffnen, werden sie angezeigt.");
    }
    const QString beschaedigt = intern::Schaeden(geladen);
    if (!beschaedigt.isEmpty()) {
        text += text.isEmpty() ? QStringLiteral(" ist womöglich beschädigt.\n") : QStringLiteral("\n");
        text += beschaedigt;
        if (!geladen.doppelt.isEmpty())
            text += QStringLiteral("\n\nVon einem doppelten Schlüssel gilt der letzte Wert; nur er bleibt beim "
                                   "Speichern erhalten.");
        if (!geladen.unlesbar.isEmpty())
            text += QStringLiteral("\n\nEin Kontrollkästchen ohne gültigen Wert wird leer angezeigt, die davon "
                                   "abhängigen Werte werden nicht angezeigt und nicht berechnet. Solange Sie diese "
                                   "Felder nicht ändern, bleiben beim Speichern die gespeicherten Werte unverändert "
                                   "in der Datei erhalten.");
    }
    if (!text.isEmpty())
        intern::Meldung(QStringLiteral("Die Datei ") + path + text, prompt::vbOKOnly | prompt::vbExclamation);
    intern::AlsUnveraendertMarkieren();
    return true;
}

}  // namespace modMandant
