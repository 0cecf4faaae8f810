#pragma once
// Where the exports read the boxes of the official forms: the form the forms window shows, the
// texts it kept of the forms it left, and the form content of the others. The window answers
// through its model (so that its boxes and the model's stay mirrored); tests and the developer
// tools answer from the form content alone (InhaltsFormularquelle).
//
// The forms database describes few forms. A form without definition is never shown: switching
// to it leaves the window as it is, but makes it the "main form" of the export, whose boxes
// GetU30Value then reads from the form content. It is offered when its content holds a text.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class clsTaxFormSpecific;
class clsTaxFormsContent;
class FormularModell;

class Formularquelle {
public:
    virtual ~Formularquelle() = default;

    virtual clsTaxFormsContent& Inhalt() = 0;
    // Whether the forms database describes form number n, so that the window can show it.
    virtual bool HatDefinition(long n) = 0;

    // The text of a box of the shown form (or of the export's main form); "" and a log line when
    // it has no such box.
    virtual QString GetU30Value(const QString& name) = 0;
    // From the kept texts of navigation index genericIndex (isSaved) or from the content object.
    virtual QString GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                                    const clsTaxFormSpecific* taxForm) = 0;
    // The kept texts of form id formId (number, or number × 1000 + instance) when the window left
    // it, else the content of its instance 0.
    QString GetForeignValueSpecificForm(const QString& fieldName, long formId);
    // Whether the kept texts of a navigation index are all empty.
    virtual bool FormIsEmpty(int genericIndex) = 0;
    virtual bool FormularAngezeigt(int genericIndex) = 0;
    // Whether the window's form menu offers form n (Mnu_TaxForm(n).Visible).
    virtual bool Angeboten(long n) = 0;

    // The instance menu of a repeated form: items 1..k the instances, k + 1 the separator, k + 2
    // "Leeres Formular"; only "Leeres Formular" without instances. All 0 for a form without menu.
    struct Instanzmenue {
        int Erster = 0, Letzter = 0, Anzahl = 0;
    };
    virtual Instanzmenue InstanzMenue(long formNr) = 0;
    // Shows form `index`, instance `subForm`; on a form without definition makes it the main form.
    virtual void GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected) = 0;
    // Whether the window shows form n now.
    virtual bool Zeigt(long) { return false; }

    // The return an export reads, by its form number. Every export sets it first: the main form
    // stays what the last switch made it, so an L1 exported after a U30 in the same window once
    // read every box from the U30. The window is switched only when it does not show the form.
    void SetzeErklaerung(long formNr);

    // The number of the main form GetU30Value reads when the window cannot show it (0: none).
    long Hauptformular() const { return hauptformular_; }

    // An export asks for every box its return may have; a box that the form of this year does
    // not have, or that the build left empty, answers "". While one of these is open, such a
    // box is noted instead of logged, and the outermost writes one line for the whole export
    // naming them all (none when every box was found).
    class FehlendeKaesten {
    public:
        explicit FehlendeKaesten(Formularquelle& quelle);
        ~FehlendeKaesten();
        FehlendeKaesten(const FehlendeKaesten&) = delete;
        FehlendeKaesten& operator=(const FehlendeKaesten&) = delete;

    private:
        Formularquelle& quelle_;
    };

protected:
    // The content of a form that the window cannot show, as GetU30Value reads it.
    QString HauptformularWert(const QString& name, bool& gefunden);
    // A box the named function did not find ("GetU30Value", "GetForeignValue"): its log line,
    // or a note while an export collects them.
    void NichtGefunden(const char* funktion, const QString& name);
    long hauptformular_ = 0;

private:
    int sammeln_ = 0;
    std::vector<std::pair<QString, QStringList>> fehlend_;   // by function, in the order asked
};

// Whether the content of form n holds a text that is not blank (any instance but the template
// for a repeated form).
bool InhaltHatText(clsTaxFormsContent& inhalt, long n);
// The instance menu the window builds for a repeated form from its instance list (E11 too,
// whose instances the exports' pre-step shows like the others).
Formularquelle::Instanzmenue InstanzMenueAusInhalt(clsTaxFormsContent& inhalt, long formNr);

// The export's view of the form content without a window: nothing is shown or kept. Every
// switch is recorded, so that tests and the tool can show the pre-step's calls.
class InhaltsFormularquelle : public Formularquelle {
public:
    explicit InhaltsFormularquelle(clsTaxFormsContent& inhalt) : inhalt_(inhalt) {}

    clsTaxFormsContent& Inhalt() override { return inhalt_; }
    bool HatDefinition(long n) override { return definiert_.count(n) > 0; }
    QString GetU30Value(const QString& name) override;
    QString GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                            const clsTaxFormSpecific* taxForm) override;
    bool FormIsEmpty(int genericIndex) override;
    bool FormularAngezeigt(int genericIndex) override;
    bool Angeboten(long n) override;
    Instanzmenue InstanzMenue(long formNr) override;
    void GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected) override;

    // Forms a test treats as described by the forms database (offered, never kept here).
    void SetzeDefiniert(std::set<long> nummern) { definiert_ = std::move(nummern); }
    // "GenericTaxFromClick(7, 0, False)" per switch, in order.
    const QStringList& Wechsel() const { return wechsel_; }
    // The texts the window kept when it left a form (by navigation index), in box order; such a
    // form counts as left and offered.
    void SetzeGehalten(int genericIndex, std::vector<std::pair<QString, QString>> texte);
    // Every box answers its own name and every form counts as left and offered, so that a run
    // shows which box each element reads.
    void SetzeEigennamen(bool an) { eigennamen_ = an; }

private:
    clsTaxFormsContent& inhalt_;
    std::set<long> definiert_;
    QStringList wechsel_;
    std::map<int, std::vector<std::pair<QString, QString>>> gehalten_;
    bool eigennamen_ = false;
};

// The window's model as the exports see it. The window passes its own switch (so that its
// boxes follow) and its menu's offer; without them the model switches alone and offers every
// form it can show.
class ModellFormularquelle : public Formularquelle {
public:
    using Wechsel = std::function<void(long index, int subForm, bool corrected)>;
    using Angebot = std::function<bool(long n)>;
    ModellFormularquelle(FormularModell& modell, clsTaxFormsContent& inhalt, Wechsel wechsel = {},
                         Angebot angebot = {});

    clsTaxFormsContent& Inhalt() override { return inhalt_; }
    bool HatDefinition(long n) override;
    QString GetU30Value(const QString& name) override;
    QString GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                            const clsTaxFormSpecific* taxForm) override;
    bool FormIsEmpty(int genericIndex) override;
    bool FormularAngezeigt(int genericIndex) override;
    bool Angeboten(long n) override;
    Instanzmenue InstanzMenue(long formNr) override;
    void GenericTaxFromClick(long index, int subForm, bool subFormIndexCorrected) override;
    bool Zeigt(long n) override;

private:
    FormularModell& modell_;
    clsTaxFormsContent& inhalt_;
    Wechsel wechsel_;
    Angebot angebot_;
};
