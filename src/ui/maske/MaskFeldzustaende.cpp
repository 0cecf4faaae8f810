// The field states of the shown mask: which controls are shown, editable or locked, from the
// field-state tables (keyed by control name), and the buttons of the mask. A disabled input
// field is emptied on the screen and in the registry.

#include "Conversion.h"
#include "VbError.h"
#include "WWCol.h"
#include "FieldKeys.h"
#include "MaskBereich.h"
#include "MaskBuilderHilfen.h"
#include "MaskPic.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMain.h"
#include "modMaskeFenster.h"

using namespace maskui;

namespace {

const BaumKnoten& Knoten(int index)
{
    return modDaten::Maskentabelle().At(index);
}

// Equal to 1: the number 1 or the text "1".
bool IstEins(const vb::Variant& v)
{
    if (v.isString())
        return v.stringValue() == QLatin1String("1");
    return v.isNumber() && vb::AmountOrZero(v) == 1;
}

// Equal to 0: the number 0, the text "0", or no entry.
bool IstNull(const vb::Variant& v)
{
    if (v.isEmpty())
        return true;
    if (v.isString())
        return v.stringValue() == QLatin1String("0");
    return v.isNumber() && vb::AmountOrZero(v) == 0;
}

bool AlsBool(const vb::Variant& v)
{
    return vb::IsTicked(v);
}

void SetzeLabel(QWidget* label, bool aktiv)
{
    if (label != nullptr)
        label->setEnabled(aktiv);
}

// Whether a field already holds what emptying it would store: nothing, or for a check box an
// unticked value (0 and no value mean the same there).
bool SchonLeer(const QString& key, bool multiple, bool checkbox)
{
    vb::Variant alt;
    if (multiple) {
        // An instance without a value is the ordinary case here: read without a line in the log.
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(key, name, suffix);
        if (modDaten::Eingabefelder == nullptr)
            return false;
        try {
            const vb::Variant feld = modDaten::Eingabefelder->GetByName(name, {});
            const auto* werte = dynamic_cast<const WWCol*>(feld.objectValue());
            if (werte == nullptr)
                return false;
            if (const vb::Variant* v = werte->Stored(suffix))
                alt = *v;
        } catch (const vb::VbError&) {
            return false;
        }
    } else {
        alt = LiesFeld(key, false, QString(), QStringLiteral("SetzeAktivSichtbarAktMaskenFelder 13"));
    }
    return vb::IsEmptyText(alt) || (checkbox && !vb::IsTicked(alt));
}

// Empties the field of a disabled control: the instance's value for a field kept per instance,
// else the field (a check box's as 0). A template node has no key parts and so no instance to
// empty. A control whose name maps to no field still makes its call: the failure line in the
// log names the control's tag, which is how a gap in the mask data shows. A field that is empty
// already is not stored again: a store marks the client as changed, and merely looking at a mask
// with disabled fields (a child's without maintenance) then made closing ask to save.
void Leere(const MaskenControl& c, const QString& basis, const QString& suffix, const vb::Variant& leer,
           const QString& tagMulti, const QString& tagPlain)
{
    const bool checkbox = c.ControlType == ControlType::CheckBox;
    if (IstMultiple(c.Variable)) {
        if (basis.isEmpty())
            return;
        const QString feld = vb::TextOf(modDaten::BezeichnungZuVariable.Item(basis));
        if (!feld.isEmpty() && SchonLeer(feld + suffix, true, checkbox))
            return;
        SchreibeFeld(feld + suffix, true, leer, tagMulti, tagPlain);
    } else {
        const QString feld = vb::TextOf(modDaten::BezeichnungZuVariable.Item(c.Bezeichnung));
        if (!feld.isEmpty() && SchonLeer(feld, false, checkbox))
            return;
        SchreibeFeld(feld, false, leer, tagMulti, tagPlain);
    }
}

QString RegTag(int n)
{
    return QStringLiteral("SetzeAktivSichtbarAktMaskenFelder %1").arg(n);
}

int CheckWert(const vb::Variant& v, bool multi)
{
    return multi ? (modFormeln::HasValue(v) ? 1 : 0) : modFormeln::BoolToInt(vb::CBool(v));
}

void Textbox(const MaskenControl& c, bool vorlage, const QString& basis, const QString& suffix)
{
    MaskPic& pic = Pic();
    QLineEdit* box = pic.ATextbox[c.ControlIndex];
    QLabel* label = pic.ATextboxLabel[c.ControlIndex];
    const bool formel = c.WertFormel || c.Bezeichnung.startsWith(QLatin1String("GrundbetragProzent|"));
    if (formel) {
        SetzeLabel(label, true);
    } else if (!vorlage) {
        if (IstEins(modDaten::FelderAktiv.Item(c.Bezeichnung))) {
            SetOffen(box);
            SetzeLabel(label, true);
        } else {
            SetGesperrt(box);
            SetzeLabel(label, false);
            box->clear();
            Leere(c, basis, suffix, vb::Variant(), RegTag(1), RegTag(2));
        }
        box->setEnabled(IstEins(modDaten::BetriebFelderAktiv.Item(c.Bezeichnung)));
    }
    const bool sichtbar = AlsBool(modDaten::FeldEVisible.Item(c.Bezeichnung));
    box->setVisible(sichtbar);
    label->setVisible(sichtbar);
    label->raise();
}

void Combo(const MaskenControl& c, const QString& basis, const QString& suffix)
{
    MaskPic& pic = Pic();
    QComboBox* combo = c.NurWerteAusListe ? pic.AComboNurWerte[c.ControlIndex] : pic.ACombo[c.ControlIndex];
    QLabel* label = c.NurWerteAusListe ? pic.AComboNurWerteLabel[c.ControlIndex] : pic.AComboLabel[c.ControlIndex];
    if (IstEins(modDaten::FelderAktiv.Item(c.Bezeichnung))) {
        SetOffen(combo);
        SetzeLabel(label, true);
    } else {
        SetGesperrt(combo);
        SetzeLabel(label, false);
        if (c.NurWerteAusListe) {
            combo->setCurrentIndex(0);
            Leere(c, basis, suffix, vb::Variant(), RegTag(3), RegTag(4));
        } else {
            combo->setEditText(QString());
            Leere(c, basis, suffix, vb::Variant(), RegTag(5), RegTag(6));
        }
    }
    const bool sichtbar = AlsBool(modDaten::FeldEVisible.Item(c.Bezeichnung));
    combo->setVisible(sichtbar);
    label->setVisible(sichtbar);
}

void Checkbox(const MaskenControl& c, bool vorlage, const QString& basis, const QString& suffix)
{
    QCheckBox* box = Pic().ACheckbox[c.ControlIndex];
    if (!vorlage) {
        const vb::Variant aktiv = modDaten::FelderAktiv.Item(c.Bezeichnung);
        box->setEnabled(AlsBool(aktiv));
        const bool multi = IstMultiple(c.Variable);
        if (IstNull(aktiv)) {
            box->setChecked(false);
            Leere(c, basis, suffix, multi ? vb::Variant() : vb::Variant(0), RegTag(7), RegTag(8));
        } else if (IstEins(aktiv) && !c.Variable.isEmpty()) {
            const int gespeichert = CheckWert(LiesFeld(c.Variable, multi, RegTag(9), RegTag(11)), multi);
            if (gespeichert != (box->isChecked() ? 1 : 0))
                box->setChecked(CheckWert(LiesFeld(c.Variable, multi, RegTag(10), RegTag(12)), multi) != 0);
        }
    }
    box->setVisible(AlsBool(modDaten::FeldEVisible.Item(c.Bezeichnung)));
}

void Frame(const MaskenControl& c)
{
    MaskPic& pic = Pic();
    const bool aktiv = AlsBool(modDaten::FelderAktiv.Item(c.Bezeichnung));
    const bool sichtbar = AlsBool(modDaten::FeldEVisible.Item(c.Bezeichnung));
    QGroupBox* frame = pic.AFrame[c.ControlIndex];
    QLabel* oben = pic.AFrameLabelOben[c.ControlIndex];
    QLabel* unten = pic.AFrameLabelUnten[c.ControlIndex];
    frame->setEnabled(aktiv);
    oben->setEnabled(aktiv);
    unten->setEnabled(aktiv);
    frame->setVisible(sichtbar);
    oben->setVisible(sichtbar);
    unten->setVisible(sichtbar);
    frame->lower();
}

void Knoepfe(const BaumKnoten& k, bool vorlage)
{
    MaskBereich& b = Bereich();
    int hinzu = 1440;
    int loeschen = 3360;
    if (k.Name.startsWith(QLatin1String("Betrieb|"))) {
        b.cmdImport->setText(QStringLiteral("Import E1a"));
        b.cmdImport->show();
        hinzu = 2160;
        loeschen = 4080;
    } else if (k.Name.startsWith(QLatin1String("Arbeitsgeber|"))) {
        b.cmdImport->setText(QStringLiteral("Import Lohnzettel"));
        b.cmdImport->setEnabled(true);
        b.cmdImport->show();
        hinzu = 2160;
        loeschen = 4080;
    } else if (k.Name == QLatin1String("Ust")) {
        b.cmdImport->setText(QStringLiteral("Import U30-Jahreswerte"));
        b.cmdImport->setEnabled(true);
        b.cmdImport->show();
        hinzu = 2160;
        loeschen = 4080;
    } else {
        b.cmdImport->hide();
    }
    SetLeft(b.cmd_Hinzufuegen, hinzu);
    SetLeft(b.cmd_Loeschen, loeschen);

    QFont fett = b.cmd_Hinzufuegen->font();
    fett.setBold(true);
    if (vorlage && k.Multiple) {
        modMaske::SetzeAlleMaskenFelderAktiv(false);
        b.cmd_Hinzufuegen->setFont(fett);
        b.cmd_Hinzufuegen->show();
        b.cmd_Loeschen->show();
        b.cmd_Loeschen->setEnabled(false);
    } else if (!k.Multiple) {
        b.cmd_Hinzufuegen->hide();
        b.cmd_Loeschen->hide();
    } else {
        b.cmd_Hinzufuegen->setFont(fett);
        b.cmd_Hinzufuegen->show();
        b.cmd_Loeschen->show();
        b.cmd_Loeschen->setEnabled(true);
    }
}

}  // namespace

namespace modMaske {

void SetzeAktivSichtbarAktMaskenFelder(bool beschaeftigtGesetzt)
{
    if (!beschaeftigtGesetzt)
        modDaten::Beschaeftigt = true;
    struct Aufraeumen {
        bool gesetzt;
        ~Aufraeumen()
        {
            if (!gesetzt)
                modDaten::Beschaeftigt = false;
        }
    } aufraeumen{beschaeftigtGesetzt};

    const int index = ErmittleBKArrInd(modDaten::MaskenBaum().SelectedKey());
    const bool vorlage = IstMultipleVorlage(index);
    const int anzahl = Knoten(index).ControlCount();
    for (int i = 0; i < anzahl; ++i) {
        // A copy: emptying a field may run code that touches the mask table.
        const BaumKnoten& k = Knoten(index);
        const MaskenControl c = k.Controls[static_cast<std::size_t>(i)];
        QString basis;
        QString suffix;
        if (!vorlage && (k.Multiple || k.KindofMultipe))
            ZerlegeKey(c.Bezeichnung, basis, suffix);
        switch (c.ControlType) {
        case ControlType::TextBox: Textbox(c, vorlage, basis, suffix); break;
        case ControlType::ComboBox: Combo(c, basis, suffix); break;
        case ControlType::InfoLabel: {
            QLabel* label = Pic().AInfolabel[c.ControlIndex];
            if (!vorlage)
                label->setEnabled(AlsBool(modDaten::FelderAktiv.Item(c.Bezeichnung)));
            label->setVisible(AlsBool(modDaten::FeldEVisible.Item(c.Bezeichnung)));
            break;
        }
        case ControlType::CheckBox: Checkbox(c, vorlage, basis, suffix); break;
        case ControlType::Frame: Frame(c); break;
        default: break;
        }
    }
    Knoepfe(Knoten(index), vorlage);
}

void SetzeAlleMaskenFelderAktiv(bool aktiv)
{
    MaskPic& pic = Pic();
    const auto& akt = modDaten::AktMaske;
    auto look = [aktiv](QWidget* feld, QWidget* label) {
        if (aktiv)
            SetOffen(feld);
        else
            SetGesperrt(feld);
        label->setEnabled(aktiv);
    };
    for (int i = 0; i < akt.AnzahlTextbox; ++i)
        look(pic.ATextbox[i], pic.ATextboxLabel[i]);
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        pic.ACheckbox[i]->setEnabled(aktiv);
    for (int i = 0; i < akt.AnzahlCombo; ++i)
        look(pic.ACombo[i], pic.AComboLabel[i]);
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i)
        look(pic.AComboNurWerte[i], pic.AComboNurWerteLabel[i]);
    for (int i = 0; i < akt.AnzahlInfolabel; ++i)
        pic.AInfolabel[i]->setEnabled(aktiv);
}

}  // namespace modMaske
