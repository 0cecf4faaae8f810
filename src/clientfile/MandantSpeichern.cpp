// Saving the client: the tree, the stored field values, the receipts, the selected node and the
// version are taken from memory and written into a new copy of the file, which then replaces it.

#include "BelegJournal.h"
#include "ClientFile.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFileInfo>
#include <QSet>

namespace modMandant {

namespace {

// Reads a field through its accessor as MyCallByName does, but tells a failing accessor from an
// empty field: a field that cannot be read is named to the user instead of silently missing.
vb::Variant Lesen(const QString& feld, const QString& suffix, const QString& tag, QStringList& fehlend)
{
    const QString member = QStringLiteral("ZZZ_") + feld;
    const vb::Variant key(suffix);
    try {
        if (modDaten::Eingabefelder == nullptr)
            vb::Raise(91);
        vb::Variant wert = suffix.isEmpty() ? modDaten::Eingabefelder->GetByName(member, byname::Args())
                                            : modDaten::Eingabefelder->GetByName(member, byname::Args(&key, 1));
        wert = vb::ValueOf(wert);
        return vb::IsEmptyText(wert) ? vb::Variant() : wert;
    } catch (const vb::VbError& e) {
        modMain::LogCallByNameError(member, tag, e);
        fehlend.append(feld + suffix);
        return vb::Variant();
    }
}

bool Speicherbar(ControlType t)
{
    return t == ControlType::TextBox || t == ControlType::ComboBox || t == ControlType::CheckBox;
}

class Sammler {
public:
    clientfile::Mandant m;
    QStringList fehlend;

    // The rows of the tree: each node, then its subtree, then its next sibling.
    void Masken(const MaskTree& baum, const QStringList& geschwister)
    {
        for (const QString& key : geschwister) {
            clientfile::MaskenZeile z;
            z.MaskKey = key;
            z.ParentKey = baum.Parent(key);
            z.Expanded = baum.Children(key) > 0 && baum.Expanded(key);
            z.NodeText = baum.Text(key);
            const int i = modMaske::ErmittleBKArrInd(key);
            if (i >= 0) {
                z.WasSeen = modDaten::Maskentabelle()[i].WasSeen;
            } else {
                // A node without its mask record still keeps its place in the file.
                modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmApplication.Mandant_Speichern: "
                                                           "kein Maskeneintrag zum Knoten ")
                                            + key);
            }
            m.Masken.push_back(std::move(z));
            Masken(baum, baum.ChildKeys(key));
        }
    }

    // The field walk: a row of siblings first, then their subtrees, the last sibling's first.
    void Felder(const MaskTree& baum, const QStringList& geschwister)
    {
        for (const QString& key : geschwister)
            Var_Speichern(modMaske::ErmittleBKArrInd(key));
        for (auto it = geschwister.crbegin(); it != geschwister.crend(); ++it)
            Felder(baum, baum.ChildKeys(*it));
    }

    void Var_Speichern(int index)
    {
        if (index < 0)
            return;
        if (besucht_.contains(index))
            return;
        besucht_.insert(index);
        if (modMaske::IstMultipleVorlage(index))
            return;
        // A copy: reading a field may compute, and computing may reach the masks.
        const BaumKnoten r = modDaten::Maskentabelle()[index];
        const bool einfach = !r.Multiple && !r.KindofMultipe;
        if (!einfach && !r.Name.contains(QLatin1Char('|')))
            return;
        for (int j = 0; j < r.ControlCount(); ++j) {
            const MaskenControl& c = r.Controls[static_cast<std::size_t>(j)];
            if (c.Variable.isEmpty() || !Speicherbar(c.ControlType))
                continue;
            QString name = c.Variable;
            QString suffix;
            if (!einfach)
                modMaske::ZerlegeKey(c.Variable, name, suffix);
            vb::Variant wert = Lesen(name, suffix, einfach ? QStringLiteral("Var_Speichern 2")
                                                          : QStringLiteral("Var_Speichern 1"),
                                     fehlend);
            if (einfach && wert.isBoolean())
                wert = wert.boolValue() ? vb::Variant(QStringLiteral("1")) : vb::Variant(QString());
            if (c.WertFormel)
                continue;
            if (wert.isEmpty() || wert.isNull() || vb::IsEmptyText(wert)) {
                // An emptied field of an instance whose control starts with a value: without
                // its row, opening the file would give it the start value again.
                if (!einfach && c.ControlType == ControlType::ComboBox && !vb::TextOf(c.Vorgabe).isEmpty())
                    m.Felder.push_back({c.Variable, QString()});
                continue;
            }
            m.Felder.push_back({c.Variable, vb::TextOf(wert)});
        }
    }

    // Masks without a node keep their values too: masks taken out of the tree whose data stays,
    // and values set without a mask on screen.
    void OhneKnoten(const MaskTree& baum)
    {
        for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i)
            if (!baum.Exists(modDaten::Maskentabelle()[i].Name))
                Var_Speichern(i);
    }

private:
    QSet<int> besucht_;
};

QString Datenbankfehler(const clientfile::Schreibfehler& f)
{
    QString text = QStringLiteral("Aufgrund eines Datenbankfehlers");
    if (!f.tabelle.isEmpty())
        text += QStringLiteral(" (") + f.tabelle + QStringLiteral(") ");
    return text + QStringLiteral(" konnten die Daten nicht gespeichert werden.\n\nDatenbankmeldung: \n") + f.grund;
}

// What a save writes: the tree, the stored field values, the receipts, the selected node and the
// version. `fehlend` gets the fields whose accessor failed.
clientfile::Mandant Sammeln(QStringList& fehlend)
{
    // The shown receipts go into the store first; the shown table of the receipt mask on
    // screen is then loaded again, so it shows the store's order.
    const MaskTree& baum = modDaten::MaskenBaum();
    clientfile::BelegeZurueckschreiben(clientfile::Journal::Ein, false, {});
    clientfile::BelegeZurueckschreiben(clientfile::Journal::Aus, false, {});
    if (baum.SelectedKey().startsWith(u"BelegeEin"))
        clientfile::BelegeFuerMaskeLaden(clientfile::Journal::Ein, baum.SelectedKey());
    else if (baum.SelectedKey().startsWith(u"BelegeAus"))
        clientfile::BelegeFuerMaskeLaden(clientfile::Journal::Aus, baum.SelectedKey());

    Sammler s;
    s.Masken(baum, baum.TopLevelKeys());
    s.Felder(baum, baum.TopLevelKeys());
    s.OhneKnoten(baum);
    // A kept node row whose key the tree holds again (an instance the user made anew in its
    // place) is written once, as the tree has it.
    for (const clientfile::MaskenZeile& z : modDaten::UnbekannteMasken)
        if (!baum.Exists(z.MaskKey))
            s.m.Masken.push_back(z);
    s.m.Felder.insert(s.m.Felder.end(), modDaten::UnbekannteFelder.begin(), modDaten::UnbekannteFelder.end());
    // A damaged check box and what hangs on it keep their stored rows while the fields are as the
    // open left them: the box used to be stored cleared, and the months under it went too.
    for (const modDaten::GehaltenerWert& g : modDaten::GehalteneWerte) {
        if (intern::Feldtext(g.zeile.Feldkey) != g.geladen)
            continue;
        std::erase_if(s.m.Felder, [&](const clientfile::FeldZeile& f) { return f.Feldkey == g.zeile.Feldkey; });
        s.m.Felder.push_back(g.zeile);
    }
    for (const auto& [tabelle, out] :
         {std::pair{&modDaten::XA_BelegeEin, &s.m.BelegeEin}, std::pair{&modDaten::XA_BelegeAus, &s.m.BelegeAus}}) {
        for (int r = 0; r < tabelle->Count(); ++r) {
            QStringList zeile;
            for (int c = 0; c < tabelle->Columns(); ++c)
                zeile.append(vb::TextOf(tabelle->Value(r, c)));
            out->push_back(std::move(zeile));
        }
    }
    s.m.AktuelleMaske = baum.SelectedKey();
    s.m.version = clientfile::Version{clientfile::kHaupt, clientfile::kNeben, clientfile::kRevision};
    fehlend = s.fehlend;
    return s.m;
}

// Writes the client into target, starting from vorlage. True when the file was written.
bool Schreiben(const QString& target, QString vorlage)
{
    if (!vorlage.isEmpty() && !QFileInfo(vorlage).isFile()) {
        intern::Meldung(QStringLiteral("Die Datei %1 ist nicht mehr vorhanden. Die Daten werden neu angelegt; im "
                                       "Formularfenster gespeicherte Kennzahlen gehen dabei verloren.")
                            .arg(vorlage),
                        prompt::vbOKOnly | prompt::vbExclamation);
        vorlage.clear();
    }
    if (vorlage.isEmpty())
        vorlage = Vorlage();

    QStringList fehlend;
    const clientfile::Mandant m = Sammeln(fehlend);

    if (const auto fehler = clientfile::Schreiben(target, vorlage, m)) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Mandant_Speichern: ") + target
                                    + QStringLiteral(": ") + fehler->grund + QStringLiteral(" (") + fehler->protokoll
                                    + QLatin1Char(')'));
        intern::Meldung(Datenbankfehler(*fehler), prompt::vbOKOnly);
        return false;
    }

    modDaten::MandantDatei = target;
    SetfrmApplicationCaption();
    intern::ZuletztVerwendet(target);
    if (fehlend.isEmpty()) {
        intern::AlsUnveraendertMarkieren();
        intern::Meldung(QStringLiteral("Die Daten wurden gespeichert."), prompt::vbOKOnly | prompt::vbInformation);
    } else {
        // The rest is saved, but the client is not what the file holds: the flag stays.
        fehlend.removeDuplicates();
        intern::Meldung(QStringLiteral("Die Daten wurden gespeichert. Diese Felder konnten nicht gelesen werden und "
                                       "fehlen in der Datei: ")
                            + fehlend.join(QStringLiteral(", ")),
                        prompt::vbOKOnly | prompt::vbExclamation);
    }
    return true;
}

}  // namespace

QString intern::Feldtext(const QString& feldkey)
{
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(feldkey, name, suffix);
    QStringList fehlend;
    const vb::Variant wert = Lesen(name, suffix, QStringLiteral("Feldtext"), fehlend);
    if (wert.isEmpty() || wert.isNull())
        return QString();
    if (wert.isBoolean())
        return wert.boolValue() ? QStringLiteral("1") : QString();
    return vb::TextOf(wert);
}

bool Mandant_Speichern()
{
    if (modDaten::MandantDatei.isEmpty())
        return false;
    if (intern::HaeltSperre(modDaten::MandantDatei))
        intern::ResteEntfernen(modDaten::MandantDatei);
    return Schreiben(modDaten::MandantDatei, modDaten::MandantDatei);
}

QStringList WieGeoeffnet()
{
    QStringList fehlend;
    const clientfile::Mandant m = Sammeln(fehlend);
    intern::Ladeergebnis geladen = intern::Laden(m, nullptr);
    intern::GeladenZeigen(geladen.zuViele);
    intern::AusgeblendeteBehalten(geladen, true);
    intern::AlsUnveraendertMarkieren();
    fehlend.removeDuplicates();
    return fehlend;
}

bool SpeichernUnter(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Save as onto the open file is a save of it.
    if (!modDaten::MandantDatei.isEmpty() && intern::IstOffeneDatei(path))
        return Mandant_Speichern();
    std::optional<std::unique_ptr<QLockFile>> versuch;
    if (!intern::HaeltSperre(path)) {
        versuch = intern::SperreFuer(path);
        if (!versuch.has_value())
            return false;
    }
    if (!Schreiben(path, modDaten::MandantDatei))
        return false;
    if (versuch.has_value())
        intern::Sperre() = std::move(*versuch);
    return true;
}

}  // namespace modMandant
