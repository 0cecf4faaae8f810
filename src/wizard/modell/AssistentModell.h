#pragma once
// The guided-entry wizard without its window. It holds every answer control of the 18 question
// pages with its state, runs the controls' reactions, leads through the pages, checks the
// answers, loads them from the open client and writes them back into it. The window frmAssistent
// shows this state and forwards the user's clicks, keys and typing to it; the tests and the
// developer tool drive it the same way without a window.
//
// A value that code sets runs the control's reaction exactly as a click does, and only when the
// value changes; reactions that set further values run theirs nested, to their end, before the
// step that set them goes on. A deselected option runs nothing.

#include "Steuerelemente.h"
#include "Variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class WWCol;
class clsEingabefelder;

namespace assistent {

class AssistentZiel;

// The pages: -1 the welcome page, 0 … 17 the questions, 18 the closing page.
inline constexpr int kSeiten = 19;
inline constexpr int kErsteWerbungskostenSeite = 4;
inline constexpr int kLetzteWerbungskostenSeite = 8;
inline constexpr int kSchlussSeite = 18;

// The titles of the pages 0 … 18.
QString SeitenTitel(int seite);

struct Knopf {
    bool aktiviert = true;
    QString text;
    QString tip;
};

class AssistentModell {
public:
    // ziel: the main window's services; nullptr for a model that only shows and checks (ApplyValues
    // then writes nothing).
    explicit AssistentModell(AssistentZiel* ziel = nullptr);

    // --- the controls -------------------------------------------------------------------------
    const std::vector<Steuerelement>& Elemente() const { return elemente_; }
    // The control of that name; a name the table lacks is a fault of the program (throws).
    const Steuerelement& S(const QString& name) const;
    bool Hat(const QString& name) const { return index_.contains(name); }

    // A user's click: a check box toggles, an option is selected. A hidden or disabled control
    // takes no click (false).
    bool Klick(const QString& name);
    // Code's changes, each running the control's reaction when the value changes.
    void SetzeCheck(const QString& name, int wert);
    void Waehle(const QString& name);
    // Clears an option's selection; selects no other and runs nothing.
    void Abwaehlen(const QString& name);
    void SetzeText(const QString& name, const QString& text);
    // A list's current entry; the wage-slip list runs its handler on a change (and on every user
    // choice, waehlen = true).
    void SetzeListenPosition(const QString& name, int position, bool benutzer = false);
    // An editable list's text; its position follows the entry of that text, or -1.
    void SetzeListenText(const QString& name, const QString& text);

    // --- the page flow ------------------------------------------------------------------------
    int Seite() const { return seite_; }
    // The opening sequence after the window's own steps: the start-up box from the setting
    // "Assistent", the client's answers, the question texts, the welcome page.
    void Oeffnen();
    // The text of the page number ("Seite 3 von 19"), "" on the welcome page.
    const QString& Status() const { return status_; }
    bool VorschaltSichtbar() const { return vorschalt_; }
    bool HilfeSichtbar() const { return hilfeSichtbar_; }
    // The number of the help page of the page shown: 0 for the welcome page … 19.
    int HilfeNummer() const { return hilfeNummer_; }
    // The toolbar's buttons 1 … 3 ("zurueck", "vor", "schliessen").
    const Knopf& Knopf_(int position) const { return knoepfe_.at(position - 1); }
    bool Autostart() const { return autostart_; }
    void SetzeAutostart(bool an) { autostart_ = an; }
    // Whether an income question is answered "Ja" (pages 4 to 8 belong to the run).
    bool MitWerbungskosten() const;

    // The toolbar by key. True when the window is to close (the answers are applied).
    bool panSymbol_ButtonClick(const QString& key);
    // F6 and F7 (Qt key codes); other keys do nothing. True when the key was used.
    bool Form_KeyDown(int key);
    // The close box: asks whether to take the answers over. True when the window may close.
    bool Form_QueryUnload();
    // Writes the setting "Assistent" from the start-up box.
    void Form_Unload();
    // The control the last check put the focus on; "" when it left the focus alone.
    const QString& Fokus() const { return fokus_; }
    void FokusErledigt() { fokus_.clear(); }
    // The texts of the welcome page and of the closing page's four labels (1 … 4), set by LadeWerte.
    const QString& VorschaltText() const { return vorschaltText_; }
    const QString& NachschaltText(int i) const { return nachschaltTexte_.at(i - 1); }

    // --- the procedures of the wizard ---------------------------------------------------------
    void SetzeFragetexte();
    // The number check of a text box: an empty box becomes "0"; with komma a number, else a whole
    // number. False after the message, with the focus on the box.
    bool NumericTextBoxCheck(const QString& name, bool komma);
    // The checks of the page shown (true when it may be left), and of one page.
    bool PruefeEingaben();
    bool PruefeSeite(int seite);
    // The checks of every page the run applies (pages 4 to 8 only while an income answer is "Ja");
    // the first page that fails is shown with its message and focus. True when all pass.
    bool PruefeAlleSeiten();
    void SetzeAbsetzbetraege();
    void cboEinkLohnz_Click();
    void LadeWerte();
    // Writes the answers into the client. False when a service failed: the run stopped there,
    // after one message and a line in the error log; what was written stays.
    bool ApplyValues();

    // The step of the page flow, and the page number (also the income options' reactions use it).
    void ZeigeSeite(bool vorwaerts);
    void SeitenNummerieren(int seitenNr);
    // Shows a page directly, its checks and the passing over of pages aside (the developer tool's
    // pictures, and a failing check of another page).
    void ZeigeSeiteDirekt(int seite);

    // Runs fn; a failure inside it is logged as "Error in frmAssistent.<prozedur>: …" and shown
    // once. False when it failed.
    bool Geschuetzt(const QString& prozedur, const std::function<void()>& fn);

private:
    Steuerelement& E(const QString& name);
    bool Ticked(const QString& name) const { return S(name).wert != 0; }
    bool Gewaehlt(const QString& name) const { return S(name).wert != 0; }
    const QString& T(const QString& name) const { return S(name).text; }
    void Zeige(const QString& name, bool sichtbar) { E(name).sichtbar = sichtbar; }
    void Leere(const QString& name) { E(name).text.clear(); }

    // The reactions.
    void Reaktion(const QString& name);
    void CheckReaktion(const Folgeregel& regel);
    void OptionReaktion(const QString& name);
    void LohnzettelVorwaehlen();
    void PendlerZuruecksetzen();

    // The checks.
    bool Regel(const QString& art, const QString& name, int kauf);
    bool Meldung(const QString& text, const QString& fokus);
    void KnoepfeFuerSeite(int seite);

    // Loading (LadeWerte.cpp) and applying (ApplyValues.cpp).
    void Option(const char* name, bool an);
    // A stored number into a whole-number box (Zahltext.h), the field remembered for the check.
    void SetzeZahl(const QString& box, const QString& feld, const vb::Variant& wert);
    // Whether the box holds, unchanged, a number with decimals loaded from a field whose mask
    // takes decimals.
    bool NachkommaWieGeladen(const QString& box) const;
    void LadePerson();
    void LadeEinkuenfte();
    void LadeAusgaben();
    void LadeTexte();
    void ApplyPerson();
    void ApplyEinkuenfte();
    void ApplyWerbungskosten();
    void ApplySonderausgaben();
    void ApplyWohnraum();
    void ApplyBelastung();
    void ApplyKinder();
    // Raises a flag that is not raised yet (its rules, under its name, and masks run only then).
    void HebeFlagge(bool clsEingabefelder::*flagge, const QString& name);
    void Validiere(const QString& key);
    // An instance's value through the field's store accessor (found by the field's own name),
    // which marks the client as changed; a special store (a purchase date also sets the date in
    // service) runs as the mask's would.
    void Schreibe(const WWCol& feld, const QString& key, const vb::Variant& wert);
    // Writes the value when it differs from the one stored; true when it wrote.
    bool Uebernimm(WWCol clsEingabefelder::*feld, const QString& key, const vb::Variant& neu);
    bool Uebernimm(vb::Variant clsEingabefelder::*feld, const vb::Variant& neu);
    bool Uebernimm(bool clsEingabefelder::*feld, bool neu);

    // The answers as the client gave them when the wizard opened (a wage slip's answers as the
    // slip chosen last brought them): applying writes only what the user changed, since a value
    // written again runs its field's rules again, and those rules reset what they govern (a
    // child's months of family allowance, the masks a flag adds).
    struct Stand {
        int wert = 0;
        QString text;
        int position = -1;
    };
    // Remembers the state of the named controls; every answer control's with none named.
    void MerkeStand(const QStringList& namen = {});
    // The answers of a wage slip, loaded afresh when another slip is chosen.
    static const QStringList& LohnzettelAntworten();
    bool Geaendert(std::initializer_list<QString> namen) const;
    bool Geaendert(const QStringList& namen) const;
    // The instance each loaded answer came from, by its check box: a changed amount goes back
    // where it was shown from.
    QString Herkunft(const QString& box) const { return herkunft_.value(box); }

    AssistentZiel* ziel_;
    std::vector<Steuerelement> elemente_;
    QHash<QString, std::size_t> index_;
    QHash<QString, std::size_t> regelIndex_;
    std::vector<Folgeregel> regeln_;

    int seite_ = -2;
    QString status_;
    bool vorschalt_ = false;
    bool hilfeSichtbar_ = false;
    int hilfeNummer_ = 0;
    std::array<Knopf, 3> knoepfe_;
    bool autostart_ = false;
    QString fokus_;
    QString vorschaltText_;
    std::array<QString, 4> nachschaltTexte_;
    QHash<QString, Stand> geladen_;
    QHash<QString, QString> herkunft_;
    // The field each whole-number box was loaded from, by the box.
    QHash<QString, QString> zahlFelder_;
};

}  // namespace assistent
