#include "FormularModell.h"

#include "BoxFormeln.h"
#include "FormularDatenbank.h"
#include "Prompt.h"
#include "Settings.h"
#include "modKonstante.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modMandant.h"

namespace modDaten {
std::vector<bool> FormularAngezeigt;
namespace {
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

bool IstEins(const vb::Variant* v)
{
    if (v == nullptr)
        return false;
    if (v->isString())
        return v->stringValue() == QLatin1String("1");
    return vb::IsNumeric(*v) && !v->isEmpty() && vb::CDbl(*v) == 1;
}

const QStringList& KinderSperrliste()
{
    static const QStringList liste = [] {
        static const char* const endungen[] = {"VersNr",  "GebDatum", "Kosten", "Berufvon", "Berufbis",
                                               "AusbortPLZ", "Grad",  "GrundG", "GrundM",   "GrundZ",
                                               "FBvon",   "FBbis",    "PflegeBetrag", "Pflegevon", "Pflegebis"};
        static const char* const codes[3][3] = {
            {"KZ428", "KZ471", "KZ429"}, {"KZ728", "KZ771", "KZ729"}, {"KZ828", "KZ871", "KZ829"}};
        QStringList l;
        for (int n = 1; n <= 3; ++n) {
            for (const char* e : endungen)
                l << QStringLiteral("AuBelKind%1%2").arg(n).arg(QLatin1String(e));
            for (const char* c : codes[n - 1])
                l << QLatin1String(c);
        }
        return l;
    }();
    return liste;
}

}  // namespace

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

void FormularModell::Uebernehme(FormularDefinition def)
{
    Def = std::move(def);
    Geladen = true;
    Titel = formularnummern::Titel(Def.FormularNr);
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

int FormularModell::AktuellerIndex() const
{
    return modDaten::AktuellerTaxFormsContent().GetFormDataIndex(Def.FormularNr, Def.SubForm);
}

QString FormularModell::SeitenStatus() const
{
    return QStringLiteral("%1 / %2").arg(NavIndex + 1).arg(NavEintraege.size());
}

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
    if (AktivIstBox) {
        z.AktivArt = AktivArt;
        z.AktivIndex = AktivIndex;
    }
    z.Seite = AktSeite;
    z.NavText = NavIndex >= 0 && NavIndex < NavEintraege.size() ? NavEintraege[NavIndex] : QString();
    z.Zoom = ZoomProzent;
    z.ZoomText = ZoomText;
    z.HScrollWert = HScrollWert;
    z.VScrollWert = VScrollWert;
    const clsTaxFormSpecific* inhalt =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(Def.FormularNr, Def.SubForm);
    z.HatAnhang = inhalt != nullptr && inhalt->UseAnhang;
}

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
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("FormToShow"), QString::number(index));
    // Read the new definition before anything of the shown entry is given up.
    std::optional<FormularDefinition> d = GetFormularMDB(index, subForm);
    if (!d)
        return false;
    if (Geladen)
        SaveShownFormState();
    Uebernehme(std::move(*d));

    const int k = AktuellerIndex();
    const bool spaeter = k >= 0 && static_cast<size_t>(k) < modDaten::FormularAngezeigt.size()
                         && modDaten::FormularAngezeigt[static_cast<size_t>(k)];
    if (!spaeter) {
        AktSeite = 1;
        ZoomProzent = 100;
        ZoomText = QStringLiteral("100 %");
        HScrollWert = VScrollWert = 0;
        AktivArt = AktivIndex = 0;
        FillBoxValues(index == kL1k ? kL1k * 1000 + subForm : index);
        return true;
    }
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
    NavIndex = std::max(0, static_cast<int>(NavEintraege.indexOf(z.NavText)));
    for (int i = 1; i < z.Werte.size() && static_cast<size_t>(i) < Box.size(); ++i)
        Box[static_cast<size_t>(i)].Text = z.Werte[i];
    for (int i = 1; i < z.MultiWerte.size() && static_cast<size_t>(i) < MultiBox.size(); ++i)
        MultiBox[static_cast<size_t>(i)].Text = z.MultiWerte[i];
    LockChildBoxes(index);
    return true;
}

QString FormularModell::GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                        const clsTaxFormSpecific* taxForm) const
{
    auto nichtGefunden = [&] {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmFormulare.GetForeignValue: Fieldname not found: ") + fieldName);
        return QString();
    };
    if (!isSaved) {
        if (taxForm == nullptr)
            return nichtGefunden();
        return taxForm->GetValueByKey(fieldName);
    }
    // A state the window never saved answers like a missing name instead of failing.
    if (genericIndex < 0 || static_cast<size_t>(genericIndex) >= FormularZustaende.size())
        return nichtGefunden();
    const FormularZustand& z = FormularZustaende[static_cast<size_t>(genericIndex)];
    const QString gross = fieldName.toUpper();
    for (int i = 1; i < z.Feldnamen.size(); ++i)
        if (z.Feldnamen[i].toUpper() == gross)
            return i < z.Werte.size() ? z.Werte[i] : QString();
    return nichtGefunden();
}

QString FormularModell::GetU30Value(const QString& editorName) const
{
    const QString gross = editorName.toUpper();
    for (size_t k = 0; k < Box.size(); ++k)
        if (BoxFeld[k] > 0 && Def.FeldName[BoxFeld[k]].toUpper() == gross)
            return Box[k].Text;
    for (size_t k = 0; k < MultiBox.size(); ++k)
        if (MultiBoxFeld[k] > 0 && Def.FeldName[MultiBoxFeld[k]].toUpper() == gross)
            return MultiBox[k].Text;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmFormulare.GetU30Value: ") + editorName
                                + QStringLiteral(" not found!!!"));
    return QString();
}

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

QString FormularModell::FeldText(int feld) const
{
    if (feld < 1 || static_cast<size_t>(feld) >= FormFeldAktiv.size())
        return QString();
    const int box = FormFeldAktiv[static_cast<size_t>(feld)];
    return box > 0 ? Box[static_cast<size_t>(box)].Text : QString();
}

void FormularModell::SetzeFeldText(int feld, const QString& text)
{
    if (feld < 1 || static_cast<size_t>(feld) >= FormFeldAktiv.size())
        return;
    const int box = FormFeldAktiv[static_cast<size_t>(feld)];
    if (box > 0)
        Box[static_cast<size_t>(box)].Text = text;
}
