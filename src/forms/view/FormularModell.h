#pragma once
// The form the forms window shows, without the window: the loaded definition, one text and one
// lock flag per box, the page list, and the saved state of every form entry the window has left.
// The window mirrors these boxes in its edit controls both ways; the fill from the form content,
// the children lock, the formulas and the value access of the exports run here, so that tests
// and tools need no window.
//
// Boxes are numbered as the window's control arrays: Box holds one single-line box per field of
// any kind but "FinanzamtAdresse", MultiBox one multi-line box per such field; element 0 of
// each is the template and carries no field.

#include "FormularDefinition.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class clsTaxFormSpecific;

struct BoxZustand {
    QString Text;
    // A locked box keeps its text and colour but takes no typing.
    bool Gesperrt = false;
};

// What the window keeps of a form entry when it leaves it.
struct FormularZustand {
    QStringList Werte;       // text of Box element i in entry i (entry 0 empty)
    QStringList MultiWerte;  // text of MultiBox element i
    QStringList Feldnamen;   // field name of Box element i
    int AktivArt = 0;        // 0 a Box had the focus, 1 a MultiBox
    int AktivIndex = 0;
    int Seite = 0;
    QString NavText;
    double Zoom = 100;
    QString ZoomText;
    int HScrollWert = 0;
    int VScrollWert = 0;
    bool HatAnhang = false;
};

namespace modDaten {
// Per navigation index of the form content: the window has shown and left that entry since it
// opened, and its FormularZustand holds what the user saw. The L1 export reads it.
extern std::vector<bool> FormularAngezeigt;
}  // namespace modDaten

class FormularModell {
public:
    static inline const QString kAnhang = QStringLiteral("Anhang");

    // --- The loaded form ---------------------------------------------------------------
    FormularDefinition Def;
    std::vector<BoxZustand> Box{BoxZustand{}};
    std::vector<BoxZustand> MultiBox{BoxZustand{}};
    // Box element → field, MultiBox element → field, field → Box element; -1 for none.
    std::vector<int> BoxFeld{-1}, MultiBoxFeld{-1}, FormFeldAktiv{-1};
    // True once a definition was taken over.
    bool Geladen = false;

    // --- The view state the window keeps current (saved with a form entry) ---------------
    QStringList NavEintraege;   // "Seite 1" … and "Anhang"
    int NavIndex = 0;
    bool AnhangMenue = false;   // "&Anhang" and its separator are shown
    int AktSeite = 1;
    double ZoomProzent = 100;
    QString ZoomText = QStringLiteral("100 %");
    int HScrollWert = 0, VScrollWert = 0;
    int AktivArt = 0, AktivIndex = 0;
    bool AktivIstBox = false;   // the focus is in a box (else AktivArt/AktivIndex are kept)
    QString Titel;              // the status panel "formular"

    // --- Options read at the moment of use (the window mirrors its menu marks here) -----
    bool Wertformel = false;    // "&abhängige Felder automatisch berechnen"
    bool Tausender = true;      // "&Tausender-Trennzeichen automatisch setzen"

    std::vector<FormularZustand> FormularZustaende;

    // --- Opening and switching --------------------------------------------------------
    // The window's opening without the window: appends the empty L1k instance to the content,
    // sizes the saved states and shows L1 filled from the content. False when L1 cannot be
    // loaded; the window then does not open.
    bool Oeffne();
    // Shows another form entry (1 L1, 2 L1i, 3 L1k with instance subForm). The new definition
    // is read first; when that fails the shown entry stays as it was and the result is False.
    bool GenericTaxFromClick(long index, int subForm);

    // Reads a definition; on failure the log line, "FormToShow" emptied and the message.
    std::optional<FormularDefinition> GetFormularMDB(long nummer, int subForm);
    // Takes a definition over: the page list, the boxes (empty texts) and their index maps.
    void Uebernehme(FormularDefinition def);

    // --- Fill, lock, states -----------------------------------------------------------
    void FillBoxValues(long formId);
    void LockChildBoxes(long formId);
    void SaveShownFormState();
    // The navigation index of the entry shown.
    int AktuellerIndex() const;
    // "i / c" of the page list for the status panel "Seite".
    QString SeitenStatus() const;

    // --- Value access of the exports and the lock ---------------------------------------
    QString GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex,
                            const clsTaxFormSpecific* taxForm) const;
    QString GetU30Value(const QString& editorName) const;
    // The same without the log line: gefunden tells whether the box is there.
    QString GetForeignValue(bool isSaved, const QString& fieldName, int genericIndex, const clsTaxFormSpecific* taxForm,
                            bool& gefunden) const;
    QString GetU30Value(const QString& editorName, bool& gefunden) const;
    bool GetBoxID(const QString& editorName, int& boxId) const;

    // --- Editing (the window's box events) -------------------------------------------
    bool Optionsgruppen = true;   // "&Optionsgruppen berücksichtigen"
    // Keys by the virtual-key codes the handlers were written against (13 Enter, 16 shift …).
    // Returns True when the key is used up here: a locked children box (its message shown) or a
    // tick or option box, which toggles and never takes a typed character.
    bool BoxTaste(int box, int keyCode, bool shift);
    // A click on a box; a locked box answers as to the key X.
    void BoxKlick(int box);
    // Tick, option and minus boxes.
    void KaestchenKlick(int box);
    void FormatGeldbetrag(int box);
    // Focus out: amount format, the minus pair, the formulas. An amount box whose text is no
    // amount (the one amount rule) is refused, as the masks refuse it: the message names the box
    // and the text, nothing else runs, and the result is False (the focus stays in the box).
    bool BoxVerlassen(int box);
    // The refusal of an amount box's text, with its message when melden; True when refused.
    bool BetragAbgelehnt(int box, bool melden = true);
    // The format check of a box's text; True when invalid (the message shown).
    bool ValidateBox(int box);
    // Whether the name is one of the 54 boxes of the children lock.
    static bool IstKinderSperrName(const QString& name);

    // --- Formulas ---------------------------------------------------------------------
    // Evaluates every single-line box with a formula when the option is on or doAlways.
    void Wertformeln(bool doAlways = false);

    // The text of field k's box ("" when it has none), and writing it.
    QString FeldText(int feld) const;
    void SetzeFeldText(int feld, const QString& text);
};
