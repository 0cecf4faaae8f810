/*
 * Implements the helpers shared by both form sources and the two sources themselves. A form id is
 * split into number and instance. A box that is not found goes straight to the error log, or,
 * while a FehlendeKaesten guard is open, into fehlend_ for one summary line. hauptformular_ is
 * shared state: GenericTaxFromClick sets it for a form without definition, and GetU30Value then
 * reads that form's content at instance 0, so SetzeErklaerung must run before an export reads.
 * InhaltsFormularquelle answers from kept texts and content alone and records each switch;
 * ModellFormularquelle defers to FormularModell and the window's optional callbacks.
 */
#include "Formularquelle.h"

#include "FormularDatenbank.h"
#include "FormularModell.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modKonstante.h"

#include <algorithm>

namespace {

// The key of the empty instance the forms window appends to a repeated form.
const QString kVorlage = QStringLiteral("generic");

// The form object is indexed 1..Count(); the first value that is not blank after trimming answers
// true, and an object with no entries answers false.
bool HatText(const clsTaxFormSpecific& f)
{
    QString k, v;
    for (long i = 1; i <= f.Count(); ++i) {
        f.GetByIndex(i, k, v);
        if (!v.trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace

QString Formularquelle::GetForeignValueSpecificForm(const QString& fieldName, long formId)
{
    // Ids below 1000 are a bare number at instance 0; otherwise 8003 gives number 8, instance 3.
    const long nummer = formId < 1000 ? formId : formId / 1000;
    const int instanz = formId < 1000 ? 0 : static_cast<int>(formId % 1000);
    const int index = Inhalt().GetFormDataIndex(nummer, instanz);
    // Kept texts of a form the window left take precedence; otherwise the content instance is
    // read, and a missing instance gives "".
    if (FormularAngezeigt(index))
        return GetForeignValue(true, fieldName, index, nullptr);
    const clsTaxFormSpecific* f = Inhalt().GetSpecificFormObject(nummer, instanz);
    return f ? f->GetValueByKey(fieldName) : QString();
}

Formularquelle::FehlendeKaesten::FehlendeKaesten(Formularquelle& quelle) : quelle_(quelle)
{
    // A counter rather than a flag, so guards can nest and only the outermost one reports.
    ++quelle_.sammeln_;
}

Formularquelle::FehlendeKaesten::~FehlendeKaesten()
{
    // An inner guard of two returns at count 1; the outermost writes "Func: a, b; Func2: c" only
    // when something was noted.
    if (--quelle_.sammeln_ > 0 || quelle_.fehlend_.empty())
        return;
    QStringList teile;
    for (const auto& [funktion, namen] : quelle_.fehlend_)
        teile << funktion + QStringLiteral(": ") + namen.join(QStringLiteral(", "));
    // Cleared so that the next export starts with no notes.
    quelle_.fehlend_.clear();
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in frmFormulare: boxes not found in this export: ")
                                + teile.join(QStringLiteral("; ")));
}

void Formularquelle::NichtGefunden(const char* funktion, const QString& name)
{
    const QString f = QString::fromLatin1(funktion);
    // With no guard open each miss is logged at once; GetU30Value keeps its own wording.
    if (sammeln_ == 0) {
        modDaten::ErrorLog.AddToLog(f == QLatin1String("GetU30Value")
                                        ? QStringLiteral("Warning in frmFormulare.GetU30Value: ") + name
                                              + QStringLiteral(" not found!!!")
                                        : QStringLiteral("Warning in frmFormulare.") + f
                                              + QStringLiteral(": Fieldname not found: ") + name);
        return;
    }
    // A vector keeps functions in the order they were first asked; names are deduplicated
    // case-insensitively, so "KZ10" and "kz10" are noted once.
    auto it = std::find_if(fehlend_.begin(), fehlend_.end(), [&](const auto& e) { return e.first == f; });
    if (it == fehlend_.end())
        it = fehlend_.insert(fehlend_.end(), {f, {}});
    if (!it->second.contains(name, Qt::CaseInsensitive))
        it->second << name;
}

void Formularquelle::SetzeErklaerung(long formNr)
{
    // A defined form already shown only clears the main form, without a switch; an undefined form
    // that is already the main form changes nothing; every other case switches.
    if (HatDefinition(formNr)) {
        if (Zeigt(formNr)) {
            hauptformular_ = 0;
            return;
        }
    } else if (hauptformular_ == formNr) {
        return;
    }
    GenericTaxFromClick(formNr, 0, false);
}

QString Formularquelle::HauptformularWert(const QString& name, bool& gefunden)
{
    gefunden = false;
    // Zero means no main form. KeyExists separates an absent box from one that is present but
    // empty, and the latter still counts as found.
    clsTaxFormSpecific* f = hauptformular_ ? Inhalt().GetSpecificFormObject(hauptformular_, 0) : nullptr;
    long i = 0;
    if (!f || !f->KeyExists(name, i))
        return {};
    gefunden = true;
    return f->GetValueByKey(name);
}

bool InhaltHatText(clsTaxFormsContent& inhalt, long n)
{
    // A repeated form has an instance list, and its "generic" template is skipped so that the
    // appended empty instance never counts as text.
    if (clsTaxFromMultiple* liste = inhalt.ListeDerNummer(n)) {
        for (int i = 1; i <= liste->Count(); ++i) {
            if (liste->GetKeyByIndex(i).compare(kVorlage, Qt::CaseInsensitive) != 0 && HatText(*liste->GetSpecificObject(i)))
                return true;
        }
        return false;
    }
    const clsTaxFormSpecific* f = inhalt.GetSpecificFormObject(n, 0);
    return f && HatText(*f);
}

Formularquelle::Instanzmenue InstanzMenueAusInhalt(clsTaxFormsContent& inhalt, long formNr)
{
    // Only forms 3, 8, 9, 10 and 11 have an instance menu. Two instances plus the template give k
    // = 2 and {1, 4, 4}; with no instances the result is {1, 1, 1}.
    if (formNr != 3 && formNr != 8 && formNr != 9 && formNr != 10 && formNr != 11)
        return {};
    clsTaxFromMultiple* liste = inhalt.ListeDerNummer(formNr);
    int k = 0;
    for (int i = 1; liste && i <= liste->Count(); ++i) {
        if (liste->GetKeyByIndex(i).compare(kVorlage, Qt::CaseInsensitive) != 0)
            ++k;
    }
    if (k == 0)
        return {1, 1, 1};
    return {1, k + 2, k + 2};
}

// --- InhaltsFormularquelle ---------------------------------------------------------------

QString InhaltsFormularquelle::GetU30Value(const QString& name)
{
    // In name mode every box echoes its own name.
    if (eigennamen_)
        return name;
    bool gefunden = false;
    const QString wert = HauptformularWert(name, gefunden);
    if (!gefunden)
        NichtGefunden("GetU30Value", name);
    return wert;
}

QString InhaltsFormularquelle::GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                               const clsTaxFormSpecific* taxForm)
{
    if (eigennamen_)
        return fieldName;
    // Only a saved read looks in the kept texts, and the first case-insensitive match wins.
    if (const auto g = gehalten_.find(genericIndex); isSaved && g != gehalten_.end()) {
        for (const auto& [name, text] : g->second)
            if (name.compare(fieldName, Qt::CaseInsensitive) == 0)
                return text;
    }
    // A saved read with no kept match, or a read with no content object, is a logged miss; a
    // content read returns GetValueByKey unlogged.
    if (isSaved || !taxForm) {
        NichtGefunden("GetForeignValue", fieldName);
        return {};
    }
    return taxForm->GetValueByKey(fieldName);
}

bool InhaltsFormularquelle::Angeboten(long n)
{
    return eigennamen_ || definiert_.count(n) > 0 || gehalten_.count(static_cast<int>(n)) > 0 || InhaltHatText(inhalt_, n);
}

bool InhaltsFormularquelle::FormularAngezeigt(int genericIndex)
{
    return eigennamen_ || gehalten_.count(genericIndex) > 0;
}

bool InhaltsFormularquelle::FormIsEmpty(int genericIndex)
{
    // A navigation index with no kept texts counts as empty.
    const auto g = gehalten_.find(genericIndex);
    if (g == gehalten_.end())
        return true;
    for (const auto& [name, text] : g->second)
        if (!text.isEmpty())
            return false;
    return true;
}

void InhaltsFormularquelle::SetzeGehalten(int genericIndex, std::vector<std::pair<QString, QString>> texte)
{
    gehalten_[genericIndex] = std::move(texte);
}

Formularquelle::Instanzmenue InhaltsFormularquelle::InstanzMenue(long formNr)
{
    return InstanzMenueAusInhalt(inhalt_, formNr);
}

void InhaltsFormularquelle::GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected)
{
    // Each switch is recorded with True/False spelt as in the pre-step's calls, whether or not the
    // form is defined.
    wechsel_ << QStringLiteral("GenericTaxFromClick(%1, %2, %3)")
                    .arg(index)
                    .arg(subForm)
                    .arg(subFormIndexCorrected ? QStringLiteral("True") : QStringLiteral("False"));
    // For a defined form hauptformular_ keeps its previous value.
    if (!HatDefinition(index))
        hauptformular_ = index;
}

// --- ModellFormularquelle ----------------------------------------------------------------

ModellFormularquelle::ModellFormularquelle(FormularModell& modell, clsTaxFormsContent& inhalt, Wechsel wechsel,
                                           Angebot angebot)
    : modell_(modell), inhalt_(inhalt), wechsel_(std::move(wechsel)), angebot_(std::move(angebot))
{
}

bool ModellFormularquelle::HatDefinition(long n)
{
    // The loaded form answers without a lookup; any other number is tried against the database for
    // the tax year, and the load error is discarded.
    if (n == modell_.Def.FormularNr && modell_.Geladen)
        return true;
    formulardb::Fehler fehler;
    return formulardb::Lade(formulardb::Pfad(), n, 0, modKonstante::SteuerJahr(), fehler).has_value();
}

QString ModellFormularquelle::GetU30Value(const QString& name)
{
    bool gefunden = false;
    // With no main form the model answers; otherwise the main form's content does.
    const QString wert = hauptformular_ == 0 ? modell_.GetU30Value(name, gefunden) : HauptformularWert(name, gefunden);
    if (!gefunden)
        NichtGefunden("GetU30Value", name);
    return wert;
}

QString ModellFormularquelle::GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                              const clsTaxFormSpecific* taxForm)
{
    bool gefunden = false;
    const QString wert = modell_.GetForeignValue(isSaved, fieldName, genericIndex, taxForm, gefunden);
    if (!gefunden)
        NichtGefunden("GetForeignValue", fieldName);
    return wert;
}

bool ModellFormularquelle::FormIsEmpty(int genericIndex)
{
    // An index outside the states counts as empty; both loops start at 1, so element 0 is never
    // looked at.
    if (genericIndex < 0 || static_cast<size_t>(genericIndex) >= modell_.FormularZustaende.size())
        return true;
    const FormularZustand& z = modell_.FormularZustaende[static_cast<size_t>(genericIndex)];
    for (int i = 1; i < z.Werte.size(); ++i)
        if (!z.Werte[i].isEmpty())
            return false;
    for (int i = 1; i < z.MultiWerte.size(); ++i)
        if (!z.MultiWerte[i].isEmpty())
            return false;
    return true;
}

bool ModellFormularquelle::FormularAngezeigt(int genericIndex)
{
    return genericIndex >= 0 && static_cast<size_t>(genericIndex) < modDaten::FormularAngezeigt.size()
           && modDaten::FormularAngezeigt[static_cast<size_t>(genericIndex)];
}

bool ModellFormularquelle::Angeboten(long n)
{
    // A defined form follows the window's menu callback when one is given; an undefined form is
    // offered only when its content holds text.
    if (HatDefinition(n))
        return angebot_ ? angebot_(n) : true;
    return InhaltHatText(inhalt_, n);
}

Formularquelle::Instanzmenue ModellFormularquelle::InstanzMenue(long formNr)
{
    return InstanzMenueAusInhalt(inhalt_, formNr);
}

bool ModellFormularquelle::Zeigt(long n)
{
    return modell_.Geladen && modell_.Def.FormularNr == n;
}

void ModellFormularquelle::GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected)
{
    // An undefined form becomes the main form and the window stays as it is; a defined one clears
    // the main form and is shown through the window's switch when one is given, else through the
    // model alone.
    if (!HatDefinition(index)) {
        hauptformular_ = index;
        return;
    }
    hauptformular_ = 0;
    if (wechsel_)
        wechsel_(index, subForm, subFormIndexCorrected);
    else
        modell_.GenericTaxFromClick(index, subForm);
}
