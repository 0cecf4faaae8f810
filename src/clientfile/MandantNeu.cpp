// A new, empty client: a fresh registry and engine, the mask records without instances, the
// field dictionaries built again from the records, empty receipt tables and the tree of an
// empty client.

#include "BelegJournal.h"
#include "BelegModell.h"
#include "CacheCheck.h"
#include "ClientFile.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "RegistryAccess.h"
#include "SeenFlags.h"
#include "clsBerechnung.h"
#include "modDaten.h"
#include "modMain.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

namespace modMandant {

namespace {

void Log(const vb::VbError& e)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mandant_Neu: ") + QString::number(e.number())
                                + QStringLiteral(" - ") + e.description());
}

// The nine field dictionaries, in the order Mandant_Neu fills them per control.
enum Woerterbuch : std::size_t {
    kFeldEVisible,
    kFelderAktiv,
    kBetriebFelderAktiv,
    kVariableMultiple,
    kVariableValidationType,
    kVariableControlType,
    kBezeichnungZuVariable,
    kVariableZuBezeichnung,
    kVariableVorgabe,
    kWoerterbuecher
};

std::array<StringDictionary*, kWoerterbuecher> Woerterbuecher()
{
    return {&modDaten::FeldEVisible,           &modDaten::FelderAktiv,         &modDaten::BetriebFelderAktiv,
            &modDaten::VariableMultiple,       &modDaten::VariableValidationType, &modDaten::VariableControlType,
            &modDaten::BezeichnungZuVariable,  &modDaten::VariableZuBezeichnung, &modDaten::VariableVorgabe};
}

// What filling the dictionaries reads of one control.
struct Gelesen {
    QString Bezeichnung;
    QString Variable;
    bool EVisible = false;
    std::int16_t ValidationType = 0;
    ControlType Typ = ControlType::None;
    bool einfach = false;   // a control of a mask that does not repeat

    Gelesen() = default;
    Gelesen(const MaskenControl& c, bool einfachMaske)
        : Bezeichnung(c.Bezeichnung), Variable(c.Variable), EVisible(c.EVisible), ValidationType(c.ValidationType),
          Typ(c.ControlType), einfach(einfachMaske)
    {
    }

    static bool Gleich(const QString& a, const QString& b)
    {
        // The remembered text shares its storage with the control's until either changes.
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
    bool Gleich(const MaskenControl& c, bool einfachMaske) const
    {
        return einfach == einfachMaske && EVisible == c.EVisible && ValidationType == c.ValidationType
               && Typ == c.ControlType && Gleich(Bezeichnung, c.Bezeichnung) && Gleich(Variable, c.Variable);
    }
};

// The log lines of refused entries of one control: before and after its field's empty value.
struct Abgewiesen {
    QStringList vorher;
    QStringList nachher;
    friend bool operator==(const Abgewiesen&, const Abgewiesen&) = default;
};

// The dictionaries of an empty client as the masks' records give them. They depend on nothing
// else: the same records give the same dictionaries. A new client starts from a copy of the
// dictionaries filled last time, as long as every control reads as it did then; otherwise, and
// the first time, they are filled again. With PELLINOR_CACHE_CHECK=1 the copy is compared with
// a fresh fill.
struct LeererMandant {
    std::vector<int> controlsJeRecord;
    std::vector<Gelesen> controls;
    std::array<StringDictionary::Vorlage, kWoerterbuecher> woerterbuecher;
    QHash<std::size_t, Abgewiesen> abgewiesen;   // by the control's place in `controls`

    bool PasstZu(const std::vector<BaumKnoten>& records, int anzahl) const
    {
        if (static_cast<int>(controlsJeRecord.size()) != anzahl)
            return false;
        std::size_t k = 0;
        for (int i = 0; i < anzahl; ++i) {
            const BaumKnoten& r = records[static_cast<std::size_t>(i)];
            const bool einfach = !r.Multiple && !r.KindofMultipe;
            if (r.ControlCount() != controlsJeRecord[static_cast<std::size_t>(i)])
                return false;
            for (int j = 0; j < r.ControlCount(); ++j, ++k)
                if (!controls[k].Gleich(r.Controls[static_cast<std::size_t>(j)], einfach))
                    return false;
        }
        return true;
    }
};

std::optional<LeererMandant>& Vorlage()
{
    static std::optional<LeererMandant> vorlage;
    return vorlage;
}

// Adds to a dictionary; a second control with the same name or field keeps the first entry and
// the refusal goes to `log`.
void Eintragen(StringDictionary& d, const QString& key, const vb::Variant& value, QStringList& log)
{
    try {
        d.Add(key, value);
    } catch (const vb::VbError& e) {
        log.append(QStringLiteral("Error in frmApplication.Mandant_Neu: ") + QString::number(e.number())
                   + QStringLiteral(" - ") + e.description());
    }
}

void Protokollieren(const QStringList& zeilen)
{
    for (const QString& z : zeilen)
        modDaten::ErrorLog.AddToLog(z);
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

void LeererWert(const Gelesen& c)
{
    vb::Variant wert;
    QString tag;
    if (c.Typ == ControlType::TextBox || c.Typ == ControlType::ComboBox) {
        wert = vb::Variant(QString());
        tag = QStringLiteral("Mandant_Neu 2");
    } else if (c.Typ == ControlType::CheckBox) {
        wert = vb::Variant::Integer(0);
        tag = QStringLiteral("Mandant_Neu 1");
    } else {
        return;
    }
    modMain::RegistryLet(c.Variable, tag, nullptr, wert);
}

// Fills the dictionaries d with the entries of one control; the refusals go to `abgewiesen`.
void Eintraege(const Gelesen& c, const std::array<StringDictionary*, kWoerterbuecher>& d, Abgewiesen& abgewiesen)
{
    const vb::Variant eins = vb::Variant::Integer(1);
    Eintragen(*d[kFeldEVisible], c.Bezeichnung, vb::Variant::Integer(c.EVisible ? 1 : 0), abgewiesen.vorher);
    Eintragen(*d[kFelderAktiv], c.Bezeichnung, eins, abgewiesen.vorher);
    Eintragen(*d[kBetriebFelderAktiv], c.Bezeichnung, eins, abgewiesen.vorher);
    if (c.Variable.isEmpty())
        return;
    Eintragen(*d[kVariableMultiple], c.Variable, c.einfach ? vb::Variant::Integer(0) : eins, abgewiesen.vorher);
    // The field's empty value comes between these entries.
    Eintragen(*d[kVariableValidationType], c.Variable, vb::Variant::Integer(c.ValidationType), abgewiesen.nachher);
    Eintragen(*d[kVariableControlType], c.Variable, vb::Variant::Integer(static_cast<std::int16_t>(c.Typ)),
              abgewiesen.nachher);
    Eintragen(*d[kBezeichnungZuVariable], c.Bezeichnung, vb::Variant(c.Variable), abgewiesen.nachher);
    Eintragen(*d[kVariableZuBezeichnung], c.Variable, vb::Variant(c.Bezeichnung), abgewiesen.nachher);
}

// The dictionaries of the records 0..anzahl-1, filled afresh into d.
LeererMandant Fuellen(const std::vector<BaumKnoten>& records, int anzahl,
                      const std::array<StringDictionary*, kWoerterbuecher>& d)
{
    LeererMandant m;
    for (int i = 0; i < anzahl; ++i) {
        const BaumKnoten& r = records[static_cast<std::size_t>(i)];
        const bool einfach = !r.Multiple && !r.KindofMultipe;
        m.controlsJeRecord.push_back(r.ControlCount());
        for (int j = 0; j < r.ControlCount(); ++j) {
            m.controls.emplace_back(r.Controls[static_cast<std::size_t>(j)], einfach);
            Abgewiesen a;
            Eintraege(m.controls.back(), d, a);
            if (!a.vorher.isEmpty() || !a.nachher.isEmpty())
                m.abgewiesen.insert(m.controls.size() - 1, a);
        }
    }
    for (std::size_t w = 0; w < kWoerterbuecher; ++w)
        m.woerterbuecher[w] = d[w]->Einfrieren();
    return m;
}

// The remembered dictionaries against a fresh fill, in the checking mode.
void Pruefen(const LeererMandant& vorlage, const std::vector<BaumKnoten>& records, int anzahl)
{
    std::array<StringDictionary, kWoerterbuecher> frisch;
    std::array<StringDictionary*, kWoerterbuecher> ziel{};
    for (std::size_t w = 0; w < kWoerterbuecher; ++w)
        ziel[w] = &frisch[w];
    const LeererMandant neu = Fuellen(records, anzahl, ziel);
    const auto woerterbuecher = Woerterbuecher();
    for (std::size_t w = 0; w < kWoerterbuecher; ++w) {
        if (!(frisch[w] == *woerterbuecher[w]))
            CacheCheck::Differs(CacheCheck::Pure::MaskIndex, u"LeererMandant",
                                QStringLiteral("Wörterbuch %1 mit %2 Einträgen").arg(w).arg(woerterbuecher[w]->Count()),
                                QStringLiteral("%1 Einträge").arg(frisch[w].Count()));
    }
    if (!(neu.abgewiesen == vorlage.abgewiesen))
        CacheCheck::Differs(CacheCheck::Pure::MaskIndex, u"LeererMandant",
                            QStringLiteral("%1 abgewiesene").arg(vorlage.abgewiesen.size()),
                            QStringLiteral("%1 abgewiesene").arg(neu.abgewiesen.size()));
}

// The empty client's dictionaries, from the remembered ones where they fit.
const LeererMandant& LeereWoerterbuecher(const std::vector<BaumKnoten>& records, int anzahl)
{
    std::optional<LeererMandant>& vorlage = Vorlage();
    const auto woerterbuecher = Woerterbuecher();
    if (vorlage.has_value() && vorlage->PasstZu(records, anzahl)) {
        for (std::size_t w = 0; w < kWoerterbuecher; ++w)
            woerterbuecher[w]->Setzen(vorlage->woerterbuecher[w]);
        if (CacheCheck::On())
            Pruefen(*vorlage, records, anzahl);
    } else {
        for (StringDictionary* d : woerterbuecher)
            d->RemoveAll();
        vorlage = Fuellen(records, anzahl, woerterbuecher);
        // The client's dictionaries share the frozen entries from here on.
        for (std::size_t w = 0; w < kWoerterbuecher; ++w)
            woerterbuecher[w]->Setzen(vorlage->woerterbuecher[w]);
    }
    return *vorlage;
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
    modDaten::NeueEingabefelder();
    modDaten::NeueBerechnung();

    // The instance records go; the spare record stays last.
    auto& records = modDaten::MyBaumKnoten;
    records.erase(std::remove_if(records.begin(), records.end() - 1,
                                 [](const BaumKnoten& r) { return r.Name.contains(QLatin1Char('|')); }),
                  records.end() - 1);

    // Per record its node, then per control the refused dictionary entries and the empty value
    // of a single mask's field, in the order the fill met them. The empty values are stored
    // through the registry, which may reach the masks: the controls are the remembered copies.
    const int anzahl = modMaske::AnzahlBaumKnoten();
    const LeererMandant& leer = LeereWoerterbuecher(records, anzahl);
    std::size_t k = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (HatKnoten(records[static_cast<std::size_t>(i)]))
            Knoten(baum, records[static_cast<std::size_t>(i)]);
        for (int j = 0; j < leer.controlsJeRecord[static_cast<std::size_t>(i)]; ++j, ++k) {
            const auto a = leer.abgewiesen.constFind(k);
            if (a != leer.abgewiesen.cend())
                Protokollieren(a->vorher);
            const Gelesen& c = leer.controls[k];
            if (c.einfach && !c.Variable.isEmpty())
                LeererWert(c);
            if (a != leer.abgewiesen.cend())
                Protokollieren(a->nachher);
        }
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
