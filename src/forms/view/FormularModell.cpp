/*
 * Holds the state of the forms window: the loaded FormularDefinition, one BoxZustand per box, the
 * page, zoom and scroll position, and a saved state per form entry of the tax content. Oeffne
 * loads form 1. Uebernehme rebuilds the box arrays from a definition, and FillBoxValues copies
 * stored values in. GenericTaxFromClick switches forms, first saving the shown one with
 * SaveShownFormState, then either filling the new one or restoring its saved state. Box numbers
 * and field numbers differ: BoxFeld maps box to field, and FormFeldAktiv maps field to box, with
 * -1 for tax-office addresses, which live in MultiBox. The editing methods change box texts, keep
 * each minus, display and amount triple in step, and rerun the value formulas.
 */
#include "FormularModell.h"

#include "Betragsregel.h"
#include "BoxFormeln.h"
#include "FormularDatenbank.h"
#include "Prompt.h"
#include "Settings.h"
#include "modKonstante.h"
#include "Conversion.h"
#include "Format.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modMandant.h"

#include <cmath>

namespace modDaten {
// Indexed like FormularZustaende by the form entry's index in the tax content; true once the
// window has saved that entry's state.
std::vector<bool> FormularAngezeigt;
namespace {
// The static initializer registers the clearing hook when the program loads; the bool exists only
// to run the lambda.
const bool kFormularAngezeigtReset = [] {
    AddResetHook([] { FormularAngezeigt.clear(); });
    return true;
}();
}  // namespace
}  // namespace modDaten

namespace {

constexpr long kL1k = 3;

// The engine's tax year selects the rows of the forms database.
int Steuerjahr()
{
    return modKonstante::SteuerJahr();
}

// A stored answer counts as yes when it is the text "1" exactly or a non-empty numeric value equal
// to 1. A null pointer gives false, and so do texts like " 1".
bool IstEins(const vb::Variant* v)
{
    if (v == nullptr)
        return false;
    if (v->isString())
        return v->stringValue() == QLatin1String("1");
    return vb::IsNumeric(*v) && !v->isEmpty() && vb::CDbl(*v) == 1;
}

// The boxes of the L1's three rows for children with a disability or in training, in the order
// they are locked: per child its fifteen boxes, then its three codes.
const QStringList& KinderSperrliste()
{
    static const QStringList liste{
        QStringLiteral("AuBelKind1VersNr"), QStringLiteral("AuBelKind1GebDatum"),
        QStringLiteral("AuBelKind1Kosten"), QStringLiteral("AuBelKind1Berufvon"),
        QStringLiteral("AuBelKind1Berufbis"), QStringLiteral("AuBelKind1AusbortPLZ"),
        QStringLiteral("AuBelKind1Grad"), QStringLiteral("AuBelKind1GrundG"),
        QStringLiteral("AuBelKind1GrundM"), QStringLiteral("AuBelKind1GrundZ"),
        QStringLiteral("AuBelKind1FBvon"), QStringLiteral("AuBelKind1FBbis"),
        QStringLiteral("AuBelKind1PflegeBetrag"), QStringLiteral("AuBelKind1Pflegevon"),
        QStringLiteral("AuBelKind1Pflegebis"), QStringLiteral("KZ428"), QStringLiteral("KZ471"),
        QStringLiteral("KZ429"),
        QStringLiteral("AuBelKind2VersNr"), QStringLiteral("AuBelKind2GebDatum"),
        QStringLiteral("AuBelKind2Kosten"), QStringLiteral("AuBelKind2Berufvon"),
        QStringLiteral("AuBelKind2Berufbis"), QStringLiteral("AuBelKind2AusbortPLZ"),
        QStringLiteral("AuBelKind2Grad"), QStringLiteral("AuBelKind2GrundG"),
        QStringLiteral("AuBelKind2GrundM"), QStringLiteral("AuBelKind2GrundZ"),
        QStringLiteral("AuBelKind2FBvon"), QStringLiteral("AuBelKind2FBbis"),
        QStringLiteral("AuBelKind2PflegeBetrag"), QStringLiteral("AuBelKind2Pflegevon"),
        QStringLiteral("AuBelKind2Pflegebis"), QStringLiteral("KZ728"), QStringLiteral("KZ771"),
        QStringLiteral("KZ729"),
        QStringLiteral("AuBelKind3VersNr"), QStringLiteral("AuBelKind3GebDatum"),
        QStringLiteral("AuBelKind3Kosten"), QStringLiteral("AuBelKind3Berufvon"),
        QStringLiteral("AuBelKind3Berufbis"), QStringLiteral("AuBelKind3AusbortPLZ"),
        QStringLiteral("AuBelKind3Grad"), QStringLiteral("AuBelKind3GrundG"),
        QStringLiteral("AuBelKind3GrundM"), QStringLiteral("AuBelKind3GrundZ"),
        QStringLiteral("AuBelKind3FBvon"), QStringLiteral("AuBelKind3FBbis"),
        QStringLiteral("AuBelKind3PflegeBetrag"), QStringLiteral("AuBelKind3Pflegevon"),
        QStringLiteral("AuBelKind3Pflegebis"), QStringLiteral("KZ828"), QStringLiteral("KZ871"),
        QStringLiteral("KZ829")};
    return liste;
}

}  // namespace

// On failure it logs number and text, clears the FormToShow setting and shows the message. It
// returns nothing, so the caller keeps its current form.
std::optional<FormularDefinition> FormularModell::GetFormularMDB(long nummer, int subForm)
{
    formulardb::Fehler f;
    std::optional<FormularDefinition> d = formulardb::Lade(formulardb::Pfad(), nummer, subForm, Steuerjahr(), f);
    if (d)
        return d;
    modDaten::ErrorLog.AddToLog(
        QStringLiteral("Fehler in frmFormulare.GetFormularMDB: %1 - %2").arg(f.nummer).arg(f.text));
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QString());
    prompt::Current().MsgBox(QStringLiteral("Fehler beim Öffnen des Formulars.\r\n\r\n%1-%2").arg(f.nummer).arg(f.text),
                             prompt::vbCritical, modMandant::ProgrammTitel());
    return std::nullopt;
}

// Each box array starts with a placeholder, so box numbers begin at 1. Example: fields 1 Textbox,
// 2 FinanzamtAdresse, 3 Checkbox give Box 1 for field 1, Box 2 for field 3 and MultiBox 1 for
// field 2, with FormFeldAktiv = [-1, 1, -1, 2].
void FormularModell::Uebernehme(FormularDefinition def)
{
    Def = std::move(def);
    Geladen = true;
    Titel = formularnummern::Titel(Def.FormularNr);
    // The page list is rebuilt without the Anhang entry; FillBoxValues or the restore in
    // GenericTaxFromClick adds it back when it applies.
    NavEintraege.clear();
    for (int i = 1; i <= Def.AnzahlSeitenbilder(); ++i)
        NavEintraege << QStringLiteral("Seite %1").arg(i);
    NavIndex = 0;
    AnhangMenue = false;

    // The boxes, in field order; a tax office's address gets a multi-line box.
    const int n = Def.AnzahlFelder();
    Box.assign(1, BoxZustand{});
    MultiBox.assign(1, BoxZustand{});
    BoxFeld.assign(1, -1);
    MultiBoxFeld.assign(1, -1);
    FormFeldAktiv.assign(static_cast<size_t>(n) + 1, -1);
    for (int i = 1; i <= n; ++i) {
        if (Def.FeldTyp[i] == feldtyp::FinanzamtAdresse) {
            MultiBox.push_back(BoxZustand{});
            MultiBoxFeld.push_back(i);
        } else {
            FormFeldAktiv[static_cast<size_t>(i)] = static_cast<int>(Box.size());
            Box.push_back(BoxZustand{});
            BoxFeld.push_back(i);
        }
    }
}

// The shown form's index in the tax content, which also indexes FormularZustaende and
// FormularAngezeigt. Callers treat a negative value as not found.
int FormularModell::AktuellerIndex() const
{
    return modDaten::AktuellerTaxFormsContent().GetFormDataIndex(Def.FormularNr, Def.SubForm);
}

// NavIndex counts from 0 but is shown from 1, as in "3 / 4".
QString FormularModell::SeitenStatus() const
{
    return QStringLiteral("%1 / %2").arg(NavIndex + 1).arg(NavEintraege.size());
}

// Only non-empty stored values overwrite a box, so the rest keep their texts. The Anhang entry is
// added at most once, and the child lock runs even when no content object exists.
void FormularModell::FillBoxValues(long formId)
{
    clsTaxFormSpecific* inhalt = modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(
        modFormulare::FormNoOf(formId), static_cast<int>(modFormulare::InstanceNoOf(formId)));
    if (inhalt != nullptr) {
        for (size_t k = 1; k < Box.size(); ++k) {
            const QString v = inhalt->GetValueByKey(Def.FeldName[BoxFeld[k]]);
            if (!v.isEmpty())
                Box[k].Text = v;
        }
        for (size_t k = 1; k < MultiBox.size(); ++k) {
            const QString v = inhalt->GetValueByKey(Def.FeldName[MultiBoxFeld[k]]);
            if (!v.isEmpty())
                MultiBox[k].Text = v;
        }
        if (inhalt->UseAnhang && !NavEintraege.contains(kAnhang)) {
            NavEintraege << kAnhang;
            AnhangMenue = true;
        }
    }
    LockChildBoxes(formId);
}

// Applies only to form id 1. Children whose training or disability answer is yes are counted; more
// than three lock all 54 listed boxes, so four such children lock them and three lock none. Names
// that the definition lacks are skipped through GetBoxID.
void FormularModell::LockChildBoxes(long formId)
{
    if (formId != 1)
        return;
    clsEingabefelder* f = CurrentPlainRegistry();
    if (f == nullptr)
        return;
    int anzahl = 0;
    const clsKeys keys = f->HabeKindBehinderung.GetMaskKeys();
    for (const QString& key : keys.Items())
        if (IstEins(f->HabeKindAusb.Stored(key)) || IstEins(f->HabeKindBehinderung.Stored(key)))
            ++anzahl;
    if (anzahl <= 3)
        return;
    for (const QString& name : KinderSperrliste()) {
        int box = 0;
        if (GetBoxID(name, box))
            Box[static_cast<size_t>(box)].Gesperrt = true;
    }
}

// Stores, under the shown entry's index, the texts of Box and MultiBox and the field names of Box,
// each list starting with a placeholder, along with page, navigation, zoom and scroll. MultiBox
// texts get no names, so GetForeignValue cannot find them. The vectors grow when the index lies
// past the size set in Oeffne.
void FormularModell::SaveShownFormState()
{
    const int i = AktuellerIndex();
    if (i < 0)
        return;
    if (static_cast<size_t>(i) >= modDaten::FormularAngezeigt.size())
        modDaten::FormularAngezeigt.resize(static_cast<size_t>(i) + 1, false);
    if (static_cast<size_t>(i) >= FormularZustaende.size())
        FormularZustaende.resize(static_cast<size_t>(i) + 1);
    modDaten::FormularAngezeigt[static_cast<size_t>(i)] = true;
    FormularZustand& z = FormularZustaende[static_cast<size_t>(i)];
    z.Werte = QStringList{QString()};
    z.Feldnamen = QStringList{QString()};
    z.MultiWerte = QStringList{QString()};
    for (size_t j = 1; j < Box.size(); ++j) {
        z.Werte << Box[j].Text;
        z.Feldnamen << Def.FeldName[BoxFeld[j]];
    }
    for (size_t j = 1; j < MultiBox.size(); ++j)
        z.MultiWerte << MultiBox[j].Text;
    // The active box is stored only when a box is active; otherwise the values saved before stay.
    if (AktivIstBox) {
        z.AktivArt = AktivArt;
        z.AktivIndex = AktivIndex;
    }
    z.Seite = AktSeite;
    // Saved as text, because the restore rebuilds the entries and finds the position by this text.
    z.NavText = NavIndex >= 0 && NavIndex < NavEintraege.size() ? NavEintraege[NavIndex] : QString();
    z.Zoom = ZoomProzent;
    z.ZoomText = ZoomText;
    z.HScrollWert = HScrollWert;
    z.VScrollWert = VScrollWert;
    const clsTaxFormSpecific* inhalt =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(Def.FormularNr, Def.SubForm);
    z.HatAnhang = inhalt != nullptr && inhalt->UseAnhang;
}

// The generic L1k subform is added before counting, so its entry also gets a slot in both state
// vectors. On success, formulas run only when the Wertformel flag is set.
bool FormularModell::Oeffne()
{
    clsTaxFormsContent& inhalt = modDaten::AktuellerTaxFormsContent();
    inhalt.L1k.AddSubFormWithKeyAndLabel(QStringLiteral("generic"), QStringLiteral("Leeres Formular"));
    const size_t n = static_cast<size_t>(inhalt.CountAll()) + 1;
    FormularZustaende.assign(n, FormularZustand{});
    modDaten::FormularAngezeigt.assign(n, false);

    std::optional<FormularDefinition> d = GetFormularMDB(1, 0);
    if (!d)
        return false;
    Uebernehme(std::move(*d));
    AktSeite = 1;
    ZoomProzent = 100;
    ZoomText = QStringLiteral("100 %");
    HScrollWert = VScrollWert = 0;
    FillBoxValues(1);
    Wertformeln(false);
    return true;
}

bool FormularModell::GenericTaxFromClick(long index, int subForm)
{
    // Stored before the load; if the load fails, GetFormularMDB clears it again.
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QString::number(index));
    // Read the new definition before anything of the shown entry is given up.
    std::optional<FormularDefinition> d = GetFormularMDB(index, subForm);
    if (!d)
        return false;
    // Until the first successful load there is no shown form to save.
    if (Geladen)
        SaveShownFormState();
    Uebernehme(std::move(*d));

    const int k = AktuellerIndex();
    const bool spaeter = k >= 0 && static_cast<size_t>(k) < modDaten::FormularAngezeigt.size()
                         && modDaten::FormularAngezeigt[static_cast<size_t>(k)];
    if (!spaeter) {
        // A form shown for the first time keeps the zoom chosen for the one before.
        AktSeite = 1;
        HScrollWert = VScrollWert = 0;
        AktivArt = AktivIndex = 0;
        // L1k instances are addressed as 3000 plus the instance (subForm 2 gives 3002); other
        // forms use their number alone.
        FillBoxValues(index == kL1k ? kL1k * 1000 + subForm : index);
        return true;
    }
    // A form shown before gets back its saved position and texts instead of the stored values.
    // Uebernehme removed the Anhang entry, so it is appended again when it was present.
    const FormularZustand& z = FormularZustaende[static_cast<size_t>(k)];
    AktSeite = z.Seite;
    ZoomProzent = z.Zoom;
    ZoomText = z.ZoomText;
    HScrollWert = z.HScrollWert;
    VScrollWert = z.VScrollWert;
    AktivArt = z.AktivArt;
    AktivIndex = z.AktivIndex;
    if (z.HatAnhang) {
        NavEintraege << kAnhang;
        AnhangMenue = true;
    }
    // A saved entry text that is no longer offered gives indexOf -1, which becomes 0.
    NavIndex = std::max(0, static_cast<int>(NavEintraege.indexOf(z.NavText)));
    // Texts are restored by position: saved entry i goes to box i, both counting from the
    // placeholder. The loop stops at whichever list is shorter.
    for (int i = 1; i < z.Werte.size() && static_cast<size_t>(i) < Box.size(); ++i)
        Box[static_cast<size_t>(i)].Text = z.Werte[i];
    for (int i = 1; i < z.MultiWerte.size() && static_cast<size_t>(i) < MultiBox.size(); ++i)
        MultiBox[static_cast<size_t>(i)].Text = z.MultiWerte[i];
    // Uebernehme created fresh box states, so the child lock must be applied again.
    LockChildBoxes(index);
    return true;
}

// Same lookup, but it logs a warning when the name is not found.
QString FormularModell::GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                        const clsTaxFormSpecific* taxForm) const
{
    bool gefunden = false;
    const QString wert = GetForeignValue(isSaved, fieldName, genericIndex, taxForm, gefunden);
    if (!gefunden)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmFormulare.GetForeignValue: Fieldname not found: ") + fieldName);
    return wert;
}

QString FormularModell::GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                        const clsTaxFormSpecific* taxForm, bool& gefunden) const
{
    gefunden = false;
    // An unsaved entry is answered by the tax form object, and a non-null object always counts as
    // found. A null object gives empty text and not found.
    if (!isSaved) {
        if (taxForm == nullptr)
            return QString();
        gefunden = true;
        return taxForm->GetValueByKey(fieldName);
    }
    // A state the window never saved answers like a missing name instead of failing.
    if (genericIndex < 0 || static_cast<size_t>(genericIndex) >= FormularZustaende.size())
        return QString();
    const FormularZustand& z = FormularZustaende[static_cast<size_t>(genericIndex)];
    // Names compare case-insensitively, and the first match wins; a name saved without a value
    // gives empty text.
    const QString gross = fieldName.toUpper();
    for (int i = 1; i < z.Feldnamen.size(); ++i) {
        if (z.Feldnamen[i].toUpper() == gross) {
            gefunden = true;
            return i < z.Werte.size() ? z.Werte[i] : QString();
        }
    }
    return QString();
}

QString FormularModell::GetU30Value(const QString& editorName) const
{
    bool gefunden = false;
    const QString wert = GetU30Value(editorName, gefunden);
    if (!gefunden)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmFormulare.GetU30Value: ") + editorName
                                    + QStringLiteral(" not found!!!"));
    return wert;
}

// A case-insensitive search over the shown single-line boxes, then the multi-line ones. The
// placeholder at index 0 is skipped because its field is -1.
QString FormularModell::GetU30Value(const QString& editorName, bool& gefunden) const
{
    gefunden = true;
    const QString gross = editorName.toUpper();
    for (size_t k = 0; k < Box.size(); ++k)
        if (BoxFeld[k] > 0 && Def.FeldName[BoxFeld[k]].toUpper() == gross)
            return Box[k].Text;
    for (size_t k = 0; k < MultiBox.size(); ++k)
        if (MultiBoxFeld[k] > 0 && Def.FeldName[MultiBoxFeld[k]].toUpper() == gross)
            return MultiBox[k].Text;
    gefunden = false;
    return QString();
}

// The name compares exactly, including case, and the first match wins; boxId is left untouched
// when nothing matches.
bool FormularModell::GetBoxID(const QString& editorName, int& boxId) const
{
    for (size_t k = 0; k < Box.size(); ++k)
        if (BoxFeld[k] > 0 && Def.FeldName[BoxFeld[k]] == editorName) {
            boxId = static_cast<int>(k);
            return true;
        }
    return false;
}

void FormularModell::Wertformeln(bool doAlways)
{
    if (doAlways || Wertformel)
        modFormeln::WertformelnAlle(*this);
}

// Empty for numbers out of range and for tax-office addresses, whose FormFeldAktiv entry is -1.
QString FormularModell::FeldText(int feld) const
{
    if (feld < 1 || static_cast<size_t>(feld) >= FormFeldAktiv.size())
        return QString();
    const int box = FormFeldAktiv[static_cast<size_t>(feld)];
    return box > 0 ? Box[static_cast<size_t>(box)].Text : QString();
}

// Out-of-range numbers and multi-line boxes are ignored without any message.
void FormularModell::SetzeFeldText(int feld, const QString& text)
{
    if (feld < 1 || static_cast<size_t>(feld) >= FormFeldAktiv.size())
        return;
    const int box = FormFeldAktiv[static_cast<size_t>(feld)];
    if (box > 0)
        Box[static_cast<size_t>(box)].Text = text;
}

// --- Editing -------------------------------------------------------------------------------

namespace {

// Tick boxes that carry the sign of the amount box named without "Minus": KZ063Minus belongs to
// KZ063.
const QStringList& MinusNamen()
{
    static const QStringList namen{QStringLiteral("KZ063Minus"), QStringLiteral("KZ067Minus"), QStringLiteral("KZ027Minus"),
                                   QStringLiteral("KZ028Minus"), QStringLiteral("KZ090Minus")};
    return namen;
}

// Display boxes: KZ063Anzeige pairs with KZ063Minus and the amount KZ063.
const QStringList& AnzeigeNamen()
{
    static const QStringList namen{QStringLiteral("KZ063Anzeige"), QStringLiteral("KZ067Anzeige"),
                                   QStringLiteral("KZ027Anzeige"), QStringLiteral("KZ028Anzeige"),
                                   QStringLiteral("KZ090Anzeige")};
    return namen;
}

// The general number reading, used for the formats other than amounts.
std::optional<double> Zahl(const QString& text)
{
    return vb::ParseNumber(text);
}

// An amount box's text by the one amount rule, as the masks read it: "1234.56" is no amount
// (the general reading made it 123456), "250,-" is 250 (it made it negative).
std::optional<double> Betrag(const QString& text)
{
    const betrag::Lesung l = betrag::Lies(text);
    return l.ok() ? std::optional<double>(l.wert) : std::nullopt;
}

const QString kNichtNumerisch = QStringLiteral("Dieses Feld muss numerisch sein.");

void Meldung(const QString& text)
{
    prompt::Current().MsgBox(text, prompt::vbOKOnly | prompt::vbExclamation, modMandant::ProgrammTitel());
}

}  // namespace

bool FormularModell::IstKinderSperrName(const QString& name)
{
    return KinderSperrliste().contains(name);
}

// Returns true when the key should not reach the box. A locked box takes no key at all, with a
// message only for the L1's child boxes. For a tick or option box, codes 16, 17, 18, 27 and 112
// upward do not toggle the mark, but they are still held back.
bool FormularModell::BoxTaste(int box, int keyCode, bool shift)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return false;
    if (keyCode == 16 && shift)
        return false;
    const int feld = BoxFeld[static_cast<size_t>(box)];
    if (Box[static_cast<size_t>(box)].Gesperrt) {
        if (Def.FormularNr == 1 && feld > 0 && IstKinderSperrName(Def.FeldName[feld]))
            Meldung(QStringLiteral("Die Daten der Kinder mit Behinderung bzw. Kinder in Ausbildung stehen bereits im "
                                   "Anhang und können daher nicht geändert werden."));
        return true;
    }
    // Key 13 formats the amount and reruns formulas, but only when the amount rule accepts the
    // text.
    if (keyCode == 13 && !BetragAbgelehnt(box)) {
        FormatGeldbetrag(box);
        Wertformeln(false);
    }
    const QString& typ = Def.FeldTyp[feld];
    const bool marke = typ == feldtyp::Checkbox || typ == feldtyp::Optionbox;
    if (!marke)
        return false;
    if (keyCode != 16 && keyCode != 17 && keyCode != 18 && keyCode != 27 && keyCode < 112)
        KaestchenKlick(box);
    // A mark only toggles: the typed character would stand beside the "X".
    return true;
}

// A locked box goes through BoxTaste, which shows the lock message and stops before any toggle.
void FormularModell::BoxKlick(int box)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return;
    if (Box[static_cast<size_t>(box)].Gesperrt)
        BoxTaste(box, 88, false);
    else
        KaestchenKlick(box);
}

// A box computed by a formula is not toggled while formulas are on. A plain tick box toggles "X",
// a minus box toggles "-" and flips its amount's sign, and an option box clears its group before
// marking itself.
void FormularModell::KaestchenKlick(int box)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return;
    const int f = BoxFeld[static_cast<size_t>(box)];
    if (f < 1)
        return;
    if (!Def.WertIst[f].isEmpty() && Wertformel)
        return;
    QString& text = Box[static_cast<size_t>(box)].Text;
    const QString& typ = Def.FeldTyp[f];
    const QString& name = Def.FeldName[f];
    if (typ == feldtyp::Checkbox && !MinusNamen().contains(name)) {
        text = text == QLatin1String("X") ? QString() : QStringLiteral("X");
        return;
    }
    if (typ == feldtyp::Checkbox) {
        text = text == QLatin1String("-") ? QString() : QStringLiteral("-");
        QString betragName = name;
        // For example, "KZ063Minus" becomes "KZ063", the amount box this sign belongs to.
        betragName.remove(QStringLiteral("Minus"));
        for (int i = 1; i <= Def.AnzahlFelder(); ++i) {
            const int b = FormFeldAktiv[static_cast<size_t>(i)];
            if (Def.Format[i] != feldformat::Geldbetrag || Def.FeldName[i] != betragName || b < 1)
                continue;
            QString& betrag = Box[static_cast<size_t>(b)].Text;
            // An empty amount has nothing to sign, so the mark just set is removed again.
            if (betrag.isEmpty()) {
                Box[static_cast<size_t>(box)].Text.clear();
            } else if (const std::optional<double> z = Betrag(betrag)) {
                // The amount's sign flips, for example from 100 to -100, and FormatGeldbetrag
                // below shapes the text.
                betrag = vb::NumberText(-*z);
            } else {
                // A text that is no number keeps its amount; the sign would be a guess.
                Box[static_cast<size_t>(box)].Text = text == QLatin1String("-") ? QString() : QStringLiteral("-");
            }
            FormatGeldbetrag(b);
        }
        Wertformeln(false);
        return;
    }
    if (typ == feldtyp::Optionbox) {
        if (text == QLatin1String("X")) {
            text.clear();
            return;
        }
        if (Optionsgruppen) {
            for (int i = 1; i <= Def.AnzahlFelder(); ++i) {
                const int b = FormFeldAktiv[static_cast<size_t>(i)];
                // Membership compares the group texts exactly, so all option boxes with an empty
                // group clear one another.
                if (i != f && b > 0 && Def.FeldTyp[i] == feldtyp::Optionbox && Def.Optionsgruppe[i] == Def.Optionsgruppe[f])
                    Box[static_cast<size_t>(b)].Text.clear();
            }
        }
        Box[static_cast<size_t>(box)].Text = QStringLiteral("X");
    }
}

// Acts only on a non-empty amount box whose text the amount rule reads. With Tausender the text is
// rebuilt with grouping and two decimals.
void FormularModell::FormatGeldbetrag(int box)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return;
    const int f = BoxFeld[static_cast<size_t>(box)];
    QString& text = Box[static_cast<size_t>(box)].Text;
    if (f < 1 || Def.Format[f] != feldformat::Geldbetrag || text.isEmpty())
        return;
    const std::optional<double> z = Betrag(text);
    if (!z)
        return;
    if (Tausender)
        text = vb::Format(vb::Variant(*z), u"#,##0.00");
    else if (!betrag::WieGetipptBehalten(text, *z))
        // Kept as typed, unless a reader of the box's text by the general number reading could
        // read another amount from it ("60.000,-").
        text = vb::NumberText(*z);
}

// True only for a non-empty amount box whose text the amount rule rejects; melden adds the message
// with the rule's reason.
bool FormularModell::BetragAbgelehnt(int box, bool melden)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return false;
    const int f = BoxFeld[static_cast<size_t>(box)];
    const QString& text = Box[static_cast<size_t>(box)].Text;
    if (f < 1 || Def.Format[f] != feldformat::Geldbetrag || text.isEmpty())
        return false;
    const betrag::Lesung l = betrag::Lies(text);
    if (l.ok())
        return false;
    if (melden)
        Meldung(kNichtNumerisch + u'\n' + betrag::Ablehnung(Def.FeldName[f], text, l.fehler));
    return true;
}

// Returns true when the text is invalid, after showing why. Empty boxes and the Text format always
// pass, and a value read as 2.5 fails the whole-number test through trunc.
bool FormularModell::ValidateBox(int box)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return false;
    const int f = BoxFeld[static_cast<size_t>(box)];
    const QString& text = Box[static_cast<size_t>(box)].Text;
    if (f < 1 || text.isEmpty())
        return false;
    const QString& format = Def.Format[f];
    if (format == feldformat::Geldbetrag)
        return BetragAbgelehnt(box);
    const std::optional<double> z = Zahl(text);
    QString meldung;
    if (format == feldformat::Dezimalzahl && !z)
        meldung = kNichtNumerisch;
    else if (format == feldformat::GanzeZahl && (!z || *z != std::trunc(*z)))
        meldung = QStringLiteral("Dieses Feld muss eine ganze Zahl beinhalten.");
    else if (format == feldformat::Datum && !vb::IsDate(vb::Variant(text)))
        meldung = QStringLiteral("Dieses Feld muss ein Datum beinhalten.");
    if (meldung.isEmpty())
        return false;
    Meldung(meldung);
    return true;
}

// Returns false only when a box other than a display box holds a rejected amount. Otherwise it
// formats the text, settles a display box's triple and reruns formulas.
bool FormularModell::BoxVerlassen(int box)
{
    if (box < 1 || static_cast<size_t>(box) >= Box.size())
        return true;
    const int f = BoxFeld[static_cast<size_t>(box)];
    // The display box of a minus pair has its own answer to a text that is no amount: it empties
    // the pair (below).
    const bool anzeige = f > 0 && AnzeigeNamen().contains(Def.FeldName[f]);
    if (!anzeige && BetragAbgelehnt(box))
        return false;
    FormatGeldbetrag(box);
    if (anzeige) {
        const QString anzeige = Def.FeldName[f];
        QString minusName = anzeige;
        minusName.replace(QStringLiteral("Anzeige"), QStringLiteral("Minus"));
        QString betragName = anzeige;
        betragName.remove(QStringLiteral("Anzeige"));
        int minusBox = -1;
        for (int i = 1; i <= Def.AnzahlFelder(); ++i)
            if (Def.FeldName[i] == minusName) {
                minusBox = FormFeldAktiv[static_cast<size_t>(i)];
                break;
            }
        for (int j = 1; j <= Def.AnzahlFelder(); ++j) {
            const int b = FormFeldAktiv[static_cast<size_t>(j)];
            if (Def.Format[j] != feldformat::Geldbetrag || Def.FeldName[j] != betragName || b < 1)
                continue;
            QString& anzeigeText = Box[static_cast<size_t>(box)].Text;
            const bool ungueltig = ValidateBox(box);
            // A text that is no number is treated as invalid: its sign cannot be handled.
            const std::optional<double> t = Betrag(anzeigeText);
            // An empty, invalid or unreadable display text empties the whole triple: display,
            // amount and minus mark.
            if (anzeigeText.isEmpty() || ungueltig || !t) {
                anzeigeText.clear();
                Box[static_cast<size_t>(b)].Text.clear();
                if (minusBox > 0)
                    Box[static_cast<size_t>(minusBox)].Text.clear();
                continue;
            }
            // A negative typed value sets the minus mark; a positive one leaves the mark as it
            // was.
            if (*t < 0 && minusBox > 0)
                Box[static_cast<size_t>(minusBox)].Text = QStringLiteral("-");
            const QString& betrag = Box[static_cast<size_t>(b)].Text;
            // The sign the amount had decides. If the amount was -50 and 80 is typed, it becomes
            // -80; if it was 50 and -30 is typed, it takes "-30" as typed. In both cases the
            // display shows the absolute value.
            const double bisher = betrag.isEmpty() ? 0 : Betrag(betrag).value_or(0);
            Box[static_cast<size_t>(b)].Text = bisher < 0 ? vb::NumberText(-std::fabs(*t)) : anzeigeText;
            anzeigeText = vb::NumberText(std::fabs(*t));
            FormatGeldbetrag(box);
            FormatGeldbetrag(b);
        }
    }
    // Formulas run after every accepted leave, also for boxes that are no amounts.
    Wertformeln(false);
    return true;
}
