// A new, empty client: a fresh registry and engine, the mask records without instances, the
// field dictionaries built again from the records, empty receipt tables and the tree of an
// empty client.

#include "BelegJournal.h"
#include "BelegModell.h"
#include "ClientFile.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "RegistryAccess.h"
#include "SeenFlags.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <QSet>
#include <algorithm>

namespace modMandant {

namespace {

void Log(const vb::VbError& e)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mandant_Neu: ") + QString::number(e.number())
                                + QStringLiteral(" - ") + e.description());
}

// Adds to a dictionary; a second control with the same name or field keeps the first entry and
// the refusal is logged.
void Eintragen(StringDictionary& d, const QString& key, const vb::Variant& value)
{
    try {
        d.Add(key, value);
    } catch (const vb::VbError& e) {
        Log(e);
    }
}

// The masks a new client shows: those offered in this program, without the partner firm's
// masks and the tax adviser's masks of the three returns.
bool HatKnoten(const BaumKnoten& r)
{
    static const QSet<QString> berater{QStringLiteral("UVertret"), QStringLiteral("K1Sonstiges"),
                                       QStringLiteral("E6Sonst")};
    return r.Visible && r.Lohnsteuer && !r.Name.startsWith(QLatin1String("kep_")) && !berater.contains(r.Name);
}

void Knoten(MaskTree& baum, const BaumKnoten& r)
{
    try {
        const int bild = modMaske::GrafikIndex(r.Grafik);
        if (r.Parent.isEmpty()) {
            baum.Add(QString(), MaskTree::tvwLast, r.Name, r.Caption, bild);
        } else {
            baum.Add(r.Parent, MaskTree::tvwChild, r.Name, r.Caption, bild);
            baum.SetExpanded(r.Parent, true);
        }
    } catch (const vb::VbError& e) {
        Log(e);
    }
}

// The empty value of a single mask's field.
void LeererWert(const MaskenControl& c)
{
    vb::Variant wert;
    QString tag;
    if (c.ControlType == ControlType::TextBox || c.ControlType == ControlType::ComboBox) {
        wert = vb::Variant(QString());
        tag = QStringLiteral("Mandant_Neu 2");
    } else if (c.ControlType == ControlType::CheckBox) {
        wert = vb::Variant::Integer(0);
        tag = QStringLiteral("Mandant_Neu 1");
    } else {
        return;
    }
    modMain::RegistryLet(c.Variable, tag, nullptr, wert);
}

// The dictionaries' entries of one control, and between them the empty value of a single mask's
// field.
void Eintraege(const MaskenControl& c, bool einfach)
{
    const vb::Variant eins = vb::Variant::Integer(1);
    Eintragen(modDaten::FeldEVisible, c.Bezeichnung, vb::Variant::Integer(c.EVisible ? 1 : 0));
    Eintragen(modDaten::FelderAktiv, c.Bezeichnung, eins);
    Eintragen(modDaten::BetriebFelderAktiv, c.Bezeichnung, eins);
    if (c.Variable.isEmpty())
        return;
    Eintragen(modDaten::VariableMultiple, c.Variable, einfach ? vb::Variant::Integer(0) : eins);
    if (einfach)
        LeererWert(c);
    Eintragen(modDaten::VariableValidationType, c.Variable, vb::Variant::Integer(c.ValidationType));
    Eintragen(modDaten::VariableControlType, c.Variable, vb::Variant::Integer(static_cast<std::int16_t>(c.ControlType)));
    Eintragen(modDaten::BezeichnungZuVariable, c.Bezeichnung, vb::Variant(c.Variable));
    Eintragen(modDaten::VariableZuBezeichnung, c.Variable, vb::Variant(c.Bezeichnung));
}

bool HatSuffix(const vb::Variant& v)
{
    return vb::TextOf(v).contains(QLatin1Char('|'));
}

// Rule rows that belong to instances go with them.
void RegelnOhneInstanzen(XArrayDB& tabelle, int spalteA, int spalteB)
{
    for (int i = tabelle.Count() - 1; i >= 0; --i)
        if (HatSuffix(tabelle.Value(i, spalteA)) || HatSuffix(tabelle.Value(i, spalteB)))
            tabelle.DeleteRows(i);
}

}  // namespace

void Mandant_Neu(bool forLoading)
{
    MandantAnsicht* ansicht = intern::Ansicht();
    modDaten::MandantDatei.clear();
    intern::Flagge beschaeftigt(modDaten::Beschaeftigt);
    modDaten::LadeVorgang = true;
    if (ansicht != nullptr)
        ansicht->MaskenbereichZeigen(false);

    modMaske::WasSeenLoeschen();
    modDaten::AktMaske.Name.clear();
    MaskTree& baum = modDaten::MaskenBaum();
    baum.Clear();
    modDaten::FeldDictionariesLeeren();
    modDaten::XA_BelegeEin.ReDim(0, clientfile::kBelegEinSpalten);
    modDaten::XA_BelegeAus.ReDim(0, clientfile::kBelegAusSpalten);
    modDaten::XA_BelegeEinMaske.ReDim(0, clientfile::kBelegEinSpalten);
    modDaten::XA_BelegeAusMaske.ReDim(0, clientfile::kBelegAusSpalten);
    clientfile::BelegTabelle(clientfile::Journal::Ein).Neu();
    clientfile::BelegTabelle(clientfile::Journal::Aus).Neu();
    clientfile::BelegJournaleInstallieren();
    modDaten::UnbekannteMasken.clear();
    modDaten::UnbekannteFelder.clear();
    modDaten::GehalteneWerte.clear();
    modDaten::NeueEingabefelder();
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());

    // The instance records go.
    MaskTable& records = modDaten::Maskentabelle();
    records.InstanzenEntfernen();

    // Per record its node, then per control its dictionary entries and the empty value of a
    // single mask's field. The empty values are stored through the registry, which may reach the
    // masks: each record is read from a copy.
    const int anzahl = modDaten::Maskentabelle().Count();
    for (int i = 0; i < anzahl; ++i) {
        const BaumKnoten r = records[i];
        if (HatKnoten(r))
            Knoten(baum, r);
        const bool einfach = !r.Multiple && !r.KindofMultipe;
        for (int j = 0; j < r.ControlCount(); ++j)
            Eintraege(r.Controls[static_cast<std::size_t>(j)], einfach);
    }
    RegelnOhneInstanzen(modDaten::XA_MaskeSichtbar, 0, 1);
    RegelnOhneInstanzen(modDaten::XA_FelderAktivSichtbar, 0, 3);

    const QStringList oben = baum.TopLevelKeys();
    if (!oben.isEmpty())
        baum.Select(oben.first());
    if (ansicht != nullptr)
        ansicht->MaskenPicLeeren();
    if (!forLoading) {
        if (modDaten::DisableDependentFields)
            modDaten::DisableDependentFields();
        modDaten::LadeVorgang = false;
    }
    intern::AlsUnveraendertMarkieren();
    if (ansicht != nullptr) {
        if (!baum.SelectedKey().isEmpty())
            ansicht->MaskeAnzeigen(baum.SelectedKey());
        ansicht->Statusleiste();
    }
}

}  // namespace modMandant
